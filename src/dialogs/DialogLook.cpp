/*
 * Gives the dialogs a shared look: pixel-sized sans-serif fonts that name a preferred family and a
 * fallback, the Fusion style with its standard palette for the whole application, and per-widget
 * background and text colours set on a copy of each widget's palette.
 */
#include "DialogLook.h"

#include <QApplication>
#include <QPalette>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace tervalo {

namespace {

// Families are tried in the listed order, and the SansSerif hint chooses a substitute when neither
// is installed. A pixel size keeps text the same size at any screen resolution, so fixed layouts
// still fit.
QFont PixelFont(const QStringList &families, int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

QFont ArialFont(int pixelSize, bool bold)
{
    return PixelFont({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}, pixelSize, bold);
}

QFont ArialNarrowFont(int pixelSize, bool bold)
{
    return PixelFont({QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow")},
                     pixelSize, bold);
}

QFont DialogFont()
{
    return PixelFont({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")}, 11,
                     false);
}

void ApplyProgramLook()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The palette is taken from the style just installed, so the desktop's palette does not
    // override Fusion's colours.
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void SetBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without autofill, a child widget would not paint its Window colour and would show its
    // parent's background.
    widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace tervalo
