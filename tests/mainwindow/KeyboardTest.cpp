// The main window without a mouse and with a screen reader: the menus'
// Alt letters and F1, the context menu's keys wherever the focus is, the Tab
// order across the panels, and a distinct name for every control.

#include "FocusableNames.h"
#include "HelicalPotmeter.h"
#include "MessageRecorder.h"
#include "TestWindow.h"
#include "UpDown.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

// Drives the main window with key events alone and checks what a keyboard or screen-reader user
// meets. Each slot builds its own TestWindow, and those that press keys show it and wait until it
// is active, so that setFocus and the keys reach the intended widget. The _data slots fill tables,
// and QTest runs the matching slot once per row. Results are read from what the window records in
// WindowsShown and MenusShown, not from real popups.
class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the key pressed in an entry box, its modifiers as an int, and the one window
    // name it must add to WindowsShown; F1 needs no modifier.
    void menusOpenFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Alt+A") << int(Qt::Key_A) << int(Qt::AltModifier) << "alpha table";
        QTest::newRow("F1") << int(Qt::Key_F1) << int(Qt::NoModifier) << "usage";
    }

    void menusOpenFromTheKeyboard()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, shown);
        MessageRecorder messages;
        TestWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.Edit10->setFocus();
        // The key goes to whichever widget holds the focus, here an entry box, so the shortcut
        // must work from inside a control.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        // A list of exactly one name, so a shortcut that opened two windows, or none, fails.
        QCOMPARE(form.WindowsShown, QStringList{shown});
    }

    // Rows name the focused control by objectName; rows with F10 are sent with Shift, the others
    // bare.
    void menuKeysOpenTheExportsWhereverTheFocusIs_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::newRow("entry box, menu key") << "Edit7" << int(Qt::Key_Menu);
        QTest::newRow("entry box, Shift+F10") << "Edit10" << int(Qt::Key_F10);
        QTest::newRow("knob, menu key") << "HelicalPotmeter1" << int(Qt::Key_Menu);
        QTest::newRow("button, Shift+F10") << "Button4" << int(Qt::Key_F10);
    }

    void menuKeysOpenTheExportsWhereverTheFocusIs()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        TestWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.FormActivate();
        auto *widget = form.findChild<QWidget *>(focus);
        widget->setFocus();
        QCOMPARE(QApplication::focusWidget(), widget);
        QTest::keyClick(widget, Qt::Key(key),
                        key == Qt::Key_F10 ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(form.MenusShown, 1);
    }

    // An empty typed text only passes through the box and must leave its automatic check box on;
    // typing 250 before Tab must turn it off.
    void passingThroughAnAxisBoxKeepsItsAuto_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("autoBox");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("autoAfter");
        QTest::newRow("count maximum, passed") << "Edit0" << "CheckBox0" << "" << true;
        QTest::newRow("count maximum, typed") << "Edit0" << "CheckBox0" << "250" << false;
        QTest::newRow("first channel, passed") << "Edit1" << "CheckBox1" << "" << true;
        QTest::newRow("last channel, passed") << "Edit2" << "CheckBox2" << "" << true;
    }

    void passingThroughAnAxisBoxKeepsItsAuto()
    {
        QFETCH(QString, box);
        QFETCH(QString, autoBox);
        QFETCH(QString, typed);
        QFETCH(bool, autoAfter);
        TestWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.FormActivate();
        auto *edit = form.findChild<QLineEdit *>(box);
        auto *automatic = form.findChild<QCheckBox *>(autoBox);
        automatic->setChecked(true);
        // The focus arrives as from a Tab, the way a keyboard user passes through; keyClicks with
        // an empty string types nothing.
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != edit);
        QCOMPARE(automatic->isChecked(), autoAfter);
    }

    void tabFollowsThePanelsLeftToRight()
    {
        TestWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The knob is unlocked first, and the walk below must reach HelicalPotmeter1.
        form.HelicalPotmeter1->SetLocked(false);
        form.HelicalPotmeter1Locked();
        form.ComboBox1->setFocus();
        QStringList visited;
        // At most 30 Tab presses, ending once CheckBox2 has been recorded; a walk that never
        // reaches it stops after 30 and fails the order checks.
        for (int i = 0; i < 30 && !visited.contains(QStringLiteral("CheckBox2")); ++i) {
            QWidget *focus = QApplication::focusWidget();
            while (focus && focus->objectName().isEmpty())
                focus = focus->parentWidget(); // the combo's own text field
            visited << (focus ? focus->objectName() : QString());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        const QStringList panels = {QStringLiteral("ComboBox1"), QStringLiteral("Edit10"),
                                    QStringLiteral("CheckBox5"), QStringLiteral("CheckBox2")};
        // last starts at -1 and indexOf gives -1 for a missing name, so an unvisited marker fails
        // just as an out-of-order one does; positions 0, 6, 11, 17 would pass.
        int last = -1;
        for (const QString &name : panels) {
            const int at = int(visited.indexOf(name));
            QVERIFY2(at > last, qPrintable(visited.join(QLatin1Char(' '))));
            last = at;
        }
        QVERIFY(visited.contains(QStringLiteral("HelicalPotmeter1")));
        QVERIFY(visited.indexOf(QStringLiteral("Edit13")) <
                visited.indexOf(QStringLiteral("Edit10")));
        QVERIFY(visited.indexOf(QStringLiteral("Button1")) <
                visited.indexOf(QStringLiteral("CheckBox5")));
    }

    void everyControlHasItsOwnName()
    {
        TestWindow form;
        // FormActivate places the cursor at channel 2000, the number the chart's accessible
        // description must contain below.
        form.FormActivate();
        // Returns one line per control that has no name or shares one, and all of them are printed
        // when the check fails.
        const QStringList problems = tervalo::test::UnnamedOrRepeatedControls(&form);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // The chart tells where the cursor stands.
        QVERIFY(form.Chart1->accessibleDescription().contains(QStringLiteral("2000")));
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
