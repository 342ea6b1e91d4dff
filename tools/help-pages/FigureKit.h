// Small drawing helpers shared by the figures of the help pages: a white
// canvas and a widget's picture at a pixel ratio, fonts, the figures' own ink
// colours, arrows and short pieces of rich text (for sub- and superscripts
// such as nuclide symbols). The program's own colours come from Palette.h.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QSizeF>
#include <QString>

class QWidget;

namespace helppages {

extern const QString FontFamily;

namespace colors {
extern const QColor Ink;      // text and lines
extern const QColor Muted;    // secondary text
extern const QColor Grid;     // chart grid
extern const QColor PaleTeal; // box fills: the program's teal washed out
extern const QColor Alpha;    // alpha particles and the discriminator level
extern const QColor Gamma;    // the gamma transition
} // namespace colors

// A canvas width x height logical pixels large with pixelRatio device pixels
// to each: at 2 it is exactly twice as many pixels each way and says so, so
// that a painter draws on it in the same logical pixels and the pages place it
// in the same logical box as the 1x canvas.
QImage NewCanvas(int width, int height, int pixelRatio, const QColor &fill = Qt::white);
// The widget painted by itself at pixelRatio, as QWidget::grab() paints it at
// the screen's ratio (which is 1 offscreen).
QImage RenderWidget(QWidget &widget, int pixelRatio);
void PreparePainter(QPainter &painter);

QFont SansFont(int pixelSize, bool bold = false, bool italic = false);
QFont NarrowFont(int pixelSize, bool bold = false);

// Draws html (a short rich-text snippet, lines broken with <br>) so that the
// point anchor lies at the side given by align: Qt::AlignLeft/HCenter/Right
// combined with Qt::AlignTop/VCenter/Bottom. Lines are aligned alike.
// Returns the size of the drawn text.
QSizeF DrawRichText(QPainter &painter, QPointF anchor, const QString &html, const QFont &font,
                    const QColor &color = colors::Ink,
                    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);
QSizeF MeasureRichText(const QString &html, const QFont &font);

// A straight arrow from tail to head with a filled head.
void DrawArrow(QPainter &painter, QPointF tail, QPointF head, const QColor &color = colors::Ink,
               double width = 1.3, double headLength = 7.0, double headHalfWidth = 3.5);
// A line with filled heads at both ends.
void DrawDoubleArrow(QPainter &painter, QPointF a, QPointF b, const QColor &color = colors::Ink,
                     double width = 1.2, double headLength = 6.0, double headHalfWidth = 3.0);

// A teal disc with a white number: the callout markers of the window figure,
// which the usage page's paragraphs refer to.
void DrawBadge(QPainter &painter, QPointF centre, int number, double radius = 8.5);

} // namespace helppages
