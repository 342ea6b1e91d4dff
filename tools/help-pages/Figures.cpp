#include "Figures.h"

#include "FigureKit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace helppages {
namespace {

using namespace colors;

constexpr double Pi = 3.14159265358979323846;

QString Fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// Right-aligned in width characters, as the program's readouts print numbers.
QString Padded(const QString &text, int width)
{
    return text.rightJustified(width, QLatin1Char(' '));
}

// ---------------------------------------------------------------------------
// 1. The measuring chain: source and detector in the vacuum chamber, then the
//    electronics; below each unit the signal it passes on.
// ---------------------------------------------------------------------------

void PulseBaseline(QPainter &p, double x0, double x1, double y)
{
    p.setPen(QPen(Muted, 1.0));
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
}

// One detector pulse: fast rise, exponential decay.
QPainterPath PulsePath(double x0, double base, double height, double width)
{
    QPainterPath path(QPointF(x0, base));
    const int steps = 40;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double x = x0 + t * width;
        const double shape = (1.0 - std::exp(-t * 30.0)) * std::exp(-t * 4.0) / 0.83;
        path.lineTo(x, base - height * std::min(1.0, shape));
    }
    return path;
}

QImage DrawSetupFigure()
{
    const int W = 648;
    const int H = 160;
    QImage image = NewCanvas(W, H);
    QPainter p(&image);
    PreparePainter(p);

    const int n = 6;
    const double bw = 94.0;
    const double gap = (W - 1.0 - n * bw) / (n - 1);
    auto colX = [&](int i) { return 0.5 + i * (bw + gap); };
    const double boxTop = 22.5;
    const double boxH = 55.0;

    // Vacuum chamber around the source and the detector.
    const QRectF chamber(0.5, 3.5, colX(1) + bw + gap * 0.5 - 0.5, 80.0);
    p.setPen(QPen(Muted, 1.1, Qt::DashLine));
    p.setBrush(QColor(246, 246, 246));
    p.drawRoundedRect(chamber, 7, 7);
    DrawRichText(p, QPointF(chamber.center().x(), 5.0), QStringLiteral("vákuumkamra"),
                 SansFont(11, false, true), Muted, Qt::AlignHCenter | Qt::AlignTop);

    const QString titles[n] = {
        QStringLiteral("<b>Forrás</b><br><span style=\"font-size:10px\">α-sugárzó</span>"),
        QStringLiteral("<b>Félvezető<br>detektor</b>"),
        QStringLiteral("<b>Erősítő</b><br><span style=\"font-size:10px\"><i>G</i> = 1…50</span>"),
        QStringLiteral("<b>Diszkriminátor</b><br><span style=\"font-size:10px\"><i>D</i> = 0…499,5 "
                       "keV</span>"),
        QStringLiteral("<b>Amplitúdó-<br>analizátor</b><br><span style=\"font-size:10px\">0…4096 "
                       "csatorna</span>"),
        QStringLiteral("<b>Számítógép</b><br><span style=\"font-size:10px\">spektrum</span>"),
    };
    const QString captions[n] = {
        QStringLiteral("diszkrét energiák"),
        QStringLiteral("töltés: <i>Q</i> ∝ <i>E</i>"),
        QStringLiteral("impulzus: <i>U</i> ∝ <i>E</i>"),
        QStringLiteral("csak <i>E</i> &gt; <i>D</i> jut át"),
        QStringLiteral("<i>x</i> = (<i>E</i> − <i>D</i>) / <i>k</i>"),
        QStringLiteral("kiértékelés"),
    };

    for (int i = 0; i < n; ++i) {
        const QRectF box(colX(i), boxTop, bw, boxH);
        p.setPen(QPen(Teal, 1.3));
        p.setBrush(i < 2 ? QColor(255, 255, 255) : PaleTeal);
        p.drawRoundedRect(box, 6, 6);
        DrawRichText(p, box.center(), titles[i], SansFont(12), Ink, Qt::AlignCenter);
        if (i + 1 < n)
            DrawArrow(p, QPointF(box.right() + 1.5, box.center().y()),
                      QPointF(colX(i + 1) - 1.0, box.center().y()), Teal.darker(120), 1.6, 7, 4);
        DrawRichText(p, QPointF(box.center().x(), 142.0), captions[i], SansFont(11), Muted,
                     Qt::AlignHCenter | Qt::AlignTop);
    }

    // Pictograms of what each unit passes on, between y 100 and 148.
    const double top = 92.0;
    const double base = 136.0;

    { // source: a disc on its holder, alpha particles leaving it
        const double cx = colX(0) + bw / 2;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 150, 150));
        p.drawRect(QRectF(cx - 34, top + 6, 7, 34));
        p.setBrush(QColor(200, 60, 40));
        p.drawRect(QRectF(cx - 27, top + 15, 3, 16));
        for (int k = -1; k <= 1; ++k)
            DrawArrow(p, QPointF(cx - 20, top + 23 + k * 4), QPointF(cx + 14, top + 23 + k * 14),
                      QColor(200, 60, 40), 1.2, 6, 3);
        DrawRichText(p, QPointF(cx + 18, top + 23), QStringLiteral("α"), SansFont(14, true),
                     QColor(200, 60, 40), Qt::AlignLeft | Qt::AlignVCenter);
    }
    { // detector: a silicon slab with electron-hole pairs along the track
        const double cx = colX(1) + bw / 2;
        const QRectF slab(cx - 8, top + 2, 30, 42);
        p.setPen(QPen(QColor(70, 90, 120), 1.0));
        p.setBrush(QColor(205, 215, 232));
        p.drawRect(slab);
        p.setBrush(QColor(120, 130, 150));
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(slab.left(), slab.top(), 2.5, slab.height()));
        DrawArrow(p, QPointF(cx - 40, top + 23), QPointF(cx + 4, top + 23), QColor(200, 60, 40),
                  1.3, 6, 3);
        p.setFont(SansFont(10, true));
        for (int k = 0; k < 4; ++k) {
            const double x = cx - 3 + k * 6.5;
            p.setPen(QColor(30, 60, 160));
            p.drawText(QRectF(x - 4, top + 7, 8, 10), Qt::AlignCenter, QStringLiteral("−"));
            p.setPen(QColor(180, 30, 30));
            p.drawText(QRectF(x - 4, top + 29, 8, 10), Qt::AlignCenter, QStringLiteral("+"));
        }
    }
    { // amplifier: one pulse with its height
        const double x0 = colX(2) + 14;
        PulseBaseline(p, x0 - 6, x0 + 70, base - 2);
        p.setPen(QPen(Teal.darker(130), 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(PulsePath(x0 + 4, base - 2, 36, 62));
        DrawDoubleArrow(p, QPointF(x0 - 2, base - 2), QPointF(x0 - 2, base - 38), Muted, 1.0, 5,
                        2.5);
        DrawRichText(p, QPointF(x0 + 22, base - 32), QStringLiteral("<i>U</i>"), SansFont(12), Ink,
                     Qt::AlignLeft | Qt::AlignVCenter);
    }
    { // discriminator: pulses of several heights, the small ones cut
        const double x0 = colX(3) + 6;
        PulseBaseline(p, x0, x0 + bw - 12, base - 2);
        const double heights[] = {10, 34, 7, 25, 13, 30};
        const double level = 17.0;
        for (int k = 0; k < 6; ++k) {
            const bool passes = heights[k] > level;
            p.setPen(QPen(passes ? Teal.darker(130) : QColor(185, 185, 185), 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawPath(PulsePath(x0 + 2 + k * 13.5, base - 2, heights[k], 14));
        }
        p.setPen(QPen(QColor(200, 60, 40), 1.2, Qt::DashLine));
        p.drawLine(QPointF(x0, base - 2 - level), QPointF(x0 + bw - 12, base - 2 - level));
        DrawRichText(p, QPointF(x0 + bw - 10, base - 2 - level), QStringLiteral("<i>D</i>"),
                     SansFont(11, true), QColor(200, 60, 40), Qt::AlignLeft | Qt::AlignVCenter);
    }
    { // analyser: counts per channel
        const double x0 = colX(4) + 12;
        p.setPen(QPen(Muted, 1.0));
        p.drawLine(QPointF(x0, base - 2), QPointF(x0 + 70, base - 2));
        p.drawLine(QPointF(x0, base - 2), QPointF(x0, top));
        const double bars[] = {2, 3, 4, 6, 11, 22, 36, 30, 14, 5, 2, 1};
        p.setPen(Qt::NoPen);
        p.setBrush(SpectrumRed);
        for (int k = 0; k < 12; ++k)
            p.drawRect(QRectF(x0 + 3 + k * 5.5, base - 2 - bars[k], 4.5, bars[k]));
    }
    { // computer: a monitor showing a spectrum
        const double cx = colX(5) + bw / 2;
        const QRectF screen(cx - 27, top + 2, 54, 34);
        p.setPen(QPen(QColor(60, 60, 60), 1.5));
        p.setBrush(Qt::white);
        p.drawRoundedRect(screen, 3, 3);
        p.setBrush(QColor(60, 60, 60));
        p.drawRect(QRectF(cx - 3, screen.bottom(), 6, 5));
        p.drawRect(QRectF(cx - 13, screen.bottom() + 5, 26, 2));
        QPainterPath spectrum(QPointF(screen.left() + 4, screen.bottom() - 4));
        const double ys[] = {2, 2, 3, 12, 3, 2, 2, 5, 20, 4, 2, 2};
        for (int k = 0; k < 12; ++k)
            spectrum.lineTo(screen.left() + 4 + k * 4.1, screen.bottom() - 4 - ys[k]);
        p.setPen(QPen(SpectrumRed, 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(spectrum);
    }
    return image;
}

// ---------------------------------------------------------------------------
// 2. Decay scheme of U-238: two alpha branches into Th-234.
// ---------------------------------------------------------------------------

QImage DrawDecaySchemeFigure()
{
    const int W = 300;
    const int H = 216;
    QImage image = NewCanvas(W, H);
    QPainter p(&image);
    PreparePainter(p);

    const double parentY = 34.0;
    const double groundY = 166.0;
    const double excitedY = 126.0;
    const double dLeft = 156.0;
    const double dRight = 236.0;

    // Levels.
    p.setPen(QPen(Ink, 2.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(16, parentY), QPointF(136, parentY));
    p.drawLine(QPointF(dLeft, groundY), QPointF(dRight, groundY));
    p.drawLine(QPointF(dLeft, excitedY), QPointF(dRight, excitedY));
    p.setPen(QPen(Muted, 1.0, Qt::DashLine));
    p.drawLine(QPointF(16, groundY), QPointF(dLeft - 4, groundY));

    DrawRichText(p, QPointF(18, parentY - 3), QStringLiteral("<sup>238</sup>U"), SansFont(16, true),
                 Ink, Qt::AlignLeft | Qt::AlignBottom);
    DrawRichText(p, QPointF(136, parentY - 4),
                 QStringLiteral("<i>T</i><sub>1/2</sub> = 4,47·10<sup>9</sup> év"), SansFont(11),
                 Muted, Qt::AlignRight | Qt::AlignBottom);
    DrawRichText(p, QPointF((dLeft + dRight) / 2, groundY + 4), QStringLiteral("<sup>234</sup>Th"),
                 SansFont(16, true), Ink, Qt::AlignHCenter | Qt::AlignTop);
    DrawRichText(p, QPointF(dRight + 5, groundY), QStringLiteral("0"), SansFont(11), Muted,
                 Qt::AlignLeft | Qt::AlignVCenter);
    DrawRichText(p, QPointF(dRight + 5, excitedY), QStringLiteral("49,6 keV"), SansFont(11), Muted,
                 Qt::AlignLeft | Qt::AlignVCenter);

    // Q: from the parent to the daughter's ground state.
    DrawDoubleArrow(p, QPointF(26, parentY + 1), QPointF(26, groundY - 1), Muted, 1.0, 6, 3);
    DrawRichText(p, QPointF(32, groundY - 6), QStringLiteral("<i>Q</i> = 4270 keV"), SansFont(11),
                 Muted, Qt::AlignLeft | Qt::AlignBottom);

    // Alpha branches.
    const QColor alpha(200, 60, 40);
    DrawArrow(p, QPointF(96, parentY + 1), QPointF(166, excitedY - 1), alpha, 1.6, 8, 4);
    DrawArrow(p, QPointF(118, parentY + 1), QPointF(196, groundY - 1), alpha, 1.6, 8, 4);
    DrawRichText(p, QPointF(116, 82), QStringLiteral("α<sub>1</sub>: 4151 keV<br>22,3 %"),
                 SansFont(11), alpha, Qt::AlignRight | Qt::AlignVCenter);
    DrawRichText(p, QPointF(172, 72), QStringLiteral("α<sub>0</sub>: 4198 keV<br>77,5 %"),
                 SansFont(11), alpha, Qt::AlignLeft | Qt::AlignVCenter);

    // Gamma transition from the excited level.
    QPainterPath wave(QPointF(222, excitedY + 1));
    const double length = groundY - excitedY - 9;
    for (int i = 1; i <= 40; ++i) {
        const double t = double(i) / 40;
        wave.lineTo(222 + 3.0 * std::sin(t * 4 * 2 * Pi), excitedY + 1 + t * length);
    }
    p.setPen(QPen(QColor(30, 90, 170), 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
    DrawArrow(p, QPointF(222, groundY - 10), QPointF(222, groundY - 1), QColor(30, 90, 170), 1.3, 6,
              3);
    DrawRichText(p, QPointF(215, (excitedY + groundY) / 2), QStringLiteral("γ"), SansFont(13, true),
                 QColor(30, 90, 170), Qt::AlignRight | Qt::AlignVCenter);
    DrawRichText(p, QPointF(W / 2.0, H - 1.0),
                 QStringLiteral("2. ábra. A <sup>238</sup>U alfa-bomlásának két ága"), SansFont(12),
                 Muted, Qt::AlignHCenter | Qt::AlignBottom);
    return image;
}

// ---------------------------------------------------------------------------
// 3. The measured "U238 / U234" spectrum with its four peaks labelled, and
//    the whole spectrum on a logarithmic scale as an inset.
// ---------------------------------------------------------------------------

QImage DrawSpectrumFigure(const Spectrum &s)
{
    const int W = 648;
    const int H = 270;
    QImage image = NewCanvas(W, H);
    QPainter p(&image);
    PreparePainter(p);

    const int chLo = 1130;
    const int chHi = 1392;
    const double yMax = 6000.0;
    const QRectF plot(58.5, 8.5, W - 58.5 - 10.0, H - 8.5 - 46.0);
    auto X = [&](double ch) {
        return plot.left() + (ch - (chLo - 0.5)) * plot.width() / double(chHi - chLo + 1);
    };
    auto Y = [&](double v) { return plot.bottom() - v / yMax * plot.height(); };

    // Grid and axes.
    p.setFont(SansFont(11));
    for (int v = 0; v <= int(yMax); v += 1000) {
        p.setPen(QPen(v == 0 ? Ink : Grid, 1.0));
        p.drawLine(QPointF(plot.left(), Y(v)), QPointF(plot.right(), Y(v)));
        p.setPen(Ink);
        p.drawText(QRectF(0, Y(v) - 8, plot.left() - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(v));
    }
    for (int c = (chLo / 10 + 1) * 10; c <= chHi; c += 10) {
        const bool major = c % 50 == 0;
        p.setPen(QPen(Ink, 1.0));
        p.drawLine(QPointF(X(c), plot.bottom()), QPointF(X(c), plot.bottom() + (major ? 5 : 3)));
        if (major)
            p.drawText(QRectF(X(c) - 30, plot.bottom() + 6, 60, 14), Qt::AlignCenter,
                       QString::number(c));
    }
    p.setPen(QPen(Ink, 1.0));
    p.drawLine(QPointF(plot.left(), plot.top()), QPointF(plot.left(), plot.bottom()));
    DrawRichText(p, QPointF(plot.center().x(), H - 2.0), QStringLiteral("Csatornaszám"),
                 SansFont(12, true), Ink, Qt::AlignHCenter | Qt::AlignBottom);
    p.save();
    p.translate(12, plot.center().y());
    p.rotate(-90);
    DrawRichText(p, QPointF(0, 0), QStringLiteral("Beütésszám"), SansFont(12, true), Ink,
                 Qt::AlignHCenter | Qt::AlignVCenter);
    p.restore();

    // The spectrum, one bar per channel.
    p.setPen(Qt::NoPen);
    p.setBrush(SpectrumRed);
    for (int c = chLo; c <= chHi; ++c) {
        const double v = std::min(s.At(c), yMax);
        if (v > 0)
            p.drawRect(
                QRectF(X(c - 0.5), Y(v), X(c + 0.5) - X(c - 0.5) + 0.3, plot.bottom() - Y(v)));
    }

    // Peak labels: the highest channel near each line.
    struct Peak
    {
        int from, to;
        QString label;
        int side; // 0 above, -1 to the left
    };
    const Peak peaks[] = {
        {1180, 1192, QStringLiteral("<sup>238</sup>U<br>4151 keV"), -1},
        {1193, 1206, QStringLiteral("<sup>238</sup>U<br>4198 keV"), 0},
        {1343, 1355, QStringLiteral("<sup>234</sup>U<br>4722 keV"), -1},
        {1357, 1372, QStringLiteral("<sup>234</sup>U<br>4775 keV"), 0},
    };
    for (const Peak &peak : peaks) {
        int best = peak.from;
        for (int c = peak.from; c <= peak.to; ++c)
            if (s.At(c) > s.At(best))
                best = c;
        const QPointF top(X(best), Y(s.At(best)) - 3);
        if (peak.side == 0) {
            DrawRichText(p, top - QPointF(0, 2), peak.label, SansFont(12), Ink,
                         Qt::AlignHCenter | Qt::AlignBottom);
        } else {
            const QPointF at(X(best - 17), Y(s.At(best) + 700));
            p.setPen(QPen(Muted, 0.9));
            p.drawLine(at + QPointF(2, 6), top + QPointF(-2, -1));
            DrawRichText(p, at, peak.label, SansFont(12), Ink, Qt::AlignRight | Qt::AlignVCenter);
        }
    }

    // The low-energy tail of the 4722 keV line.
    {
        const QPointF target(X(1337), Y(s.At(1337)) - 4);
        const QPointF label(X(1300), Y(1000));
        DrawArrow(p, label + QPointF(4, 4), target, Muted, 1.0, 6, 3);
        DrawRichText(p, label + QPointF(0, -2), QStringLiteral("kis energiás<br>farok"),
                     SansFont(11, false, true), Muted, Qt::AlignHCenter | Qt::AlignBottom);
    }

    // Inset: the whole spectrum, logarithmic counts.
    {
        const QRectF inset(X(1216), plot.top() + 4, X(1334) - X(1216), 92);
        p.setPen(QPen(QColor(160, 160, 160), 1.0));
        p.setBrush(QColor(252, 252, 252));
        p.drawRect(inset);
        const QRectF area(inset.left() + 6, inset.top() + 17, inset.width() - 12,
                          inset.height() - 33);
        const double logMax = 6.0;
        auto IX = [&](double ch) { return area.left() + ch / 4096.0 * area.width(); };
        auto IY = [&](double v) {
            return area.bottom() - std::log10(std::max(v, 1.0)) / logMax * area.height();
        };
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(225, 225, 225));
        p.drawRect(QRectF(IX(chLo), area.top(), IX(chHi) - IX(chLo), area.height()));
        const int columns = int(area.width());
        QPainterPath path(QPointF(area.left(), area.bottom()));
        for (int k = 0; k < columns; ++k) {
            const int c0 = int(std::floor(double(k) * 4097.0 / columns));
            const int c1 = int(std::floor(double(k + 1) * 4097.0 / columns)) - 1;
            const double v = s.MaxIn(c0, std::max(c0, c1));
            path.lineTo(area.left() + k + 0.5, v >= 1.0 ? IY(v) : area.bottom());
        }
        path.lineTo(area.right(), area.bottom());
        p.setBrush(QColor(220, 30, 30, 70));
        p.setPen(QPen(SpectrumRed.darker(110), 1.0));
        p.drawPath(path);
        p.setPen(QPen(Ink, 1.0));
        p.drawLine(area.bottomLeft(), area.bottomRight());
        DrawRichText(p, QPointF(inset.center().x(), inset.top() + 3),
                     QStringLiteral("teljes spektrum, log. skála"), SansFont(10), Muted,
                     Qt::AlignHCenter | Qt::AlignTop);
        DrawRichText(p, QPointF(area.left(), area.bottom() + 2), QStringLiteral("0"), SansFont(10),
                     Muted, Qt::AlignLeft | Qt::AlignTop);
        DrawRichText(p, QPointF(area.right(), area.bottom() + 2), QStringLiteral("4096"),
                     SansFont(10), Muted, Qt::AlignRight | Qt::AlignTop);
        DrawRichText(p, QPointF(IX(300), IY(3.0e5) + 2), QStringLiteral("zaj"), SansFont(11, true),
                     Ink, Qt::AlignLeft | Qt::AlignTop);
        DrawRichText(p, QPointF(IX(1280), area.bottom() + 2), QStringLiteral("α-csúcsok"),
                     SansFont(10), Ink, Qt::AlignHCenter | Qt::AlignTop);
    }
    return image;
}

// ---------------------------------------------------------------------------
// 4. Region of interest: gross and net counts, background line, FWHM.
// ---------------------------------------------------------------------------

QImage DrawRoiFigure()
{
    const int W = 312;
    const int H = 212;
    QImage image = NewCanvas(W, H);
    QPainter p(&image);
    PreparePainter(p);

    const int channels = 46;
    const double centre = 24.0;
    const double sigma = 3.6;
    const double amplitude = 150.0;
    auto background = [](double c) { return 36.0 - 0.34 * c; };
    auto counts = [&](int c) {
        const double d = c - centre;
        double v = background(c) + amplitude * std::exp(-d * d / (2 * sigma * sigma));
        if (d < 0)
            v += 0.16 * amplitude * std::exp(d / 5.0) * (1.0 - std::exp(d * d / -10.0));
        return std::round(v);
    };
    const int roiLo = 9;
    const int roiHi = 38;

    const QRectF plot(4.5, 6.5, 214.0, 160.0);
    const double yMax = 192.0;
    auto X = [&](double c) { return plot.left() + (c + 0.5) * plot.width() / channels; };
    auto Y = [&](double v) { return plot.bottom() - v / yMax * plot.height(); };
    const double barW = plot.width() / channels;

    const double yLo = counts(roiLo);
    const double yHi = counts(roiHi);
    auto line = [&](double c) { return yLo + (c - roiLo) * (yHi - yLo) / double(roiHi - roiLo); };

    p.setPen(Qt::NoPen);
    for (int c = 0; c < channels; ++c) {
        const double v = counts(c);
        const bool inRoi = c >= roiLo && c <= roiHi;
        const QRectF bar(X(c) - barW / 2, Y(v), barW - 0.7, plot.bottom() - Y(v));
        if (!inRoi) {
            p.setBrush(SpectrumRed);
            p.drawRect(bar);
            continue;
        }
        const double b = std::min(line(c), v);
        p.setBrush(QColor(160, 172, 255));
        p.drawRect(QRectF(bar.left(), Y(b), bar.width(), plot.bottom() - Y(b)));
        p.setBrush(RoiBlue);
        p.drawRect(QRectF(bar.left(), Y(v), bar.width(), Y(b) - Y(v)));
    }
    p.setPen(QPen(BackgroundLine, 2.0));
    p.drawLine(QPointF(X(roiLo), Y(yLo)), QPointF(X(roiHi), Y(yHi)));
    p.setPen(QPen(Ink, 1.0));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());

    // ROI bounds.
    for (int c : {roiLo, roiHi}) {
        p.setPen(QPen(Ink, 1.0));
        p.drawLine(QPointF(X(c), plot.bottom()), QPointF(X(c), plot.bottom() + 5));
    }
    DrawRichText(p, QPointF(X(roiLo), plot.bottom() + 4), QStringLiteral("<i>x</i><sub>a</sub>"),
                 SansFont(12), Ink, Qt::AlignHCenter | Qt::AlignTop);
    DrawRichText(p, QPointF(X(roiHi), plot.bottom() + 4), QStringLiteral("<i>x</i><sub>f</sub>"),
                 SansFont(12), Ink, Qt::AlignHCenter | Qt::AlignTop);
    DrawRichText(p, QPointF((X(roiLo) + X(roiHi)) / 2, plot.bottom() + 5), QStringLiteral("ROI"),
                 SansFont(11, true), RoiBlue, Qt::AlignHCenter | Qt::AlignTop);

    // Maximum and half maximum above the background.
    const double peakTop = counts(int(centre));
    const double base = line(centre);
    const double half = base + (peakTop - base) / 2;
    auto crossing = [&](int dir) {
        int c = int(centre);
        while (counts(c + dir) > half)
            c += dir;
        const double v0 = counts(c);
        const double v1 = counts(c + dir);
        return c + dir * (v0 - half) / (v0 - v1);
    };
    const double left = crossing(-1);
    const double right = crossing(+1);
    const double lx = plot.right() + 6;
    p.setPen(QPen(Muted, 1.0, Qt::DashLine));
    p.drawLine(QPointF(X(centre) + 3, Y(peakTop)), QPointF(lx - 3, Y(peakTop)));
    p.drawLine(QPointF(X(right) + 3, Y(half)), QPointF(lx - 3, Y(half)));
    DrawDoubleArrow(p, QPointF(X(left - 0.5), Y(half)), QPointF(X(right - 0.5), Y(half)), Ink, 1.3,
                    6, 3);
    DrawRichText(p, QPointF(X(left - 0.5) - 4, Y(half)), QStringLiteral("<b>FWHM</b>"),
                 SansFont(12), Ink, Qt::AlignRight | Qt::AlignVCenter);
    DrawRichText(p, QPointF(lx, Y(peakTop)), QStringLiteral("maximum"), SansFont(11), Muted,
                 Qt::AlignLeft | Qt::AlignVCenter);
    DrawRichText(p, QPointF(lx, Y(half)), QStringLiteral("a maximum fele"), SansFont(11), Muted,
                 Qt::AlignLeft | Qt::AlignVCenter);

    // Labels on the right with leaders.
    auto label = [&](QPointF target, double y, const QString &text, const QColor &color) {
        p.setPen(QPen(Muted, 0.9));
        p.drawLine(target, QPointF(lx - 3, y));
        p.setPen(Qt::NoPen);
        p.setBrush(Muted);
        p.drawEllipse(target, 1.6, 1.6);
        DrawRichText(p, QPointF(lx, y), text, SansFont(12), color,
                     Qt::AlignLeft | Qt::AlignVCenter);
    };
    label(QPointF(X(centre + 2), Y(base + (peakTop - base) * 0.75)),
          Y(base + (peakTop - base) * 0.75), QStringLiteral("<b>nettó</b>"), RoiBlue);
    label(QPointF(X(33), Y(line(33))), Y(60), QStringLiteral("háttérvonal"), BackgroundLine);
    label(QPointF(X(35), Y(line(35) / 2)), Y(22), QStringLiteral("háttér"), QColor(90, 105, 220));
    DrawRichText(p, QPointF(lx, Y(22) + 8), QStringLiteral("bruttó =<br>nettó + háttér"),
                 SansFont(10), Muted, Qt::AlignLeft | Qt::AlignTop);

    DrawRichText(p, QPointF(W / 2.0, H - 1.0), QStringLiteral("4. ábra. A ROI kiértékelése"),
                 SansFont(12), Muted, Qt::AlignHCenter | Qt::AlignBottom);
    return image;
}

// ---------------------------------------------------------------------------
// 5. The main window, drawn after its layout in design pixels and scaled
//    down, with numbered markers that the usage page refers to.
// ---------------------------------------------------------------------------

class WindowSketch
{
public:
    explicit WindowSketch(QPainter &painter) : p(painter) {}

    void Panel(const QRectF &r)
    {
        p.setPen(Qt::NoPen);
        p.setBrush(Teal);
        p.drawRect(r);
        p.setPen(QPen(QColor(120, 190, 190), 2));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(QPen(QColor(0, 70, 70), 2));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }

    void GroupBox(const QRectF &r, const QString &title, const QColor &fill,
                  const QColor &titleColor, int titlePx = 13)
    {
        const QRectF frame = r.adjusted(1, 7, -1, -1);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        if (fill.alpha() > 0)
            p.drawRect(r);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 90), 1));
        p.drawRect(frame);
        p.setPen(QPen(QColor(255, 255, 255, 150), 1));
        p.drawRect(frame.translated(1, 1));
        if (!title.isEmpty()) {
            const QFont font = SansFont(titlePx, true);
            const QFontMetricsF fm(font);
            const QRectF tr(r.left() + 8, r.top(), fm.horizontalAdvance(title) + 6, fm.height());
            p.setPen(Qt::NoPen);
            p.setBrush(fill.alpha() > 0 ? fill : Teal);
            p.drawRect(tr);
            p.setFont(font);
            p.setPen(titleColor);
            p.drawText(tr, Qt::AlignCenter, title);
        }
    }

    void Label(QPointF at, const QString &text, const QFont &font, const QColor &color)
    {
        p.setFont(font);
        p.setPen(color);
        const QFontMetricsF fm(font);
        p.drawText(at + QPointF(0, fm.ascent()), text);
    }

    void Edit(const QRectF &r, const QString &text, const QColor &fill, bool rightAligned = false,
              const QColor &textColor = Qt::black, int px = 13)
    {
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRect(r);
        Sunken(r);
        p.setFont(SansFont(px, true));
        p.setPen(textColor);
        p.drawText(r.adjusted(4, 0, -4, 0),
                   (rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, text);
    }

    void Button(const QRectF &r, const QString &text, const QColor &textColor, const QColor &face)
    {
        p.setPen(Qt::NoPen);
        p.setBrush(face);
        p.drawRect(r);
        p.setPen(QPen(Qt::white, 1.5));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(QPen(QColor(60, 60, 60), 1.5));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setFont(NarrowFont(13, true));
        p.setPen(textColor);
        p.drawText(r, Qt::AlignCenter, text);
    }

    void CheckBox(QPointF at, const QString &text, bool ticked, const QColor &textColor,
                  bool textLeft = false)
    {
        const QFont font = NarrowFont(13, true);
        const QFontMetricsF fm(font);
        const double tw = fm.horizontalAdvance(text);
        const QRectF box(textLeft ? at.x() + tw + 4 : at.x(), at.y() + 1, 13, 13);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(box);
        Sunken(box);
        if (ticked) {
            p.setPen(QPen(Qt::black, 2));
            p.drawPolyline(
                QPolygonF({box.topLeft() + QPointF(3, 6.5), box.topLeft() + QPointF(5.5, 9.5),
                           box.topLeft() + QPointF(10, 3.5)}));
        }
        p.setFont(font);
        p.setPen(textColor);
        p.drawText(QPointF(textLeft ? at.x() : at.x() + 17, at.y() + fm.ascent()), text);
    }

    void Radio(QPointF at, const QString &text, bool selected)
    {
        const QRectF dot(at.x(), at.y() + 1, 13, 13);
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.setBrush(Qt::white);
        p.drawEllipse(dot);
        if (selected) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawEllipse(dot.center(), 3, 3);
        }
        const QFont font = SansFont(13, true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QPointF(at.x() + 18, at.y() + QFontMetricsF(font).ascent()), text);
    }

    void Sunken(const QRectF &r)
    {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(110, 110, 110), 1.2));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(QPen(QColor(235, 235, 235), 1.2));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }

    void UpDown(const QRectF &r)
    {
        const QRectF up(r.left(), r.top(), r.width(), r.height() / 2);
        const QRectF down(r.left(), r.center().y(), r.width(), r.height() / 2);
        for (const QRectF &half : {up, down}) {
            p.setPen(QPen(QColor(90, 90, 90), 1));
            p.setBrush(QColor(225, 225, 225));
            p.drawRect(half);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        const QPointF a = up.center();
        const QPointF b = down.center();
        p.drawPolygon(QPolygonF({a + QPointF(-3.5, 2), a + QPointF(3.5, 2), a + QPointF(0, -2)}));
        p.drawPolygon(QPolygonF({b + QPointF(-3.5, -2), b + QPointF(3.5, -2), b + QPointF(0, 2)}));
    }

private:
    QPainter &p;
};

// The ten-turn knob, drawn into the square r: bezel, dial turned to division,
// counter window with turns, lock lever.
void DrawKnob(QPainter &p, const QRectF &r, int turns, int division, bool locked, bool detailed)
{
    const double s = r.width() / 220.0;
    const QPointF centre = r.topLeft() + QPointF(110 * s, 105 * s);
    const double bezel = 104 * s;
    const double dial = 76 * s;

    QRadialGradient ring(centre, bezel);
    ring.setColorAt(0.70, QColor(250, 250, 250));
    ring.setColorAt(0.92, QColor(196, 198, 202));
    ring.setColorAt(1.00, QColor(140, 142, 148));
    p.setPen(QPen(QColor(110, 110, 115), 1.0 * std::max(1.0, s)));
    p.setBrush(ring);
    p.drawEllipse(centre, bezel, bezel);

    // Dial face.
    QRadialGradient face(centre - QPointF(dial * 0.3, dial * 0.3), dial * 1.4);
    face.setColorAt(0.0, QColor(245, 246, 248));
    face.setColorAt(1.0, QColor(178, 182, 190));
    p.setPen(QPen(QColor(100, 100, 108), 1.2 * std::max(1.0, s)));
    p.setBrush(face);
    p.drawEllipse(centre, dial, dial);

    p.save();
    p.translate(centre);
    p.rotate(division * 3.6);
    for (int k = 0; k < 100; ++k) {
        const double angle = -k * 3.6 * Pi / 180.0; // numbers run anticlockwise
        const bool major = k % 10 == 0;
        const bool half = k % 5 == 0;
        const double inner = dial - (major ? 13 : half ? 9 : 6) * s;
        const QPointF dir(std::sin(angle), -std::cos(angle));
        p.setPen(QPen(QColor(30, 30, 30), (major ? 1.6 : 0.9) * std::max(0.6, s)));
        p.drawLine(dir * inner, dir * (dial - 1.5 * s));
        if (major && detailed) {
            p.save();
            p.translate(dir * (dial - 23 * s));
            p.rotate(-k * 3.6);
            p.setFont(SansFont(int(std::lround(11 * s)), true));
            p.setPen(QColor(20, 20, 20));
            p.drawText(QRectF(-12 * s, -7 * s, 24 * s, 14 * s), Qt::AlignCenter,
                       QString::number(k));
            p.restore();
        }
    }
    // the small triangle above the 0
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 30));
    p.drawPolygon(QPolygonF({QPointF(0, -dial + 15 * s), QPointF(-4 * s, -dial + 21 * s),
                             QPointF(4 * s, -dial + 21 * s)}));
    // centre cap
    p.setBrush(QColor(120, 124, 132));
    p.drawEllipse(QPointF(0, 0), 14 * s, 14 * s);
    p.setBrush(QColor(160, 164, 172));
    p.drawEllipse(QPointF(0, 0), 9 * s, 9 * s);
    p.restore();

    // Counter window at the top with the number of whole turns.
    const QRectF window(r.left() + 99 * s, r.top() + 4 * s, 22 * s, 22 * s);
    p.setPen(QPen(QColor(60, 60, 60), 1.0));
    p.setBrush(Qt::white);
    p.drawRect(window);
    p.setFont(SansFont(int(std::lround(16 * s)), true));
    p.setPen(Qt::black);
    p.drawText(window, Qt::AlignCenter, QString::number(turns));

    // Lock lever in its slot at the bottom.
    const QRectF slot(r.left() + 90 * s, r.top() + 187 * s, 49 * s, 19 * s);
    p.setPen(QPen(QColor(40, 40, 40), 1.0));
    p.setBrush(QColor(70, 70, 74));
    p.drawRoundedRect(slot, 5 * s, 5 * s);
    const double knobX = locked ? slot.right() - 10 * s : slot.left() + 10 * s;
    QRadialGradient knob(QPointF(knobX - 2 * s, slot.center().y() - 2 * s), 9 * s);
    knob.setColorAt(0.0, QColor(250, 250, 250));
    knob.setColorAt(1.0, QColor(150, 150, 155));
    p.setBrush(knob);
    p.drawEllipse(QPointF(knobX, slot.center().y()), 8 * s, 8 * s);
}

struct Callout
{
    int number;
    QPointF at; // design pixels of the client area
};

QImage DrawMainWindowFigure(const Spectrum &s)
{
    const double winW = 1245.0;
    const double captionH = 26.0;
    const double menuH = 21.0;
    const double clientH = 600.0;
    const double frame = 4.0;
    const double winH = frame + captionH + menuH + clientH + frame;
    const int W = 648;
    const double scale = (W - 1.0) / winW;
    const int H = int(std::ceil(winH * scale)) + 1;

    QImage image = NewCanvas(W, H);
    QPainter p(&image);
    PreparePainter(p);
    p.translate(0.5, 0.5);
    p.scale(scale, scale);

    // Frame, caption and menu bar.
    p.setPen(QPen(QColor(70, 70, 80), 2));
    p.setBrush(QColor(212, 214, 220));
    p.drawRect(QRectF(0, 0, winW, winH));
    QLinearGradient caption(0, 0, winW, 0);
    caption.setColorAt(0, QColor(20, 60, 120));
    caption.setColorAt(1, QColor(90, 140, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(caption);
    p.drawRect(QRectF(frame, frame, winW - 2 * frame, captionH));
    p.setFont(SansFont(15, true));
    p.setPen(Qt::white);
    p.drawText(QRectF(frame + 10, frame, 800, captionH), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Pelmaran 2026     Versenyző kódja: 123"));
    for (int k = 0; k < 3; ++k) {
        const QRectF b(winW - frame - 4 - (3 - k) * 26, frame + 4, 22, captionH - 8);
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(212, 214, 220));
        p.drawRect(b);
    }
    const double menuTop = frame + captionH;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 240, 240));
    p.drawRect(QRectF(frame, menuTop, winW - 2 * frame, menuH));
    p.setFont(SansFont(14));
    p.setPen(Qt::black);
    const QString menus[] = {QStringLiteral("Alfa-energiák"), QStringLiteral("Vége"),
                             QStringLiteral("Súgó")};
    double mx = frame + 10;
    double menuEnd = mx;
    for (const QString &m : menus) {
        p.drawText(QPointF(mx, menuTop + 15), m);
        mx += QFontMetricsF(SansFont(14)).horizontalAdvance(m) + 22;
        menuEnd = mx;
    }

    // Client area.
    const QPointF client(frame, menuTop + menuH);
    p.translate(client);
    p.setPen(Qt::NoPen);
    p.setBrush(MoneyGreen);
    p.drawRect(QRectF(0, 0, winW - 2 * frame, clientH));

    WindowSketch ui(p);
    // Page control with its one tab at the bottom.
    const QRectF pages(10, 24, 1215, 569);
    const QRectF tab(14, pages.bottom() - 24, 76, 22);
    p.setPen(QPen(QColor(90, 110, 90), 1));
    p.setBrush(MoneyGreen);
    p.drawRect(pages.adjusted(0, 0, 0, -24));
    p.drawRect(tab);
    p.setFont(SansFont(12));
    p.setPen(Qt::black);
    p.drawText(tab, Qt::AlignCenter, QStringLiteral("Tervalo"));
    const QPointF sheet(14, 28);

    const QFont bold13 = SansFont(13, true);
    const QFont bold16 = SansFont(16, true);
    const QFont narrow19 = NarrowFont(19, true);
    const QFont narrow13 = NarrowFont(13, true);

    // --- ERŐSÍTŐ ---
    const QPointF p4 = sheet + QPointF(8, 6);
    ui.Panel(QRectF(p4, QSizeF(273, 535)));
    ui.Label(p4 + QPointF(91, 14), QStringLiteral("ERŐSÍTŐ"), narrow19, Qt::white);
    const QPointF g7 = p4 + QPointF(17, 55);
    ui.GroupBox(QRectF(g7, QSizeF(242, 105)), QString(), MoneyGreen, Qt::black);
    ui.Label(g7 + QPointF(25, 44), QStringLiteral("Erősítés: "), bold16, Qt::black);
    ui.Edit(QRectF(g7 + QPointF(152, 38), QSizeF(73, 32)), QString(), Entry);
    ui.Edit(QRectF(g7 + QPointF(152, 39), QSizeF(52, 30)), QStringLiteral("10"), Entry, false,
            Qt::black, 19);
    {
        const QRectF drop(g7.x() + 204, g7.y() + 40, 19, 28);
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.setBrush(QColor(225, 225, 225));
        p.drawRect(drop);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        const QPointF c = drop.center();
        p.drawPolygon(QPolygonF({c + QPointF(-4, -2), c + QPointF(4, -2), c + QPointF(0, 3)}));
    }
    const QPointF g9 = p4 + QPointF(16, 169);
    ui.GroupBox(QRectF(g9, QSizeF(241, 288)), QStringLiteral("Diszkriminátor"), MoneyGreen,
                Qt::black, 16);
    DrawKnob(p, QRectF(g9 + QPointF(14, 38), QSizeF(220, 220)), 0, 0, true, true);
    ui.Label(g9 + QPointF(16, 256), QStringLiteral("Vágási szint"), SansFont(13), Qt::black);
    ui.Edit(QRectF(g9 + QPointF(122, 252), QSizeF(98, 27)), QStringLiteral("0"), Qt::white, false,
            QColor(140, 140, 140), 16);

    // --- MÉRÉSI PARAMÉTEREK ---
    const QPointF p2 = sheet + QPointF(288, 8);
    ui.Panel(QRectF(p2, QSizeF(137, 531)));
    ui.Label(p2 + QPointF(43, 10), QStringLiteral("MÉRÉSI"), narrow19, Qt::white);
    ui.Label(p2 + QPointF(10, 33), QStringLiteral("PARAMÉTEREK"), narrow19, Qt::white);
    const QPointF g6 = p2 + QPointF(13, 60);
    ui.GroupBox(QRectF(g6, QSizeF(105, 93)), QStringLiteral("Időzítés"), QColor(0, 0, 0, 0),
                Qt::white);
    ui.Label(g6 + QPointF(9, 30), QStringLiteral("Mérési idő (s): "), SansFont(12, true),
             Qt::white);
    ui.Edit(QRectF(g6 + QPointF(9, 49), QSizeF(86, 24)), QStringLiteral("300"), Entry);
    const QPointF g8 = p2 + QPointF(14, 167);
    ui.GroupBox(QRectF(g8, QSizeF(106, 216)), QStringLiteral("Start / Stop"), QColor(0, 0, 0, 0),
                Qt::white);
    const double realTime = 300.0;
    const double liveTime = realTime - s.Total() * 1.56e-5;
    ui.Label(g8 + QPointF(13, 23), QStringLiteral("Valós idő (s) "), SansFont(12, true), Qt::white);
    ui.Edit(QRectF(g8 + QPointF(12, 41), QSizeF(86, 24)), QStringLiteral("300"), Qt::white, true);
    ui.Label(g8 + QPointF(20, 78), QStringLiteral("Élő idő (s)"), SansFont(12, true), Qt::white);
    ui.Edit(QRectF(g8 + QPointF(10, 99), QSizeF(86, 24)), Fixed(liveTime, 3), Qt::white, true);
    ui.Button(QRectF(g8 + QPointF(16, 138), QSizeF(75, 25)), QStringLiteral("Törlés / Start"),
              Qt::black, QColor(212, 208, 200));
    ui.Button(QRectF(g8 + QPointF(16, 178), QSizeF(75, 25)), QStringLiteral("Folytatás"), Qt::white,
              QColor(150, 150, 150));
    const QPointF rg = p2 + QPointF(15, 389);
    ui.GroupBox(QRectF(rg, QSizeF(105, 100)), QStringLiteral("Sugárforrás"), QColor(0, 0, 0, 0),
                Qt::white);
    ui.Radio(p2 + QPointF(21, 416), QStringLiteral("Nincs"), false);
    ui.Radio(p2 + QPointF(22, 440), QStringLiteral("U238 / U234"), true);
    ui.Radio(p2 + QPointF(23, 464), QStringLiteral("Ismeretlen"), false);

    // --- ÁBRÁZOLÁS ---
    const QPointF p1 = sheet + QPointF(432, 2);
    ui.Panel(QRectF(p1, QSizeF(759, 535)));
    ui.Label(p1 + QPointF(15, 14), QStringLiteral("ÁBRÁZOLÁS"), narrow19, Qt::white);

    // Chart with the spectrum between channels 1150 and 1400.
    const int roiLo = 1356;
    const int roiHi = 1378;
    const int cursor = 1199;
    const int xMin = 1150;
    const int xMax = 1400;
    const double yMax = 5000.0;
    const QRectF chart(p1 + QPointF(121, 17), QSizeF(617, 450));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 240, 240));
    p.drawRect(chart);
    const QRectF plotArea(chart.left() + 58, chart.top() + 34, chart.width() - 80,
                          chart.height() - 86);
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(plotArea);
    p.setFont(SansFont(14));
    p.setPen(Qt::black);
    p.drawText(QRectF(chart.left(), chart.top() + 6, chart.width(), 20), Qt::AlignCenter,
               QStringLiteral("Alfa energia spektrum"));
    auto CX = [&](double c) {
        return plotArea.left() + (c - xMin) * plotArea.width() / (xMax - xMin);
    };
    auto CY = [&](double v) {
        return plotArea.bottom() - std::min(v, yMax) / yMax * plotArea.height();
    };
    p.setFont(SansFont(12));
    for (int v = 0; v <= int(yMax); v += 1000) {
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPointF(plotArea.left() - 4, CY(v)), QPointF(plotArea.left(), CY(v)));
        p.drawText(QRectF(plotArea.left() - 50, CY(v) - 8, 44, 16),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
    }
    for (int c = xMin; c <= xMax; c += 50) {
        p.drawLine(QPointF(CX(c), plotArea.bottom()), QPointF(CX(c), plotArea.bottom() + 5));
        p.drawText(QRectF(CX(c) - 30, plotArea.bottom() + 6, 60, 16), Qt::AlignCenter,
                   QString::number(c));
    }
    p.setFont(SansFont(12, true));
    p.drawText(QRectF(plotArea.left(), plotArea.bottom() + 24, plotArea.width(), 18),
               Qt::AlignCenter, QStringLiteral("Csatornaszám"));
    p.save();
    p.translate(chart.left() + 12, plotArea.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-60, -9, 120, 18), Qt::AlignCenter, QStringLiteral("Beütésszám"));
    p.restore();
    const double bar = plotArea.width() / (xMax - xMin);
    p.setPen(Qt::NoPen);
    for (int c = xMin; c <= xMax; ++c) {
        const double v = s.At(c);
        if (v <= 0)
            continue;
        p.setBrush(c >= roiLo && c <= roiHi ? RoiBlue : SpectrumRed);
        p.drawRect(QRectF(CX(c) - bar / 2, CY(v), bar * 0.9, plotArea.bottom() - CY(v)));
    }
    p.setPen(QPen(BackgroundLine, 2));
    p.drawLine(QPointF(CX(roiLo), CY(s.At(roiLo))), QPointF(CX(roiHi), CY(s.At(roiHi))));
    p.setPen(QPen(QColor(128, 0, 128), 1));
    p.setBrush(Cursor);
    p.drawRect(QRectF(CX(cursor) - 1, plotArea.top(), 2, plotArea.height()));

    // Count axis group.
    const QPointF g1 = p1 + QPointF(8, 47);
    ui.GroupBox(QRectF(g1, QSizeF(105, 97)), QStringLiteral("Tengely"), QColor(0, 0, 0, 0),
                Qt::white);
    ui.CheckBox(g1 + QPointF(11, 21), QStringLiteral("Log"), false, Qt::white);
    ui.CheckBox(g1 + QPointF(12, 42), QStringLiteral("Auto"), false, Qt::white);
    ui.Edit(QRectF(g1 + QPointF(10, 63), QSizeF(87, 24)), QStringLiteral("5000"), Entry);

    // ROI group.
    const RoiResult roi = EvaluateRoi(s, roiLo, roiHi);
    const QPointF g5 = p1 + QPointF(9, 147);
    ui.GroupBox(QRectF(g5, QSizeF(105, 246)), QStringLiteral("ROI"), QColor(0, 0, 0, 0), Qt::white);
    ui.Edit(QRectF(g5 + QPointF(7, 14), QSizeF(49, 24)), QString::number(roiLo), Entry);
    ui.Label(g5 + QPointF(61, 16), QStringLiteral("-tól: "), SansFont(13, true), Qt::white);
    ui.Edit(QRectF(g5 + QPointF(8, 44), QSizeF(49, 24)), QString::number(roiHi), Entry);
    ui.Label(g5 + QPointF(63, 47), QStringLiteral("-ig:"), SansFont(13, true), Qt::white);
    ui.Label(g5 + QPointF(6, 70), QStringLiteral("Bruttó: "), SansFont(13, true), Qt::white);
    ui.Edit(QRectF(g5 + QPointF(6, 87), QSizeF(94, 24)), QString::number(roi.gross), Qt::white);
    ui.Label(g5 + QPointF(9, 113), QStringLiteral("Nettó: "), SansFont(13, true), Qt::white);
    ui.Edit(QRectF(g5 + QPointF(6, 130), QSizeF(94, 24)), Padded(Fixed(roi.net, 3), 10), Qt::white,
            true);
    ui.Label(g5 + QPointF(9, 159), QStringLiteral("Átlag (csatorna)"), narrow13, Qt::white);
    ui.Edit(QRectF(g5 + QPointF(6, 179), QSizeF(94, 24)), Padded(Fixed(roi.centroid, 3), 10),
            Qt::white, true);
    ui.Button(QRectF(g5 + QPointF(8, 211), QSizeF(89, 25)), QStringLiteral("ROI törlése"),
              Qt::white, QColor(150, 150, 150));

    // Channel axis limits and cursor readouts under the chart.
    const QPointF g2 = p1 + QPointF(123, 468);
    ui.GroupBox(QRectF(g2, QSizeF(171, 52)), QStringLiteral("Minimum"), QColor(0, 0, 0, 0),
                Qt::white);
    ui.CheckBox(g2 + QPointF(18, 20), QStringLiteral("Auto"), false, Qt::white);
    ui.Edit(QRectF(g2 + QPointF(74, 16), QSizeF(71, 24)), QString::number(xMin), Qt::white);
    ui.UpDown(QRectF(g2 + QPointF(145, 16), QSizeF(17, 24)));
    const QPointF g4 = p1 + QPointF(323, 468);
    ui.GroupBox(QRectF(g4, QSizeF(230, 53)), QStringLiteral("Kurzor"), QColor(0, 0, 0, 0),
                Qt::white);
    ui.Label(g4 + QPointF(15, 20), QStringLiteral("X ="), SansFont(13, true), Qt::white);
    ui.Edit(QRectF(g4 + QPointF(44, 16), QSizeF(71, 24)), QString::number(cursor), Qt::white);
    ui.Label(g4 + QPointF(124, 20), QStringLiteral("Y ="), SansFont(13, true), Qt::white);
    ui.Edit(QRectF(g4 + QPointF(148, 16), QSizeF(71, 24)),
            QString::number(std::llround(s.At(cursor))), Qt::white);
    const QPointF g3 = p1 + QPointF(582, 468);
    ui.GroupBox(QRectF(g3, QSizeF(161, 52)), QStringLiteral("Maximum"), QColor(0, 0, 0, 0),
                Qt::white);
    ui.Edit(QRectF(g3 + QPointF(10, 18), QSizeF(71, 24)), QString::number(xMax), Qt::white);
    ui.UpDown(QRectF(g3 + QPointF(81, 18), QSizeF(17, 24)));
    ui.CheckBox(g3 + QPointF(104, 21), QStringLiteral("Auto"), false, Qt::white, true);

    // Numbered markers, drawn unscaled on top.
    const Callout callouts[] = {
        {1, g7 + QPointF(236, 10)},  {2, g9 + QPointF(232, 52)},
        {3, g9 + QPointF(232, 246)}, {4, g6 + QPointF(110, 14)},
        {5, g8 + QPointF(112, 50)},  {6, g8 + QPointF(112, 182)},
        {7, rg + QPointF(110, 14)},  {8, g1 + QPointF(100, 6)},
        {9, g5 + QPointF(100, 6)},   {10, QPointF(CX(cursor) + 22, plotArea.top() + 22)},
        {11, g2 + QPointF(-8, 16)},  {12, g4 + QPointF(-8, 16)},
        {13, g3 + QPointF(-8, 16)},  {14, QPointF(menuEnd - frame + 4, -menuH / 2)},
    };
    const QTransform toImage = p.transform();
    p.resetTransform();
    for (const Callout &c : callouts)
        DrawBadge(p, toImage.map(c.at), c.number);
    return image;
}

