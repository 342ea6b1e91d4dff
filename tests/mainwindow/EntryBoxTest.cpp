// The main window's entry boxes as a contestant uses them, through real focus
// changes, clicks and keys: what is typed is what is taken, with and without
// a running measurement, and a refused entry is selected so that the next key
// replaces it.

#include "HelicalPotmeter.h"
#include "Main.h"
#include "MessageBox.h"
#include "MessageRecorder.h"
#include "TestWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <optional>

using namespace tervalo;

namespace {

using TestForm = TestWindow;

using Step = std::function<void()>;

// Runs the steps in order. While measuring, each step runs in the event pump
// of the acquisition loop with a few ticks before it, so the readouts, the
// chart and the region of interest are rewritten between any two keys.
void RunSteps(TestForm &form, bool measuring, const QList<Step> &steps)
{
    if (!measuring) {
        for (const Step &step : steps) {
            step();
            QCoreApplication::processEvents();
        }
        return;
    }
    constexpr int TicksBetweenSteps = 4;
    int done = 0;
    for (int next = 0; next < steps.size(); ++next)
        form.AtTick(TicksBetweenSteps * (next + 1), [&done, &steps, next] {
            steps[next]();
            ++done;
        });
    form.AtTick(TicksBetweenSteps * (steps.size() + 1), [&form] {
        if (form.Running())
            form.Button1Click();
    });
    form.BitBtn1Click();
    QCOMPARE(done, steps.size());
}

// Keys go where the focus is, as a keyboard's do.
void TypeKeys(const QString &text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
}

void PressKey(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
}

// The focusable control before the box, so that Tab enters the box.
QWidget *BeforeInTabOrder(QWidget *box)
{
    QWidget *widget = box->previousInFocusChain();
    while (widget != box &&
           !(widget->isEnabled() && widget->isVisible() && (widget->focusPolicy() & Qt::TabFocus)))
        widget = widget->previousInFocusChain();
    return widget;
}

bool WholeTextSelected(const QLineEdit *box)
{
    return box->hasSelectedText() && box->selectedText() == box->text();
}

enum class Entry
{
    Click,
    Tab
};
enum class Leave
{
    None,
    Tab,
    Click,
    Enter
};

struct Box
{
    const char *Name;
    const char *Start;   // the text the box shows before the contestant types
    const char *Good;    // a text that is taken
    const char *Refused; // a text that is refused
    std::function<int(TForm1 &)> Value;
};

const Box Boxes[] = {
    {"Edit0", nullptr, "250", "x",
     [](TForm1 &f) { return int(f.Chart1->Maximum(SpectrumChart::Axis::Left)); }},
    {"Edit7", "1170", "1180", "-3", [](TForm1 &f) { return f.RoiLow(); }},
    {"Edit8", "1224", "1230", "4097", [](TForm1 &f) { return f.RoiHigh(); }},
    {"Edit10", "0", "12", "-1", [](TForm1 &f) { return int(f.PresetTime()); }},
    {"Edit13", "0", "500", "1000", [](TForm1 &f) { return f.HelicalPotmeter1->Position(); }},
};

} // namespace

