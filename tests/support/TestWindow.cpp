/*
 * Replaces the main window's dialogs, menu and picture with scripted answers or records of them.
 * Each tick's end becomes the point where the actions AtTick filed are posted to the event queue,
 * and where a failed test stops the measurement.
 */
#include "TestWindow.h"

#include <QMetaObject>
#include <QTest>

void TestWindow::AtTick(std::int64_t tick, std::function<void()> action)
{
    // A multimap, so several actions may share one tick; they run in the order they were added.
    m_actions.emplace(tick, std::move(action));
}

bool TestWindow::ExecCodeDialog(QString &enteredText)
{
    ++CodeDialogShown;
    enteredText = CodeText;
    return AnswerCode;
}

void TestWindow::ShowHelpPage(HelpPage page)
{
    WindowsShown << (page == HelpPage::Theory ? QStringLiteral("theory") : QStringLiteral("usage"));
}

void TestWindow::ShowPopupMenu(const QPoint &)
{
    ++MenusShown;
    CursorAtMenu = CursorChannel();
}

bool TestWindow::ExecuteSaveDialog()
{
    Showings.append(SaveDialog1);
    // An empty SaveAnswer counts as a cancelled dialog.
    return SaveAnswer && SaveAnswer(SaveDialog1);
}

QImage TestWindow::RenderClientArea() const
{
    return RefusablePicture ? QImage() : TForm1::RenderClientArea();
}

bool TestWindow::StopIfFailed()
{
    // A measurement that is not running has nothing to stop.
    if (!Running() || !(QTest::currentTestFailed() || (StopWhen && StopWhen())))
        return false;
    FormClose();
    m_actions.clear();
    return true;
}

void TestWindow::AwaitTickEnd()
{
    if (StopIfFailed())
        return;
    // The tick being closed; its actions wait in the queue for the pump.
    const std::int64_t tick = TickCount() + 1;
    const auto [first, last] = m_actions.equal_range(tick);
    for (auto it = first; it != last; ++it) {
        // Queued, so each action runs later in the event pump, not inside the tick's end itself.
        QMetaObject::invokeMethod(
            this,
            [this, action = it->second] {
                action();
                StopIfFailed();
            },
            Qt::QueuedConnection);
    }
    m_actions.erase(first, last);
}
