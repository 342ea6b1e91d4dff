// The spectrum chart as drawn: every channel of the visible range shows as a
// bar between the axis lines, the highest reaching the top of the count axis,
// and a drawing that redraws only the counts looks exactly like a chart drawn
// afresh.

#include "SpectrumChart.h"

#include <QImage>
#include <QTest>

#include <cmath>
#include <vector>

using namespace tervalo;
using Axis = SpectrumChart::Axis;

namespace {

const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Black(0, 0, 0);
const QSize ChartSize(617, 450); // the main window's chart

struct Spike
{
    int Channel;
    double Count;
    QColor Colour;
};

// What one pixel column of the plot must show: the colour from the given
// fraction of the count axis height down to the other one (1 is the top of
// the axis, 0 its foot). Equal fractions: the colour is absent.
struct Bar
{
    enum Place
    {
        FirstColumn,
        LastColumn
    };
    Place Column;
    QColor Colour;
    double From;
    double To;
};

} // namespace

Q_DECLARE_METATYPE(QList<Spike>)
Q_DECLARE_METATYPE(QList<Bar>)

namespace {

// A chart laid out as in the main window, with 4097 empty channels.
void SetUp(SpectrumChart &chart)
{
    chart.resize(ChartSize);
    chart.SetSeriesColour(0, Red);
    chart.SetSeriesColour(1, QColor(128, 0, 128));
    chart.SetSeriesPenWidth(1, 2);
    chart.SetStyle(1, SpectrumChart::SeriesStyle::Line);
    chart.SetTitle(QStringLiteral("Alfa energia spektrum"));
    chart.SetAxisTitle(Axis::Left, QStringLiteral("Beütésszám"));
    chart.SetAxisTitle(Axis::Bottom, QStringLiteral("Csatornaszám"));
    chart.SetMaximum(Axis::Bottom, 4096);
    chart.SetAutomaticMaximum(Axis::Left, true);
    for (int channel = 0; channel <= 4096; ++channel)
        chart.AddPoint(0, channel, 0);
}

QImage Drawn(SpectrumChart &chart)
{
    chart.RedrawNow();
    return chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The colour at a point in the chart's own (logical) pixels, also on a
// high-resolution screen.
QColor Pixel(const QImage &image, int x, int y)
{
    const double ratio = image.devicePixelRatio();
    return QColor::fromRgb(image.pixel(int(x * ratio), int(y * ratio)));
}

} // namespace

class SpectrumChartTest : public QObject
{
    Q_OBJECT

private slots:
    void everyVisibleChannelIsDrawn_data();
    void everyVisibleChannelIsDrawn();
    void redrawingLooksLikeDrawingAfresh_data();
    void redrawingLooksLikeDrawingAfresh();
};

void SpectrumChartTest::everyVisibleChannelIsDrawn_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QList<Spike>>("spikes");
    QTest::addColumn<QList<Bar>>("bars");
    // 97 is no label value, so no tick mark sits on the top of the axis.
    const double top = 97;
    QTest::newRow("full view, channel 0")
        << 0 << 4096 << QList<Spike>{{0, top, Red}}
        << QList<Bar>{{Bar::FirstColumn, Red, 1, 0}, {Bar::LastColumn, Red, 0, 0}};
    QTest::newRow("full view, channel 1 the highest, as at start-up")
        << 0 << 4096 << QList<Spike>{{0, 40, Red}, {1, top, Red}, {4096, top / 2, Red}}
        << QList<Bar>{{Bar::FirstColumn, Red, 1, 0}, {Bar::LastColumn, Red, 0.5, 0}};
    QTest::newRow("full view, last channel")
        << 0 << 4096 << QList<Spike>{{4096, top, Red}}
        << QList<Bar>{{Bar::FirstColumn, Red, 0, 0}, {Bar::LastColumn, Red, 1, 0}};
    QTest::newRow("zoomed, first channel")
        << 1000 << 1196 << QList<Spike>{{1000, top, Red}}
        << QList<Bar>{{Bar::FirstColumn, Red, 1, 0}, {Bar::LastColumn, Red, 0, 0}};
    QTest::newRow("zoomed, last channel")
        << 1000 << 1196 << QList<Spike>{{1196, top, Red}}
        << QList<Bar>{{Bar::FirstColumn, Red, 0, 0}, {Bar::LastColumn, Red, 1, 0}};
    QTest::newRow("zoomed, neighbours of the view")
        << 1000 << 1196 << QList<Spike>{{999, top, Red}, {1197, top, Red}}
        << QList<Bar>{{Bar::FirstColumn, Red, 0, 0}, {Bar::LastColumn, Red, 0, 0}};
    QTest::newRow("wide bars, both ends")
        << 1000 << 1099 << QList<Spike>{{1000, top, Red}, {1099, top / 2, Red}}
        << QList<Bar>{{Bar::FirstColumn, Red, 1, 0}, {Bar::LastColumn, Red, 0.5, 0}};
    QTest::newRow("marked channel in front of a higher neighbour")
        << 0 << 4096 << QList<Spike>{{4095, top, Red}, {4096, top / 2, Blue}}
        << QList<Bar>{{Bar::LastColumn, Blue, 0.5, 0}, {Bar::LastColumn, Red, 1, 0.5}};
}

