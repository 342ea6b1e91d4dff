// The spectrum chart: the only part of the program that knows the charting
// library. It offers the main window exactly the chart operations it needs:
// two series reached by position (0 the spectrum, 1 the ROI background line)
// with per-point colours, the count and channel axes with fixed or automatic
// limits, the logarithmic view, the plot rectangle of the last drawing, and
// notifications after each drawing and of mouse presses.
//
// A drawing repaints only what changed: the layout, the title, the channel
// axis and its grid are kept from the last full drawing until the plot's
// frame (its size, the channel range, the titles, the count labels) changes;
// the spectrum, the ROI line and the count axis with its grid (but not its
// title) are drawn at every drawing, so that a count axis following the data
// costs no full drawing.
#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class QCPLayer;
class QCPTextElement;

namespace tervalo {

class ChartPlot;
class CountAxisTitle;
class SeriesPlottable;

class SpectrumChart : public QWidget
{
    Q_OBJECT

public:
    enum class Axis
    {
        Left,
        Bottom
    };
    enum class SeriesStyle
    {
        Bars,
        Line
    };

    // Plot rectangle in chart pixels; Right and Bottom are where the axes'
    // upper and lower limits are drawn.
    struct PlotRect
    {
        int Left = 0;
        int Top = 0;
        int Right = 0;
        int Bottom = 0;
    };

    explicit SpectrumChart(QWidget *parent = nullptr);
    ~SpectrumChart() override;

    // Points of series 0 and 1. Point operations never draw: they only mark
    // the chart for the next drawing.
    void ClearSeries(int series);
    void AddPoint(int series, double x, double y);
    void AddPoint(int series, double x, double y, QColor colour);
    int PointCount(int series) const;
    double X(int series, int index) const;
    double Y(int series, int index) const;
    void SetY(int series, int index, double y);
    QColor PointColour(int series, int index) const;
    void SetPointColour(int series, int index, QColor colour);
    double MaxY(int series) const;
    QColor SeriesColour(int series) const;
    void SetSeriesColour(int series, QColor colour);
    void SetSeriesPenWidth(int series, int width);
    SeriesStyle Style(int series) const;
    // Bars or a line; the points, their colours and the position stay.
    void SetStyle(int series, SeriesStyle style);

    // Axis limits. A limit switched to automatic is computed at each drawing
    // from the series; switched back to fixed it keeps its last drawn value.
    bool AutomaticMinimum(Axis axis) const;
    bool AutomaticMaximum(Axis axis) const;
    void SetAutomaticMinimum(Axis axis, bool automatic);
    void SetAutomaticMaximum(Axis axis, bool automatic);
    double Minimum(Axis axis) const;
    double Maximum(Axis axis) const;
    void SetMinimum(Axis axis, double value);
    void SetMaximum(Axis axis, double value);
    bool Logarithmic() const;
    void SetLogarithmic(bool logarithmic);

    QString Title() const;
    void SetTitle(const QString &title);
    QString AxisTitle(Axis axis) const;
    void SetAxisTitle(Axis axis, const QString &title);
    QStringList TickLabels(Axis axis) const;

    PlotRect LastPlotRect() const;

    // Asks for a drawing at the next turn of the event loop; requests made
    // before then are served by one drawing. A request made from within the
    // after-draw notification is honoured only when the series have changed
    // since that drawing, so the notification cannot start an endless cycle.
    void Redraw();
    // Draws at once, before returning; from within the after-draw
    // notification it asks as Redraw does.
    void RedrawNow();
    // Drawings so far; lets tests see that an idle chart stays idle.
    int DrawCount() const;

signals:
    // The limits of a drawing are chosen, before any of it is painted: what
    // shows a limit beside the chart shows it from the same painting on.
    void LimitsChosen();
    void AfterDraw();
    void MousePressed(Qt::MouseButton button, bool shift, QPoint position);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct AxisState
    {
        bool AutomaticMinimum = false;
        bool AutomaticMaximum = false;
        double Minimum = 0.0;
        double Maximum = 10.0;
        double DrawnMinimum = 0.0;
        double DrawnMaximum = 10.0;
    };

    // What the last drawing showed of the series, to tell whether an
    // after-draw change needs another drawing.
    struct DrawnContent
    {
        std::vector<double> Y0;
        std::vector<QRgb> Colours0;
        std::vector<double> Y1;
    };

    // What the layout and the kept part of a drawing depend on.
    struct Frame
    {
        bool Drawn = false;
        QRect Viewport;
        QStringList CountLabels;
        double FirstChannel = 0.0;
        double LastChannel = 0.0;
        QString Title;
        QString LeftTitle;
        QString BottomTitle;

        bool operator==(const Frame &other) const;
    };

    AxisState &State(Axis axis) { return m_axes[axis == Axis::Left ? 0 : 1]; }
    const AxisState &State(Axis axis) const { return m_axes[axis == Axis::Left ? 0 : 1]; }
    void SetUpAxes();
    void SetUpDataLayer();
    void Draw(bool immediate);
    void DrawQueued();
    void PrepareDrawing();
    void FinishFullDrawing();
    void FinishDrawing();
    bool ChangedSinceDrawing() const;
    Frame CurrentFrame() const;

    ChartPlot *m_plot;
    QCPLayer *m_dataLayer = nullptr;
    QCPTextElement *m_title = nullptr;
    CountAxisTitle *m_countTitle = nullptr;
    std::array<SeriesPlottable *, 2> m_series{};
    std::array<AxisState, 2> m_axes;
    DrawnContent m_drawn;
    Frame m_keptFrame;
    bool m_inAfterDraw = false;
    bool m_redrawQueued = false;
    int m_drawCount = 0;
};

} // namespace tervalo
