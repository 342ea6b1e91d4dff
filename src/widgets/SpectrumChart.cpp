#include "SpectrumChart.h"

#include <qcustomplot.h>

#include <QMouseEvent>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tervalo {

namespace {

// Value labels "###0.###": no grouping, at most three decimals, "." always.
QString PlainNumber(double value)
{
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

class PlainTicker : public QCPAxisTicker
{
protected:
    QString getTickLabel(double tick, const QLocale &, QChar, int) override
    {
        return PlainNumber(tick);
    }
};

class PlainLogTicker : public QCPAxisTickerLog
{
protected:
    QString getTickLabel(double tick, const QLocale &, QChar, int) override
    {
        return PlainNumber(tick);
    }
};

// The lowest count a logarithmic axis shows; zero counts sit on it.
constexpr double LogFloor = 0.5;

// The logarithm of a count as a logarithmic axis scales it. Most channels
// hold no count or a small whole one, so those are looked up rather than
// computed at every drawing; the table holds std::log's own values, so a
// drawing places every point where it did before.
double ScaledLog(double value)
{
    constexpr int TableSize = 4096;
    static const std::vector<double> table = [] {
        std::vector<double> logs(TableSize);
        logs[0] = std::log(LogFloor);
        for (int n = 1; n < TableSize; ++n)
            logs[std::size_t(n)] = std::log(double(n));
        return logs;
    }();
    if (value <= LogFloor)
        return table[0];
    if (value < TableSize) {
        const int whole = int(value);
        if (whole == value)
            return table[std::size_t(whole)];
    }
    return std::log(value);
}

// Pixel positions along an axis as the axis computes them, without a call
// into the axis for every point.
class AxisPixels
{
public:
    explicit AxisPixels(const QCPAxis &axis)
        : m_logarithmic(axis.scaleType() == QCPAxis::stLogarithmic)
    {
        const QCPRange range = axis.range();
        const QRect rect = axis.axisRect()->rect();
        m_lower = Scaled(range.lower);
        const double span = Scaled(range.upper) - m_lower;
        if (axis.orientation() == Qt::Horizontal) {
            m_origin = rect.left();
            m_scale = rect.width() / span;
        } else {
            m_origin = rect.bottom();
            m_scale = -rect.height() / span;
        }
    }

    double operator()(double value) const { return m_origin + (Scaled(value) - m_lower) * m_scale; }

private:
    double Scaled(double value) const
    {
        return m_logarithmic ? ScaledLog(value) : value;
    }

    bool m_logarithmic;
    double m_lower = 0.0;
    double m_origin = 0.0;
    double m_scale = 1.0;
};

int Round(double pixel)
{
    return int(std::floor(pixel + 0.5));
}

// The pixel columns between the axis lines, [First, End): the count axis
// line covers the column of the lowest channel and the highest channel falls
// one column right of the plot, so the channels at both ends are drawn one
// column inwards.
struct InnerColumns
{
    explicit InnerColumns(const QRect &plot) : First(plot.left() + 1), End(plot.left() + plot.width())
    {
    }

    double Clamp(double pixel) const { return std::clamp(pixel, double(First), double(End - 1)); }

    int First;
    int End;
};

} // namespace

// The plot with what the chart needs to draw only its top layer: telling
// whether the other layers' buffers are still whole, and a top layer drawn
// straight onto a picture of the layers beneath, composed once per full
// drawing. A drawing of the top layer thus starts from a copy of that
// picture instead of a cleared buffer, and a painting shows one opaque
// picture instead of blending two.
class ChartPlot : public QCustomPlot
{
public:
    explicit ChartPlot(QWidget *parent) : QCustomPlot(parent)
    {
        // Every layer is drawn again: the picture beneath the top one too.
        connect(this, &QCustomPlot::beforeReplot, this, [this] { m_frameComposed = false; });
    }

    using QCustomPlot::hasInvalidatedPaintBuffers;

