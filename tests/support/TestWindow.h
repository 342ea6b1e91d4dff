// The main window as the tests drive it: its code dialog answered, the other
// secondary windows, the context menu and the save dialog recorded or
// answered, and the acquisition loop stepped tick by tick with no waiting for
// the clock. Actions given to AtTick run in the event pump of that tick, as a
// user's clicks would.
#pragma once

#include "Main.h"
#include "SaveDialog.h"

#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <map>

class TestWindow : public TForm1
{
public:
    // The contestant's directory is made in a folder of the test's own.
    TestWindow() { SetProgramDir(m_programDir.path() + QLatin1Char('/')); }

    bool AnswerCode = true;
    QString CodeText = QStringLiteral("42");
    int CodeDialogShown = 0;

    int MenusShown = 0;
    int CursorAtMenu = -1;
    // "alpha table", "theory", "usage" or "about", in the order shown.
    QStringList WindowsShown;

    // Answers the save dialog; empty: the dialog is cancelled.
    std::function<bool(tervalo::SaveDialog &)> SaveAnswer;
    QList<tervalo::SaveDialog> Showings; // the dialog as each showing found it
    bool RefusablePicture = false;

    // Runs action in the event pump at the end of the measurement's tick
    // number tick (counted as TickCount counts them).
    void AtTick(std::int64_t tick, std::function<void()> action);

    // A check that fails inside an action returns from the action, not from
    // the acquisition loop, which with no preset time would run on until
    // ctest gives up on the whole test program. So once the test has failed
    // (QTest::currentTestFailed()), or StopWhen says so, the measurement is
    // stopped as closing the window stops it (FormClose): checked right after
    // each action, and at the start of each tick for a failure elsewhere in
    // the pump; the actions still waiting are dropped. StopWhen lets a test
    // watch the stopping without failing itself.
    std::function<bool()> StopWhen;

    QImage ClientArea() const { return TForm1::RenderClientArea(); }
    using TForm1::HelpPage;

protected:
    bool ExecCodeDialog(QString &enteredText) override;
    void ShowAlphaTable() override { WindowsShown << QStringLiteral("alpha table"); }
    void ShowHelpPage(HelpPage page) override;
    void ShowAboutBox() override { WindowsShown << QStringLiteral("about"); }
    void ShowPopupMenu(const QPoint &) override;
    bool ExecuteSaveDialog() override;
    QImage RenderClientArea() const override;
    void AwaitTickEnd() override;

private:
    // Ends the running measurement when the test has failed or StopWhen
    // says so; true when it did.
    bool StopIfFailed();

    QTemporaryDir m_programDir;
    std::multimap<std::int64_t, std::function<void()>> m_actions;
};
