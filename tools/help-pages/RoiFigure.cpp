// "abra:roi": what the region of interest's readouts mean, on a made-up peak:
// the gross counts split by the background line into net and background, and
// the full width at half maximum. The line is the engine's, as the window
// draws it.
#include "FigureKit.h"
#include "Figures.h"

#include "Palette.h"
#include "Roi.h"

#include <array>
#include <cmath>

namespace helppages {
namespace {

using namespace colors;

constexpr int Width = 312;
constexpr int Height = 212;
// Bars cover channels 0 to 45; the region takes channels 9 to 38 inclusive, 30 of them, with bars
// outside it on both sides.
constexpr int Channels = 46;
constexpr int RoiLow = 9;
constexpr int RoiHigh = 38;
// The made-up peak: a Gaussian with a low-energy tail on a falling background.
constexpr int PeakChannel = 24;
constexpr double PeakSigma = 3.6;
// With these values the peak's top is 36 − 0.34 · 24 + 150 = 177.84 counts, rounded to 178, under
// the count axis's top of 192.
constexpr double PeakAmplitude = 150.0;
constexpr double BackgroundAtZero = 36.0;
constexpr double BackgroundSlope = -0.34;
constexpr double TailShare = 0.16;
constexpr double TailLength = 5.0;

constexpr double CountMaximum = 192.0;
const QRectF PlotArea(4.5, 6.5, 214.0, 160.0);
constexpr double LabelGap = 6.0; // between the plot and the labels on its right

// The made-up counts together with the engine's evaluation of their region, so that the bars and
// the background line come from one computation.
struct Example
{
    std::array<double, Channels> Counts{};
    tervalo::RoiEvaluation Roi;