void SpectrumChartTest::everyVisibleChannelIsDrawn()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QList<Spike>, spikes);
    QFETCH(QList<Bar>, bars);
    SpectrumChart chart;
    SetUp(chart);
    chart.SetMinimum(Axis::Bottom, first);
    chart.SetMaximum(Axis::Bottom, last);
    for (const Spike &spike : spikes) {
        chart.SetY(0, spike.Channel, spike.Count);
        chart.SetPointColour(0, spike.Channel, spike.Colour);
    }
    const QImage image = Drawn(chart);
    QCOMPARE(chart.Maximum(Axis::Left), 97.0);

    // The count axis line runs down the plot's left edge from the automatic
    // maximum to the channel axis line.
    const SpectrumChart::PlotRect plot = chart.LastPlotRect();
    int axisTop = plot.Top - 3;
    while (axisTop < plot.Bottom && Pixel(image, plot.Left, axisTop) != Black)
        ++axisTop;
    const int axisFoot = plot.Bottom - 1;
    QCOMPARE(Pixel(image, plot.Left + 10, axisFoot), Black);
    QVERIFY(axisFoot - axisTop > 300);

    for (const Bar &bar : bars) {
        const int x = bar.Column == Bar::FirstColumn ? plot.Left + 1 : plot.Right - 1;
        auto row = [&](double fraction) {
            return axisFoot - int(std::lround(fraction * (axisFoot - axisTop)));
        };
        // Rows of the colour, and whether they run unbroken but for the
        // count axis's tick marks, which lie over the first columns.
        std::vector<int> rows;
        bool unbroken = true;
        for (int y = axisTop - 2; y <= axisFoot; ++y) {
            const QColor colour = Pixel(image, x, y);
            if (colour == bar.Colour) {
                unbroken = unbroken && (rows.empty() || rows.back() == y - 1 ||
                                        Pixel(image, x, y - 1) == Black);
                rows.push_back(y);
            }
        }
        if (bar.From == bar.To) {
            QVERIFY2(rows.empty(), qPrintable(QStringLiteral("column %1 shows the colour").arg(x)));
            continue;
        }
        QVERIFY2(!rows.empty(), qPrintable(QStringLiteral("column %1 shows nothing").arg(x)));
        QVERIFY(unbroken);
        // Ends at whole fractions exactly, halfway within a pixel.
        const int tolerance = bar.From == 1 ? 0 : 1;
        QVERIFY2(std::abs(rows.front() - row(bar.From)) <= tolerance,
                 qPrintable(QStringLiteral("top %1, expected %2").arg(rows.front()).arg(row(bar.From))));
        QVERIFY2(std::abs(rows.back() + 1 - row(bar.To)) <= (bar.To == 0 ? 0 : 1),
                 qPrintable(QStringLiteral("foot %1, expected %2").arg(rows.back() + 1).arg(row(bar.To))));
    }
}

void SpectrumChartTest::redrawingLooksLikeDrawingAfresh_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("counts grow") << 0;
    QTest::newRow("counts outgrow the label width") << 1;
    QTest::newRow("channels zoomed") << 2;
    QTest::newRow("log view") << 3;
    QTest::newRow("ROI marked") << 4;
    QTest::newRow("fixed count maximum") << 5;
    QTest::newRow("title") << 6;
    QTest::newRow("resized") << 7;
}

void SpectrumChartTest::redrawingLooksLikeDrawingAfresh()
{
    QFETCH(int, change);
    auto fill = [](SpectrumChart &chart) {
        SetUp(chart);
        for (int channel = 400; channel < 520; ++channel)
            chart.SetY(0, channel, 3 + (channel * 7919) % 90);
        chart.SetY(0, 1, 130);
    };
    auto apply = [change](SpectrumChart &chart) {
        switch (change) {
        case 0:
            chart.SetY(0, 1, 171);
            chart.SetY(0, 450, 140);
            break;
        case 1:
            chart.SetY(0, 1, 123456);
            break;
        case 2:
            chart.SetMinimum(Axis::Bottom, 300);
            chart.SetMaximum(Axis::Bottom, 700);
            break;
        case 3:
            chart.SetLogarithmic(true);
            chart.SetStyle(0, SpectrumChart::SeriesStyle::Line);
            break;
        case 4:
            for (int channel = 420; channel <= 470; ++channel) {
                chart.SetPointColour(0, channel, Blue);
                chart.AddPoint(1, channel, chart.Y(0, 420) + (channel - 420) * 0.5);
            }
            break;
        case 5:
            chart.SetAutomaticMaximum(Axis::Left, false);
            chart.SetMaximum(Axis::Left, 60);
            break;
        case 6:
            chart.SetTitle(QStringLiteral("Spektrum"));
            chart.SetAxisTitle(Axis::Bottom, QStringLiteral("Csatorna"));
            break;
        case 7:
            chart.resize(ChartSize - QSize(40, 30));
            break;
        }
    };

    SpectrumChart redrawn;
    fill(redrawn);
    Drawn(redrawn);
    apply(redrawn);
    const QImage image = Drawn(redrawn);

    SpectrumChart afresh;
    fill(afresh);
    apply(afresh);
    const QImage expected = Drawn(afresh);

    QCOMPARE(image.size(), expected.size());
    QVERIFY(image == expected);
}

QTEST_MAIN(SpectrumChartTest)
#include "SpectrumChartTest.moc"
