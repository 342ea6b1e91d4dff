/*
 * Drawing helpers shared by the help-page figures: canvases scaled by a pixel ratio, the figure
 * fonts and colours, rich text placed by an anchor point, arrows and numbered badges.
 * MeasureRichText and DrawRichText lay text out through the same SetUp steps, so a measured size
 * matches the drawn box. DrawRichText, DrawArrow and DrawBadge save and restore the painter around
 * their work, so the caller's pen, brush, font and transform come back unchanged. PreparePainter
 * is meant to run once on a new painter before any of them.
 */
#include "FigureKit.h"

#include "Palette.h"

#include <QAbstractTextDocumentLayout>
#include <QPalette>
#include <QPolygonF>
#include <QTextDocument>
#include <QTextOption>
#include <QWidget>

#include <cmath>

namespace helppages {

const QString FontFamily = QStringLiteral("Liberation Sans");

namespace {

// color thinned with white: share of it, the rest white.
QColor OnWhite(const QColor &color, double share)
{
    // Each channel moves towards white by the given share: share 1 keeps the colour and 0 gives
    // white. For example, a channel of 0 with share 1/8 becomes 1 - 1 × 1/8 = 0.875, while a
    // channel of 1 stays 1.
    auto mix = [share](double channel) { return 1.0 - (1.0 - channel) * share; };
    return QColor::fromRgbF(float(mix(color.redF())), float(mix(color.greenF())),
                            float(mix(color.blueF())));
}

} // namespace

namespace colors {
const QColor Ink(34, 34, 34);
const QColor Muted(96, 96, 96);
const QColor Grid(224, 224, 224);
const QColor PaleTeal = OnWhite(tervalo::Palette::Teal, 1.0 / 8.0);
const QColor Alpha(200, 60, 40);
const QColor Gamma(30, 90, 170);
} // namespace colors

QImage NewCanvas(int width, int height, int pixelRatio, const QColor &fill)
{
    // The backing store holds width × pixelRatio pixels, and the device pixel ratio lets painters
    // keep using logical coordinates. For example, 300 × 216 at ratio 2 becomes 600 × 432 real
    // pixels.
    QImage image(width * pixelRatio, height * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(fill);
    return image;
}

QImage RenderWidget(QWidget &widget, int pixelRatio)
{
    QPixmap picture(widget.size() * pixelRatio);
    picture.setDevicePixelRatio(pixelRatio);
    // The pixmap starts transparent, so anything the widget and its children leave unpainted stays
    // transparent in the image.
    picture.fill(Qt::transparent);
    widget.render(&picture, QPoint(), QRegion(widget.rect()),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
    return picture.toImage();
}

void PreparePainter(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QFont SansFont(int pixelSize, bool bold, bool italic)
{
    QFont font(FontFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont NarrowFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

namespace {

void SetUp(QTextDocument &doc, const QString &html, const QFont &font, Qt::Alignment align)
{
    doc.setDocumentMargin(0);
    doc.setDefaultFont(font);
    doc.setHtml(html);
    // The box hugs the text: its width is the ideal width rounded up, plus one. The alignment set
    // below only shifts lines inside this box, for example the shorter line of a two-line label
    // split with <br>.
    const double width = std::ceil(doc.idealWidth()) + 1.0;
    QTextOption option = doc.defaultTextOption();
    // Only the horizontal bits go to the text option; DrawRichText handles vertical placement by
    // moving the anchor.
    option.setAlignment(align & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::NoWrap);
    doc.setDefaultTextOption(option);
    doc.setTextWidth(width);
}

} // namespace

QSizeF MeasureRichText(const QString &html, const QFont &font)
{
    QTextDocument doc;
    SetUp(doc, html, font, Qt::AlignLeft);
    return doc.size();
}

QSizeF DrawRichText(QPainter &painter, QPointF anchor, const QString &html, const QFont &font,
                    const QColor &color, Qt::Alignment align)
{
    QTextDocument doc;
    // The layout measures fonts against the painter's own device, so the text fits the target's
    // resolution.
    doc.documentLayout()->setPaintDevice(painter.device());
    SetUp(doc, html, font, align);
    const QSizeF size = doc.size();
    QPointF topLeft = anchor;
    // The anchor is the point that the alignment names. For example, with AlignRight |
    // AlignBottom, an anchor of (136, 30) and a size of 80 × 14 give a top-left corner of (56,
    // 16). A missing flag means left or top.
    if (align & Qt::AlignHCenter)
        topLeft.rx() -= size.width() / 2.0;
    else if (align & Qt::AlignRight)
        topLeft.rx() -= size.width();
    if (align & Qt::AlignVCenter)
        topLeft.ry() -= size.height() / 2.0;
    else if (align & Qt::AlignBottom)
        topLeft.ry() -= size.height();

    QAbstractTextDocumentLayout::PaintContext context;
    // The default text colour comes from the context palette rather than from the painter's pen.
    context.palette.setColor(QPalette::Text, color);
    painter.save();
    painter.translate(topLeft);
    doc.documentLayout()->draw(&painter, context);
    painter.restore();
    // The size is returned so callers can place neighbouring items against the drawn box.
    return size;
}

namespace {

QPolygonF ArrowHead(QPointF tail, QPointF head, double length, double halfWidth)
{
    const double dx = head.x() - tail.x();
    const double dy = head.y() - tail.y();
    const double norm = std::hypot(dx, dy);
    // A zero-length arrow has no direction, so it gets an empty polygon and no head is drawn.
    if (norm <= 0.0)
        return {};
    const QPointF u(dx / norm, dy / norm);
    // n is the unit normal. The triangle's base lies length back from the tip and spans halfWidth
    // to each side.
    const QPointF n(-u.y(), u.x());
    const QPointF base = head - u * length;
    return QPolygonF({head, base + n * halfWidth, base - n * halfWidth});
}

} // namespace

void DrawArrow(QPainter &painter, QPointF tail, QPointF head, const QColor &color, double width,
               double headLength, double headHalfWidth)
{
    painter.save();
    const QPolygonF tip = ArrowHead(tail, head, headLength, headHalfWidth);
    const double norm = std::hypot(head.x() - tail.x(), head.y() - tail.y());
    // The shaft stops 0.8 × headLength before the tip, so its flat end is buried in the head
    // instead of poking through the point. For example, a head length of 8 ends the shaft 6.4
    // short.
    const QPointF shortHead =
        norm > 0.0 ? head - (head - tail) * ((headLength * 0.8) / norm) : head;
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(tail, shortHead);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(tip);
    painter.restore();
}

void DrawDoubleArrow(QPainter &painter, QPointF a, QPointF b, const QColor &color, double width,
                     double headLength, double headHalfWidth)
{
    // Two arrows run outward from the midpoint, which gives a head at each end; their shafts meet
    // at mid.
    const QPointF mid = (a + b) / 2.0;
    DrawArrow(painter, mid, a, color, width, headLength, headHalfWidth);
    DrawArrow(painter, mid, b, color, width, headLength, headHalfWidth);
}

void DrawBadge(QPainter &painter, QPointF centre, int number, double radius)
{
    painter.save();
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(tervalo::Palette::Teal.darker(115));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(Qt::white);
    // Numbers of two or more digits get the 10-pixel font so they fit inside the circle.
    painter.setFont(SansFont(number >= 10 ? 10 : 11, true));
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    painter.drawText(box, Qt::AlignCenter, QString::number(number));
    painter.restore();
}

} // namespace helppages
