// The main window as a contestant drives it: the code dialog at start-up, the
// measurement controls, the acquisition loop and closing.

#include "HelicalPotmeter.h"
#include "Main.h"
#include "Measurement.h"
#include "MessageBox.h"
#include "MessageRecorder.h"
#include "NumberText.h"
#include "PswdDlg.h"
#include "QtFixtures.h"
#include "RunProcess.h"
#include "TestWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <algorithm>
#include <memory>

#include <deque>
#include <functional>
#include <optional>

using namespace tervalo;

namespace {

// Drives the main form through TestWindow, whose AtTick hooks run code from inside the acquisition
// loop, so clicks and closes happen while BitBtn1Click or Button1Click is still running. Those
// calls return only once the measurement has stopped, and the checks after them read the final
// state. Messages shown, and answers queued for message boxes, go through the recorder that
// MessageRecordingTest keeps in m_recorder. The helpers in the unnamed namespace read palettes and
// grabbed pixels to check how controls look. One test runs the tervalo-sim process and compares
// its counts channel by channel.
const QColor EntryColour(255, 255, 204);
// EntryColour marks boxes open for entry; LockedColour, plain white, marks boxes locked while
// measuring or by the knob.
const QColor LockedColour(255, 255, 255);

using TestForm = TestWindow;

QColor Base(QWidget *widget)
{
    // The Base role is the field background of an entry box, which the form switches between the
    // two colours above.
    return widget->palette().color(QPalette::Base);
}

// The darkest pixel's brightest channel and the brightest pixel's darkest
// channel: black text has the first low, white text the second high.
struct Greys
{
    // Both fields start at the far end of the range so that the first pixel replaces them; an
    // empty image leaves 255 and 0.
    int Darkest = 255;
    int Brightest = 0;
};

Greys GreysOf(const QImage &image)
{
    // Example: the pixels (0,0,0) and (255,250,245) give Darkest 0 and Brightest 245; an image of
    // grey 128 alone gives 128 for both.
    Greys greys;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            greys.Darkest =
                std::min(greys.Darkest, std::max({pixel.red(), pixel.green(), pixel.blue()}));
            greys.Brightest =
                std::max(greys.Brightest, std::min({pixel.red(), pixel.green(), pixel.blue()}));
        }
    }
    return greys;
}

// The part of a control where its caption is drawn, as painted: a label
// whole, a check or radio button's text beside its mark, a group box's title.
QImage CaptionPixels(QWidget *control)
{
    const QImage image = control->grab().toImage();
    const QFontMetrics metrics(control->font());
    // A group box title is taken from the top-left corner: its text width plus 16 pixels, no wider
    // than the grab, and one line high.
    if (auto *group = qobject_cast<QGroupBox *>(control))
        return image.copy(0, 0,
                          std::min(image.width(), metrics.horizontalAdvance(group->title()) + 16),
                          metrics.height());
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        const int text = metrics.horizontalAdvance(button->text());
        // The text is assumed to sit flush against the edge away from the mark. For a 120-pixel
        // check box with 50-pixel text, columns 70 to 119 are copied in left-to-right layouts, and
        // 0 to 49 in right-to-left ones.
        const int left = button->layoutDirection() == Qt::RightToLeft ? 0 : image.width() - text;
        return image.copy(left, 0, text, image.height());
    }
    // Labels and any other control are taken whole.
    return image;
}

// One notch of the wheel over the widget, as the window system delivers it.
void RollWheel(QWidget *widget)
{
    const QPointF centre = QRectF(widget->rect()).center();
    // A delta of 120 is one notch; the negative y rolls towards the user, which in the gain box
    // steps from 1 to 2.
    QWheelEvent wheel(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Marked spontaneous, the event is handled as real window-system input rather than as one sent
    // by code.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::sendEvent(widget, &wheel);
}

} // namespace

