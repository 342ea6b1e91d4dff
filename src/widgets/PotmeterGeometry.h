// The arithmetic of the helical potentiometer THelicalPotmeter: how its value
// splits into turns and divisions, how one step moves it, where the pointer
// stands around the centre and where the pictures go. Plain functions, so the
// tests check them without painting.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QTransform>

namespace tervalo {

// Whole turns and the dial reading within the turn; the position is
// Turns * 100 + Division.
struct PotmeterReading
{
    int Turns = 0;
    int Division = 0;
};

bool operator==(const PotmeterReading &a, const PotmeterReading &b);

// A rectangle whose left and top edges belong to it and whose right and bottom
// edges do not (QRect's right() and bottom() are inclusive).
struct HalfOpenRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool Contains(QPoint point) const;
};

bool operator==(const HalfOpenRect &a, const HalfOpenRect &b);

int PositionOf(PotmeterReading reading);

// Splits any position, also one outside 0..999, by truncation toward zero:
// 1234 gives 12 turns and 34, -5 gives 0 turns and -5.
PotmeterReading SplitPosition(int position);

// One division up or down, carrying into the turns; stays put at 999 and 0.
PotmeterReading StepUp(PotmeterReading reading);
PotmeterReading StepDown(PotmeterReading reading);

// The pointer's angle in degrees about the control's centre (size / 2 as
// reals), in (-180, 180]: 0 to the right, 90 below, -90 above, so it grows
// clockwise on the screen.
double PointerAngle(QPoint point, QSize control);

// The lock lever's rectangle, a little right of the bottom centre.
HalfOpenRect LockRectFor(QSize control, QSize lever);

// Top-left corner of an image drawn unscaled in the middle of the control.
QPoint CentredOrigin(QSize control, QSize image);

// The point the dial turns about: 5 pixels above the control's centre.
QPoint DialCentre(QSize control);

// The dial turns 3.6 degrees per division, clockwise.
double DialAngle(int division);

// Rotation by DialAngle(division) clockwise about centre, built from
// single-precision sine and cosine.
QTransform DialTransform(int division, QPoint centre);

// Top-left corner of the turns digit in the counter window.
QPoint TurnsTextOrigin(QSize control);

// The counter window at the top of the bezel, through which the turns digit
// shows on the control's background. The artwork's opening is cut here and the
// digit's cell fills it, so the two cannot disagree. It ends where the dial's
// rim begins: the dial is drawn over the bezel, so no opening can reach lower.
QRect CounterWindow(QSize control);

// The cell filled behind the turns text: the counter window, widened to the
// right for a text wider than it (a count of 10 or more).
QRect TurnsCell(QSize control, int textWidth);

// The frame drawn with a two-pixel pen while the control has the keyboard
// focus: along the control's edge, outside the bezel's ring.
QRectF FocusFrame(QSize control);

// Divisions one key press turns the knob by, up positive: Right and Up one,
// Page Up ten, Left, Down and Page Down as many down; 0 for any other key.
int KeySteps(int key);

} // namespace tervalo