class EntryBoxTest : public MessageRecordingTest
{
    Q_OBJECT

private slots:
    void typedTextIsTaken_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("measuring");
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<Leave>("refusedLeave");
        const struct
        {
            const char *Name;
            Entry How;
            Leave Refused;
        } ways[] = {
            {"click, type", Entry::Click, Leave::None},
            {"Tab in, type", Entry::Tab, Leave::None},
            {"refused, left by Tab, type", Entry::Click, Leave::Tab},
            {"refused, left by a click, type", Entry::Click, Leave::Click},
            {"refused, left by Enter, type", Entry::Click, Leave::Enter},
        };
        for (int box = 0; box < int(std::size(Boxes)); ++box) {
            for (bool measuring : {false, true}) {
                // The time and discriminator boxes are locked while measuring.
                const QByteArray name(Boxes[box].Name);
                if (measuring && (name == "Edit10" || name == "Edit13"))
                    continue;
                for (const auto &way : ways)
                    QTest::addRow("%s, %s, %s", Boxes[box].Name,
                                  measuring ? "measuring" : "at rest", way.Name)
                        << box << measuring << way.How << way.Refused;
            }
        }
    }

    void typedTextIsTaken()
    {
        QFETCH(int, box);
        QFETCH(bool, measuring);
        QFETCH(Entry, entry);
        QFETCH(Leave, refusedLeave);
        const Box &row = Boxes[box];

        TestForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCoreApplication::processEvents();
        auto *edit = form.findChild<QLineEdit *>(QLatin1String(row.Name));
        QVERIFY(edit);
        form.RadioButton1->setChecked(true); // "U238 / U234" fills the chart fast
        form.HelicalPotmeter1->SetLocked(false);
        form.HelicalPotmeter1Locked();
        // A region 1170..1224, typed as a contestant would.
        for (auto [bound, text] : {std::pair{form.Edit7, "1170"}, std::pair{form.Edit8, "1224"}}) {
            QTest::mouseClick(bound, Qt::LeftButton);
            TypeKeys(QLatin1String(text));
            PressKey(Qt::Key_Return);
        }
        QCOMPARE(form.RoiLow(), 1170);
        QCOMPARE(form.RoiHigh(), 1224);
        form.Button4->setFocus();
        if (row.Start)
            QCOMPARE(edit->text(), QLatin1String(row.Start));
        const int before = row.Value(form);
        bool buttonLeftDown = false;

        QList<Step> steps;
        const auto enter = [&, edit](Entry how) {
            if (how == Entry::Click) {
                QTest::mouseClick(edit, Qt::LeftButton);
            } else {
                BeforeInTabOrder(edit)->setFocus();
                PressKey(Qt::Key_Tab);
            }
            QCOMPARE(QApplication::focusWidget(), edit);
            QVERIFY(WholeTextSelected(edit));
        };
        steps << [&] { enter(entry); };
        if (refusedLeave != Leave::None) {
            steps << [&] { TypeKeys(QLatin1String(row.Refused)); };
            steps << [&] {
                if (refusedLeave == Leave::Tab)
                    PressKey(Qt::Key_Tab);
                else if (refusedLeave == Leave::Enter)
                    PressKey(Qt::Key_Return);
                else
                    QTest::mouseClick(form.Button4, Qt::LeftButton);
                buttonLeftDown = form.Button4->isDown();
            };
            steps << [&, edit] {
                QCOMPARE(QApplication::focusWidget(), edit);
                QVERIFY(WholeTextSelected(edit));
                // The count axis follows the counts until a maximum is taken.
                if (edit == form.Edit0)
                    QVERIFY(form.CheckBox0->isChecked());
                else
                    QCOMPARE(row.Value(form), before);
            };
        }
        steps << [&] { TypeKeys(QLatin1String(row.Good)); };
        steps << [&] { PressKey(Qt::Key_Tab); };
        RunSteps(form, measuring, steps);
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(row.Value(form), QByteArray(row.Good).toInt());
        QCOMPARE(edit->text(), QLatin1String(row.Good));
        const bool silent = QByteArray(row.Name) == "Edit0";
        QCOMPARE(m_recorder->Messages.size(), refusedLeave == Leave::None || silent ? 0 : 1);
        // The click that left a refused entry was dropped, its button released.
        QVERIFY(!buttonLeftDown);
        QVERIFY(!form.Button4->isDown());
        QVERIFY(form.RoiHigh() > 0);
    }

    // The box loses the focus without the contestant leaving it when another
    // window is activated or a popup menu opens: no exit, so a refused text
    // raises no error box. Tab, a real exit, shows that it would.
    void focusLossThatIsNoExit_data()
    {
        QTest::addColumn<QString>("loss");
        QTest::addColumn<int>("messages");
        QTest::newRow("another window activated") << "window" << 0;
        QTest::newRow("a popup menu opens") << "popup" << 0;
        QTest::newRow("Tab") << "tab" << 1;
    }

    void focusLossThatIsNoExit()
    {
        QFETCH(QString, loss);
        QFETCH(int, messages);
        TestForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::mouseClick(form.Edit10, Qt::LeftButton);
        TypeKeys(QStringLiteral("-1"));
        QWidget other;
        QMenu popup;
        popup.addAction(QStringLiteral("x"));
        if (loss == QLatin1String("window")) {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        } else if (loss == QLatin1String("popup")) {
            popup.popup(form.mapToGlobal(QPoint(20, 20)));
        } else {
            PressKey(Qt::Key_Tab);
        }
        QCOMPARE(m_recorder->Messages.size(), messages);
        QCOMPARE(form.Edit10->text(), QStringLiteral("-1"));
        QCOMPARE(form.PresetTime(), 0);
    }

    void lockingTheKnobShowsItsPositionInTheBox()
    {
        TestForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.HelicalPotmeter1->SetLocked(false);
        form.HelicalPotmeter1Locked();
        form.HelicalPotmeter1->SetPosition(250);
        QTest::mouseClick(form.Edit13, Qt::LeftButton);
        TypeKeys(QStringLiteral("1000"));
        form.HelicalPotmeter1->SetLocked(true);
        form.HelicalPotmeter1Locked();
        QVERIFY(!form.Edit13->isEnabled());
        QCOMPARE(form.Edit13->text(), QStringLiteral("250"));
        QCOMPARE(form.HelicalPotmeter1->Position(), 250);
    }
};

QTEST_MAIN(EntryBoxTest)
#include "EntryBoxTest.moc"