// m_recorder comes from MessageRecordingTest; the slots read its Messages and queue its Answers.
class MainWindowTest : public MessageRecordingTest
{
    Q_OBJECT

private slots:
    // State right after construction, before any activation: 4097 points on the spectrum curve, a
    // left axis up to 10 and a bottom axis up to 4096, 10 keV per channel, a locked knob with its
    // box disabled, every entry box in the entry colour, and RadioButton3 selected.
    void startsAsCreated()
    {
        TestForm form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Tervalo"));
        QCOMPARE(form.Chart1->PointCount(0), 4097);
        QCOMPARE(form.Chart1->MaxY(0), 0.0);
        QCOMPARE(form.Chart1->Title(), QStringLiteral("Alfa energia spektrum"));
        QCOMPARE(form.Chart1->Maximum(SpectrumChart::Axis::Left), 10.0);
        QCOMPARE(form.Chart1->Maximum(SpectrumChart::Axis::Bottom), 4096.0);
        QCOMPARE(form.Model().KeVPerChannel, 10.0);
        QCOMPARE(form.Model().TotalRate, 10000.0);
        QVERIFY(form.HelicalPotmeter1->Locked());
        QVERIFY(!form.Edit13->isEnabled());
        for (QWidget *box : std::initializer_list<QWidget *>{form.ComboBox1, form.Edit0,
                                                             form.Edit10, form.Edit7, form.Edit8})
            QCOMPARE(Base(box), EntryColour);
        QCOMPARE(form.Button1->text(), QStringLiteral("Stop"));
        QVERIFY(form.RadioButton3->isChecked());
    }

    void firstActivationAsksForTheCodeOnce()
    {
        TestForm form;
        // The test dialog answers with CodeText, and the blanks around it are trimmed, so " 42 "
        // gives the code 42.
        form.CodeText = QStringLiteral(" 42 ");
        form.FormActivate();
        QCOMPARE(form.windowTitle(), QStringLiteral("Pelmaran 2026     Versenyző kódja: 42"));
        QCOMPARE(form.ContestantCode(), QStringLiteral("42"));
        QCOMPARE(form.CursorChannel(), 2000);
        QCOMPARE(form.Edit3->text(), QStringLiteral("2000"));
        QCOMPARE(form.Edit4->text(), QStringLiteral("0"));
        // Activation also puts the cursor at channel 2000 with a count of 0. Shape1 spans the plot
        // from top to bottom at that channel's pixel.
        const SpectrumChart::PlotRect plot = form.PlotRect();
        QCOMPARE(form.Shape1->y(), plot.Top);
        QCOMPARE(form.Shape1->height(), plot.Bottom - plot.Top);
        QCOMPARE(form.Shape1->x(), form.ChannelToPixel(2000));

        // A second activation must not ask again, so the dialog count stays at 1.
        form.FormActivate();
        QCOMPARE(form.CodeDialogShown, 1);
    }

    void acceptedCodeThroughTheRealDialog()
    {
        QTemporaryDir programDir;
        // The real form and password dialog are used instead of the test window; only the first of
        // SetDialogs' four places is filled.
        TForm1 form;
        form.SetProgramDir(programDir.path() + QLatin1Char('/'));
        TPasswordDlg dialog(&form);
        form.SetDialogs({&dialog, nullptr, nullptr, nullptr});
        // A zero-delay timer fires only once an event loop runs, which here is the dialog's loop
        // while FormActivate waits on it. It then types the code and presses OK.
        QTimer::singleShot(0, &dialog, [&dialog] {
            dialog.Password->setText(QStringLiteral(" 42 "));
            dialog.OKBtn->click();
        });
        form.FormActivate();
        QCOMPARE(form.windowTitle(), QStringLiteral("Pelmaran 2026     Versenyző kódja: 42"));
        // The accepted code, trimmed, names a folder created under the program directory.
        QVERIFY(QDir(programDir.path() + QStringLiteral("/42")).exists());
    }

