// "abra:spektrum": the measured "U238 / U234" spectrum around its four alpha
// lines, each peak labelled where the engine's amplifier puts the line, and
// the whole spectrum on a logarithmic scale as an inset.
#include "FigureKit.h"
#include "Figures.h"
#include "ShownRun.h"

#include "Palette.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace helppages {
namespace {

using namespace colors;

constexpr int Width = 648;
constexpr int Height = 270;
// The main plot shows channels 1130 through 1392, which is 263 channels.
constexpr int FirstChannel = 1130;
constexpr int LastChannel = 1392;
// Top of the count axis; DrawBars clips taller bars to it.
constexpr double CountMaximum = 6000.0;
constexpr int CountStep = 1000;
constexpr int MinorChannelStep = 10;
constexpr int MajorChannelStep = 50;
constexpr double PlotLeft = 58.5;
constexpr double PlotTop = 8.5;
constexpr double PlotRightMargin = 10.0;
constexpr double PlotBottomMargin = 46.0;
// Where the tail note points and stands.
constexpr int TailChannel = 1337;
// The note's anchor, in the main plot's channels and counts.
constexpr int TailNoteChannel = 1300;
constexpr double TailNoteCount = 1000.0;
// The inset lies over the valley between the two nuclides' peaks.
constexpr int InsetFirstChannel = 1216;
constexpr int InsetLastChannel = 1334;
// Frame height in pixels; the curve area inside it keeps 92 - 33 = 59 of them.
constexpr double InsetHeight = 92.0;
// Decades of the log scale: a count of 1 sits at the area's bottom and 10^6 at its top.
constexpr double InsetDecades = 6.0;
constexpr int NoiseLabelChannel = 300;
constexpr double NoiseLabelCount = 3.0e5;
constexpr int AlphaLabelChannel = 1280;

// Channels and counts to pixels of the main plot.
class Plot
{
public:
    // With the constants above, the area is 579.5 pixels wide and 215.5 high.
    QRectF Area{PlotLeft, PlotTop, Width - PlotLeft - PlotRightMargin,
                Height - PlotTop - PlotBottomMargin};

