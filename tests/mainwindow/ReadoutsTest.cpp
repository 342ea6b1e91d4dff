// The jury's answer key against the window: a series run with the window's
// controls and the same series replayed by tervalo-sim show the same readout
// texts, and tervalo-sim --check accepts the spectrum file the window saved.

#include "MessageRecorder.h"
#include "NumberText.h"
#include "QtFixtures.h"
#include "RunProcess.h"
#include "SeriesReadouts.h"
#include "SimulationPlan.h"
#include "TestWindow.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tervalo;

namespace {

struct ToolRun
{
    int ExitStatus = -1;
    QString Output;
};

// The tool run as the jury types it; the words hold no quotes.
ToolRun RunTool(const QStringList &arguments)
{
    std::string words;
    for (const QString &argument : arguments)
        words += " '" + argument.toStdString() + "'";
    const ProcessResult run = RunProcess(TERVALO_SIM_PATH, words);
    return {run.ExitStatus, QString::fromStdString(run.Output)};
}

// A bound typed and confirmed with Enter.
void Type(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// One step as a contestant makes it: gain, knob, source and a preset time,
// then "Törlés / Start" or "Folytatás". A step that stops between whole
// seconds is stopped by a click on "Stop" in that tick.
void RunStep(TestWindow &form, const MeasurementStep &step)
{
    // Without a gain the combo box keeps its choice; the entry is found by the gain's decimal
    // text.
    if (step.Gain)
        form.ComboBox1->setCurrentIndex(form.ComboBox1->findText(QString::number(*step.Gain)));
    // The position only takes effect through Edit13Exit, which is called as leaving the field
    // would call it.
    form.Edit13->setText(QString::number(step.Position));
    form.Edit13Exit();
    // Any source other than these two, such as "nincs" in the rows, selects RadioButton3.
    QRadioButton *source = step.Source == Source::U238U234     ? form.RadioButton1
                           : step.Source == Source::Ismeretlen ? form.RadioButton2
                                                               : form.RadioButton3;
    source->setChecked(true);
    // Ticks are tenths of a second: a clearing step counts from zero, a continuing one from the
    // current tick. For "start:u238:10:0:105" then "continue:ismeretlen:-:40:7", end is 105, then
    // 105 + 7 = 112.
    const std::int64_t end = (step.Clear ? 0 : form.TickCount()) + step.Ticks;
    const bool wholeSeconds = end % 10 == 0;
    // For a whole-second end the preset time is end / 10 (100 ticks gives 10 s); otherwise it is 0
    // and the measurement runs on until the Stop click set for that tick.
    form.Edit10->setText(QString::number(wholeSeconds ? end / 10 : 0));
    form.Edit10Exit();
    if (!wholeSeconds)
        form.AtTick(end, [&form] { form.Button1->click(); });
    if (step.Clear)
        form.BitBtn1Click();
    else
        form.Button1Click();
    // The step must end exactly on its tick and leave the measurement stopped.
    QCOMPARE(form.TickCount(), end);
    QVERIFY(!form.Running());
}

QString Text(const QLineEdit *edit)
{
    return edit->text();
}

} // namespace

class ReadoutsTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row holds the step words, the region bounds typed into the window and passed to --roi,
    // and the cursor channel. In the third row the low bound lies above the high one.
    void toolShowsWhatTheWindowShows_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("cursor");
        QTest::newRow("U238, gain 10, preset 10 s")
            << QStringList{"start:u238:10:0:100"} << 1180 << 1200 << 1190;
        QTest::newRow("stopped at tick 105, continued with Ismeretlen at position 40")
            << QStringList{"start:u238:10:0:105", "continue:ismeretlen:-:40:7"} << 1300 << 1400
            << 1364;
        QTest::newRow("a new start before its first whole second, no region")
            << QStringList{"start:u238:20:0:30", "start:nincs:5:0:5"} << 5000 << 10 << 3;
    }

    void toolShowsWhatTheWindowShows()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(int, cursor);
        MessageRecorder messages;
        TestWindow form;
        form.FormActivate();
        for (const QString &word : steps) {
            RunStep(form, ParseStep(word.toStdString()));
            // A failed check inside RunStep only leaves RunStep, so the test function has to stop
            // here itself.
            if (QTest::currentTestFailed())
                return;
        }
        Type(form.Edit7, QString::number(low));
        Type(form.Edit8, QString::number(high));
        form.PlaceCursor(cursor);
        // The series must finish without any message having been shown to the user.
        QVERIFY(messages.Messages.isEmpty());

        // Tab-separated label and value pairs, one per line with a trailing newline, in the order
        // the tool's --readouts output must match byte for byte; the pass fraction goes through
        // the same PassFractionText formatting.
        const QString shown =
            QStringLiteral("Valós idő (s)\t") + Text(form.Edit11) +
            QStringLiteral("\nÉlő idő (s)\t") + Text(form.Edit12) +
            QStringLiteral("\nBeütések összesen\t") + QString::number(form.TotalCounts()) +
            QStringLiteral("\nÁthaladási arány\t") +
            QString::fromStdString(PassFractionText(form.PassFraction())) +
            QStringLiteral("\n-tól\t") + Text(form.Edit7) + QStringLiteral("\n-ig\t") +
            Text(form.Edit8) + QStringLiteral("\nBruttó\t") + Text(form.Edit6) +
            QStringLiteral("\nNettó\t") + Text(form.Edit9) +
            QStringLiteral("\nÁtlag (csatorna)\t") + Text(form.Edit5) + QStringLiteral("\nX =\t") +
            Text(form.Edit3) + QStringLiteral("\nY =\t") + Text(form.Edit4) + QLatin1Char('\n');
        // The tool gets the same step words the window ran, after the options.
        const ToolRun run =
            RunTool(QStringList{QStringLiteral("--readouts"), QStringLiteral("--roi"),
                                QStringLiteral("%1:%2").arg(low).arg(high),
                                QStringLiteral("--cursor"), QString::number(cursor)} +
                    steps);
        QCOMPARE(run.ExitStatus, 0);
        QCOMPARE(run.Output, shown);
    }

    void checkAcceptsTheWindowsSavedFileAndNotAnEditedOne()
    {
        MessageRecorder messages;
        TestWindow form;
        form.FormActivate();
        const QStringList steps{QStringLiteral("start:u238:10:0:100")};
        RunStep(form, ParseStep(steps.front().toStdString()));
        const QString path = form.ContestantDir() + QStringLiteral("/spektrum.txt");
        // The save dialog is answered with the contestant's directory path and accepted, without
        // user input.
        form.SaveAnswer = [&path](SaveDialog &dialog) {
            dialog.FileName = path;
            return true;
        };
        // Saving goes through the menu action, as a contestant would do it.
        form.Mentsfjlknt1->trigger();
        QVERIFY(messages.Messages.isEmpty());

        const QStringList check{QStringLiteral("--check"), path};
        // The tool replays the steps and compares its spectrum with the saved file.
        const ToolRun identical = RunTool(check + steps);
        QCOMPARE(identical.ExitStatus, 0);
        QCOMPARE(identical.Output, QStringLiteral("identical\n"));

        // One count more in channel 1190, as a hand edit would leave it.
        QByteArray text = ReadFile(path);
        // Each channel takes 20 bytes starting at channel × 20, so 81920 bytes is 4096 channels;
        // the first 18 bytes of each are the line SpectrumLine gives.
        QCOMPARE(text.size(), 81920);
        // The count comes from the chart's first series at channel 1190.
        const double count = form.Chart1->Y(0, 1190);
        const QByteArray saved = QByteArray::fromStdString(SpectrumLine(1190, count));
        const QByteArray edited = QByteArray::fromStdString(SpectrumLine(1190, count + 1));
        // This confirms the offset really holds channel 1190's saved line before it is
        // overwritten.
        QCOMPARE(text.mid(1190 * 20, 18), saved);
        text.replace(1190 * 20, 18, edited);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();

        const ToolRun different = RunTool(check + steps);
        // An edited file gives exit status 1 and names the channel with both line texts.
        QCOMPARE(different.ExitStatus, 1);
        QCOMPARE(different.Output,
                 QStringLiteral("channel 1190 differs: expected \"%1\", found \"%2\"\n")
                     .arg(QString::fromLatin1(saved), QString::fromLatin1(edited)));
    }
};

QTEST_MAIN(ReadoutsTest)
#include "ReadoutsTest.moc"