    void cancelledCodeEndsWithoutTheClosingQuestion()
    {
        TestForm form;
        // The test dialog cancels instead of answering.
        form.AnswerCode = false;
        form.show();
        // The event loop starts, the window's first activation shows the
        // code dialog, and its cancellation ends the loop. A loop that goes
        // on reaches the exit posted after the activation, which says 1.
        QTimer::singleShot(0, &form, [&form] {
            form.FormActivate();
            QMetaObject::invokeMethod(
                &form, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
        });
        // A result of 0 shows that the cancellation ended the loop before the queued exit with 1
        // was reached.
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(form.close());
        // No message was recorded, so closing asked nothing.
        QVERIFY(m_recorder->Messages.isEmpty());
    }

    void presetTimeStopsAfterFiftyTicksLikeTheSimulator()
    {
        TestForm form;
        form.ComboBox1->setCurrentIndex(3); // gain 10
        form.RadioButton1->setChecked(true);
        // A preset time of 5 ends after 50 ticks, ten ticks per unit of preset time.
        form.Edit10->setText(QStringLiteral("5"));
        form.Edit10Exit();
        form.BitBtn1Click();

        QCOMPARE(form.TickCount(), 50);
        QVERIFY(!form.Running());
        // The elapsed time is right-aligned in ten characters; the button then offers
        // continuation, and Start is enabled again.
        QCOMPARE(form.Edit11->text(), QStringLiteral("         5"));
        QCOMPARE(form.Button1->text(), QStringLiteral("Folytatás"));
        QVERIFY(form.BitBtn1->isEnabled());
        // Edit12 holds 5 minus 1.56e-5 per count, fixed to three decimals in ten characters; with
        // 100000 counts that would read 3.440.
        QCOMPARE(form.Edit12->text(), QString::fromStdString(FormatFixed(
                                          5 - double(form.TotalCounts()) * 1.56e-5, 10, 3)));

        // The simulator's output has one line per channel, with the count in the second
        // comma-separated field.
        const ProcessResult simulator = RunProcess(TERVALO_SIM_PATH, "start:u238:10:0:50");
        QCOMPARE(simulator.ExitStatus, 0);
        const QList<QByteArray> lines = QByteArray::fromStdString(simulator.Output).split('\n');
        // Each of the 4096 channels must match the chart point exactly, with line n holding
        // channel n.
        for (int channel = 0; channel < 4096; ++channel) {
            const QByteArray count = lines[channel].split(',').value(1).trimmed();
            QCOMPARE(form.Chart1->Y(0, channel), count.toDouble());
        }
    }

    void continueKeepsCountsAndStartClearsThem()
    {
        TestForm form;
        form.Edit10->setText(QStringLiteral("1"));
        form.Edit10Exit();
        form.BitBtn1Click();
        // A preset time of 1 stops at tick 10.
        QCOMPARE(form.TickCount(), 10);
        QCOMPARE(form.Edit12->text(), QString::fromStdString(FormatFixed(
                                          1 - double(form.TotalCounts()) * 0.0000156, 10, 3)));
        const std::int64_t first = form.TotalCounts();

        // A continuation past the preset time stops after its first tick.
        form.Button1Click();
        // One more tick makes 11, yet the elapsed time still shows 1.
        QCOMPARE(form.TickCount(), 11);
        QVERIFY(form.TotalCounts() > first);
        QCOMPARE(form.Edit11->text(), QStringLiteral("         1"));

        // With no preset time, the measurement runs until the click at tick 3. Start clears first,
        // so both the tick count and the counts fall below the earlier run's.
        form.Edit10->setText(QStringLiteral("0"));
        form.Edit10Exit();
        form.AtTick(3, [&form] { form.Button1->click(); });
        form.BitBtn1Click();
        QVERIFY(form.TickCount() < 11);
        QVERIFY(form.TotalCounts() < first);
    }

    // Pressing Button1 while it still reads Stop, before any Start, runs a measurement without
    // clearing. The click at tick 3 stops it, and the caption turns to continuation.
    void stopBeforeAnyMeasurementContinuesWithoutClearing()
    {
        TestForm form;
        QCOMPARE(form.Button1->text(), QStringLiteral("Stop"));
        form.AtTick(3, [&form] {
            QCOMPARE(form.Button1->text(), QStringLiteral("Stop"));
            form.Button1->click();
        });
        form.Button1Click();
        QVERIFY(!form.Running());
        QVERIFY(form.TickCount() > 0);
        QCOMPARE(form.Button1->text(), QStringLiteral("Folytatás"));
    }

    // "Stop" and "Folytatás" handled in one event pump: the loop already
    // running takes the continuation over, so the second press returns at
    // once and the events drawn are those of one start and one continuation.
    void stopAndContinueInOnePumpDrawInOneLoop()
    {
        TestForm form;
        form.ComboBox1->setCurrentIndex(3); // gain 10
        form.RadioButton1->setChecked(true);
        std::int64_t continuationReturnedAt = -1;
        // Both clicks happen inside tick 5, so the recorded tick proves that the second press
        // returned without running ticks of its own.
        form.AtTick(5, [&form, &continuationReturnedAt] {
            form.Button1->click();
            form.Button1->click();
            continuationReturnedAt = form.TickCount();
        });
        // Stopped at tick 12, the run is 5 ticks of start plus 7 of continuation, which the two
        // Replay calls reproduce; the continuation passes no gain, as std::nullopt.
        form.AtTick(12, [&form] { form.Button1->click(); });
        form.BitBtn1Click();

        QCOMPARE(continuationReturnedAt, 5);
        QCOMPARE(form.TickCount(), 12);
        Measurement expected;
        expected.Replay({true, Source::U238U234, 10, 0, 5});
        expected.Replay({false, Source::U238U234, std::nullopt, 0, 7});
        // Random state, total and histogram all equal the replay, so no extra loop drew events.
        QCOMPARE(form.Random().RandomState, expected.Random().RandomState);
        QCOMPARE(form.TotalCounts(), expected.TotalCounts());
        QVERIFY(form.Histogram() == expected.Histogram());
    }

    void lockingFollowsTheMeasurement()
    {
        TestForm form;
        bool checked = false;
        // While running, the settings panel, source buttons, preset box and Start are disabled,
        // the boxes are white, and the refresh timer is active.
        form.AtTick(3, [&] {
            QVERIFY(!form.Panel4->isEnabled());
            for (QRadioButton *radio : {form.RadioButton1, form.RadioButton2, form.RadioButton3})
                QVERIFY(!radio->isEnabled());
            QVERIFY(!form.Edit10->isEnabled());
            QVERIFY(!form.BitBtn1->isEnabled());
            for (QWidget *box : std::initializer_list<QWidget *>{form.Edit10, form.Edit13,
                                                                 form.Edit15, form.ComboBox1})
                QCOMPARE(Base(box), LockedColour);
            QCOMPARE(form.Button1->text(), QStringLiteral("Stop"));
            QVERIFY(form.Timer1->isActive());
            checked = true;
            form.Button1->click();
        });
        form.BitBtn1Click();
        QVERIFY(checked);

        // After the stop, the controls open again and the entry boxes regain the entry colour.
        QVERIFY(form.Panel4->isEnabled());
        QVERIFY(form.RadioButton2->isEnabled());
        QVERIFY(form.Edit10->isEnabled());
        QVERIFY(!form.Timer1->isActive());
        for (QWidget *box :
             std::initializer_list<QWidget *>{form.Edit10, form.Edit15, form.ComboBox1})
            QCOMPARE(Base(box), EntryColour);
        // The knob is still locked, so its entry box stays white.
        QCOMPARE(Base(form.Edit13), LockedColour);

        // Unlocking enables the knob's box in the entry colour; locking again disables it in
        // white.
        form.HelicalPotmeter1->SetLocked(false);
        form.HelicalPotmeter1Locked();
        QVERIFY(form.Edit13->isEnabled());
        QCOMPARE(Base(form.Edit13), EntryColour);
        form.HelicalPotmeter1->SetLocked(true);
        form.HelicalPotmeter1Locked();
        QVERIFY(!form.Edit13->isEnabled());
        QCOMPARE(Base(form.Edit13), LockedColour);
    }

    // A stop gives the discriminator box the entry colour again when the
    // knob is unlocked.
    void stopWithTheKnobUnlockedColoursItsBoxForEntry()
    {
        TestForm form;
        form.HelicalPotmeter1->SetLocked(false);
        form.HelicalPotmeter1Locked();
        QColor whileRunning;
        // Read at tick 1: while measuring, the box is white even with the knob unlocked.
        form.AtTick(1, [&form, &whileRunning] {
            whileRunning = Base(form.Edit13);
            form.Button1->click();
        });
        form.BitBtn1Click();
        QCOMPARE(whileRunning, LockedColour);
        QCOMPARE(Base(form.Edit13), EntryColour);
    }

    // Rows: the text entered after an accepted 3, whether it is taken, the preset then held, and
    // the text left shown. Blanks and leading zeros are dropped (" 007" shows 7), a $ prefix reads
    // hexadecimal ($1A is 26), and rejected text stays as typed.
    void presetTimeEntry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("preset");
        QTest::addColumn<QString>("shown");
        QTest::newRow("blank then 12") << " 12" << true << 12 << "12";
        QTest::newRow("leading zeros") << " 007" << true << 7 << "7";
        QTest::newRow("hexadecimal") << "$1A" << true << 26 << "26";
        QTest::newRow("negative") << "-1" << false << 3 << "-1";
        QTest::newRow("letters") << "5s" << false << 3 << "5s";
        QTest::newRow("empty") << "" << false << 3 << "";
    }

