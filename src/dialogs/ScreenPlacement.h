// Where a window goes on its screen: the arithmetic that keeps a window's
// frame within the screen's available area (the screen without its panels),
// in logical pixels, and the few calls that feed it a real window. The
// reference windows use it at every showing (FormDialog); the main window can
// use it for its own opening place.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tervalo {

// The wanted frame rectangle moved, never resized, so that it lies in the
// available area; one that already does is returned as it is. Wider or taller
// than the area, it is put against the area's left or top edge, so that the
// title bar and the window's top-left part stay reachable.
QRect PlaceOnScreen(const QRect &wanted, const QRect &available);

// The wanted frame rectangle made no wider and no taller than the available
// area, then placed as PlaceOnScreen does: for a window that may shrink and
// scroll instead.
QRect FitOnScreen(const QRect &wanted, const QRect &available);

// A frame of the given size in the middle of the available area; it may
// stick out on both sides when it is larger.
QRect CentredOnScreen(QSize frame, const QRect &available);

// The available area of the screen the window is on, or will be shown on.
QRect AvailableArea(const QWidget *window);

// The widths of the window manager's frame around the window's client area.
// Before a window is first shown nobody knows them; they are taken from a
// window that is shown, or else guessed as a common title bar and border.
QMargins FrameMargins(const QWidget *window);

// Moves a top-level window so that its frame's top-left corner is at wanted,
// or as near as keeps the frame on its screen's available area
// (PlaceOnScreen). The window keeps its size.
void MoveOnScreen(QWidget *window, QPoint wanted);

} // namespace tervalo
