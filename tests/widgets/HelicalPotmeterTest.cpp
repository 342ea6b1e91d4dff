/*
 * Tests the THelicalPotmeter knob by sending it mouse and key events directly, setting its
 * position and lock, and checking its position, signals, focus, accessibility and painted pixels.
 * The helpers in the anonymous namespace turn angles about the knob's middle (110, 110) into
 * points, and forge mouse events that carry the held button, so a drag can be scripted motion by
 * motion. The picture tests compare grabbed or rendered images with the bundled bitmaps and with
 * each other, allowing for resampling. Tests that need focus or keys go through KnobWindow and
 * wait for Ready first.
 */
#include "HelicalPotmeter.h"

#include <QAccessible>
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

// The pointer point at the given clockwise angle about the control's centre.
QPoint AtAngle(double degrees, double radius = 80.0)
{
    // Degrees grow clockwise because screen y runs down: AtAngle(90) is (110, 190), below the
    // middle, and AtAngle(-90) is (110, 30).
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    return QPoint(static_cast<int>(std::lround(110.0 + radius * std::cos(radians))),
                  static_cast<int>(std::lround(110.0 + radius * std::sin(radians))));
}

// Sent directly, so that motion events carry the held button and may lie
// outside the control, as they do under Qt's mouse grab.
void Send(QWidget &widget, QEvent::Type type, QPoint point, Qt::MouseButton button)
{
    // A release reports no button still held; a press or a move reports the given button as held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    // Only presses, releases and double-clicks name a button that changed; a move names none.
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : button;
    QMouseEvent event(type, QPointF(point), widget.mapToGlobal(QPointF(point)), changed, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

void Press(QWidget &widget, QPoint point, Qt::MouseButton button = Qt::LeftButton)
{
    Send(widget, QEvent::MouseButtonPress, point, button);
}

void Release(QWidget &widget, QPoint point, Qt::MouseButton button = Qt::LeftButton)
{
    Send(widget, QEvent::MouseButtonRelease, point, button);
}

void Move(QWidget &widget, QPoint point, Qt::MouseButton button = Qt::LeftButton)
{
    Send(widget, QEvent::MouseMove, point, button);
}

// The four bitmaps the knob loads, named without their .bmp extension.
const QStringList ImageNames = {QStringLiteral("Alap03"), QStringLiteral("DIAL40"),
                                QStringLiteral("LOCK1"), QStringLiteral("LOCK2")};

// The background the picture tests set on the knob and then look for in what it paints.
const QColor Green(192, 220, 192);

// The knob as it is painted on a device of the given pixel ratio.
QImage Rendered(THelicalPotmeter &potmeter, qreal ratio)
{
    // For example, 220 by 220 at ratio 1.5 gives a 330 by 330 image.
    const QSize pixels = (QSizeF(potmeter.size()) * ratio).toSize();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, render draws in the widget's logical 220-pixel coordinates while the
    // image holds the denser pixels.
    image.setDevicePixelRatio(ratio);
    potmeter.render(&image);
    return image;
}

// The mean difference of the colour channels over the bezel's ring, away from
// the dial, the counter window and the lever, where the bezel shows as it is.
double RingDifference(const QImage &painted, const QImage &expected)
{
    // Maps image pixels back to the knob's logical 220-pixel square, so the same ring is measured
    // at any density.
    const double scale = painted.width() / 220.0;
    double sum = 0.0;
    int count = 0;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            // The 0.5 takes each pixel's centre.
            const double lx = (x + 0.5) / scale;
            const double ly = (y + 0.5) / scale;
            const double r = std::hypot(lx - 110.0, ly - 110.0);
            // Keeps only radii from 86 to 104 about (110, 110). Drops every row above y 32, and
            // the area below y 180 between x 84 and 145, which covers the lever rectangle 90..138
            // by 185..207.
            if (r < 86.0 || r > 104.0 || ly < 32.0 || (ly > 180.0 && lx > 84.0 && lx < 145.0))
                continue;
            const QRgb a = painted.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                   std::abs(qBlue(a) - qBlue(b));
            // Three channels per pixel, so the result is the mean difference of a single channel,
            // from 0 to 255.
            count += 3;
        }
    }
    return sum / count;
}

// A window holding an entry box and the knob, shown and active, the entry
// box focused first.
struct KnobWindow
{
    // Declared first, so it exists before Entry and Knob are built with it as their parent; as
    // their parent it also deletes them.
    QWidget Window;
    QLineEdit *Entry = new QLineEdit(&Window);
    THelicalPotmeter *Knob = new THelicalPotmeter(&Window);

