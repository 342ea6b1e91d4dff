// "abra:bomlasi-sema": the decay scheme of U-238, two alpha branches into
// Th-234, one to its ground state and one to an excited level that decays by
// a gamma transition.
#include "FigureKit.h"
#include "Figures.h"

#include <QPainterPath>

#include <cmath>

namespace helppages {
namespace {

using namespace colors;

// Sizes are in logical pixels; NewCanvas multiplies them by the pixel ratio.
constexpr int Width = 300;
constexpr int Height = 216;
constexpr double Pi = 3.14159265358979323846;

// The levels: the parent on the left, the daughter's two on the right.
constexpr double ParentY = 34.0;
constexpr double ParentLeft = 16.0;
constexpr double ParentRight = 136.0;
// y grows downwards, so the ground state at 166 lies below the excited level at 126. The 40-unit
// gap between them holds the gamma wave.
constexpr double GroundY = 166.0;
constexpr double ExcitedY = 126.0;
constexpr double DaughterLeft = 156.0;
constexpr double DaughterRight = 236.0;
constexpr double LevelLabelGap = 5.0;
// The Q arrow stands inside the parent level's span, from 16 to 136. It reaches down to the dashed
// extension of the ground level drawn below.
constexpr double QArrowX = 26.0;
constexpr double GammaX = 222.0;

void DrawLevels(QPainter &p)
{
    p.setPen(QPen(Ink, 2.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(ParentLeft, ParentY), QPointF(ParentRight, ParentY));
    p.drawLine(QPointF(DaughterLeft, GroundY), QPointF(DaughterRight, GroundY));
    p.drawLine(QPointF(DaughterLeft, ExcitedY), QPointF(DaughterRight, ExcitedY));
    p.setPen(QPen(Muted, 1.0, Qt::DashLine));
    // The dashed line carries the ground level left under the parent. It stops 4 short of the
    // daughter's solid line.
    p.drawLine(QPointF(ParentLeft, GroundY), QPointF(DaughterLeft - 4, GroundY));

    DrawRichText(p, QPointF(ParentLeft + 2, ParentY - 3), QStringLiteral("<sup>238</sup>U"),
                 SansFont(16, true), Ink, Qt::AlignLeft | Qt::AlignBottom);
    DrawRichText(p, QPointF(ParentRight, ParentY - 4),
                 QStringLiteral("<i>T</i><sub>1/2</sub> = 4,47·10<sup>9</sup> év"), SansFont(11),
                 Muted, Qt::AlignRight | Qt::AlignBottom);
    DrawRichText(p, QPointF((DaughterLeft + DaughterRight) / 2, GroundY + 4),
                 QStringLiteral("<sup>234</sup>Th"), SansFont(16, true), Ink,
                 Qt::AlignHCenter | Qt::AlignTop);
    DrawRichText(p, QPointF(DaughterRight + LevelLabelGap, GroundY), QStringLiteral("0"),
                 SansFont(11), Muted, Qt::AlignLeft | Qt::AlignVCenter);
    DrawRichText(p, QPointF(DaughterRight + LevelLabelGap, ExcitedY), QStringLiteral("49,6 keV"),
                 SansFont(11), Muted, Qt::AlignLeft | Qt::AlignVCenter);

    // Q: from the parent to the daughter's ground state.
    DrawDoubleArrow(p, QPointF(QArrowX, ParentY + 1), QPointF(QArrowX, GroundY - 1), Muted, 1.0, 6,
                    3);
    // The label sits beside the foot of the double arrow, 6 to the right and just above the ground
    // level.
    DrawRichText(p, QPointF(QArrowX + 6, GroundY - 6), QStringLiteral("<i>Q</i> = 4270 keV"),
                 SansFont(11), Muted, Qt::AlignLeft | Qt::AlignBottom);
}

// Each entry describes one alpha transition: an arrow from a point on the parent level to a
// daughter level, with a label beside it.
struct Branch
{
    double FromX; // on the parent level
    double ToX;   // on the daughter level it feeds
    double ToY;
    QPointF LabelAt;
    Qt::Alignment LabelSide;
    // The label is HTML read as UTF-8, so the α character must stay UTF-8 encoded.
    const char *Label;
};

void DrawAlphaBranches(QPainter &p)
{
    const Branch branches[] = {
        {96, 166, ExcitedY, {116, 82}, Qt::AlignRight, "α<sub>1</sub>: 4151 keV<br>22,3 %"},
        {118, 196, GroundY, {172, 72}, Qt::AlignLeft, "α<sub>0</sub>: 4198 keV<br>77,5 %"},
    };
    for (const Branch &branch : branches) {
        // Arrows start 1 below the parent line and end 1 above their target line, which keeps the
        // heads off the 2.2-wide level strokes.
        DrawArrow(p, QPointF(branch.FromX, ParentY + 1), QPointF(branch.ToX, branch.ToY - 1), Alpha,
                  1.6, 8, 4);
        DrawRichText(p, branch.LabelAt, QString::fromUtf8(branch.Label), SansFont(11), Alpha,
                     branch.LabelSide | Qt::AlignVCenter);
    }
}

// A wavy line from the excited level down to the ground state.
void DrawGamma(QPainter &p)
{
    const int steps = 40;
    const int waves = 4;
    const double amplitude = 3.0;
    const double headRoom = 9.0; // the arrow head ends the wave
    const double top = ExcitedY + 1;
    // The wave covers 166 - 126 - 9 = 31 units, running from y 127 to 158. The arrow then runs
    // from 156 to 165, overlapping the wave's end.
    const double length = GroundY - ExcitedY - headRoom;
    QPainterPath wave(QPointF(GammaX, top));
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps;
        // Four full periods over 40 steps give 10 points per period. The last point, at sin(8π) =
        // 0, lands back on GammaX, where the arrow continues.
        wave.lineTo(GammaX + amplitude * std::sin(t * waves * 2 * Pi), top + t * length);
    }
    p.setPen(QPen(Gamma, 1.3));
    // The path is open, so it must not be filled.
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
    DrawArrow(p, QPointF(GammaX, GroundY - headRoom - 1), QPointF(GammaX, GroundY - 1), Gamma, 1.3,
              6, 3);
    // The γ is right-aligned 7 units left of the wave's centre line, which clears its 3-unit
    // swing.
    DrawRichText(p, QPointF(GammaX - 7, (ExcitedY + GroundY) / 2), QStringLiteral("γ"),
                 SansFont(13, true), Gamma, Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

// Parts are painted in order (levels, branches, gamma, caption), and each one is drawn over the
// parts before it.
QImage DrawDecaySchemeFigure(int pixelRatio)
{
    QImage image = NewCanvas(Width, Height, pixelRatio);
    QPainter p(&image);
    PreparePainter(p);
    DrawLevels(p);
    DrawAlphaBranches(p);
    DrawGamma(p);
    DrawRichText(p, QPointF(Width / 2.0, Height - 1.0),
                 QStringLiteral("2. ábra. A <sup>238</sup>U alfa-bomlásának két ága"), SansFont(12),
                 Muted, Qt::AlignHCenter | Qt::AlignBottom);
    return image;
}

} // namespace helppages