    // Called once the layers are set up, the top one buffered.
    void DrawTopLayerOverFrame()
    {
        setupPaintBuffers();
        mPaintBuffers.last() = QSharedPointer<QCPAbstractPaintBuffer>(
            new FramedBuffer(*this, viewport().size(), mBufferDevicePixelRatio));
    }

protected:
    // Widgets laid over the plot, such as the window's cursor line, leave it
    // a painting region of several rectangles. Painted one rectangle at a
    // time, the picture reaches the screen by the raster's plain copies
    // instead of region-clipped ones; and copied in bands of 64 KiB, each
    // copy stays on this thread: the raster spreads larger ones over
    // threads, whose waking and waiting cost more than the copy.
    void paintEvent(QPaintEvent *event) override
    {
        const QImage &picture = TopPicture();
        if (!qFuzzyCompare(mBufferDevicePixelRatio, devicePixelRatioF()) || picture.isNull()) {
            // The plot's own painting fits its buffers to the screen first.
            QCustomPlot::paintEvent(event);
            return;
        }
        QPainter painter(this);
        if (!painter.isActive())
            return;
        const qreal ratio = picture.devicePixelRatio();
        constexpr double BandBytes = 1 << 16;
        for (const QRect &rect : event->region()) {
            const int rows =
                std::max(1, int(BandBytes / (rect.width() * ratio * ratio * picture.depth() / 8)));
            for (int top = rect.top(); top <= rect.bottom(); top += rows) {
                const QRect band(rect.left(), top, rect.width(),
                                 std::min(rows, rect.bottom() + 1 - top));
                painter.drawImage(band, picture,
                                  QRectF(QPointF(band.topLeft()) * ratio, QSizeF(band.size()) * ratio));
            }
        }
    }

private:
    // The top layer's buffer: at each drawing a copy of the picture of the
    // layers beneath, which the top layer is drawn onto.
    class FramedBuffer : public QCPAbstractPaintBuffer
    {
    public:
        FramedBuffer(ChartPlot &plot, const QSize &size, double devicePixelRatio)
            : QCPAbstractPaintBuffer(size, devicePixelRatio), m_plot(plot)
        {
        }

        const QImage &Picture() const { return m_picture; }

        QCPPainter *startPainting() override
        {
            const QImage &frame = m_plot.Frame();
            if (m_picture.size() == frame.size() && m_picture.format() == frame.format() &&
                m_picture.bytesPerLine() == frame.bytesPerLine()) {
                std::copy_n(frame.constBits(), frame.sizeInBytes(), m_picture.bits());
                m_picture.setDevicePixelRatio(frame.devicePixelRatio());
            } else {
                m_picture = frame.copy();
            }
            return new QCPPainter(&m_picture);
        }

        void draw(QCPPainter *painter) const override
        {
            if (painter && painter->isActive())
                painter->drawImage(QPointF(), m_picture);
        }

        // The picture starts from the frame at every drawing.
        void clear(const QColor &) override {}

    protected:
        void reallocateBuffer() override
        {
            setInvalidated();
            m_picture = QImage();
        }

    private:
        ChartPlot &m_plot;
        QImage m_picture;
    };

    const QImage &TopPicture() const
    {
        static const QImage none;
        if (mPaintBuffers.isEmpty())
            return none;
        const auto *top = dynamic_cast<const FramedBuffer *>(mPaintBuffers.last().data());
        return top ? top->Picture() : none;
    }

    // The layers beneath the top one on the plot's background, opaque.
    const QImage &Frame()
    {
        if (m_frameComposed)
            return m_frame;
        m_frame = QImage(mViewport.size() * mBufferDevicePixelRatio, QImage::Format_RGB32);
        m_frame.setDevicePixelRatio(mBufferDevicePixelRatio);
        m_frame.fill(Qt::white);
        QCPPainter painter(&m_frame);
        if (mBackgroundBrush.style() != Qt::NoBrush)
            painter.fillRect(mViewport, mBackgroundBrush);
        drawBackground(&painter);
        for (int i = 0; i + 1 < mPaintBuffers.size(); ++i)
            mPaintBuffers.at(i)->draw(&painter);
        m_frameComposed = true;
        return m_frame;
    }

