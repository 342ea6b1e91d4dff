#include "SpectrumChart.h"

#include <qcustomplot.h>

#include <QMouseEvent>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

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

} // namespace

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
    double ValuePixel(double value) const
    {
        QCPAxis *axis = valueAxis();
        if (axis->scaleType() == QCPAxis::stLogarithmic)
            value = std::max(value, LogFloor);
        return axis->coordToPixel(value);
    }

    // Bars one channel wide. Where a pixel column holds several channels it
    // shows the highest of each colour, so no peak disappears between pixels.
    void DrawBars(QCPPainter *painter)
    {
        const QRect area = clipRect();
        QCPAxis *keys = keyAxis();
        const double base = std::min<double>(ValuePixel(std::max(valueAxis()->range().lower, 0.0)),
                                             area.bottom() + 1);
        const double channelWidth = std::abs(keys->coordToPixel(1) - keys->coordToPixel(0));
        painter->setPen(Qt::NoPen);

        if (channelWidth >= 3) {
            for (std::size_t i = 0; i < X.size(); ++i) {
                const double centre = keys->coordToPixel(X[i]);
                if (centre + channelWidth < area.left() || centre - channelWidth > area.right() + 1)
                    continue;
                const double top = ValuePixel(Y[i]);
                if (top >= base)
                    continue;
                painter->setBrush(QColor::fromRgb(Colours[i]));
                painter->drawRect(QRectF(centre - channelWidth / 2, top, channelWidth, base - top));
            }
            return;
        }

        // Per pixel column and colour: the highest bar top.
        struct Column
        {
            QRgb Colour;
            std::vector<double> Top;
        };
        std::vector<Column> columns;
        const int width = area.width() + 1;
        for (std::size_t i = 0; i < X.size(); ++i) {
            const int column = int(std::lround(keys->coordToPixel(X[i]))) - area.left();
            if (column < 0 || column >= width)
                continue;
            const double top = ValuePixel(Y[i]);
            if (top >= base)
                continue;
            auto found = std::find_if(columns.begin(), columns.end(),
                                      [&](const Column &c) { return c.Colour == Colours[i]; });
            if (found == columns.end()) {
                columns.push_back({Colours[i], std::vector<double>(std::size_t(width), base)});
                found = columns.end() - 1;
            }
            double &slot = found->Top[std::size_t(column)];
            slot = std::min(slot, top);
        }
        // The series colour first, so that marked channels stand on top.
        std::stable_sort(columns.begin(), columns.end(), [&](const Column &a, const Column &b) {
            return a.Colour == Colour && b.Colour != Colour;
        });
        for (const Column &column : columns) {
            painter->setBrush(QColor::fromRgb(column.Colour));
            for (int c = 0; c < width; ++c) {
                const double top = column.Top[std::size_t(c)];
                if (top < base)
                    painter->drawRect(QRectF(area.left() + c, top, 1, base - top));
            }
        }
    }

    // A polyline through the points, each stretch in the colour of the
    // points it joins.
    void DrawLine(QCPPainter *painter)
    {
        QCPAxis *keys = keyAxis();
        QPolygonF stretch;
        QRgb stretchColour = Colours.front();
        auto flush = [&] {
            if (stretch.size() >= 2) {
                painter->setPen(QPen(QColor::fromRgb(stretchColour), PenWidth));
                painter->drawPolyline(stretch);
            }
        };
        for (std::size_t i = 0; i < X.size(); ++i) {
            const QPointF point(keys->coordToPixel(X[i]), ValuePixel(Y[i]));
            if (Colours[i] != stretchColour) {
                stretch.append(point);
                flush();
                stretch.clear();
                stretchColour = Colours[i];
            }
            stretch.append(point);
        }
        flush();
    }
};

SpectrumChart::SpectrumChart(QWidget *parent) : QWidget(parent), m_plot(new QCustomPlot(this))
{
    m_plot->setGeometry(rect());

    m_plot->setNoAntialiasingOnDrag(true);
    m_plot->setInteractions(QCP::Interactions());
    m_plot->legend->setVisible(false);
    m_plot->axisRect()->setBackground(Qt::NoBrush);
    m_plot->plotLayout()->insertRow(0);
    auto *title =
        new QCPTextElement(m_plot, QString(), QFont(QStringLiteral("Liberation Sans"), 10));
    m_plot->plotLayout()->addElement(0, 0, title);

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
    m_plot->xAxis2->setVisible(false);
    m_plot->yAxis2->setVisible(false);

    for (std::size_t s = 0; s < m_series.size(); ++s)
        m_series[s] = new SeriesPlottable(m_plot->xAxis, m_plot->yAxis);

    m_plot->xAxis->setRange(0, 4096);
    m_plot->yAxis->setRange(0, 10);
    State(Axis::Bottom).Maximum = 4096;

    connect(m_plot, &QCustomPlot::beforeReplot, this, &SpectrumChart::PrepareDrawing);
    connect(m_plot, &QCustomPlot::afterReplot, this, &SpectrumChart::FinishDrawing);
    auto pressed = [this](QMouseEvent *event) {
        emit MousePressed(event->button(), event->modifiers().testFlag(Qt::ShiftModifier),
                          event->position().toPoint());
    };
    connect(m_plot, &QCustomPlot::mousePress, this, pressed);
    // The second press of a double click arrives only as a double click.
    connect(m_plot, &QCustomPlot::mouseDoubleClick, this, pressed);
}

SpectrumChart::~SpectrumChart() = default;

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
    return static_cast<QCPTextElement *>(m_plot->plotLayout()->element(0, 0))->text();
}

void SpectrumChart::SetTitle(const QString &title)
{
    static_cast<QCPTextElement *>(m_plot->plotLayout()->element(0, 0))->setText(title);
}

QString SpectrumChart::AxisTitle(Axis axis) const
{
    return (axis == Axis::Left ? m_plot->yAxis : m_plot->xAxis)->label();
}

void SpectrumChart::SetAxisTitle(Axis axis, const QString &title)
{
    (axis == Axis::Left ? m_plot->yAxis : m_plot->xAxis)->setLabel(title);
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
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void SpectrumChart::RedrawNow()
{
    m_plot->replot(QCustomPlot::rpImmediateRefresh);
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

bool SpectrumChart::ChangedSinceDrawing() const
{
    return m_drawn.Y0 != m_series[0]->Y || m_drawn.Colours0 != m_series[0]->Colours ||
           m_drawn.Y1 != m_series[1]->Y;
}

} // namespace tervalo
