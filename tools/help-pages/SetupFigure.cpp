// "abra:meresi-lanc": the measuring chain. Source and detector in the vacuum
// chamber, then the electronics; below each unit a pictogram of the signal it
// passes on and a caption.
#include "FigureKit.h"
#include "Figures.h"

#include "Palette.h"

#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace helppages {
namespace {

using namespace colors;

constexpr int Width = 648;
constexpr int Height = 160;
// Six units in a row; the titles and captions arrays and BoxCentre(5) depend on this count.
constexpr int UnitCount = 6;
constexpr double BoxWidth = 94.0;
constexpr double BoxTop = 22.5;
constexpr double BoxHeight = 55.0;
constexpr double BoxRadius = 6.0;
// The gap shares out the width left by six boxes: (647 − 564) / 5 = 16.6, so the last box ends at
// 0.5 + 5 · 110.6 + 94 = 647.5, half a pixel inside the canvas.
constexpr double Gap = (Width - 1.0 - UnitCount * BoxWidth) / (UnitCount - 1);
// The chamber runs from 3.5 to 83.5, around the boxes' 22.5 to 77.5, leaving a strip at its top
// for its title.
constexpr double ChamberTop = 3.5;
constexpr double ChamberHeight = 80.0;
constexpr double CaptionTop = 142.0;
// The pictograms stand between these rows; their signals sit on the base line.
constexpr double PictogramTop = 92.0;
// Pulses and bars rise from y = 134, and the captions start 8 pixels lower at 142.
constexpr double BaseLine = 134.0;

double BoxLeft(int unit)
{
    // For example BoxLeft(2) = 0.5 + 2 · 110.6 = 221.7.
    return 0.5 + unit * (BoxWidth + Gap);
}

double BoxCentre(int unit)
{
    return BoxLeft(unit) + BoxWidth / 2;
}

void DrawChamber(QPainter &p)
{
    // The chamber closes halfway across the gap after the detector box: 111.1 + 94 + 8.3 = 213.4,
    // so it holds units 0 and 1 only.
    const double right = BoxLeft(1) + BoxWidth + Gap / 2;
    const QRectF chamber(0.5, ChamberTop, right - 0.5, ChamberHeight);
    p.setPen(QPen(Muted, 1.1, Qt::DashLine));
    p.setBrush(QColor(246, 246, 246));
    p.drawRoundedRect(chamber, 7, 7);
    DrawRichText(p, QPointF(chamber.center().x(), ChamberTop + 1.5), QStringLiteral("vákuumkamra"),
                 SansFont(11, false, true), Muted, Qt::AlignHCenter | Qt::AlignTop);
}

void DrawUnits(QPainter &p)
{
    // Titles are rich text whose lines, split by <br>, are centred alike on the box's centre.
    const std::array<QString, UnitCount> titles = {
        QStringLiteral("<b>Forrás</b><br><span style=\"font-size:10px\">α-sugárzó</span>"),
        QStringLiteral("<b>Félvezető<br>detektor</b>"),
        QStringLiteral("<b>Erősítő</b><br><span style=\"font-size:10px\"><i>G</i> = 1…50</span>"),
        QStringLiteral("<b>Diszkriminátor</b><br><span style=\"font-size:10px\"><i>D</i> = 0…499,5 "
                       "keV</span>"),
        QStringLiteral("<b>Amplitúdó-<br>analizátor</b><br><span style=\"font-size:10px\">0…4096 "
                       "csatorna</span>"),
        QStringLiteral("<b>Számítógép</b><br><span style=\"font-size:10px\">spektrum</span>"),
    };
    const std::array<QString, UnitCount> captions = {
        QStringLiteral("diszkrét energiák"),
        QStringLiteral("töltés: <i>Q</i> ∝ <i>E</i>"),
        QStringLiteral("impulzus: <i>U</i> ∝ <i>E</i>"),
        QStringLiteral("csak <i>E</i> &gt; <i>D</i> jut át"),
        QStringLiteral("<i>x</i> = (<i>E</i> − <i>D</i>) / <i>k</i>"),
        QStringLiteral("kiértékelés"),
    };
    // Units inside the chamber are filled white against its grey; the rest get the pale teal.
    const int inChamber = 2; // the source and the detector
    for (int unit = 0; unit < UnitCount; ++unit) {
        const QRectF box(BoxLeft(unit), BoxTop, BoxWidth, BoxHeight);
        p.setPen(QPen(tervalo::Palette::Teal, 1.3));
        p.setBrush(unit < inChamber ? QColor(Qt::white) : PaleTeal);
        p.drawRoundedRect(box, BoxRadius, BoxRadius);
        DrawRichText(p, box.center(), titles[unit], SansFont(12), Ink, Qt::AlignCenter);
        // No arrow after the last unit; each of the five spans the 16.6-pixel gap from 1.5 pixels
        // after a box to 1 pixel before the next.
        if (unit + 1 < UnitCount)
            DrawArrow(p, QPointF(box.right() + 1.5, box.center().y()),
                      QPointF(BoxLeft(unit + 1) - 1.0, box.center().y()),
                      tervalo::Palette::Teal.darker(120), 1.6, 7, 4);
        DrawRichText(p, QPointF(box.center().x(), CaptionTop), captions[unit], SansFont(11), Muted,
                     Qt::AlignHCenter | Qt::AlignTop);
    }
}

// One detector pulse: fast rise, exponential decay.
QPainterPath PulsePath(double left, double height, double width)
{
    // 41 samples from t = 0 to 1 over the given width; the rise term is zero at t = 0, so the path
    // leaves the base line at left and then decays back toward it.
    const int steps = 40;
    const double rise = 30.0;
    const double decay = 4.0;
    const double peak = 0.83; // the shape's maximum, scaled to 1
    QPainterPath path(QPointF(left, BaseLine));
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double shape = (1.0 - std::exp(-t * rise)) * std::exp(-t * decay) / peak;
        // std::min caps the curve at the given height above the base line.
        path.lineTo(left + t * width, BaseLine - height * std::min(1.0, shape));
    }
    return path;
}

