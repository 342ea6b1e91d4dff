/*
 * Converts between a combined position and a reading of turns and divisions, steps a reading one
 * division at a time within 0 to 999, and derives the pixel geometry used to paint the
 * potentiometer. Every function is pure and shares only the constants below, so calls may come in
 * any order. TurnsCell builds on CounterWindow and TurnsTextOrigin, and DialTransform builds on
 * DialAngle.
 */
#include "PotmeterGeometry.h"

#include <cmath>

namespace tervalo {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double DegreesPerDivision = 3.6;
// Together with PotmeterTopDivision, this caps stepping at position 999.
constexpr int PotmeterTopTurn = 9;
constexpr int PotmeterTopDivision = 99;

} // namespace

bool operator==(const PotmeterReading &a, const PotmeterReading &b)
{
    return a.Turns == b.Turns && a.Division == b.Division;
}

bool HalfOpenRect::Contains(QPoint point) const
{
    return point.x() >= Left && point.x() < Right && point.y() >= Top && point.y() < Bottom;
}

bool operator==(const HalfOpenRect &a, const HalfOpenRect &b)
{
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

int PositionOf(PotmeterReading reading)
{
    return reading.Turns * 100 + reading.Division;
}

PotmeterReading SplitPosition(int position)
{
    PotmeterReading reading;
    // Dividing by 100.0 and truncating keeps the sign on both parts: -150 gives -1.5, so -1 turns
    // and division -50.
    reading.Turns = static_cast<int>(std::trunc(position / 100.0));
    reading.Division = position - 100 * reading.Turns;
    return reading;
}

PotmeterReading StepUp(PotmeterReading reading)
{
    if (reading.Division < PotmeterTopDivision) {
        ++reading.Division;
    } else if (reading.Turns < PotmeterTopTurn) {
        // Carries from 99: turn 2 division 99 becomes turn 3 division 0. At turn 9 division 99
        // neither branch runs.
        ++reading.Turns;
        reading.Division = 0;
    }
    return reading;
}

PotmeterReading StepDown(PotmeterReading reading)
{
    if (reading.Division > 0) {
        --reading.Division;
    } else if (reading.Turns > 0) {
        --reading.Turns;
        // Borrows: turn 1 division 0 becomes turn 0 division 99.
        reading.Division = PotmeterTopDivision;
    }
    return reading;
}

double PointerAngle(QPoint point, QSize control)
{
    return std::atan2(point.y() - control.height() / 2.0, point.x() - control.width() / 2.0) *
           180.0 / Pi;
}

HalfOpenRect LockRectFor(QSize control, QSize lever)
{
    HalfOpenRect rect;
    // With a 100x80 control and a 20x10 lever, this gives Left 45 and Top 58, so Right 65 and
    // Bottom 68 are excluded.
    rect.Left = (control.width() - lever.width()) / 2 + 5;
    rect.Top = control.height() - 12 - lever.height();
    rect.Right = rect.Left + lever.width();
    rect.Bottom = rect.Top + lever.height();
    return rect;
}

QPoint CentredOrigin(QSize control, QSize image)
{
    return QPoint((control.width() - image.width()) / 2, (control.height() - image.height()) / 2);
}

QPoint DialCentre(QSize control)
{
    return QPoint(control.width() / 2, control.height() / 2 - 5);
}

double DialAngle(int division)
{
    return division * DegreesPerDivision;
}

QTransform DialTransform(int division, QPoint centre)
{
    const double radians = DialAngle(division) * Pi / 180.0;
    const float c = static_cast<float>(std::cos(radians));
    const float s = static_cast<float>(std::sin(radians));
    const double cx = centre.x();
    const double cy = centre.y();
    // Solving x' = c*x - s*y + dx for the point x = cx gives these terms, which keep the centre
    // fixed under the rotation.
    const float dx = static_cast<float>(cx - cx * c + cy * s);
    const float dy = static_cast<float>(cy - cx * s - cy * c);
    return QTransform(c, s, -s, c, dx, dy);
}

QPoint TurnsTextOrigin(QSize control)
{
    return QPoint(control.width() / 2 - 8, 6);
}

QRect CounterWindow(QSize control)
{
    // With a control 100 wide, the window covers x 38 to 61 and y 7 to 27.
    return QRect(control.width() / 2 - 12, 7, 24, 21);
}

QRect TurnsCell(QSize control, int textWidth)
{
    const QRect window = CounterWindow(control);
    // With a control 100 wide, the text starts at x 42. A text 30 wide then reaches x 71, past the
    // window's right edge at 61.
    return window.united(
        QRect(TurnsTextOrigin(control).x(), window.top(), textWidth, window.height()));
}

QRectF FocusFrame(QSize control)
{
    // The 1-pixel inset keeps a two-pixel pen, centred on the frame line, inside the control.
    return QRectF(1.0, 1.0, control.width() - 2.0, control.height() - 2.0);
}

int KeySteps(int key)
{
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        return 1;
    case Qt::Key_Left:
    case Qt::Key_Down:
        return -1;
    case Qt::Key_PageUp:
        return 10;
    case Qt::Key_PageDown:
        return -10;
    default:
        return 0;
    }
}

} // namespace tervalo