    KnobWindow()
    {
        Window.resize(260, 280);
        Entry->setGeometry(10, 5, 100, 22);
        Knob->move(20, 40);
        Knob->SetBackground(Green);
        Window.show();
        Window.activateWindow();
        // Entry is created first and holds the focus at the start, so Tab from it moves the focus
        // on to the knob.
        Entry->setFocus();
    }

    // Showing and activating happen asynchronously, so tests call this before they send keys or
    // check the focus.
    bool Ready() { return QTest::qWaitForWindowActive(&Window) && Entry->hasFocus(); }
};

} // namespace

class HelicalPotmeterTest : public QObject
{
    Q_OBJECT

private slots:
    void constructsAtRest();
    void stepsOnceAcrossTurns_data();
    void stepsOnceAcrossTurns();
    void setPositionSplitsWithoutNotifying_data();
    void setPositionSplitsWithoutNotifying();
    void pressOnLeverTogglesLock_data();
    void pressOnLeverTogglesLock();
    void doubleClickOnLeverTogglesTwice();
    void lockedControlDoesNotTurn();
    void motionDirectionFollowsAngle_data();
    void motionDirectionFollowsAngle();
    void dialTurnsWithDivision();
    void leverPictureFollowsLocked();
    void turnsCellIsTheCounterWindow_data();
    void turnsCellIsTheCounterWindow();
    void unreadableImageFailsConstruction_data();
    void unreadableImageFailsConstruction();
    void everyPictureHasOneOfTwiceTheSize();
    void drawsTheDenserPicturesOnDenserScreens_data();
    void drawsTheDenserPicturesOnDenserScreens();
    void takesTheFocusByClickAndTab_data();
    void takesTheFocusByClickAndTab();
    void showsTheFocusByAFrame();
    void keysTurnAndLockAsTheMouseDoes_data();
    void keysTurnAndLockAsTheMouseDoes();
    void tellsAScreenReaderItsPositionAndLock();
};

void HelicalPotmeterTest::constructsAtRest()
{
    THelicalPotmeter potmeter;
    // 220 by 220 is the logical size that every picture test below assumes.
    QCOMPARE(potmeter.size(), QSize(220, 220));
    QCOMPARE(potmeter.focusPolicy(), Qt::StrongFocus);
    QCOMPARE(potmeter.Background(), potmeter.palette().color(QPalette::Button));
    QCOMPARE(potmeter.Position(), 0);
    QCOMPARE(potmeter.Turns(), 0);
    QCOMPARE(potmeter.Division(), 0);
    QVERIFY(!potmeter.Locked());
    QVERIFY(!potmeter.Dragging());
    QCOMPARE(potmeter.LastAngle(), 0.0);
    QCOMPARE(potmeter.PrevAngle(), 0.0);
    // Half-open: x from 90 up to 138 and y from 185 up to 207.
    const tervalo::HalfOpenRect lever{90, 185, 139, 208};
    QVERIFY(potmeter.LockRect() == lever);
    // The lever stays at the same pixels when the control is resized.
    potmeter.resize(300, 300);
    QVERIFY(potmeter.LockRect() == lever);
}

void HelicalPotmeterTest::stepsOnceAcrossTurns_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QPoint>("motion");
    QTest::addColumn<int>("turns");
    QTest::addColumn<int>("division");

    // Before any drag the reference angle is 0: below the centre is up, above
    // it is down.
    const QPoint up = AtAngle(90.0);
    const QPoint down = AtAngle(-90.0);
    // 42 up gives 43: one motion moves exactly one division, with Position equal to Turns * 100 +
    // Division.
    QTest::newRow("within a turn") << 42 << up << 0 << 43;
    // 99 plus one carries into the turns, giving 1 turn and division 0.
    QTest::newRow("up into the next turn") << 99 << up << 1 << 0;
    QTest::newRow("up into the last turn") << 899 << up << 9 << 0;
    QTest::newRow("down into the previous turn") << 100 << down << 0 << 99;
    // At both ends the position stays put, yet the test still expects one OnChanged.
    QTest::newRow("up at 999 stays") << 999 << up << 9 << 99;
    QTest::newRow("down at 0 stays") << 0 << down << 0 << 0;
}

void HelicalPotmeterTest::stepsOnceAcrossTurns()
{
    QFETCH(int, start);
    QFETCH(QPoint, motion);
    QFETCH(int, turns);
    QFETCH(int, division);

    THelicalPotmeter potmeter;
    potmeter.SetPosition(start);
    QSignalSpy changed(&potmeter, &THelicalPotmeter::OnChanged);
    // (20, 20) lies off the lever, so the press starts a drag rather than toggling the lock.
    Press(potmeter, QPoint(20, 20));
    Move(potmeter, motion);
    QCOMPARE(potmeter.Turns(), turns);
    QCOMPARE(potmeter.Division(), division);
    QCOMPARE(potmeter.Position(), turns * 100 + division);
    // Exactly one signal per motion, even in the rows where the position is held at its limit.
    QCOMPARE(changed.count(), 1);
}