    double X(double channel) const
    {
        // Channel FirstChannel - 0.5 maps to the left edge and each channel gets an equal share of
        // about 2.2 pixels, so whole channels fall on bar centres.
        return Area.left() + (channel - (FirstChannel - 0.5)) * Area.width() /
                                 double(LastChannel - FirstChannel + 1);
    }
    // Count 0 is the bottom and CountMaximum the top, so 3000 lands halfway up.
    double Y(double count) const { return Area.bottom() - count / CountMaximum * Area.height(); }
};

double CountAt(const tervalo::Spectrum &histogram, int channel)
{
    return double(histogram[std::size_t(channel)]);
}

void DrawCountAxis(QPainter &p, const Plot &plot)
{
    p.setFont(SansFont(11));
    // Gridlines every 1000 counts from 0 to 6000; the zero line is drawn in Ink, the rest in Grid.
    for (int count = 0; count <= int(CountMaximum); count += CountStep) {
        p.setPen(QPen(count == 0 ? Ink : Grid, 1.0));
        p.drawLine(QPointF(plot.Area.left(), plot.Y(count)),
                   QPointF(plot.Area.right(), plot.Y(count)));
        p.setPen(Ink);
        p.drawText(QRectF(0, plot.Y(count) - 8, plot.Area.left() - 6, 16),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(count));
    }
    p.setPen(QPen(Ink, 1.0));
    p.drawLine(plot.Area.topLeft(), plot.Area.bottomLeft());
    p.save();
    // Turning the painter by -90 degrees about the middle of the left margin makes the axis title
    // run bottom to top along the axis.
    p.translate(12, plot.Area.center().y());
    p.rotate(-90);
    DrawRichText(p, QPointF(0, 0), QStringLiteral("Beütésszám"), SansFont(12, true), Ink,
                 Qt::AlignHCenter | Qt::AlignVCenter);
    p.restore();
}

void DrawChannelAxis(QPainter &p, const Plot &plot)
{
    p.setFont(SansFont(11));
    p.setPen(QPen(Ink, 1.0));
    const double bottom = plot.Area.bottom();
    // Starts at the first multiple of 10 above FirstChannel: (1130 / 10 + 1) * 10 = 1140.
    // Multiples of 50 (1150 to 1350) get longer ticks and a number.
    for (int channel = (FirstChannel / MinorChannelStep + 1) * MinorChannelStep;
         channel <= LastChannel; channel += MinorChannelStep) {
        const bool major = channel % MajorChannelStep == 0;
        p.drawLine(QPointF(plot.X(channel), bottom),
                   QPointF(plot.X(channel), bottom + (major ? 5 : 3)));
        if (major)
            p.drawText(QRectF(plot.X(channel) - 30, bottom + 6, 60, 14), Qt::AlignCenter,
                       QString::number(channel));
    }
    DrawRichText(p, QPointF(plot.Area.center().x(), Height - 2.0), QStringLiteral("Csatornaszám"),
                 SansFont(12, true), Ink, Qt::AlignHCenter | Qt::AlignBottom);
}

// One bar per channel, slightly overlapping so no seams show between them.
void DrawBars(QPainter &p, const Plot &plot, const tervalo::Spectrum &histogram)
{
    // Extra width in pixels added to each bar's right side.
    const double overlap = 0.3;
    p.setPen(Qt::NoPen);
    p.setBrush(tervalo::Palette::SpectrumRed);
    for (int channel = FirstChannel; channel <= LastChannel; ++channel) {
        // Empty channels draw nothing, and counts above CountMaximum stop at the plot's top.
        const double count = std::min(CountAt(histogram, channel), CountMaximum);
        if (count <= 0)
            continue;
        const double left = plot.X(channel - 0.5);
        p.drawRect(QRectF(left, plot.Y(count), plot.X(channel + 0.5) - left + overlap,
                          plot.Area.bottom() - plot.Y(count)));
    }
}

// The highest channel near where the amplifier puts a line of energy keV;
// the line's tail pulls the peak a little below it.
int PeakChannel(const ShownRun &run, double energy)
{
    const int searchHalfWidth = 6;
    // The rounded channel where the source model places the energy; the search covers 6 channels
    // on either side, e.g. 1304 to 1316 around 1310.
    const auto centre = int(std::lround(tervalo::EnergyToChannel<double>(run.Model, energy)));
    int best = centre - searchHalfWidth;
    for (int channel = best; channel <= centre + searchHalfWidth; ++channel) {
        // The strict comparison keeps the lowest channel among equal maxima.
        if (run.Histogram[std::size_t(channel)] > run.Histogram[std::size_t(best)])
            best = channel;
    }
    return best;
}

void DrawPeakLabels(QPainter &p, const Plot &plot, const ShownRun &run)
{
    struct Peak
    {
        double Energy; // keV
        const char *Nuclide;
        bool Beside; // to the upper left, where a higher neighbour leaves no room above
    };
    const Peak peaks[] = {
        {4151, "<sup>238</sup>U", true},
        {4198, "<sup>238</sup>U", false},
        {4722, "<sup>234</sup>U", true},
        {4775, "<sup>234</sup>U", false},
    };
    const int besideChannels = 17;    // how far left of its peak a label beside it stands
    const double besideRaise = 700.0; // and how many counts higher
    for (const Peak &peak : peaks) {
        const int channel = PeakChannel(run, peak.Energy);
        const double count = CountAt(run.Histogram, channel);
        // Nuclide above energy, e.g. "<sup>238</sup>U<br>4151 keV".
        const QString label =
            QStringLiteral("%1<br>%2 keV").arg(QString::fromUtf8(peak.Nuclide)).arg(peak.Energy);
        // Three pixels above the top of the peak's bar; both the label above the peak and the
        // leader line start from here.
        const QPointF top(plot.X(channel), plot.Y(count) - 3);
        if (!peak.Beside) {
            // The label rests bottom-centred two pixels higher, directly above the peak.
            DrawRichText(p, top - QPointF(0, 2), label, SansFont(12), Ink,
                         Qt::AlignHCenter | Qt::AlignBottom);
            continue;
        }
        // The label sits 17 channels left of the peak and 700 counts higher, right-aligned, and a
        // thin line joins it to the peak.
        const QPointF at(plot.X(channel - besideChannels), plot.Y(count + besideRaise));
        p.setPen(QPen(Muted, 0.9));
        p.drawLine(at + QPointF(2, 6), top + QPointF(-2, -1));
        DrawRichText(p, at, label, SansFont(12), Ink, Qt::AlignRight | Qt::AlignVCenter);
    }
}

// The low-energy tail of the 4722 keV line.
void DrawTailNote(QPainter &p, const Plot &plot, const tervalo::Spectrum &histogram)
{
    const QPointF label(plot.X(TailNoteChannel), plot.Y(TailNoteCount));
    // The arrow ends 4 pixels above the bar of channel 1337, wherever the replayed counts put that
    // bar.
    const QPointF target(plot.X(TailChannel), plot.Y(CountAt(histogram, TailChannel)) - 4);
    DrawArrow(p, label + QPointF(4, 4), target, Muted, 1.0, 6, 3);
    DrawRichText(p, label + QPointF(0, -2), QStringLiteral("kis energiájú<br>farok"),
                 SansFont(11, false, true), Muted, Qt::AlignHCenter | Qt::AlignBottom);
}

// The inset: every channel, the counts on a logarithmic scale.
class Inset
{
public:
    // The frame spans channels 1216 to 1334 on the main plot's x axis and starts 4 pixels below
    // the plot's top.
    explicit Inset(const Plot &plot)
        : Frame(plot.X(InsetFirstChannel), plot.Area.top() + 4,
                plot.X(InsetLastChannel) - plot.X(InsetFirstChannel), InsetHeight),
          // Room for the title above the curve and the channel labels below.
          Area(Frame.left() + 6, Frame.top() + 17, Frame.width() - 12, Frame.height() - 33)
    {
    }

    QRectF Frame;
    QRectF Area;