    QImage m_frame;
    bool m_frameComposed = false;
};

// The count axis's title, drawn just where the axis would draw it, but on a
// kept layer: the axis itself is drawn at every drawing, and laying out the
// rotated title each time would cost more than the rest of the axis. The
// axis keeps the title's room as padding beyond its labels.
class CountAxisTitle : public QCPLayerable
{
public:
    CountAxisTitle(QCPAxis *axis, const QString &layer)
        : QCPLayerable(axis->parentPlot(), layer), m_axis(axis), m_basePadding(axis->padding())
    {
        setAntialiased(axis->antialiased());
    }

    QString Text() const { return m_text; }

    void SetText(const QString &text)
    {
        m_text = text;
        int room = 0;
        if (!text.isEmpty())
            room = QFontMetrics(m_axis->labelFont())
                       .boundingRect(0, 0, 0, 0,
                                     Qt::TextDontClip | Qt::AlignHCenter | Qt::AlignVCenter, text)
                       .height() +
                   m_axis->labelPadding();
        m_axis->setPadding(m_basePadding + room);
    }

protected:
    void applyDefaultAntialiasingHint(QCPPainter *painter) const override
    {
        applyAntialiasingHint(painter, mAntialiased, QCP::aeAxes);
    }

    void draw(QCPPainter *painter) override
    {
        if (m_text.isEmpty())
            return;
        const QRect plot = m_axis->axisRect()->rect();
        painter->setFont(m_axis->labelFont());
        painter->setPen(QPen(m_axis->labelColor()));
        const int height =
            painter->fontMetrics().boundingRect(0, 0, 0, 0, Qt::TextDontClip, m_text).height();
        // The room's outer edge, where the axis's own margin ends.
        const int outer = plot.left() - m_axis->axisRect()->margins().left();
        painter->translate(outer + m_axis->padding() - m_axis->labelPadding() - height, plot.bottom());
        painter->rotate(-90);
        painter->drawText(0, 0, plot.height(), height, Qt::TextDontClip | Qt::AlignCenter, m_text);
    }

private:
    QCPAxis *m_axis;
    int m_basePadding;
    QString m_text;
};

// One series drawn straight from its own arrays, so that rewriting every y
// value or every colour costs no more than filling an array.
class SeriesPlottable : public QCPAbstractPlottable
{
public:
    SeriesPlottable(QCPAxis *keyAxis, QCPAxis *valueAxis) : QCPAbstractPlottable(keyAxis, valueAxis)
    {
        setAntialiased(false);
    }

    std::vector<double> X;
    std::vector<double> Y;
    std::vector<QRgb> Colours;
    QRgb Colour = qRgb(255, 0, 0);
    int PenWidth = 1;
    SpectrumChart::SeriesStyle Style = SpectrumChart::SeriesStyle::Bars;

    double selectTest(const QPointF &, bool, QVariant *) const override { return -1; }

    QCPRange getKeyRange(bool &foundRange, QCP::SignDomain) const override
    {
        foundRange = !X.empty();
        if (X.empty())
            return QCPRange();
        const auto [low, high] = std::minmax_element(X.begin(), X.end());
        return QCPRange(*low, *high);
    }

    QCPRange getValueRange(bool &foundRange, QCP::SignDomain, const QCPRange &) const override
    {
        foundRange = !Y.empty();
        if (Y.empty())
            return QCPRange();
        const auto [low, high] = std::minmax_element(Y.begin(), Y.end());
        return QCPRange(*low, *high);
    }

protected:
    void draw(QCPPainter *painter) override
    {
        if (X.empty())
            return;
        if (Style == SpectrumChart::SeriesStyle::Bars)
            DrawBars(painter);
        else
            DrawLine(painter);
    }

    void drawLegendIcon(QCPPainter *, const QRectF &) const override {}

private:
    // Per colour and pixel column of the plot: the highest count.
    struct Column
    {
        QRgb Colour;
        std::vector<double> Highest;
    };