void HelicalPotmeterTest::setPositionSplitsWithoutNotifying_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("turns");
    QTest::addColumn<int>("division");

    QTest::newRow("250") << 250 << 2 << 50;
    QTest::newRow("999") << 999 << 9 << 99;
    QTest::newRow("0") << 0 << 0 << 0;
    // The split follows C++ integer division and remainder: 1234 gives 12 and 34, -5 gives 0 and
    // -5, and -150 gives -1 and -50.
    QTest::newRow("too high, not clamped") << 1234 << 12 << 34;
    QTest::newRow("negative, truncated toward zero") << -5 << 0 << -5;
    QTest::newRow("negative turn") << -150 << -1 << -50;
}

void HelicalPotmeterTest::setPositionSplitsWithoutNotifying()
{
    QFETCH(int, value);
    QFETCH(int, turns);
    QFETCH(int, division);

    THelicalPotmeter potmeter;
    QSignalSpy changed(&potmeter, &THelicalPotmeter::OnChanged);
    potmeter.SetPosition(value);
    QCOMPARE(potmeter.Position(), value);
    QCOMPARE(potmeter.Turns(), turns);
    QCOMPARE(potmeter.Division(), division);
    // A position set by the owner never fires OnChanged.
    QCOMPARE(changed.count(), 0);
}

void HelicalPotmeterTest::pressOnLeverTogglesLock_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("toggles");
    QTest::addColumn<bool>("drags");

    // The lever's left and top edges belong to it, its right and bottom do not.
    QTest::newRow("lever top-left") << QPoint(90, 185) << false << Qt::LeftButton << true << false;
    // (138, 207) is the lever's last pixel inside both half-open bounds.
    QTest::newRow("lever bottom-right, locked")
        << QPoint(138, 207) << true << Qt::LeftButton << true << false;
    // Any mouse button on the lever toggles the lock.
    QTest::newRow("lever, right button")
        << QPoint(114, 196) << true << Qt::RightButton << true << false;
    // One pixel past the right edge misses the lever, so an unlocked control starts a drag
    // instead; the middle button in the next row drags too.
    QTest::newRow("right of the lever")
        << QPoint(139, 185) << false << Qt::LeftButton << false << true;
    QTest::newRow("below the lever")
        << QPoint(90, 208) << false << Qt::MiddleButton << false << true;
    // A locked control neither toggles nor drags when pressed off the lever.
    QTest::newRow("right of the lever, locked")
        << QPoint(139, 185) << true << Qt::LeftButton << false << false;
    QTest::newRow("below the lever, locked")
        << QPoint(90, 208) << true << Qt::LeftButton << false << false;
}

void HelicalPotmeterTest::pressOnLeverTogglesLock()
{
    QFETCH(QPoint, point);
    QFETCH(bool, locked);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, toggles);
    QFETCH(bool, drags);

    THelicalPotmeter potmeter;
    potmeter.SetLocked(locked);
    QSignalSpy lockToggled(&potmeter, &THelicalPotmeter::OnLocked);
    Press(potmeter, point, button);
    // locked != toggles acts as an exclusive or: the lock flips only when the press toggles it.
    QCOMPARE(potmeter.Locked(), locked != toggles);
    QCOMPARE(lockToggled.count(), toggles ? 1 : 0);
    QCOMPARE(potmeter.Dragging(), drags);
    // Every release ends a drag, whatever started it.
    Release(potmeter, point, button);
    QVERIFY(!potmeter.Dragging());
}

void HelicalPotmeterTest::doubleClickOnLeverTogglesTwice()
{
    THelicalPotmeter potmeter;
    QSignalSpy lockToggled(&potmeter, &THelicalPotmeter::OnLocked);
    const QPoint lever(100, 195);
    // What Qt delivers to a widget for a double-click.
    Press(potmeter, lever);
    Release(potmeter, lever);
    // The double-click event acts as a second press on the lever, so the lock turned on by the
    // first press goes off again and OnLocked fires twice.
    Send(potmeter, QEvent::MouseButtonDblClick, lever, Qt::LeftButton);
    Release(potmeter, lever);
    QVERIFY(!potmeter.Locked());
    QCOMPARE(lockToggled.count(), 2);
    QVERIFY(!potmeter.Dragging());
}