    void presetTimeEntry()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(int, preset);
        QFETCH(QString, shown);
        TestForm form;
        form.Edit10->setText(QStringLiteral("3"));
        // An accepted 3 comes first, so a rejected entry can be seen to keep it.
        form.Edit10Exit();
        form.Edit10->setText(text);
        form.Edit10Exit();
        QCOMPARE(form.PresetTime(), preset);
        QCOMPARE(form.Edit10->text(), shown);
        // Each rejected entry shows one error box, with no icon.
        QCOMPARE(m_recorder->Messages.size(), accepted ? 0 : 1);
        if (!accepted) {
            QCOMPARE(m_recorder->Messages[0].Text, QStringLiteral("Érvénytelen szám"));
            QCOMPARE(m_recorder->Messages[0].Caption, QStringLiteral("*** HIBA ***"));
            QCOMPARE(m_recorder->Messages[0].Icon, MessageIcon::None);
            // The rejected text is selected whole, so typing again replaces it.
            QCOMPARE(form.Edit10->selectedText(), text);
        }
    }

    // Positions 0 to 999 are taken; anything outside that range, or not an integer, keeps the 250
    // entered first.
    void discriminatorEntry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("position");
        QTest::newRow("top") << "999" << true << 999;
        QTest::newRow("zero") << "0" << true << 0;
        QTest::newRow("above") << "1000" << false << 250;
        QTest::newRow("negative") << "-1" << false << 250;
        QTest::newRow("not a number") << "1.5" << false << 250;
    }

    void discriminatorEntry()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(int, position);
        TestForm form;
        form.Edit13->setText(QStringLiteral("250"));
        form.Edit13Exit();
        form.Edit13->setText(text);
        form.Edit13Exit();
        QCOMPARE(form.HelicalPotmeter1->Position(), position);
        // Each position is half a keV and splits into hundreds as turns and the rest as divisions:
        // 999 gives 499.5 keV, 9 turns and 99 divisions.
        QCOMPARE(form.Model().DiscriminatorKeV, position * 0.5);
        QCOMPARE(form.HelicalPotmeter1->Turns(), position / 100);
        QCOMPARE(form.HelicalPotmeter1->Division(), position % 100);
        if (accepted) {
            QVERIFY(m_recorder->Messages.isEmpty());
            QCOMPARE(form.Edit13->text(), QString::number(position));
        } else {
            QCOMPARE(m_recorder->Messages.size(), 1);
            QCOMPARE(m_recorder->Messages[0].Text, QStringLiteral("Érvénytelen adat!"));
            QCOMPARE(m_recorder->Messages[0].Caption, QStringLiteral("***HIBA****"));
        }
    }

    void knobStepSetsTheDiscriminator()
    {
        TestForm form;
        form.HelicalPotmeter1->SetPosition(41);
        // This is the signal the knob sends on a step; position 41 shows 41 in the box and sets
        // 20.5 keV.
        emit form.HelicalPotmeter1->OnChanged();
        QCOMPARE(form.Edit13->text(), QStringLiteral("41"));
        QCOMPARE(form.Model().DiscriminatorKeV, 20.5);
    }

    void gainTable()
    {
        TestForm form;
        const double expected[] = {35, 17.5, 7, 3.5, 1.75, 0.7};
        // Each index gives 35 keV divided by the listed gain, so index 3 with gain 10 gives 3.5.
        // The walk ends at index 5, 0.7 keV, and the typed gains below start from there.
        for (int index : {5, 0, 1, 2, 3, 4, 5}) {
            form.ComboBox1->setCurrentIndex(index);
            QCOMPARE(form.Model().KeVPerChannel, expected[index]);
            QCOMPARE(form.Edit15->text(), form.ComboBox1->itemText(index));
        }
        // A gain of 0 raises the error box with the program's name and leaves 0.7, while Edit15
        // still copies the text as typed.
        form.ComboBox1->setEditText(QStringLiteral(" 0"));
        QCOMPARE(form.Model().KeVPerChannel, 0.7);
        QCOMPARE(form.Edit15->text(), QStringLiteral(" 0"));
        QCOMPARE(m_recorder->Messages.size(), 1);
        QCOMPARE(m_recorder->Messages[0].Icon, MessageIcon::Error);
        QCOMPARE(m_recorder->Messages[0].Caption, ApplicationTitle());
        QCOMPARE(m_recorder->Messages[0].Text, QStringLiteral("Division by zero."));
        form.ComboBox1->setEditText(QStringLiteral("-7"));
        // A negative gain is accepted: 35 divided by -7 gives -5.
        QCOMPARE(form.Model().KeVPerChannel, -5.0);
    }

    // The gain box is read as tervalo-sim reads its gain: without the blanks
    // and control characters around the number.
    void gainTextIsTrimmed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("tab before") << QStringLiteral("\t10");
        QTest::newRow("blank and tab before") << QStringLiteral(" \t10");
        QTest::newRow("blanks and a tab around") << QStringLiteral(" 10\t ");
    }

    void gainTextIsTrimmed()
    {
        QFETCH(QString, text);
        TestForm form;
        form.ComboBox1->setEditText(text);
        // Trimmed to 10, each text gives 3.5 keV without a message, while Edit15 keeps the text
        // untrimmed.
        QCOMPARE(form.Model().KeVPerChannel, 3.5);
        QCOMPARE(form.Edit15->text(), text);
        QVERIFY(m_recorder->Messages.isEmpty());
    }

    void errorBoxCaptionIsTheProgramsName_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("caption");
        QTest::newRow("installed") << "tervalo"
                                   << "Tervalo";
        QTest::newRow("capitals and an extension") << "TERVALO.EXE"
                                                   << "Tervalo";
        QTest::newRow("up to the first full stop") << "tervalo.v2.bin"
                                                   << "Tervalo";
    }

    // The caption is the executable's name up to its first full stop, in lower case with a capital
    // first letter, so TERVALO.EXE and tervalo.v2.bin both give Tervalo.
    void errorBoxCaptionIsTheProgramsName()
    {
        QFETCH(QString, executable);
        QFETCH(QString, caption);
        QCOMPARE(ApplicationTitle(executable), caption);
    }

    void closingQuestionAnsweredNoKeepsMeasuring()
    {
        TestForm form;
        form.show();
        bool stillRunning = false;
        form.AtTick(3, [&] {
            // Answers are taken in order. No makes close return false, with the measurement
            // running and the window shown; the later Yes closes and ends the loop.
            m_recorder->Answers.push_back(MessageAnswer::No);
            QVERIFY(!form.close());
            stillRunning = form.Running() && form.isVisible();
            m_recorder->Answers.push_back(MessageAnswer::Yes);
            QVERIFY(form.close());
        });
        form.BitBtn1Click();
        QVERIFY(stillRunning);
        QVERIFY(!form.Running());
        // The question was asked twice, once per close, with Yes and No buttons.
        QCOMPARE(m_recorder->Messages.size(), 2);
        QCOMPARE(m_recorder->Messages[0].Text,
                 QStringLiteral("Minden információt elmentettél? (I/N)"));
        QCOMPARE(m_recorder->Messages[0].Caption, QStringLiteral("*** MEGERŐSÍTÉS ***"));
        QCOMPARE(m_recorder->Messages[0].Buttons, MessageButtons::YesNo);
    }

    void menusOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::newRow("alpha energies") << QStringLiteral("Alfa-energiák") << "alpha table";
        QTest::newRow("tasks") << QStringLiteral("Feladatok") << "theory";
        QTest::newRow("program usage") << QStringLiteral("Program használata") << "usage";
        QTest::newRow("about") << QStringLiteral("Névjegy") << "about";
    }

    void menusOpenTheirWindows()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        TestForm form;
        QAction *action = nullptr;
        for (QAction *entry : form.menuBar()->actions()) {
            // A top-level action with no menu is searched as itself; when several captions match,
            // the last one found wins.
            const QList<QAction *> items = entry->menu() ? entry->menu()->actions() : QList{entry};
            for (QAction *candidate : items) {
                // The caption as shown, without the marks of the Alt letters.
                if (QString(candidate->text()).remove(QLatin1Char('&')) == item)
                    action = candidate;
            }
        }
        QVERIFY(action);
        action->trigger();
        QCOMPARE(form.WindowsShown, QStringList{window});
    }

    void sourceChangeWaitsForTheNextStart()
    {
        TestForm form;
        form.RadioButton2->setChecked(true);
        // A new source does not change the rate while idle; Start takes it up.
        QCOMPARE(form.Model().TotalRate, 10000.0);
        form.Edit10->setText(QStringLiteral("1"));
        form.Edit10Exit();
        form.BitBtn1Click();
        QCOMPARE(form.Model().TotalRate, 11647.0);
    }

    // The refresh timer goes off at a stop; the cursor's count is written
    // once more, so "Y =" shows what the saved file and the jury's tool say.
    void cursorReadoutIsCurrentAtAStop_data()
    {
        QTest::addColumn<int>("stopAtTick");
        QTest::newRow("by the preset time") << 0;
        QTest::newRow("by a click") << 37;
    }

    void cursorReadoutIsCurrentAtAStop()
    {
        QFETCH(int, stopAtTick);
        TestForm form;
        form.FormActivate();
        form.PlaceCursor(1190);
        form.ComboBox1->setCurrentIndex(3); // gain 10
        form.RadioButton1->setChecked(true);
        form.Edit10->setText(QStringLiteral("10"));
        form.Edit10Exit();
        // The measurement stops either at 37 ticks by a click, or after the 100 ticks of a preset
        // of 10.
        if (stopAtTick > 0)
            form.AtTick(stopAtTick, [&form] { form.Button1->click(); });
        form.BitBtn1Click();

        QCOMPARE(form.TickCount(), stopAtTick > 0 ? stopAtTick : 100);
        // The cursor box shows the histogram's count at channel 1190 after the stop.
        QCOMPARE(form.Edit4->text(), QString::number(form.Histogram()[1190]));
        if (stopAtTick == 0) // tervalo-sim --readouts --cursor 1190 start:u238:10:0:100
            QCOMPARE(form.Edit4->text(), QStringLiteral("32"));
    }

    // The second click of a double click on "Stop" does not continue the
    // measurement at once.
    void doubleClickOnStopStopsOnce()
    {
        TestForm form;
        // A preset of 2 ends at tick 20.
        form.Edit10->setText(QStringLiteral("2"));
        form.Edit10Exit();
        form.AtTick(3, [&form] {
            // The click stops at tick 3; the double click and release that follow must not
            // continue.
            QTest::mouseClick(form.Button1, Qt::LeftButton);
            QTest::mouseDClick(form.Button1, Qt::LeftButton);
            QTest::mouseRelease(form.Button1, Qt::LeftButton);
        });
        form.BitBtn1Click();
        QCOMPARE(form.TickCount(), 3);
        QVERIFY(!form.Running());
        QCOMPARE(form.Button1->text(), QStringLiteral("Folytatás"));
        // A single click later continues as ever.
        form.Button1->click();
        // Continued later, the measurement runs on to the preset's 20 ticks.
        QCOMPARE(form.TickCount(), 20);
    }

    // "Törlés / Start" looks as locked as it is while a measurement runs.
    void lockedStartButtonLooksDisabled()
    {
        TestForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        int whileRunning = -1;
        form.AtTick(2, [&] {
            // Darkest is the darkest pixel's brightest channel: near-black text pushes it under 60
            // when enabled, while greyed text keeps it above 100 while running.
            whileRunning = GreysOf(form.BitBtn1->grab().toImage()).Darkest;
            form.Button1->click();
        });
        form.BitBtn1Click();
        const int stopped = GreysOf(form.BitBtn1->grab().toImage()).Darkest;
        QVERIFY2(stopped < 60, qPrintable(QString::number(stopped)));
        QVERIFY2(whileRunning > 100, qPrintable(QString::number(whileRunning)));
    }

    // The rolled wheel changes the gain only in a box that has the focus.
    void wheelNeedsTheGainBoxFocused()
    {
        TestForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Pending events are handled before the focus moves, so the shown window settles first.
        PumpEvents();
        form.Edit10->setFocus();
        RollWheel(form.ComboBox1);
        // Unfocused, the box keeps gain 1 and the focus stays in Edit10.
        QCOMPARE(form.ComboBox1->currentText(), QStringLiteral("1"));
        QVERIFY(form.Edit10->hasFocus());

        form.ComboBox1->setFocus();
        RollWheel(form.ComboBox1);
        QCOMPARE(form.ComboBox1->currentText(), QStringLiteral("2"));
        // Focused, one notch steps to 2, and the mirror box follows.
        QCOMPARE(form.Edit15->text(), QStringLiteral("2"));
    }

    // Contestants see the screen and its saved pictures: the jury's code is
    // named, never shown. Its folder keeps the code's name.
    void juryCodeIsNeverShown()
    {
        TestForm form;
        form.CodeText = QStringLiteral("Kavem7315");
        form.FormActivate();
        // This code shows only as Zsűri in the title, while ContestantCode and the folder keep the
        // code itself.
        QCOMPARE(form.windowTitle(), QStringLiteral("Pelmaran 2026     Versenyző kódja: Zsűri"));
        QCOMPARE(form.ContestantCode(), QStringLiteral("Kavem7315"));
        QVERIFY(form.ContestantDir().endsWith(QStringLiteral("/Kavem7315")));
    }

    // Beyond the client area of an enlarged window: money green, not grey.
    void enlargedWindowIsMoneyGreen()
    {
        TestForm form;
        form.resize(form.size() + QSize(200, 150));
        const QImage window = form.grab().toImage();
        // A pixel five from the bottom-right corner, beyond the client area of the enlarged grab,
        // must be (192, 220, 192).
        QCOMPARE(window.pixelColor(window.width() - 5, window.height() - 5), QColor(192, 220, 192));
    }

    // The teal panels' captions are white, their group boxes' included; the
    // headings of the panels always were.
    void panelCaptionsAreWhite()
    {
        TestForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QList<QWidget *> captions = {
            form.GroupBox1, form.CheckBox5, form.CheckBox0,   form.GroupBox2, form.CheckBox1,
            form.GroupBox3, form.CheckBox2, form.GroupBox4,   form.Label1,    form.Label2,
            form.GroupBox5, form.Label3,    form.Label4,      form.Label5,    form.Label7,
            form.Label6,    form.GroupBox6, form.Label9,      form.GroupBox8, form.Label10,
            form.Label18,   form.Label13,   form.RadioButton1};
        for (QWidget *caption : captions) {
            // Brightest over 230 means some white text is drawn; Darkest over 60 means there is no
            // near-black pixel, so the caption is not black.
            const QImage text = CaptionPixels(caption);
            QVERIFY2(!text.isNull(), qPrintable(caption->objectName()));
            const Greys greys = GreysOf(text);
            QVERIFY2(greys.Brightest > 230, qPrintable(caption->objectName()));
            QVERIFY2(greys.Darkest > 60, qPrintable(caption->objectName()));
        }
    }

    // An error box is wide enough for a window manager to show its caption.
    void messageBoxesShowTheirWholeCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::newRow("entry") << "*** HIBA ***"
                               << "Érvénytelen szám";
        QTest::newRow("discriminator") << "***HIBA****"
                                       << "Érvénytelen adat!";
        QTest::newRow("closing") << "*** MEGERŐSÍTÉS ***"
                                 << "Minden információt elmentettél? (I/N)";
    }

    void messageBoxesShowTheirWholeCaption()
    {
        QFETCH(QString, caption);
        QFETCH(QString, text);
        const std::unique_ptr<QMessageBox> box = MakeMessageBox({nullptr, text, caption});
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        // The box is at least CaptionRoom wide, and CaptionRoom leaves more than 60 pixels beyond
        // the caption's own text width.
        QVERIFY(box->width() >= CaptionRoom(caption));
        QVERIFY(CaptionRoom(caption) > box->fontMetrics().horizontalAdvance(caption) + 60);
        box->close();
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