    double Count(int channel) const { return Counts[std::size_t(channel)]; }
    // Roi.Background is indexed from RoiLow, so this is meant only for channels RoiLow to RoiHigh,
    // which every caller here keeps to.
    double BackgroundAt(int channel) const { return Roi.Background[std::size_t(channel - RoiLow)]; }
};

Example MakeExample()
{
    Example example;
    for (int channel = 0; channel < Channels; ++channel) {
        const double d = channel - PeakChannel;
        double count = BackgroundAtZero + BackgroundSlope * channel +
                       PeakAmplitude * std::exp(-d * d / (2 * PeakSigma * PeakSigma));
        // The tail grows from zero next to the peak and fades far to the left through exp(d /
        // TailLength); at channel 19 it adds 24 · 0.368 · 0.918 ≈ 8.1 to the Gaussian's 57.2 and
        // the background's 29.5, about 95 in all.
        if (d < 0)
            count += TailShare * PeakAmplitude * std::exp(d / TailLength) *
                     (1.0 - std::exp(-d * d / (2 * TailLength)));
        example.Counts[std::size_t(channel)] = std::round(count);
    }
    example.Roi = tervalo::EvaluateRoi([&example](int channel) { return example.Count(channel); },
                                       Channels, RoiLow, RoiHigh);
    return example;
}

double X(double channel)
{
    // Channel c sits at the middle of its 214 / 46 ≈ 4.65-pixel slot, so X(0) ≈ 6.83; fractional
    // channels serve the half-width crossings.
    return PlotArea.left() + (channel + 0.5) * PlotArea.width() / Channels;
}

double Y(double count)
{
    return PlotArea.bottom() - count / CountMaximum * PlotArea.height();
}

// Outside the region red bars; inside, the net part blue above the paler
// background part.
void DrawBars(QPainter &p, const Example &example)
{
    const double barWidth = PlotArea.width() / Channels;
    const double seam = 0.7;
    const QColor backgroundPart(160, 172, 255);
    p.setPen(Qt::NoPen);
    for (int channel = 0; channel < Channels; ++channel) {
        const double count = example.Count(channel);
        const QRectF bar(X(channel) - barWidth / 2, Y(count), barWidth - seam,
                         PlotArea.bottom() - Y(count));
        if (channel < RoiLow || channel > RoiHigh) {
            p.setBrush(tervalo::Palette::SpectrumRed);
            p.drawRect(bar);
            continue;
        }
        // Clamped so that a bar below the background line is drawn all in the background colour
        // and its net part has zero height.
        const double background = std::min(example.BackgroundAt(channel), count);
        p.setBrush(backgroundPart);
        p.drawRect(
            QRectF(bar.left(), Y(background), bar.width(), PlotArea.bottom() - Y(background)));
        p.setBrush(tervalo::Palette::RoiBlue);
        p.drawRect(QRectF(bar.left(), Y(count), bar.width(), Y(background) - Y(count)));
    }
    p.setPen(QPen(tervalo::Palette::BackgroundLine, 2.0));
    // The line joins the background's values at the centres of the two bound channels, drawn over
    // the bars.
    p.drawLine(QPointF(X(RoiLow), Y(example.BackgroundAt(RoiLow))),
               QPointF(X(RoiHigh), Y(example.BackgroundAt(RoiHigh))));
    p.setPen(QPen(Ink, 1.0));
    p.drawLine(PlotArea.bottomLeft(), PlotArea.bottomRight());
}

void DrawBounds(QPainter &p)
{
    const double tick = 5.0;
    const double bottom = PlotArea.bottom();
    p.setPen(QPen(Ink, 1.0));
    for (int channel : {RoiLow, RoiHigh})
        p.drawLine(QPointF(X(channel), bottom), QPointF(X(channel), bottom + tick));
    DrawRichText(p, QPointF(X(RoiLow), bottom + 4), QStringLiteral("<i>x</i><sub>a</sub>"),
                 SansFont(12), Ink, Qt::AlignHCenter | Qt::AlignTop);
    DrawRichText(p, QPointF(X(RoiHigh), bottom + 4), QStringLiteral("<i>x</i><sub>f</sub>"),
                 SansFont(12), Ink, Qt::AlignHCenter | Qt::AlignTop);
    DrawRichText(p, QPointF((X(RoiLow) + X(RoiHigh)) / 2, bottom + tick), QStringLiteral("ROI"),
                 SansFont(11, true), tervalo::Palette::RoiBlue, Qt::AlignHCenter | Qt::AlignTop);
}

// Where the counts cross level on the side dir (-1 left, +1 right) of the
// peak, between channels.
double Crossing(const Example &example, double level, int dir)
{
    int channel = PeakChannel;
    // Walks out from the peak while the next channel is still above level, so channel ends as the
    // last one above it; a channel at or below level must exist on that side within the array.
    while (example.Count(channel + dir) > level)
        channel += dir;
    const double inside = example.Count(channel);
    const double outside = example.Count(channel + dir);
    // Linear interpolation to the next channel: inside 110, outside 80 and level 100 going right
    // give channel + 10 / 30; the divisor stays positive while the peak's own count is above
    // level.
    return channel + dir * (inside - level) / (inside - outside);
}

// The maximum and half the maximum above the background, and the width there.
void DrawHalfWidth(QPainter &p, const Example &example)
{
    const double top = example.Count(PeakChannel);
    const double base = example.BackgroundAt(PeakChannel);
    // The level is halfway between the background under the peak and its top, not half the gross
    // count.
    const double half = base + (top - base) / 2;
    // Taking half a channel off puts X(left) and X(right) at PlotArea.left() plus the crossing
    // times the slot width; the dashed line at half height adds the half back.
    const double left = Crossing(example, half, -1) - 0.5;
    const double right = Crossing(example, half, +1) - 0.5;
    const double labels = PlotArea.right() + LabelGap;
    p.setPen(QPen(Muted, 1.0, Qt::DashLine));
    p.drawLine(QPointF(X(PeakChannel) + 3, Y(top)), QPointF(labels - 3, Y(top)));
    p.drawLine(QPointF(X(right + 0.5) + 3, Y(half)), QPointF(labels - 3, Y(half)));
    DrawDoubleArrow(p, QPointF(X(left), Y(half)), QPointF(X(right), Y(half)), Ink, 1.3, 6, 3);
    DrawRichText(p, QPointF(X(left) - 4, Y(half)), QStringLiteral("<b>FWHM</b>"), SansFont(12), Ink,
                 Qt::AlignRight | Qt::AlignVCenter);
    DrawRichText(p, QPointF(labels, Y(top)), QStringLiteral("maximum"), SansFont(11), Muted,
                 Qt::AlignLeft | Qt::AlignVCenter);
    DrawRichText(p, QPointF(labels, Y(half)), QStringLiteral("a maximum fele"), SansFont(11), Muted,
                 Qt::AlignLeft | Qt::AlignVCenter);
}

// A label on the right with a leader from the point it names.
void DrawLabel(QPainter &p, QPointF target, double y, const QString &text, const QColor &color)
{
    const double labels = PlotArea.right() + LabelGap;
    p.setPen(QPen(Muted, 0.9));
    p.drawLine(target, QPointF(labels - 3, y));
    p.setPen(Qt::NoPen);
    p.setBrush(Muted);
    p.drawEllipse(target, 1.6, 1.6);
    DrawRichText(p, QPointF(labels, y), text, SansFont(12), color,
                 Qt::AlignLeft | Qt::AlignVCenter);
}

void DrawPartLabels(QPainter &p, const Example &example)
{
    const double base = example.BackgroundAt(PeakChannel);
    // The net leader aims three quarters of the way from the background up to the peak's top, two
    // channels right of the peak, and its label sits at that height.
    const double netY = Y(base + (example.Count(PeakChannel) - base) * 0.75);
    DrawLabel(p, QPointF(X(PeakChannel + 2), netY), netY, QStringLiteral("<b>nettó</b>"),
              tervalo::Palette::RoiBlue);
    // Both leaders meet the region's right-hand part, where the line is clear of the peak.
    const int lineChannel = 33;
    const int backgroundChannel = 35;
    // Label rows are fixed counts, not derived from the spectrum; channels 33 and 35 lie inside
    // the region, as BackgroundAt needs.
    const double lineLabelCount = 60.0;
    const double backgroundLabelCount = 22.0;
    DrawLabel(p, QPointF(X(lineChannel), Y(example.BackgroundAt(lineChannel))), Y(lineLabelCount),
              QStringLiteral("háttérvonal"), tervalo::Palette::BackgroundLine);
    // This leader aims at half the line's height, the middle of bar 35's paler part.
    DrawLabel(p, QPointF(X(backgroundChannel), Y(example.BackgroundAt(backgroundChannel) / 2)),
              Y(backgroundLabelCount), QStringLiteral("háttér"), QColor(90, 105, 220));
    DrawRichText(p, QPointF(PlotArea.right() + LabelGap, Y(backgroundLabelCount) + 8),
                 QStringLiteral("bruttó =<br>nettó + háttér"), SansFont(10), Muted,
                 Qt::AlignLeft | Qt::AlignTop);
}

} // namespace

QImage DrawRoiFigure(int pixelRatio)
{
    const Example example = MakeExample();
    QImage image = NewCanvas(Width, Height, pixelRatio);
    QPainter p(&image);
    PreparePainter(p);
    // Bars first, so that bounds, width markers and labels lie over them; the caption is
    // bottom-aligned one pixel above the canvas's bottom edge.
    DrawBars(p, example);
    DrawBounds(p);
    DrawHalfWidth(p, example);
    DrawPartLabels(p, example);
    DrawRichText(p, QPointF(Width / 2.0, Height - 1.0),
                 QStringLiteral("4. ábra. A ROI kiértékelése"), SansFont(12), Muted,
                 Qt::AlignHCenter | Qt::AlignBottom);
    return image;
}

} // namespace helppages