void HelicalPotmeterTest::lockedControlDoesNotTurn()
{
    THelicalPotmeter potmeter;
    QSignalSpy lockToggled(&potmeter, &THelicalPotmeter::OnLocked);
    QSignalSpy changed(&potmeter, &THelicalPotmeter::OnChanged);
    potmeter.SetLocked(true);
    potmeter.SetPosition(500);
    Press(potmeter, QPoint(20, 20));
    for (const double angle : {10.0, 20.0, 30.0})
        Move(potmeter, AtAngle(angle));
    Release(potmeter, AtAngle(30.0));
    QCOMPARE(potmeter.Position(), 500);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(lockToggled.count(), 0);
    // While locked, not even the angle is tracked: LastAngle keeps its initial 0.
    QCOMPARE(potmeter.LastAngle(), 0.0);
}

void HelicalPotmeterTest::motionDirectionFollowsAngle_data()
{
    QTest::addColumn<QList<QPoint>>("firstDrag");
    QTest::addColumn<QList<QPoint>>("secondDrag");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QList<int>>("positions");

    const QList<QPoint> none;
    // Each motion compares the pointer's raw angle with the previous one: a larger angle steps up
    // one division, and an equal or smaller one steps down.
    QTest::newRow("clockwise steps up") << QList<QPoint>{AtAngle(10), AtAngle(20), AtAngle(30)}
                                        << none << Qt::LeftButton << QList<int>{501, 502, 503};
    QTest::newRow("counter-clockwise steps down")
        << QList<QPoint>{AtAngle(-10), AtAngle(-20), AtAngle(-30)} << none << Qt::LeftButton
        << QList<int>{499, 498, 497};
    // (200, 110) and (130, 110) both lie at angle 0; the first equals the starting reference 0,
    // and every equal angle counts as a step down.
    QTest::newRow("an equal angle steps down, whatever the distance")
        << QList<QPoint>{QPoint(200, 110), QPoint(200, 110), QPoint(130, 110)} << none
        << Qt::LeftButton << QList<int>{499, 498, 497};
    // Going from 10 to 170 degrees is still one step: neither the distance nor the size of the
    // turn scales it.
    QTest::newRow("one division however far the pointer went")
        << QList<QPoint>{AtAngle(10, 20), AtAngle(170, 100)} << none << Qt::LeftButton
        << QList<int>{501, 502};
    // The angle does not wrap: 175 to -175 is a drop of 350, read as a step down although the
    // pointer moved on clockwise.
    QTest::newRow("crossing 180 steps once against the motion")
        << QList<QPoint>{AtAngle(160), AtAngle(175), AtAngle(-175), AtAngle(-160)} << none
        << Qt::LeftButton << QList<int>{501, 502, 501, 502};
    // y 107 is 3 pixels above the middle (110, 110), so the angle is just below 0 and the step
    // goes down.
    QTest::newRow("the angle is taken about the control's middle")
        << QList<QPoint>{QPoint(200, 107)} << none << Qt::LeftButton << QList<int>{499};
    // The second drag starts from 90, the first drag's last angle: 45 is smaller, so down to 500;
    // then 60 is larger, so up to 501.
    QTest::newRow("the first motion compares with the previous drag's last")
        << QList<QPoint>{AtAngle(90)} << QList<QPoint>{AtAngle(45), AtAngle(60)} << Qt::LeftButton
        << QList<int>{501, 500, 501};
    // Against the previous drag's -170, the angle -150 steps up; against 0, or against the press
    // point's -135, it would have stepped down.
    QTest::newRow("... not with 0 or the press point")
        << QList<QPoint>{AtAngle(-170)} << QList<QPoint>{AtAngle(-150)} << Qt::LeftButton
        << QList<int>{499, 500};
    // (400, 300) is about 33 degrees, so up; (-100, 300) is about 138, up again; (-100, -100) is
    // -135, so down.
    QTest::newRow("motion outside the control keeps stepping")
        << QList<QPoint>{QPoint(400, 300), QPoint(-100, 300), QPoint(-100, -100)} << none
        << Qt::LeftButton << QList<int>{501, 502, 501};
    // The right button drags as the left one does, and the second drag carries on from 20 to 30.
    QTest::newRow("any button turns")
        << QList<QPoint>{AtAngle(10), AtAngle(20)} << QList<QPoint>{AtAngle(30)} << Qt::RightButton
        << QList<int>{501, 502, 503};
}

