#include "PotmeterArt.h"

#include "PotmeterGeometry.h"

#include <QConicalGradient>
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cmath>

namespace potmeterart {

namespace {

// Placement in the 220 x 220 control. The dial turns about (110, 105), five
// pixels above the bezel's centre, so the opening for it sits off centre too.
const QSize BezelSize(220, 220);
const QSize DialSize(155, 155);
const QSize LeverSize(49, 23);
const QPoint LeverOrigin(90, 185);
const QPointF BezelCentre(110.0, 110.0);
const QPointF OpeningCentre(110.0, 105.0);
constexpr double BezelRadius = 108.0;
constexpr double FaceRadius = 104.0;
constexpr double LipRadius = 82.5;
constexpr double RecessRadius = 79.5;

// The dial image is drawn with its top-left at the turning point minus
// 155 div 2, so the disc is centred on (77, 77), not on the image's middle;
// centred anywhere else it would wobble as it turns.
const QPointF DialCentre(77.0, 77.0);
constexpr double DialRadius = 76.5;
constexpr double ScaleRadius = 73.5;

// What lies under the dial's edge: the dark recess of the bezel's opening.
const QColor Recess(34, 34, 34);
const QColor Ink(18, 18, 18);

// A transparent picture of the logical size times scale, with a painter that
// draws in logical pixels: the same strokes give the 1x and the @2x bitmaps.
QImage Canvas(QSize size, int scale)
{
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void StartPainting(QPainter &painter, int scale)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
}

QImage Flatten(const QImage &art, const QColor &under)
{
    const QImage source = art.convertToFormat(QImage::Format_ARGB32);
    QImage result(source.size(), QImage::Format_RGB888);
    for (int y = 0; y < source.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const QRgb pixel = line[x];
            const int alpha = qAlpha(pixel);
            if (alpha == 0) {
                result.setPixel(x, y, Key.rgb());
                continue;
            }
            auto blend = [alpha](int top, int bottom) {
                return (top * alpha + bottom * (255 - alpha) + 127) / 255;
            };
            int red = blend(qRed(pixel), under.red());
            int green = blend(qGreen(pixel), under.green());
            int blue = blend(qBlue(pixel), under.blue());
            // A drawn pixel that happens to be the key grey would turn into a
            // hole; one step lighter cannot be told apart by eye.
            if (QColor(red, green, blue) == Key)
                red = green = blue = 128;
            result.setPixel(x, y, qRgb(red, green, blue));
        }
    }
    return result;
}

// Spun metal: a conical sheen, as light catches the circular grooves left by
// the lathe, with fine rings of random brightness for the grooves themselves.
void SpunMetal(QPainter &painter, QPointF centre, double radius, double phase, double light,
               quint32 seed)
{
    QConicalGradient sheen(centre, phase);
    const int bright = static_cast<int>(250 * light);
    const int dull = static_cast<int>(196 * light);
    for (int i = 0; i <= 8; ++i) {
        const int level = i % 2 == 0 ? dull + (bright - dull) / 4 : (i % 4 == 1 ? bright : dull);
        sheen.setColorAt(i / 8.0, QColor(level, level, level + 2));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(sheen);
    painter.drawEllipse(centre, radius, radius);

    QRandomGenerator random(seed);
    painter.setBrush(Qt::NoBrush);
    for (double r = 1.0; r < radius; r += 0.7) {
        const int alpha = static_cast<int>(random.bounded(5, 26));
        const QColor groove =
            random.bounded(2) == 0 ? QColor(255, 255, 255, alpha) : QColor(0, 0, 0, alpha);
        painter.setPen(QPen(groove, 0.6));
        painter.drawEllipse(centre, r, r);
    }
}

// A round black plastic knob lit from the upper left, with its shadow.
void BlackKnob(QPainter &painter, QPointF centre, double radius)
{
    painter.setPen(Qt::NoPen);
    QRadialGradient shadow(centre + QPointF(1.2, 1.6), radius + 2.0);
    shadow.setColorAt(0.0, QColor(0, 0, 0, 120));
    shadow.setColorAt(0.75, QColor(0, 0, 0, 70));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.setBrush(shadow);
    painter.drawEllipse(centre + QPointF(1.2, 1.6), radius + 2.0, radius + 2.0);

    QRadialGradient body(centre, radius, centre - QPointF(radius * 0.35, radius * 0.4));
    body.setColorAt(0.0, QColor(150, 150, 150));
    body.setColorAt(0.25, QColor(58, 58, 58));
    body.setColorAt(0.7, QColor(20, 20, 20));
    body.setColorAt(1.0, QColor(6, 6, 6));
    painter.setBrush(body);
    painter.setPen(QPen(QColor(0, 0, 0), 0.8));
    painter.drawEllipse(centre, radius, radius);
}

// The counter window: a notch cut from the top of the bezel down to the dial's
// rim, framed dark, its opening left empty so that the control's background
// shows through. The control fills the same opening behind the turns digit.
void CounterWindow(QPainter &painter)
{
    const QRect opening = tervalo::CounterWindow(BezelSize);
    const QRectF frame = QRectF(opening).adjusted(-3.5, -3.5, 3.5, 0.5);
    QLinearGradient bevel(frame.topLeft(), frame.topRight());
    bevel.setColorAt(0.0, QColor(60, 60, 60));
    bevel.setColorAt(1.0, QColor(150, 150, 150));
    painter.setPen(Qt::NoPen);
    painter.setBrush(bevel);
    painter.drawRoundedRect(frame, 3.0, 3.0);
    painter.setBrush(QColor(30, 30, 30));
    painter.drawRoundedRect(frame.adjusted(1.5, 1.5, -1.5, 0.0), 2.0, 2.0);

    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(opening, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    // Inside the opening, so that the control's cell always covers it.
    QFont digit(QStringLiteral("Liberation Sans"));
    digit.setPixelSize(20);
    digit.setBold(true);
    painter.setFont(digit);
    painter.setPen(Ink);
    const QPoint origin = tervalo::TurnsTextOrigin(BezelSize);
    painter.drawText(QPointF(origin.x(), origin.y() + QFontMetricsF(digit).ascent()),
                     QStringLiteral("0"));
}

// The lock lever's slot, centred in the lever rectangle, and its knob at the
// left (open) or right (closed).
void LeverSlot(QPainter &painter, bool closed)
{
    const QPointF middle(LeverOrigin.x() + LeverSize.width() / 2.0,
                         LeverOrigin.y() + LeverSize.height() / 2.0);
    const QRectF slot(middle.x() - 19.0, middle.y() - 4.5, 38.0, 9.0);

    QLinearGradient edge(slot.topLeft(), slot.bottomLeft());
    edge.setColorAt(0.0, QColor(90, 90, 90));
    edge.setColorAt(1.0, QColor(252, 252, 252));
    painter.setPen(Qt::NoPen);
    painter.setBrush(edge);
    painter.drawRoundedRect(slot.adjusted(-1.2, -1.2, 1.2, 1.2), 5.5, 5.5);

    QLinearGradient depth(slot.topLeft(), slot.bottomLeft());
    depth.setColorAt(0.0, QColor(4, 4, 4));
    depth.setColorAt(1.0, QColor(44, 44, 44));
    painter.setBrush(depth);
    painter.drawRoundedRect(slot, 4.5, 4.5);

    const double travel = 12.5;
    BlackKnob(painter, QPointF(middle.x() + (closed ? travel : -travel), middle.y()), 6.5);
}

QImage BezelArt(bool leverClosed, int scale)
{
    QImage art = Canvas(BezelSize, scale);
    QPainter painter(&art);
    StartPainting(painter, scale);

    // The rim rounds off outwards: bright where it faces the light.
    QLinearGradient rim(BezelCentre - QPointF(76.0, 76.0), BezelCentre + QPointF(76.0, 76.0));
    rim.setColorAt(0.0, QColor(252, 252, 252));
    rim.setColorAt(0.5, QColor(206, 206, 208));
    rim.setColorAt(1.0, QColor(120, 120, 122));
    QLinearGradient outline(rim.start(), rim.finalStop());
    outline.setColorAt(0.0, QColor(176, 176, 178));
    outline.setColorAt(1.0, QColor(84, 84, 86));
    painter.setPen(QPen(outline, 1.0));
    painter.setBrush(rim);
    painter.drawEllipse(BezelCentre, BezelRadius - 0.5, BezelRadius - 0.5);

    SpunMetal(painter, BezelCentre, FaceRadius, 60.0, 0.93, 0x0A1A03);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
    painter.drawEllipse(BezelCentre + QPointF(0.5, 0.5), FaceRadius, FaceRadius);
    painter.setPen(QPen(QColor(80, 80, 82, 160), 1.0));
    painter.drawEllipse(BezelCentre, FaceRadius, FaceRadius);

    // The opening slopes down to a dark recess in which the dial turns.
    QLinearGradient lip(OpeningCentre - QPointF(58.0, 58.0), OpeningCentre + QPointF(58.0, 58.0));
    lip.setColorAt(0.0, QColor(92, 92, 94));
    lip.setColorAt(1.0, QColor(250, 250, 250));
    painter.setPen(Qt::NoPen);
    painter.setBrush(lip);
    painter.drawEllipse(OpeningCentre, LipRadius, LipRadius);
    painter.setBrush(Recess);
    painter.drawEllipse(OpeningCentre, RecessRadius, RecessRadius);
    painter.setBrush(Qt::white);
    painter.drawEllipse(OpeningCentre, 76.0, 76.0);

    CounterWindow(painter);
    BlackKnob(painter, BezelCentre + QPointF(66.5, 66.5), 8.0);
    LeverSlot(painter, leverClosed);
    return art;
}

} // namespace

QImage Bezel(int scale)
{
    return Flatten(BezelArt(false, scale), WindowGreen);
}

QImage Lever(bool closed, int scale)
{
    return Flatten(BezelArt(closed, scale).copy(QRect(LeverOrigin * scale, LeverSize * scale)),
                   WindowGreen);
}

QImage Dial(int scale)
{
    QImage art = Canvas(DialSize, scale);
    QPainter painter(&art);
    StartPainting(painter, scale);

    // A chamfered edge, then the brushed face.
    QLinearGradient chamfer(DialCentre - QPointF(54.0, 54.0), DialCentre + QPointF(54.0, 54.0));
    chamfer.setColorAt(0.0, QColor(255, 255, 255));
    chamfer.setColorAt(1.0, QColor(110, 110, 112));
    painter.setPen(Qt::NoPen);
    painter.setBrush(chamfer);
    painter.drawEllipse(DialCentre, DialRadius, DialRadius);
    SpunMetal(painter, DialCentre, DialRadius - 1.6, 30.0, 1.0, 0xD1A140);

    // The scale: 100 divisions, the number n * 10 at 36 n degrees
    // counter-clockwise from the top, so that the dial, turning clockwise,
    // brings the current reading to the top.
    QFont numbers(QStringLiteral("DejaVu Sans Condensed"));
    numbers.setPixelSize(12);
    numbers.setBold(true);
    painter.setFont(numbers);
    const QFontMetricsF metrics(numbers);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Ink, 0.9));
    painter.drawEllipse(DialCentre, ScaleRadius, ScaleRadius);
    for (int division = 0; division < 100; ++division) {
        painter.save();
        painter.translate(DialCentre);
        painter.rotate(-3.6 * division);
        const bool tenth = division % 10 == 0;
        const bool fifth = division % 5 == 0;
        const double length = tenth ? 13.0 : (fifth ? 9.0 : 6.0);
        painter.setPen(QPen(Ink, tenth ? 1.8 : (fifth ? 1.4 : 1.15), Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(0.0, -ScaleRadius), QPointF(0.0, -ScaleRadius + length));
        if (tenth) {
            const QString text = QString::number(division);
            const QRectF box(-metrics.horizontalAdvance(text) / 2.0, -53.0,
                             metrics.horizontalAdvance(text), metrics.capHeight());
            painter.setPen(Ink);
            painter.drawText(QPointF(box.left(), box.top() + box.height()), text);
        }
        painter.restore();
    }

    // The zero mark: a small triangle between the 0 and its tick.
    painter.save();
    painter.translate(DialCentre);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink);
    const QPointF triangle[] = {{0.0, -60.0}, {-3.2, -55.0}, {3.2, -55.0}};
    painter.drawPolygon(triangle, 3);
    painter.restore();

    // The hub: a separate spun cap inside an engraved ring.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1.0));
    painter.drawEllipse(DialCentre + QPointF(0.6, 0.6), 36.0, 36.0);
    painter.setPen(QPen(QColor(40, 40, 40, 190), 1.0));
    painter.drawEllipse(DialCentre, 36.0, 36.0);
    SpunMetal(painter, DialCentre, 34.0, 75.0, 0.97, 0x5EED);
    QRadialGradient dimple(DialCentre, 3.0, DialCentre + QPointF(0.8, 0.8));
    dimple.setColorAt(0.0, QColor(90, 90, 90));
    dimple.setColorAt(1.0, QColor(160, 160, 160));
    painter.setPen(QPen(QColor(255, 255, 255, 180), 0.8));
    painter.setBrush(dimple);
    painter.drawEllipse(DialCentre, 3.0, 3.0);
    painter.end();

    return Flatten(art, Recess);
}

} // namespace potmeterart