// A disc on its holder, alpha particles leaving it.
void DrawSourcePictogram(QPainter &p)
{
    const double cx = BoxCentre(0);
    const double beamY = PictogramTop + 23;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(QRectF(cx - 34, PictogramTop + 6, 7, 34));
    p.setBrush(Alpha);
    p.drawRect(QRectF(cx - 27, PictogramTop + 15, 3, 16));
    // Three arrows whose tails are 4 pixels apart and heads 14 apart, so the beam fans out from
    // the source strip.
    for (int k = -1; k <= 1; ++k)
        DrawArrow(p, QPointF(cx - 20, beamY + k * 4), QPointF(cx + 14, beamY + k * 14), Alpha, 1.2,
                  6, 3);
    DrawRichText(p, QPointF(cx + 18, beamY), QStringLiteral("α"), SansFont(14, true), Alpha,
                 Qt::AlignLeft | Qt::AlignVCenter);
}

// A silicon slab with electron-hole pairs along the track.
void DrawDetectorPictogram(QPainter &p)
{
    const double cx = BoxCentre(1);
    const QRectF slab(cx - 8, PictogramTop + 2, 30, 42);
    p.setPen(QPen(QColor(70, 90, 120), 1.0));
    p.setBrush(QColor(205, 215, 232));
    p.drawRect(slab);
    p.setBrush(QColor(120, 130, 150));
    p.setPen(Qt::NoPen);
    // A 2.5-pixel darker strip marks the slab's left face, where the alpha arrow enters; the arrow
    // ends 12 pixels inside.
    p.drawRect(QRectF(slab.left(), slab.top(), 2.5, slab.height()));
    DrawArrow(p, QPointF(cx - 40, slab.center().y()), QPointF(cx + 4, slab.center().y()), Alpha,
              1.3, 6, 3);
    p.setFont(SansFont(10, true));
    const int pairs = 4;
    const double pairStep = 6.5;
    // Four pairs 6.5 pixels apart from cx − 3 to cx + 16.5, inside the slab's cx − 8 to cx + 22,
    // with minus signs near its top and plus signs near its bottom.
    for (int k = 0; k < pairs; ++k) {
        const double x = cx - 3 + k * pairStep;
        p.setPen(QColor(30, 60, 160));
        p.drawText(QRectF(x - 4, slab.top() + 5, 8, 10), Qt::AlignCenter, QStringLiteral("−"));
        p.setPen(QColor(180, 30, 30));
        p.drawText(QRectF(x - 4, slab.bottom() - 15, 8, 10), Qt::AlignCenter, QStringLiteral("+"));
    }
}

void DrawBaseLine(QPainter &p, double left, double right)
{
    p.setPen(QPen(Muted, 1.0));
    p.drawLine(QPointF(left, BaseLine), QPointF(right, BaseLine));
}