void HelicalPotmeterTest::motionDirectionFollowsAngle()
{
    QFETCH(QList<QPoint>, firstDrag);
    QFETCH(QList<QPoint>, secondDrag);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QList<int>, positions);

    THelicalPotmeter potmeter;
    potmeter.SetPosition(500);
    QSignalSpy changed(&potmeter, &THelicalPotmeter::OnChanged);
    QList<int> seen;
    // Rows with an empty second drag run only the first one.
    for (const QList<QPoint> &drag : {firstDrag, secondDrag}) {
        if (drag.isEmpty())
            continue;
        // The press point lies at -135 degrees and must not matter.
        Press(potmeter, QPoint(20, 20), button);
        for (const QPoint &point : drag) {
            Move(potmeter, point, button);
            seen.append(potmeter.Position());
        }
        Release(potmeter, drag.last(), button);
    }
    QCOMPARE(seen, positions);
    // One OnChanged per motion, counted over both drags.
    QCOMPARE(changed.count(), positions.size());
}

void HelicalPotmeterTest::dialTurnsWithDivision()
{
    const QColor green(192, 220, 192);
    THelicalPotmeter potmeter;
    potmeter.SetBackground(green);
    potmeter.SetPosition(0);
    const QImage upright = potmeter.grab().toImage();
    // 25 of the 100 divisions in a turn, the quarter turn the mapping below expects.
    potmeter.SetPosition(25);
    const QImage quarterTurn = potmeter.grab().toImage();

    // The corner lies outside the knob's round face, so the background shows there.
    QCOMPARE(upright.pixelColor(0, 0), green);

    // A quarter turn clockwise about (110, 105) takes pixel (x, y) to
    // (214 - y, x - 5).
    int compared = 0;
    int moved = 0;
    int worst = 0;
    for (int y = 0; y < 220; ++y) {
        for (int x = 0; x < 220; ++x) {
            // Only the ring 15 to 70 pixels from the dial's centre (110, 105) is compared, away
            // from its hub and rim.
            const double r = std::hypot(x + 0.5 - 110.0, y + 0.5 - 105.0);
            if (r < 15.0 || r > 70.0)
                continue;
            const QRgb before = upright.pixel(x, y);
            // Turning the pixel centre (x + 0.5, y + 0.5) by 90 degrees about (110, 105) gives
            // (214.5 - y, x - 4.5), which is pixel (214 - y, x - 5); for example, (110, 50) goes
            // to (164, 105).
            const QRgb after = quarterTurn.pixel(214 - y, x - 5);
            worst = std::max({worst, std::abs(qRed(before) - qRed(after)),
                              std::abs(qGreen(before) - qGreen(after)),
                              std::abs(qBlue(before) - qBlue(after))});
            // Counts the pixels that changed in place, so a dial that would look the same when
            // turned cannot pass.
            if (before != quarterTurn.pixel(x, y))
                ++moved;
            ++compared;
        }
    }
    // A difference of up to 8 levels per channel is allowed for the rotation's resampling.
    QVERIFY2(worst <= 8, qPrintable(QStringLiteral("largest difference %1").arg(worst)));
    QVERIFY2(moved > compared / 10, "the dial looks the same after a quarter turn");
}

void HelicalPotmeterTest::leverPictureFollowsLocked()
{
    THelicalPotmeter potmeter;
    const QImage open = potmeter.grab().toImage();
    potmeter.SetLocked(true);
    const QImage closed = potmeter.grab().toImage();
    // 49 by 23 from (90, 185): the same pixels as LockRect's half-open bounds.
    const QRect lever(90, 185, 49, 23);
    QVERIFY(open.copy(lever) != closed.copy(lever));
    QImage outside = closed;
    // Pasting the open lever into the closed picture must give back the open picture whole, so
    // only the lever's pixels depend on the lock.
    QPainter(&outside).drawImage(lever.topLeft(), open.copy(lever));
    QCOMPARE(outside, open);
}

void HelicalPotmeterTest::turnsCellIsTheCounterWindow_data()
{
    QTest::addColumn<int>("position");

    QTest::newRow("0") << 0;
    QTest::newRow("250") << 250;
    QTest::newRow("999") << 999;
}

// The background shows on the bezel only in its counter window, which the
// digit's cell fills to the edges: neither hangs over the bezel or the dial.
void HelicalPotmeterTest::turnsCellIsTheCounterWindow()
{
    QFETCH(int, position);

    const QColor green(192, 220, 192);
    THelicalPotmeter potmeter;
    potmeter.SetBackground(green);
    potmeter.SetPosition(position);
    const QImage shot = potmeter.grab().toImage();
    // The counter window's rectangle as CounterWindow works it out for this size.
    const QRect window = tervalo::CounterWindow(potmeter.size());

    // QRect's right and bottom are inclusive, so these are the window's outermost pixels, and each
    // must show the background.
    for (const QPoint &corner :
         {window.topLeft(), window.topRight(), window.bottomLeft(), window.bottomRight()})
        QCOMPARE(shot.pixelColor(corner), green);
    // Within the bezel's face, well inside its outer edge.
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 220; ++x) {
            // Only points within 104 of the middle, on the bezel's face, are checked in the top 60
            // rows.
            if (std::hypot(x + 0.5 - 110.0, y + 0.5 - 110.0) > 104.0)
                continue;
            // Outside the window, no pixel there may be exactly the background colour.
            QVERIFY2(shot.pixelColor(x, y) != green || window.contains(x, y),
                     qPrintable(QStringLiteral("background at (%1, %2)").arg(x).arg(y)));
        }
    }
}

