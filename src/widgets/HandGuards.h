// Small behaviours that make the window's controls answer a hand as it
// expects, each installed on one control by the main window: the wheel
// reaches only a box that has the focus, a double click on a toggling button
// is one click, and a readout shows its whole value however long it grows.
#pragma once

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace tervalo {

// The widget reacts to the mouse wheel only while it has the keyboard focus,
// and the wheel no longer gives it the focus.
void IgnoreWheelWithoutFocus(QWidget *widget);

// The second click of a double click on the button is dropped, so a button
// that toggles (Stop / Folytatás) toggles once.
void IgnoreDoubleClicks(QAbstractButton *button);

// Whenever the box's text is wider than the box, its font shrinks until the
// whole text shows; a text that fits again gets the box's own font back. The
// box keeps its size and place.
void ShrinkFontToFit(QLineEdit *box);

} // namespace tervalo