// One pulse with its height.
void DrawAmplifierPictogram(QPainter &p)
{
    const double left = BoxLeft(2) + 14;
    const double height = 36.0;
    DrawBaseLine(p, left - 6, left + 70);
    p.setPen(QPen(tervalo::Palette::Teal.darker(130), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(PulsePath(left + 4, height, 62));
    // A vertical double arrow 6 pixels left of the pulse's start spans the 36 pixels given as its
    // height.
    DrawDoubleArrow(p, QPointF(left - 2, BaseLine), QPointF(left - 2, BaseLine - height), Muted,
                    1.0, 5, 2.5);
    DrawRichText(p, QPointF(left + 22, BaseLine - height + 6), QStringLiteral("<i>U</i>"),
                 SansFont(12), Ink, Qt::AlignLeft | Qt::AlignVCenter);
}

// Pulses of several heights; those below the level are cut.
void DrawDiscriminatorPictogram(QPainter &p)
{
    const double left = BoxLeft(3) + 6;
    const double right = left + BoxWidth - 12;
    const std::array<double, 6> heights = {10, 34, 7, 25, 13, 30};
    const double level = 17.0;
    const double pulseStep = 13.5;
    DrawBaseLine(p, left, right);
    p.setBrush(Qt::NoBrush);
    for (std::size_t k = 0; k < heights.size(); ++k) {
        // Only heights above the 17-pixel level pass and are drawn in teal, 34, 25 and 30; the
        // pulses of 10, 7 and 13 are grey.
        const bool passes = heights[k] > level;
        p.setPen(QPen(passes ? tervalo::Palette::Teal.darker(130) : QColor(185, 185, 185), 1.5));
        // Pulses 14 pixels wide at 13.5-pixel steps, so neighbours overlap by half a pixel.
        p.drawPath(PulsePath(left + 2 + double(k) * pulseStep, heights[k], 14));
    }
    p.setPen(QPen(Alpha, 1.2, Qt::DashLine));
    // The dashed level is drawn after the pulses, over them, with its label just right of the
    // line's end.
    p.drawLine(QPointF(left, BaseLine - level), QPointF(right, BaseLine - level));
    DrawRichText(p, QPointF(right + 2, BaseLine - level), QStringLiteral("<i>D</i>"),
                 SansFont(11, true), Alpha, Qt::AlignLeft | Qt::AlignVCenter);
}

// Counts per channel.
void DrawAnalyserPictogram(QPainter &p)
{
    const double left = BoxLeft(4) + 12;
    const std::array<double, 12> bars = {2, 3, 4, 6, 11, 22, 36, 30, 14, 5, 2, 1};
    const double barStep = 5.5;
    p.setPen(QPen(Muted, 1.0));
    // An L-shaped pair of axes 70 pixels wide, reaching up to the pictogram row's top.
    p.drawLine(QPointF(left, BaseLine), QPointF(left + 70, BaseLine));
    p.drawLine(QPointF(left, BaseLine), QPointF(left, PictogramTop));
    p.setPen(Qt::NoPen);
    p.setBrush(tervalo::Palette::SpectrumRed);
    for (std::size_t k = 0; k < bars.size(); ++k)
        p.drawRect(QRectF(left + 3 + double(k) * barStep, BaseLine - bars[k], 4.5, bars[k]));
}

// A monitor showing a spectrum.
void DrawComputerPictogram(QPainter &p)
{
    const double cx = BoxCentre(5);
    const QRectF screen(cx - 27, PictogramTop + 2, 54, 34);
    const QColor frame(60, 60, 60);
    p.setPen(QPen(frame, 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(screen, 3, 3);
    p.setBrush(frame);
    // A stand and a foot below the screen, in the frame's colour.
    p.drawRect(QRectF(cx - 3, screen.bottom(), 6, 5));
    p.drawRect(QRectF(cx - 13, screen.bottom() + 5, 26, 2));
    const std::array<double, 12> trace = {2, 2, 3, 12, 3, 2, 2, 5, 20, 4, 2, 2};
    const double inset = 4.0;
    const double step = 4.1;
    QPainterPath spectrum(QPointF(screen.left() + inset, screen.bottom() - inset));
    // The trace starts on the inset bottom line, then climbs to the twelve values 4.1 pixels
    // apart; the last point at screen.left() + 49.1 and the tallest value of 20 stay inside the 54
    // × 34 screen's 4-pixel inset.
    for (std::size_t k = 0; k < trace.size(); ++k)
        spectrum.lineTo(screen.left() + inset + double(k) * step,
                        screen.bottom() - inset - trace[k]);
    p.setPen(QPen(tervalo::Palette::SpectrumRed, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(spectrum);
}

} // namespace

QImage DrawSetupFigure(int pixelRatio)
{
    QImage image = NewCanvas(Width, Height, pixelRatio);
    QPainter p(&image);
    PreparePainter(p);
    // The chamber is painted first, so the unit boxes are drawn over its fill; the pictograms
    // follow in unit order.
    DrawChamber(p);
    DrawUnits(p);
    DrawSourcePictogram(p);
    DrawDetectorPictogram(p);
    DrawAmplifierPictogram(p);
    DrawDiscriminatorPictogram(p);
    DrawAnalyserPictogram(p);
    DrawComputerPictogram(p);
    return image;
}

} // namespace helppages