void HelicalPotmeterTest::unreadableImageFailsConstruction_data()
{
    QTest::addColumn<QString>("broken");
    QTest::addColumn<bool>("present");

    QTest::newRow("Alap03 missing") << QStringLiteral("Alap03") << false;
    QTest::newRow("DIAL40 missing") << QStringLiteral("DIAL40") << false;
    QTest::newRow("LOCK1 missing") << QStringLiteral("LOCK1") << false;
    QTest::newRow("LOCK2 not a bitmap") << QStringLiteral("LOCK2") << true;
}

void HelicalPotmeterTest::unreadableImageFailsConstruction()
{
    QFETCH(QString, broken);
    QFETCH(bool, present);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Every bitmap except the broken one is copied from the resources; the broken one is left out,
    // or written as a few bytes that only start like a bitmap.
    for (const QString &name : ImageNames) {
        const QString path = folder.filePath(name + QStringLiteral(".bmp"));
        if (name != broken) {
            QVERIFY(QFile::copy(QStringLiteral(":/potmeter/%1.bmp").arg(name), path));
        } else if (present) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("BM but nothing else");
        }
    }

    QWidget parent;
    QString message;
    try {
        THelicalPotmeter potmeter(&parent, folder.path() + QLatin1Char('/'));
    } catch (const std::runtime_error &error) {
        message = QString::fromStdString(error.what());
    }
    // The message names the bad file in double quotes; if nothing was thrown, the message stays
    // empty and the check fails.
    QVERIFY2(message.contains(QLatin1Char('"') + broken + QLatin1Char('"')), qPrintable(message));
    // A failed construction leaves nothing attached to the parent.
    QVERIFY(parent.children().isEmpty());
}

// Each bitmap has a twin in Qt's @2x naming: twice the size, the same key
// colour in its empty corners and, shrunk back, the same picture.
void HelicalPotmeterTest::everyPictureHasOneOfTwiceTheSize()
{
    QStringList singles;
    QDirIterator files(QStringLiteral(":/potmeter"));
    while (files.hasNext()) {
        const QString path = files.next();
        // Resource names without @2x are the 1x bitmaps, and there must be one for each name in
        // ImageNames.
        if (!path.contains(QLatin1String("@2x")))
            singles << path;
    }
    QCOMPARE(singles.size(), ImageNames.size());

    for (const QString &path : singles) {
        const QString doublePath =
            QString(path).replace(QLatin1String(".bmp"), QLatin1String("@2x.bmp"));
        const QImage single(path);
        const QImage twice(doublePath);
        QVERIFY2(!single.isNull() && !twice.isNull(), qPrintable(doublePath));
        QCOMPARE(twice.size(), single.size() * 2);
        // Where the 1x corner is the key grey (127, 127, 127), the twin's corner must be that same
        // grey.
        if (single.pixelColor(0, 0) == QColor(127, 127, 127))
            QCOMPARE(twice.pixelColor(0, 0), QColor(127, 127, 127));

        const QImage shrunk =
            twice.convertToFormat(QImage::Format_RGB32)
                .scaled(single.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage original = single.convertToFormat(QImage::Format_RGB32);
        double sum = 0.0;
        for (int y = 0; y < original.height(); ++y) {
            for (int x = 0; x < original.width(); ++x) {
                const QRgb a = original.pixel(x, y);
                const QRgb b = shrunk.pixel(x, y);
                sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                       std::abs(qBlue(a) - qBlue(b));
            }
        }
        // The mean per channel, out of 255; below 6 passes.
        const double mean = sum / (3.0 * original.width() * original.height());
        QVERIFY2(mean < 6.0, qPrintable(QStringLiteral("%1 differs by %2").arg(path).arg(mean)));
    }
}

void HelicalPotmeterTest::drawsTheDenserPicturesOnDenserScreens_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("drawnFrom");
    QTest::addColumn<QString>("notFrom");

    const QString single = QStringLiteral(":/potmeter/Alap03.bmp");
    const QString twice = QStringLiteral(":/potmeter/Alap03@2x.bmp");
    QTest::newRow("100 %") << qreal(1.0) << single << twice;
    // At 150 % the @2x picture, scaled down to 330 pixels, is the one the knob should match.
    QTest::newRow("150 %") << qreal(1.5) << twice << single;
    QTest::newRow("200 %") << qreal(2.0) << twice << single;
}