    double X(double channel) const
    {
        // Linear over the whole histogram: channel 0 at the area's left and tervalo::LastChannel
        // at its right.
        return Area.left() + channel / double(tervalo::LastChannel) * Area.width();
    }
    double Y(double count) const
    {
        // Counts below 1 are raised to 1, so the logarithm stays defined and they sit on the
        // bottom; a count of 1000 rises half the area's height.
        return Area.bottom() - std::log10(std::max(count, 1.0)) / InsetDecades * Area.height();
    }
};

// The outline of the highest count within each device pixel column, pixelRatio
// of them to a logical pixel.
QPainterPath InsetOutline(const Inset &inset, const tervalo::Spectrum &histogram, int pixelRatio)
{
    // Device pixel columns across the area; the logical width is truncated first.
    const int columns = int(inset.Area.width()) * pixelRatio;
    QPainterPath path(inset.Area.bottomLeft());
    for (int k = 0; k < columns; ++k) {
        // Column k covers channels from k*N/columns up to, but not including, (k+1)*N/columns,
        // where N is tervalo::ChannelCount; e.g. 1000 channels over 250 columns give four channels
        // each. When there are more columns than channels, the max keeps each range at least one
        // channel wide.
        const auto first = std::size_t(k) * tervalo::ChannelCount / std::size_t(columns);
        const auto last =
            std::max(first + 1, std::size_t(k + 1) * tervalo::ChannelCount / std::size_t(columns));
        const double count =
            double(*std::max_element(histogram.begin() + first, histogram.begin() + last));
        // Each point sits at its column's centre in logical pixels; a column whose highest count
        // is below 1 sits on the baseline.
        path.lineTo(inset.Area.left() + (k + 0.5) / pixelRatio,
                    count >= 1.0 ? inset.Y(count) : inset.Area.bottom());
    }
    // Starting and ending on the baseline closes the outline, so the brush fills the area under
    // the curve.
    path.lineTo(inset.Area.bottomRight());
    return path;
}

void DrawInset(QPainter &p, const Plot &plot, const tervalo::Spectrum &histogram)
{
    const Inset inset(plot);
    p.setPen(QPen(QColor(160, 160, 160), 1.0));
    p.setBrush(QColor(252, 252, 252));
    p.drawRect(inset.Frame);
    // The main plot's channels, shaded.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 225, 225));
    // A grey band marks where the main plot's channels lie in the full spectrum.
    p.drawRect(QRectF(inset.X(FirstChannel), inset.Area.top(),
                      inset.X(LastChannel) - inset.X(FirstChannel), inset.Area.height()));
    QColor fill = tervalo::Palette::SpectrumRed;
    // The translucent fill lets the grey band show through under the curve.
    fill.setAlpha(70);
    p.setBrush(fill);
    p.setPen(QPen(tervalo::Palette::SpectrumRed.darker(110), 1.0));
    // Uses the canvas's own device pixel ratio, so at ratio 2 the outline has twice as many
    // columns.
    p.drawPath(InsetOutline(inset, histogram, int(p.device()->devicePixelRatio())));
    p.setPen(QPen(Ink, 1.0));
    p.drawLine(inset.Area.bottomLeft(), inset.Area.bottomRight());

    // The axis labels hang 2 pixels below the points they mark.
    const QPointF below(0, 2);
    DrawRichText(p, QPointF(inset.Frame.center().x(), inset.Frame.top() + 3),
                 QStringLiteral("teljes spektrum, log. skála"), SansFont(10), Muted,
                 Qt::AlignHCenter | Qt::AlignTop);
    DrawRichText(p, inset.Area.bottomLeft() + below, QStringLiteral("0"), SansFont(10), Muted,
                 Qt::AlignLeft | Qt::AlignTop);
    DrawRichText(p, inset.Area.bottomRight() + below, QString::number(tervalo::LastChannel),
                 SansFont(10), Muted, Qt::AlignRight | Qt::AlignTop);
    DrawRichText(p, QPointF(inset.X(NoiseLabelChannel), inset.Y(NoiseLabelCount)) + below,
                 QStringLiteral("zaj"), SansFont(11, true), Ink, Qt::AlignLeft | Qt::AlignTop);
    DrawRichText(p, QPointF(inset.X(AlphaLabelChannel), inset.Area.bottom()) + below,
                 QStringLiteral("α-csúcsok"), SansFont(10), Ink, Qt::AlignHCenter | Qt::AlignTop);
}

} // namespace

QImage DrawSpectrumFigure(int pixelRatio)
{
    // The order of painting matters: the bars come before the labels that sit on them, and the
    // inset comes last so it covers the main plot where the two overlap.
    const ShownRun run = ReplayShownRun();
    const Plot plot;
    QImage image = NewCanvas(Width, Height, pixelRatio);
    QPainter p(&image);
    PreparePainter(p);
    DrawCountAxis(p, plot);
    DrawChannelAxis(p, plot);
    DrawBars(p, plot, run.Histogram);
    DrawPeakLabels(p, plot, run);
    DrawTailNote(p, plot, run.Histogram);
    DrawInset(p, plot, run.Histogram);
    return image;
}

} // namespace helppages
