// The look the windows share: Liberation fonts standing in for Arial, Arial
// Narrow and MS Sans Serif, and the flat background colours. Used by every
// dialog unit and the main window.
#pragma once

#include "Palette.h"

#include <QColor>
#include <QFont>

class QWidget;

namespace tervalo {

// Liberation Sans in place of Arial, at a pixel height.
QFont ArialFont(int pixelSize, bool bold);

// Liberation Sans Narrow in place of Arial Narrow, at a pixel height.
QFont ArialNarrowFont(int pixelSize, bool bold);

// The forms' default font, MS Sans Serif 11 pixels high, or the nearest sans.
QFont DialogFont();

// The program's one look on every desktop: the Fusion style with its own
// standard palette, so a dark desktop theme cannot turn the read-only boxes
// black on black and the saved picture looks the same everywhere.
void ApplyProgramLook();

// Fills the widget's background with a flat colour.
void SetBackground(QWidget *widget, const QColor &colour);

// Sets the colour of a label's or similar widget's text.
void SetTextColour(QWidget *widget, const QColor &colour);

} // namespace tervalo