// ---------------------------------------------------------------------------
// 6. The discriminator knob with its parts named.
// ---------------------------------------------------------------------------

QImage DrawPotentiometerFigure()
{
    const int W = 326;
    const int H = 226;
    QImage image = NewCanvas(W, H);
    QPainter p(&image);
    PreparePainter(p);

    const QRectF knob(6, 6, 176, 176);
    p.setPen(Qt::NoPen);
    p.setBrush(MoneyGreen);
    p.drawRoundedRect(QRectF(0, 0, 188, 188), 8, 8);
    DrawKnob(p, knob, 3, 25, true, true);

    const double s = knob.width() / 220.0;
    const double lx = 198;
    auto label = [&](QPointF target, double y, const QString &text) {
        p.setPen(QPen(Ink, 0.9));
        p.drawLine(target, QPointF(lx - 3, y));
        p.setBrush(Ink);
        p.setPen(Qt::NoPen);
        p.drawEllipse(target, 2.0, 2.0);
        DrawRichText(p, QPointF(lx, y), text, SansFont(12), Ink, Qt::AlignLeft | Qt::AlignVCenter);
    };
    label(knob.topLeft() + QPointF(121 * s, 15 * s), 14,
          QStringLiteral("<b>számlálóablak</b>:<br>fordulatok (0–9)"));
    label(knob.topLeft() + QPointF(112 * s, 48 * s), 58,
          QStringLiteral("<b>skála</b>: a felül álló<br>szám az osztás<br>(0–99)"));
    label(knob.topLeft() + QPointF(176 * s, 130 * s), 114,
          QStringLiteral("forgatás: egérrel,<br>a középpont körül"));
    label(knob.topLeft() + QPointF(130 * s, 196 * s), 162,
          QStringLiteral("<b>zárókar</b>: kattintásra<br>nyit / zár"));

    DrawRichText(p, QPointF(W / 2.0, H - 1.0),
                 QStringLiteral("2. ábra. A diszkriminátor gombja; helyzete<br>"
                                "100 · 3 + 25 = 325 osztás, <i>D</i> = 162,5 keV"),
                 SansFont(12), Muted, Qt::AlignHCenter | Qt::AlignBottom);
    return image;
}

} // namespace

QMap<QString, QImage> DrawAllFigures(const Spectrum &spectrum)
{
    QMap<QString, QImage> figures;
    figures.insert(QStringLiteral("abra:meresi-lanc"), DrawSetupFigure());
    figures.insert(QStringLiteral("abra:bomlasi-sema"), DrawDecaySchemeFigure());
    figures.insert(QStringLiteral("abra:spektrum"), DrawSpectrumFigure(spectrum));
    figures.insert(QStringLiteral("abra:roi"), DrawRoiFigure());
    figures.insert(QStringLiteral("abra:foablak"), DrawMainWindowFigure(spectrum));
    figures.insert(QStringLiteral("abra:potmeter"), DrawPotentiometerFigure());
    return figures;
}

} // namespace helppages
