// What the window tests do to the main window's display as a user would: the
// chart's counts set channel by channel, a box's text confirmed with Enter,
// presses on the chart's plot, and the chart read back as drawn.
#pragma once

#include "Main.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <vector>

// The chart's counts from the first channel on.
inline void SetCounts(TForm1 &form, int first, const std::vector<double> &counts)
{
    for (std::size_t i = 0; i < counts.size(); ++i)
        form.Chart1->SetY(0, first + int(i), counts[i]);
}

// A text typed into a box and confirmed with Enter.
inline void Type(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return);
}

inline void TypeRoi(TForm1 &form, int low, int high)
{
    Type(form.Edit7, QString::number(low));
    Type(form.Edit8, QString::number(high));
}

// The widget inside the chart that takes the mouse.
inline QWidget *Plot(TForm1 &form)
{
    for (QWidget *child : form.Chart1->findChildren<QWidget *>()) {
        if (child->inherits("QCustomPlot"))
            return child;
    }
    return nullptr;
}

// A mouse press (or the second press of a double click) at a point of the
// chart, in chart pixels.
inline void Press(TForm1 &form, QPoint point, Qt::MouseButton button,
                  Qt::KeyboardModifiers modifiers, QEvent::Type type = QEvent::MouseButtonPress)
{
    QWidget *plot = Plot(form);
    QMouseEvent event(type, QPointF(point), plot->mapToGlobal(QPointF(point)), button, button,
                      modifiers);
    QCoreApplication::sendEvent(plot, &event);
}

// The chart as its next drawing leaves it on the screen.
inline QImage DrawnChart(TForm1 &form)
{
    form.Chart1->RedrawNow();
    return form.Chart1->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The colour at a point in the widget's own (logical) pixels, also on a
// high-resolution screen.
inline QColor Pixel(const QImage &image, int x, int y)
{
    const double ratio = image.devicePixelRatio();
    return QColor::fromRgb(image.pixel(int(x * ratio), int(y * ratio)));
}
