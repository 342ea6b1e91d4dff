// Fails on purpose, and is no test of its own: TestWindowTest runs it to see
// that a check failing inside a measurement with no preset time ends that
// measurement. It reports the tick the measurement stopped at.

#include "MessageRecorder.h"
#include "TestWindow.h"

#include <QLineEdit>
#include <QTest>

class FailingMeasurementProbe : public QObject
{
    Q_OBJECT

private slots:
    void failsInsideAMeasurement()
    {
        MessageRecorder messages;
        TestWindow form;
        form.Edit10->setText(QStringLiteral("0"));
        form.Edit10Exit();
        form.AtTick(3, [] { QFAIL("failing on purpose at tick 3"); });
        // Only a broken stop gets here; the probe ends all the same.
        form.AtTick(100, [&form] { form.FormClose(); });
        form.BitBtn1Click();
        qInfo("stopped at tick %lld", static_cast<long long>(form.TickCount()));
    }
};

QTEST_MAIN(FailingMeasurementProbe)
#include "FailingMeasurementProbe.moc"
