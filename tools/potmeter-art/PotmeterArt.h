// Draws the four bitmaps of the helical potentiometer: the bezel "Alap03", the
// dial face "DIAL40" and the lock lever, open "LOCK1" and closed "LOCK2".
// Used by potmeter-art only; the program loads the saved bitmaps.
#pragma once

#include <QColor>
#include <QImage>

namespace potmeterart {

// Shows through the bezel's key-coloured pixels in the main window, so the
// bezel's outer edge is blended against it.
inline const QColor WindowGreen(192, 220, 192);

// RGB 127, 127, 127: the control draws pixels of this colour transparent.
inline const QColor Key(127, 127, 127);

// Each returns a 24-bit image ready to be saved as a bitmap: pixels the art
// leaves empty are the key colour, edges are blended against what the control
// shows behind them, and no drawn pixel is the key colour by accident. Scale 2
// draws the same picture at twice the size, for high-resolution screens.
QImage Bezel(int scale = 1);
QImage Dial(int scale = 1);
QImage Lever(bool closed, int scale = 1);

} // namespace potmeterart
