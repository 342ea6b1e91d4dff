// The display's finer points: a click lands on the channel drawn under it in
// a zoomed view, the ROI readouts when the net count comes to nothing, the
// Up and Down keys in the channel axis boxes, and a single count standing out
// in the log view.

#include "MessageRecorder.h"
#include "QtFixtures.h"
#include "TestWindow.h"
#include "WindowInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <vector>

using namespace tervalo;
using Axis = SpectrumChart::Axis;

namespace {

const QColor Red(255, 0, 0);

// The channel axis shows first..last, fixed through its boxes as a user
// confirms them.
void ZoomChannels(TForm1 &form, int first, int last)
{
    form.Edit1->setText(QString::number(first));
    form.EditExit(form.Edit1);
    form.Edit2->setText(QString::number(last));
    form.EditExit(form.Edit2);
    form.Chart1->RedrawNow();
}

// The rows of a pixel column that show the colour, from the top down.
std::vector<int> RowsOf(const QImage &image, int x, const QColor &colour, int top, int bottom)
{
    std::vector<int> rows;
    for (int y = top; y <= bottom; ++y) {
        if (Pixel(image, x, y) == colour)
            rows.push_back(y);
    }
    return rows;
}

} // namespace

Q_DECLARE_METATYPE(std::vector<double>)

class DisplayDetailTest : public MessageRecordingTest
{
    Q_OBJECT

private slots:
    // With a hundred channels across the plot each channel is several pixels
    // wide, so the pixel ChannelToPixel gives and both its neighbours lie
    // nearer that channel than any other. A press there must find it: a
    // PixelToChannel that truncated would land one channel low.
    void pressLandsOnTheChannelDrawnThere()
    {
        TestWindow form;
        form.FormActivate();
        ZoomChannels(form, 1000, 1100);
        QCOMPARE(form.Chart1->Minimum(Axis::Bottom), 1000.0);
        QCOMPARE(form.Chart1->Maximum(Axis::Bottom), 1100.0);
        const SpectrumChart::PlotRect plot = form.Chart1->LastPlotRect();
        QVERIFY2(plot.Right - plot.Left >= 4 * 100, "fewer than 4 pixels a channel");
        const int y = (plot.Top + plot.Bottom) / 2;

        for (int channel = 1000; channel <= 1100; ++channel) {
            const int x = form.ChannelToPixel(channel);
            for (int dx : {-1, 0, 1}) {
                if (x + dx < plot.Left || x + dx > plot.Right)
                    continue;
                Press(form, QPoint(x + dx, y), Qt::LeftButton, Qt::NoModifier);
                QVERIFY2(form.CursorChannel() == channel,
                         qPrintable(QString::asprintf("pixel %d%+d of channel %d gave channel %d",
                                                      x, dx, channel, form.CursorChannel())));
            }
        }
        QCOMPARE(form.Edit3->text(), QStringLiteral("1100"));
    }

    // The background line joins the first and the last count; when the
    // counts above and below it cancel, the centroid's division by the net
    // count is skipped and the plain weighted sum shows.
    void roiWithNoNetCount_data()
    {
        QTest::addColumn<std::vector<double>>("counts");
        QTest::addColumn<QString>("gross");
        QTest::addColumn<QString>("centroid");
        // (0 - 4) x 11 + (8 - 4) x 13
        QTest::newRow("dip before a peak") << std::vector<double>{4, 0, 4, 8, 4} << "20"
                                           << "     8.000";
        // (8 - 4) x 11 + (0 - 4) x 13
        QTest::newRow("peak before a dip") << std::vector<double>{4, 8, 4, 0, 4} << "20"
                                           << "    -8.000";
    }

    void roiWithNoNetCount()
    {
        QFETCH(std::vector<double>, counts);
        QFETCH(QString, gross);
        QFETCH(QString, centroid);
        TestWindow form;
        SetCounts(form, 10, counts);
        TypeRoi(form, 10, 14);
        QCOMPARE(form.Edit6->text(), gross);
        QCOMPARE(form.Edit9->text(), QStringLiteral("     0.000"));
        QCOMPARE(form.Edit5->text(), centroid);
        // The evaluation after a drawing shows the same.
        form.Chart1->RedrawNow();
        QCOMPARE(form.Edit5->text(), centroid);
    }

    // The arrow keys of a focused channel axis box step it by 50, as its
    // arrows do; a step beyond the range is refused.
    void arrowKeysInTheChannelAxisBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("autoTicked");
        QTest::newRow("maximum, Down") << "Edit2" << int(Qt::Key_Down) << "4046" << false;
        QTest::newRow("minimum, Up") << "Edit1" << int(Qt::Key_Up) << "50" << false;
        QTest::newRow("maximum, Up refused") << "Edit2" << int(Qt::Key_Up) << "4096" << true;
        QTest::newRow("minimum, Down refused") << "Edit1" << int(Qt::Key_Down) << "0" << true;
    }

    void arrowKeysInTheChannelAxisBoxes()
    {
        QFETCH(QString, box);
        QFETCH(int, key);
        QFETCH(QString, shown);
        QFETCH(bool, autoTicked);
        TestWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        PumpEvents();
        QVERIFY(!form.ContestantCode().isEmpty());
        auto *edit = form.findChild<QLineEdit *>(box);
        QCheckBox *autoBox = edit == form.Edit1 ? form.CheckBox1 : form.CheckBox2;
        edit->setFocus();
        QVERIFY(edit->hasFocus());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(edit->text(), shown);
        QCOMPARE(autoBox->isChecked(), autoTicked);
        QCOMPARE(form.Chart1->Minimum(Axis::Bottom), edit == form.Edit1 ? shown.toDouble() : 0.0);
        QCOMPARE(form.Chart1->Maximum(Axis::Bottom),
                 edit == form.Edit2 ? shown.toDouble() : 4096.0);
        QVERIFY(m_recorder->Messages.isEmpty());
    }

    // On the logarithmic count axis a single count stands clearly above the
    // empty channels at the axis's foot; a view that placed 1 where it
    // places 0 would hide it. The line rises from the empty neighbours'
    // points, so their columns hold its foot alone, and the channels beyond
    // show no red above the channel axis at all.
    void logViewDrawsASingleCountAboveEmptyChannels()
    {
        TestWindow form;
        form.FormActivate();
        ZoomChannels(form, 1000, 1100);
        const int channel = 1050;
        SetCounts(form, channel, {1});
        form.CheckBox5->click();
        QVERIFY(form.Chart1->Logarithmic());
        const QImage image = DrawnChart(form);
        const SpectrumChart::PlotRect plot = form.Chart1->LastPlotRect();
        // How far the red reaches above the channel axis in the channel's
        // pixel column.
        auto height = [&](int c) {
            const int x = form.ChannelToPixel(c);
            const std::vector<int> rows = RowsOf(image, x, Red, plot.Top - 2, plot.Bottom + 2);
            return rows.empty() ? 0 : std::max(0, plot.Bottom - 1 - rows.front());
        };

        const int peak = height(channel);
        QVERIFY2(peak >= (plot.Bottom - plot.Top) / 10, qPrintable(QString::number(peak)));
        for (int c : {channel - 1, channel + 1})
            QVERIFY2(
                height(c) < peak / 2,
                qPrintable(QStringLiteral("channel %1: %2 of %3").arg(c).arg(height(c)).arg(peak)));
        for (int c : {channel - 3, channel - 2, channel + 2, channel + 3})
            QCOMPARE(height(c), 0);
    }
};

QTEST_MAIN(DisplayDetailTest)
#include "DisplayDetailTest.moc"