    // Bars one channel wide, on whole pixel columns. Where a pixel column
    // holds several channels it shows the highest of each colour, so no peak
    // disappears between pixels.
    void DrawBars(QCPPainter *painter)
    {
        const QRect plot = clipRect();
        const InnerColumns inner(plot);
        if (inner.End <= inner.First)
            return;
        const AxisPixels valuePixel(*valueAxis());
        const QCPRange values = valueAxis()->range();
        const int base =
            Round(std::min<double>(valuePixel(std::max(values.lower, 0.0)), plot.bottom() + 1));
        const int ceiling = plot.top() - 1;
        for (const Column &column : HighestPerColumn(inner)) {
            const QColor colour = QColor::fromRgb(column.Colour);
            const std::size_t width = column.Highest.size();
            std::size_t c = 0;
            while (c < width) {
                const double count = column.Highest[c];
                std::size_t next = c + 1;
                while (next < width && column.Highest[next] == count)
                    ++next;
                if (count > values.lower) {
                    const int top = std::max(Round(valuePixel(count)), ceiling);
                    if (top < base)
                        painter->fillRect(QRect(inner.First + int(c), top, int(next - c), base - top),
                                          colour);
                }
                c = next;
            }
        }
    }

    // The columns of each colour of the visible channels, the series colour
    // first, so that marked channels stand on top.
    std::vector<Column> HighestPerColumn(const InnerColumns &inner) const
    {
        const AxisPixels keyPixel(*keyAxis());
        const QCPRange keys = keyAxis()->range();
        const QCPRange values = valueAxis()->range();
        std::vector<Column> columns;
        const auto width = std::size_t(inner.End - inner.First);
        std::size_t current = 0;
        for (std::size_t i = 0; i < X.size(); ++i) {
            const double x = X[i];
            if (!(x >= keys.lower && x <= keys.upper) || !(Y[i] > values.lower))
                continue;
            int from = Round(keyPixel(x - 0.5));
            int to = Round(keyPixel(x + 0.5));
            if (to <= from) {
                from = Round(keyPixel(x));
                to = from + 1;
            }
            from = std::clamp(from, inner.First, inner.End - 1);
            to = std::clamp(to, from + 1, inner.End);
            if (columns.empty() || columns[current].Colour != Colours[i]) {
                const auto found =
                    std::find_if(columns.begin(), columns.end(),
                                 [&](const Column &c) { return c.Colour == Colours[i]; });
                current = std::size_t(found - columns.begin());
                if (found == columns.end())
                    columns.push_back(
                        {Colours[i], std::vector<double>(width, -std::numeric_limits<double>::infinity())});
            }
            double *highest = columns[current].Highest.data() - inner.First;
            for (int c = from; c < to; ++c)
                highest[c] = std::max(highest[c], Y[i]);
        }
        std::stable_partition(columns.begin(), columns.end(),
                              [&](const Column &c) { return c.Colour == Colour; });
        return columns;
    }

    // A polyline through the points, each stretch in the colour of the
    // points it joins. Points of the visible channels stay between the axis
    // lines, as the bars do. Of the points that one pixel column holds in one
    // colour, only the first, the lowest, the highest and the last are
    // joined: the line covers the same pixels, and a spectrum costs no more
    // than the plot is wide.
    void DrawLine(QCPPainter *painter)
    {
        const InnerColumns inner(clipRect());
        const AxisPixels valuePixel(*valueAxis());
        const std::vector<double> pixelX = PixelsAcross(inner);
        auto point = [&](std::size_t i) { return QPointF(pixelX[i], valuePixel(Y[i])); };

        QPolygonF stretch;
        stretch.reserve(4 * (inner.End - inner.First) + 2);
        QRgb stretchColour = Colours.front();
        auto flush = [&] {
            if (stretch.size() >= 2) {
                QPen pen(QColor::fromRgb(stretchColour), PenWidth);
                // One pixel wide, the raster draws it without outlining.
                pen.setCosmetic(PenWidth <= 1);
                painter->setPen(pen);
                painter->drawPolyline(stretch);
            }
        };

        // The points of one column and colour; the first is in the stretch.
        struct Run
        {
            int Column;
            std::size_t First, Lowest, Highest, Last;
        } run{};
        auto start = [&](std::size_t i) {
            run = {Round(pixelX[i]), i, i, i, i};
            stretch.append(point(i));
        };
        auto finish = [&] {
            std::size_t kept[] = {run.Lowest, run.Highest, run.Last};
            std::sort(std::begin(kept), std::end(kept));
            std::size_t previous = run.First;
            for (std::size_t i : kept) {
                if (i != previous)
                    stretch.append(point(i));
                previous = i;
            }
        };

        start(0);
        for (std::size_t i = 1; i < X.size(); ++i) {
            if (Colours[i] == stretchColour && Round(pixelX[i]) == run.Column) {
                run.Last = i;
                if (Y[i] < Y[run.Lowest])
                    run.Lowest = i;
                if (Y[i] > Y[run.Highest])
                    run.Highest = i;
                continue;
            }
            finish();
            if (Colours[i] != stretchColour) {
                stretch.append(point(i));
                flush();
                stretch.clear();
                stretchColour = Colours[i];
            }
            start(i);
        }
        finish();
        flush();
    }

