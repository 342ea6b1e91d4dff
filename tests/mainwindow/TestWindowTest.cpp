// The test window's own promise: a measurement with no preset time ends as
// soon as a check inside it has failed, so a failing window test fails at
// once instead of running on until ctest gives up on it.

#include "TestWindow.h"
#include "MessageRecorder.h"
#include "RunProcess.h"

#include <QLineEdit>
#include <QTest>

namespace {

void NoPresetTime(TestWindow &form)
{
    form.Edit10->setText(QStringLiteral("0"));
    form.Edit10Exit();
}

} // namespace

class TestWindowTest : public MessageRecordingTest
{
    Q_OBJECT

private slots:
    // StopWhen stands in for the failure: the measurement ends in the tick
    // whose action made it true.
    void stopWhenEndsTheMeasurementAfterTheAction()
    {
        TestWindow form;
        NoPresetTime(form);
        QCOMPARE(form.PresetTime(), 0);
        bool failed = false;
        form.StopWhen = [&failed] { return failed; };
        form.AtTick(3, [&failed] { failed = true; });
        // Only a broken stop gets here; the test ends all the same.
        form.AtTick(100, [&form] { form.FormClose(); });
        form.BitBtn1Click();
        QCOMPARE(form.TickCount(), 3);
        QVERIFY(!form.Running());
    }

    // The real thing, in a test program of its own whose check fails at
    // tick 3: it fails, and its measurement stopped at that tick.
    void failedCheckEndsTheMeasurement()
    {
        const ProcessResult run = RunProcess(FAILING_MEASUREMENT_PROBE, "failsInsideAMeasurement",
                                             "QT_QPA_PLATFORM=offscreen");
        const QString output = QString::fromStdString(run.Output);
        QVERIFY2(output.contains(QStringLiteral("failing on purpose at tick 3")),
                 qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("stopped at tick 3\n")), qPrintable(output));
        QCOMPARE(run.ExitStatus, 1);
    }
};

QTEST_MAIN(TestWindowTest)
#include "TestWindowTest.moc"
