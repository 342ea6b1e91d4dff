// "abra:potmeter": the program's discriminator knob, the real widget at a
// position of a few turns, locked, with its parts named. Its caption works the
// position out with the program's own rules.
#include "FigureKit.h"
#include "Figures.h"

#include "HelicalPotmeter.h"
#include "Measurement.h"
#include "NumberText.h"
#include "Palette.h"
#include "PotmeterGeometry.h"

namespace helppages {
namespace {

using namespace colors;

constexpr int Width = 326;
constexpr int Height = 226;
constexpr int KnobPosition = 325;
// The knob is shown at four fifths of its size on a patch of the window's green.
constexpr double KnobScale = 0.8;
constexpr double PatchMargin = 6.0;
constexpr double PatchRadius = 8.0;
constexpr double LabelLeft = 198.0;
// Where the leaders to the dial's top number and to its grip end, from the
// dial's centre in knob pixels.
const QPoint ScaleNumberOffset(2, -57);
const QPoint GripOffset(66, 25);

struct Part
{
    QPointF Target; // in knob pixels
    double LabelY;  // in figure pixels
    const char *Label;
};

QVector<Part> Parts(const THelicalPotmeter &knob)
{
    const QRect counter = tervalo::CounterWindow(knob.size());
    const QPoint dial = tervalo::DialCentre(knob.size());
    const tervalo::HalfOpenRect lever = knob.LockRect();
    return {
        {QPointF(counter.right(), counter.center().y()), 14,
         "<b>számlálóablak</b>:<br>fordulatok (0–9)"},
        {dial + ScaleNumberOffset, 58, "<b>skála</b>: a felül álló<br>szám az osztás<br>(0–99)"},
        {dial + GripOffset, 114, "forgatás: egérrel,<br>a középpont körül"},
        {QPointF((lever.Left + lever.Right) / 2.0, (lever.Top + lever.Bottom) / 2.0), 162,
         "<b>zárókar</b>: kattintásra<br>nyit / zár"},
    };
}

void DrawPartLabel(QPainter &p, QPointF target, double y, const QString &text)
{
    const double dotRadius = 2.0;
    p.setPen(QPen(Ink, 0.9));
    p.drawLine(target, QPointF(LabelLeft - 3, y));
    p.setBrush(Ink);
    p.setPen(Qt::NoPen);
    p.drawEllipse(target, dotRadius, dotRadius);
    DrawRichText(p, QPointF(LabelLeft, y), text, SansFont(12), Ink,
                 Qt::AlignLeft | Qt::AlignVCenter);
}

// "100 · 3 + 25 = 325 osztás, D = 162,5 keV", with the page's decimal comma.
QString PositionCaption()
{
    const tervalo::PotmeterReading reading = tervalo::SplitPosition(KnobPosition);
    const QString level =
        QString::fromStdString(
            tervalo::FormatFixed(tervalo::DiscriminatorAtPosition(KnobPosition), 0, 1))
            .replace(QLatin1Char('.'), QLatin1Char(','));
    return QStringLiteral("2. ábra. A diszkriminátor gombja; helyzete<br>"
                          "100 · %1 + %2 = %3 osztás, <i>D</i> = %4 keV")
        .arg(reading.Turns)
        .arg(reading.Division)
        .arg(KnobPosition)
        .arg(level);
}

} // namespace

QImage DrawPotentiometerFigure(int pixelRatio)
{
    THelicalPotmeter knob;
    knob.SetBackground(tervalo::Palette::MoneyGreen);
    knob.SetPosition(KnobPosition);
    knob.SetLocked(true);
    const QImage shot = RenderWidget(knob, pixelRatio);

    QImage image = NewCanvas(Width, Height, pixelRatio);
    QPainter p(&image);
    PreparePainter(p);
    const QRectF knobRect(QPointF(PatchMargin, PatchMargin), QSizeF(knob.size()) * KnobScale);
    p.setPen(Qt::NoPen);
    p.setBrush(tervalo::Palette::MoneyGreen);
    p.drawRoundedRect(knobRect.adjusted(-PatchMargin, -PatchMargin, PatchMargin, PatchMargin),
                      PatchRadius, PatchRadius);
    p.drawImage(knobRect, shot);

    for (const Part &part : Parts(knob))
        DrawPartLabel(p, knobRect.topLeft() + part.Target * KnobScale, part.LabelY,
                      QString::fromUtf8(part.Label));
    DrawRichText(p, QPointF(Width / 2.0, Height - 1.0), PositionCaption(), SansFont(12), Muted,
                 Qt::AlignHCenter | Qt::AlignBottom);
    return image;
}

} // namespace helppages