    // The points' pixel positions across the plot, those of the visible
    // channels kept between the axis lines.
    std::vector<double> PixelsAcross(const InnerColumns &inner) const
    {
        const AxisPixels keyPixel(*keyAxis());
        const QCPRange keys = keyAxis()->range();
        std::vector<double> pixelX(X.size());
        for (std::size_t i = 0; i < X.size(); ++i) {
            pixelX[i] = keyPixel(X[i]);
            if (X[i] >= keys.lower && X[i] <= keys.upper)
                pixelX[i] = inner.Clamp(pixelX[i]);
        }
        return pixelX;
    }
};

SpectrumChart::SpectrumChart(QWidget *parent) : QWidget(parent), m_plot(new ChartPlot(this))
{
    m_plot->setGeometry(rect());
    // The chart takes no keys; the window's cursor keys act on it.
    m_plot->setFocusPolicy(Qt::NoFocus);

    m_plot->setNoAntialiasingOnDrag(true);
    m_plot->setInteractions(QCP::Interactions());
    m_plot->legend->setVisible(false);
    m_plot->axisRect()->setBackground(Qt::NoBrush);
    m_plot->plotLayout()->insertRow(0);
    m_title = new QCPTextElement(m_plot, QString(), QFont(QStringLiteral("Liberation Sans"), 10));
    m_plot->plotLayout()->addElement(0, 0, m_title);

    SetUpAxes();
    SetUpDataLayer();

    m_plot->xAxis->setRange(0, 4096);
    m_plot->yAxis->setRange(0, 10);
    State(Axis::Bottom).Maximum = 4096;

    connect(m_plot, &QCustomPlot::beforeReplot, this, &SpectrumChart::PrepareDrawing);
    connect(m_plot, &QCustomPlot::afterReplot, this, &SpectrumChart::FinishFullDrawing);
    auto pressed = [this](QMouseEvent *event) {
        emit MousePressed(event->button(), event->modifiers().testFlag(Qt::ShiftModifier),
                          event->position().toPoint());
    };
    connect(m_plot, &QCustomPlot::mousePress, this, pressed);
    // The second press of a double click arrives only as a double click.
    connect(m_plot, &QCustomPlot::mouseDoubleClick, this, pressed);
}

SpectrumChart::~SpectrumChart() = default;

void SpectrumChart::SetUpAxes()
{
    QFont axisFont(QStringLiteral("Liberation Sans"));
    axisFont.setPixelSize(12);
    axisFont.setBold(true);
    for (QCPAxis *axis : {m_plot->xAxis, m_plot->yAxis}) {
        axis->setLabelFont(axisFont);
        axis->setLabelColor(Qt::black);
        axis->setTicker(QSharedPointer<QCPAxisTicker>(new PlainTicker));
        axis->setSubTicks(false);
        axis->grid()->setVisible(true);
    }
    m_plot->xAxis->setTickLength(0, 5);
    m_plot->xAxis->setTickLabelPadding(4);
    // Labels about 30 pixels apart at the window's chart width.
    m_plot->xAxis->ticker()->setTickCount(9);
    // The hidden top and right axes compute no ticks at each drawing.
    for (QCPAxis *hidden : {m_plot->xAxis2, m_plot->yAxis2}) {
        hidden->setVisible(false);
        hidden->setTicks(false);
        hidden->setTickLabels(false);
    }
}

void SpectrumChart::SetUpDataLayer()
{
    // Everything that changes with the counts on a layer of its own, drawn
    // in this order: the count grid, the spectrum, the ROI line, and the
    // count axis, whose range follows the counts. The layer lies on top of
    // the kept ones and is drawn onto a copy of their picture; nothing below
    // it shows through the series, which stay above the channel axis line.
    m_plot->addLayer(QStringLiteral("data"), m_plot->layer(QStringLiteral("overlay")),
                     QCustomPlot::limAbove);
    m_dataLayer = m_plot->layer(QStringLiteral("data"));
    m_dataLayer->setMode(QCPLayer::lmBuffered);
    m_plot->yAxis->grid()->setLayer(m_dataLayer);
    for (std::size_t s = 0; s < m_series.size(); ++s) {
        m_series[s] = new SeriesPlottable(m_plot->xAxis, m_plot->yAxis);
        m_series[s]->setLayer(m_dataLayer);
    }
    m_plot->yAxis->setLayer(m_dataLayer);
    m_countTitle = new CountAxisTitle(m_plot->yAxis, QStringLiteral("axes"));
    m_plot->DrawTopLayerOverFrame();
}

void SpectrumChart::ClearSeries(int series)
{
    SeriesPlottable *s = m_series[series];
    s->X.clear();
    s->Y.clear();
    s->Colours.clear();
}

void SpectrumChart::AddPoint(int series, double x, double y)
{
    AddPoint(series, x, y, QColor::fromRgb(m_series[series]->Colour));
}

void SpectrumChart::AddPoint(int series, double x, double y, QColor colour)
{
    SeriesPlottable *s = m_series[series];
    s->X.push_back(x);
    s->Y.push_back(y);
    s->Colours.push_back(colour.rgb());
}

int SpectrumChart::PointCount(int series) const
{
    return int(m_series[series]->X.size());
}

double SpectrumChart::X(int series, int index) const
{
    return m_series[series]->X[std::size_t(index)];
}

double SpectrumChart::Y(int series, int index) const
{
    return m_series[series]->Y[std::size_t(index)];
}

void SpectrumChart::SetY(int series, int index, double y)
{
    m_series[series]->Y[std::size_t(index)] = y;
}

QColor SpectrumChart::PointColour(int series, int index) const
{
    return QColor::fromRgb(m_series[series]->Colours[std::size_t(index)]);
}

void SpectrumChart::SetPointColour(int series, int index, QColor colour)
{
    m_series[series]->Colours[std::size_t(index)] = colour.rgb();
}

double SpectrumChart::MaxY(int series) const
{
    const std::vector<double> &y = m_series[series]->Y;
    return y.empty() ? 0.0 : *std::max_element(y.begin(), y.end());
}

QColor SpectrumChart::SeriesColour(int series) const
{
    return QColor::fromRgb(m_series[series]->Colour);
}

void SpectrumChart::SetSeriesColour(int series, QColor colour)
{
    m_series[series]->Colour = colour.rgb();
}

void SpectrumChart::SetSeriesPenWidth(int series, int width)
{
    m_series[series]->PenWidth = width;
}

SpectrumChart::SeriesStyle SpectrumChart::Style(int series) const
{
    return m_series[series]->Style;
}

void SpectrumChart::SetStyle(int series, SeriesStyle style)
{
    m_series[series]->Style = style;
}

bool SpectrumChart::AutomaticMinimum(Axis axis) const
{
    return State(axis).AutomaticMinimum;
}

bool SpectrumChart::AutomaticMaximum(Axis axis) const
{
    return State(axis).AutomaticMaximum;
}

void SpectrumChart::SetAutomaticMinimum(Axis axis, bool automatic)
{
    AxisState &state = State(axis);
    if (state.AutomaticMinimum && !automatic)
        state.Minimum = state.DrawnMinimum;
    state.AutomaticMinimum = automatic;
}

void SpectrumChart::SetAutomaticMaximum(Axis axis, bool automatic)
{
    AxisState &state = State(axis);
    if (state.AutomaticMaximum && !automatic)
        state.Maximum = state.DrawnMaximum;
    state.AutomaticMaximum = automatic;
}

double SpectrumChart::Minimum(Axis axis) const
{
    const AxisState &state = State(axis);
    return state.AutomaticMinimum ? state.DrawnMinimum : state.Minimum;
}

double SpectrumChart::Maximum(Axis axis) const
{
    const AxisState &state = State(axis);
    return state.AutomaticMaximum ? state.DrawnMaximum : state.Maximum;
}

void SpectrumChart::SetMinimum(Axis axis, double value)
{
    State(axis).Minimum = value;
    State(axis).DrawnMinimum = value;
}

void SpectrumChart::SetMaximum(Axis axis, double value)
{
    State(axis).Maximum = value;
    State(axis).DrawnMaximum = value;
}

bool SpectrumChart::Logarithmic() const
{
    return m_plot->yAxis->scaleType() == QCPAxis::stLogarithmic;
}

void SpectrumChart::SetLogarithmic(bool logarithmic)
{
    m_plot->yAxis->setScaleType(logarithmic ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    if (logarithmic)
        m_plot->yAxis->setTicker(QSharedPointer<QCPAxisTicker>(new PlainLogTicker));
    else
        m_plot->yAxis->setTicker(QSharedPointer<QCPAxisTicker>(new PlainTicker));
}

QString SpectrumChart::Title() const
{
    return m_title->text();
}

void SpectrumChart::SetTitle(const QString &title)
{
    m_title->setText(title);
}

QString SpectrumChart::AxisTitle(Axis axis) const
{
    return axis == Axis::Left ? m_countTitle->Text() : m_plot->xAxis->label();
}

void SpectrumChart::SetAxisTitle(Axis axis, const QString &title)
{
    if (axis == Axis::Left)
        m_countTitle->SetText(title);
    else
        m_plot->xAxis->setLabel(title);
}

QStringList SpectrumChart::TickLabels(Axis axis) const
{
    return (axis == Axis::Left ? m_plot->yAxis : m_plot->xAxis)->tickVectorLabels().toList();
}

SpectrumChart::PlotRect SpectrumChart::LastPlotRect() const
{
    const QRect rect = m_plot->axisRect()->rect();
    return PlotRect{rect.left(), rect.top(), rect.left() + rect.width(),
                    rect.top() + rect.height()};
}

void SpectrumChart::Redraw()
{
    if (m_inAfterDraw && !ChangedSinceDrawing())
        return;
    if (m_redrawQueued)
        return;
    m_redrawQueued = true;
    QMetaObject::invokeMethod(this, &SpectrumChart::DrawQueued, Qt::QueuedConnection);
}

void SpectrumChart::RedrawNow()
{
    if (m_inAfterDraw)
        Redraw();
    else
        Draw(true);
}

void SpectrumChart::DrawQueued()
{
    // A drawing since the request has served it.
    if (m_redrawQueued)
        Draw(false);
}

void SpectrumChart::Draw(bool immediate)
{
    PrepareDrawing();
    // The ticks for the new ranges; the layout stands while their labels do.
    m_plot->axisRect()->update(QCPLayoutElement::upPreparation);
    if (m_plot->hasInvalidatedPaintBuffers() || !(CurrentFrame() == m_keptFrame)) {
        m_plot->replot(immediate ? QCustomPlot::rpImmediateRefresh : QCustomPlot::rpRefreshHint);
        return;
    }
    m_dataLayer->replot();
    if (immediate)
        m_plot->repaint();
    FinishDrawing();
}

int SpectrumChart::DrawCount() const
{
    return m_drawCount;
}

void SpectrumChart::resizeEvent(QResizeEvent *event)
{
    m_plot->setGeometry(QRect(QPoint(), event->size()));
    QWidget::resizeEvent(event);
}

void SpectrumChart::PrepareDrawing()
{
    m_redrawQueued = false;
    // Laid out for the chart's own size also before it is first shown, so
    // that the plot rectangle is right from the start.
    m_plot->setViewport(QRect(QPoint(), size()));
    // Automatic limits: the extremes of the series drawn on the axis, with
    // no margin.
    const SeriesPlottable &spectrum = *m_series[0];
    const SeriesPlottable &line = *m_series[1];
    auto extreme = [&](const std::vector<double> SeriesPlottable::*values, bool highest) {
        double result = 0.0;
        bool found = false;
        for (const SeriesPlottable *s : {&spectrum, &line}) {
            const std::vector<double> &v = s->*values;
            if (v.empty())
                continue;
            const double e = highest ? *std::max_element(v.begin(), v.end())
                                     : *std::min_element(v.begin(), v.end());
            result = found ? (highest ? std::max(result, e) : std::min(result, e)) : e;
            found = true;
        }
        return result;
    };
    AxisState &left = State(Axis::Left);
    AxisState &bottom = State(Axis::Bottom);
    left.DrawnMinimum = left.AutomaticMinimum ? extreme(&SeriesPlottable::Y, false) : left.Minimum;
    left.DrawnMaximum = left.AutomaticMaximum ? extreme(&SeriesPlottable::Y, true) : left.Maximum;
    bottom.DrawnMinimum =
        bottom.AutomaticMinimum ? extreme(&SeriesPlottable::X, false) : bottom.Minimum;
    bottom.DrawnMaximum =
        bottom.AutomaticMaximum ? extreme(&SeriesPlottable::X, true) : bottom.Maximum;

    double lower = left.DrawnMinimum;
    double upper = left.DrawnMaximum;
    if (Logarithmic()) {
        lower = std::max(lower, LogFloor);
        upper = std::max(upper, lower * 10);
    } else if (!(upper > lower)) {
        upper = lower + 1;
    }
    m_plot->yAxis->setRange(lower, upper);
    double first = bottom.DrawnMinimum;
    double last = bottom.DrawnMaximum;
    if (!(last > first))
        last = first + 1;
    m_plot->xAxis->setRange(first, last);
    emit LimitsChosen();
}

void SpectrumChart::FinishFullDrawing()
{
    m_keptFrame = CurrentFrame();
    FinishDrawing();
}

void SpectrumChart::FinishDrawing()
{
    ++m_drawCount;
    m_drawn.Y0 = m_series[0]->Y;
    m_drawn.Colours0 = m_series[0]->Colours;
    m_drawn.Y1 = m_series[1]->Y;
    m_inAfterDraw = true;
    emit AfterDraw();
    m_inAfterDraw = false;
}

SpectrumChart::Frame SpectrumChart::CurrentFrame() const
{
    Frame frame;
    frame.Drawn = true;
    frame.Viewport = m_plot->viewport();
    frame.CountLabels = m_plot->yAxis->tickVectorLabels();
    frame.FirstChannel = m_plot->xAxis->range().lower;
    frame.LastChannel = m_plot->xAxis->range().upper;
    frame.Title = Title();
    frame.LeftTitle = AxisTitle(Axis::Left);
    frame.BottomTitle = AxisTitle(Axis::Bottom);
    return frame;
}

bool SpectrumChart::Frame::operator==(const Frame &other) const
{
    return Drawn == other.Drawn && Viewport == other.Viewport && CountLabels == other.CountLabels &&
           FirstChannel == other.FirstChannel && LastChannel == other.LastChannel &&
           Title == other.Title && LeftTitle == other.LeftTitle && BottomTitle == other.BottomTitle;
}

bool SpectrumChart::ChangedSinceDrawing() const
{
    return m_drawn.Y0 != m_series[0]->Y || m_drawn.Colours0 != m_series[0]->Colours ||
           m_drawn.Y1 != m_series[1]->Y;
}

} // namespace tervalo