// On the bezel's ring the painted knob is its bitmap brought to the screen's
// density: at 100 % the 1x bitmap as it is, above it the @2x one, so the ring
// is sharp and not the 1x picture enlarged.
void HelicalPotmeterTest::drawsTheDenserPicturesOnDenserScreens()
{
    QFETCH(qreal, ratio);
    QFETCH(QString, drawnFrom);
    QFETCH(QString, notFrom);

    THelicalPotmeter potmeter;
    potmeter.SetBackground(Green);
    // Converted to RGB32 so its pixels compare with the reference images channel by channel.
    const QImage painted = Rendered(potmeter, ratio).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(painted.size(), (QSizeF(220, 220) * ratio).toSize());

    const auto atDensity = [&](const QString &path) {
        return QImage(path)
            .convertToFormat(QImage::Format_RGB32)
            .scaled(painted.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const double fromRight = RingDifference(painted, atDensity(drawnFrom));
    const double fromWrong = RingDifference(painted, atDensity(notFrom));
    // The right source must match within 1.5 levels and at least twice as well as the wrong one.
    QVERIFY2(fromRight < 1.5 && fromRight < fromWrong / 2,
             qPrintable(QStringLiteral("%1 against %2").arg(fromRight).arg(fromWrong)));
}

void HelicalPotmeterTest::takesTheFocusByClickAndTab_data()
{
    QTest::addColumn<bool>("byTab");

    QTest::newRow("Tab") << true;
    QTest::newRow("click") << false;
}

void HelicalPotmeterTest::takesTheFocusByClickAndTab()
{
    QFETCH(bool, byTab);

    KnobWindow window;
    QVERIFY(window.Ready());
    if (byTab)
        QTest::keyClick(window.Entry, Qt::Key_Tab);
    else
        QTest::mouseClick(window.Knob, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(window.Knob->hasFocus());
    QCOMPARE(window.Knob->Position(), 0);
    QVERIFY(!window.Knob->Locked());
}

// The frame runs along the control's edge, where the background shows, and
// goes again with the focus.
void HelicalPotmeterTest::showsTheFocusByAFrame()
{
    KnobWindow window;
    QVERIFY(window.Ready());
    const QImage unfocused = window.Knob->grab().toImage();
    window.Knob->setFocus(Qt::TabFocusReason);
    const QImage focused = window.Knob->grab().toImage();
    window.Entry->setFocus(Qt::TabFocusReason);
    // Losing the focus gives back the exact unfocused picture.
    QCOMPARE(window.Knob->grab().toImage(), unfocused);

    // The frame is 2 pixels wide: every pixel in that band must change with the focus, and every
    // pixel inside it must not.
    const QRect inside = QRect(QPoint(0, 0), unfocused.size()).adjusted(2, 2, -2, -2);
    for (int y = 0; y < unfocused.height(); ++y) {
        for (int x = 0; x < unfocused.width(); ++x) {
            const bool same = focused.pixel(x, y) == unfocused.pixel(x, y);
            QVERIFY2(same == inside.contains(x, y),
                     qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
}

void HelicalPotmeterTest::keysTurnAndLockAsTheMouseDoes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("changes");

    const Qt::KeyboardModifiers none;
    // Right and Up add one, and Left and Down take one, carrying across turns as a mouse step
    // does.
    QTest::newRow("Right") << int(Qt::Key_Right) << none << false << 42 << 43 << 1;
    QTest::newRow("Up into the next turn") << int(Qt::Key_Up) << none << false << 99 << 100 << 1;
    QTest::newRow("Left into the previous turn")
        << int(Qt::Key_Left) << none << false << 100 << 99 << 1;
    // At 0, Down leaves the position as it is but still reports once, as a mouse step held at the
    // limit does.
    QTest::newRow("Down at 0 stays, reported") << int(Qt::Key_Down) << none << false << 0 << 0 << 1;
    // The page keys make ten single steps: 495 to 505 gives ten reports, each one division apart.
    QTest::newRow("Page Up across a turn")
        << int(Qt::Key_PageUp) << none << false << 495 << 505 << 10;
    // Near the top the last steps stay at 999 but are still reported, ten reports in all.
    QTest::newRow("Page Up near 999, ten reports")
        << int(Qt::Key_PageUp) << none << false << 995 << 999 << 10;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << none << false << 100 << 90 << 10;
    // The keypad modifier is accepted, while Control stops the key from acting.
    QTest::newRow("keypad Right") << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << false << 7 << 8 << 1;
    QTest::newRow("Ctrl+Right does nothing")
        << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ControlModifier) << false << 7 << 7 << 0;
    QTest::newRow("Right, locked") << int(Qt::Key_Right) << none << true << 42 << 42 << 0;
    QTest::newRow("Page Down, locked") << int(Qt::Key_PageDown) << none << true << 500 << 500 << 0;
    // Space toggles the lock and reports no position change.
    QTest::newRow("Space locks") << int(Qt::Key_Space) << none << false << 250 << 250 << 0;
    QTest::newRow("Space unlocks") << int(Qt::Key_Space) << none << true << 250 << 250 << 0;
}

void HelicalPotmeterTest::keysTurnAndLockAsTheMouseDoes()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, locked);
    QFETCH(int, start);
    QFETCH(int, position);
    QFETCH(int, changes);

    KnobWindow window;
    THelicalPotmeter &knob = *window.Knob;
    // Position and lock are set before the window is ready; Tab then gives the knob the focus.
    knob.SetPosition(start);
    knob.SetLocked(locked);
    QVERIFY(window.Ready());
    QTest::keyClick(window.Entry, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &knob);
    QSignalSpy lockToggled(&knob, &THelicalPotmeter::OnLocked);
    QList<int> reported;
    // Records the position that each OnChanged reports, so every intermediate step can be checked.
    connect(&knob, &THelicalPotmeter::OnChanged, this, [&] { reported << knob.Position(); });

    // Sent to whatever has the focus, which was checked above to be the knob.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);

    QCOMPARE(knob.Position(), position);
    // Turns and Division must stay consistent with Position after steps made by keys.
    QCOMPARE(knob.Turns() * 100 + knob.Division(), position);
    QCOMPARE(reported.size(), changes);
    if (changes > 0)
        QCOMPARE(reported.last(), position);
    // Successive reports differ by at most one, so keys that move several divisions step rather
    // than jump.
    for (int step = 1; step < reported.size(); ++step)
        QVERIFY(std::abs(reported[step] - reported[step - 1]) <= 1);
    const bool toggles = key == Qt::Key_Space;
    QCOMPARE(knob.Locked(), locked != toggles);
    QCOMPARE(lockToggled.count(), toggles ? 1 : 0);
    QVERIFY(!knob.Dragging());
    QVERIFY(knob.hasFocus());
}

// A screen reader hears a named dial whose description and value follow
// every change, by the user or by the owner.
void HelicalPotmeterTest::tellsAScreenReaderItsPositionAndLock()
{
    KnobWindow window;
    THelicalPotmeter &knob = *window.Knob;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&knob);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Dial);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Diszkriminátor potméter"));
    QVERIFY(accessible->valueInterface());

    // Checks the description text and the value a screen reader would read.
    const auto heard = [&](const QString &description, int value) {
        QCOMPARE(accessible->text(QAccessible::Description), description);
        QCOMPARE(accessible->valueInterface()->currentValue().toInt(), value);
    };
    heard(QStringLiteral("Állás: 0, nyitva"), 0);
    // Calls made by the owner update what is heard, just as user input does.
    knob.SetPosition(250);
    knob.SetLocked(true);
    heard(QStringLiteral("Állás: 250, zárva"), 250);

    QVERIFY(window.Ready());
    QTest::keyClick(window.Entry, Qt::Key_Tab);
    // Tab gave the knob the focus, so Space unlocks it.
    QTest::keyClick(&knob, Qt::Key_Space);
    heard(QStringLiteral("Állás: 250, nyitva"), 250);
    // Page Up adds ten: 250 becomes 260.
    QTest::keyClick(&knob, Qt::Key_PageUp);
    heard(QStringLiteral("Állás: 260, nyitva"), 260);
    // The press at (20, 20) is off the lever, and -90 degrees is below the starting reference 0,
    // so the drag steps down once, from 260 to 259.
    Press(knob, QPoint(20, 20));
    Move(knob, AtAngle(-90.0));
    Release(knob, AtAngle(-90.0));
    heard(QStringLiteral("Állás: 259, nyitva"), 259);
    // (100, 195) lies inside the lever rectangle, so this press locks the knob again.
    Press(knob, QPoint(100, 195));
    heard(QStringLiteral("Állás: 259, zárva"), 259);
}

// Creates the application object and runs each private slot as a test, each _data slot feeding the
// test of the same name; the .moc include supplies the meta-object code for the Q_OBJECT class
// defined in this file.
QTEST_MAIN(HelicalPotmeterTest)
#include "HelicalPotmeterTest.moc"
