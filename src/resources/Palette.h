// The program's colours, for the windows and for the tools that draw the
// artwork and the help-page figures, so that both show the same ones.
// Written as RGB; the comments give the 0xBBGGRR numbers the model uses.
#pragma once

#include <QColor>

namespace tervalo::Palette {

inline const QColor MoneyGreen(192, 220, 192);   // 0xC0DCC0, the window and dialog background
inline const QColor Teal(0, 128, 128);           // 0x808000, the instrument panels
inline const QColor EntryColour(255, 255, 204);  // 0xCCFFFF: the user may edit the box now
inline const QColor LockedColour(255, 255, 255); // 0xFFFFFF: the box is locked now
inline const QColor SpectrumRed(255, 0, 0);      // 255, the spectrum series
inline const QColor RoiBlue(0, 0, 255);          // 0xFF0000, channels inside a region
inline const QColor BackgroundLine(64, 0, 64);   // 0x400040, the region's background line
inline const QColor CursorFill(255, 0, 255);     // fuchsia
inline const QColor CursorOutline(128, 0, 128);  // purple

} // namespace tervalo::Palette
