#include "HelicalPotmeter.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <stdexcept>

namespace {

// The pointer point at the given clockwise angle about the control's centre.
QPoint AtAngle(double degrees, double radius = 80.0)
{
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    return QPoint(static_cast<int>(std::lround(110.0 + radius * std::cos(radians))),
                  static_cast<int>(std::lround(110.0 + radius * std::sin(radians))));
}

// Sent directly, so that motion events carry the held button and may lie
// outside the control, as they do under Qt's mouse grab.
void Send(QWidget &widget, QEvent::Type type, QPoint point, Qt::MouseButton button)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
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

const QStringList ImageNames = {QStringLiteral("Alap03"), QStringLiteral("DIAL40"),
                                QStringLiteral("LOCK1"), QStringLiteral("LOCK2")};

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
};

void HelicalPotmeterTest::constructsAtRest()
{
    THelicalPotmeter potmeter;
    QCOMPARE(potmeter.size(), QSize(220, 220));
    QCOMPARE(potmeter.Background(), potmeter.palette().color(QPalette::Button));
    QCOMPARE(potmeter.Position(), 0);
    QCOMPARE(potmeter.Turns(), 0);
    QCOMPARE(potmeter.Division(), 0);
    QVERIFY(!potmeter.Locked());
    QVERIFY(!potmeter.Dragging());
    QCOMPARE(potmeter.LastAngle(), 0.0);
    QCOMPARE(potmeter.PrevAngle(), 0.0);
    const tervalo::HalfOpenRect lever{90, 185, 139, 208};
    QVERIFY(potmeter.LockRect() == lever);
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
    QTest::newRow("within a turn") << 42 << up << 0 << 43;
    QTest::newRow("up into the next turn") << 99 << up << 1 << 0;
    QTest::newRow("up into the last turn") << 899 << up << 9 << 0;
    QTest::newRow("down into the previous turn") << 100 << down << 0 << 99;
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
    Press(potmeter, QPoint(20, 20));
    Move(potmeter, motion);
    QCOMPARE(potmeter.Turns(), turns);
    QCOMPARE(potmeter.Division(), division);
    QCOMPARE(potmeter.Position(), turns * 100 + division);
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
    QTest::newRow("lever bottom-right, locked")
        << QPoint(138, 207) << true << Qt::LeftButton << true << false;
    QTest::newRow("lever, right button")
        << QPoint(114, 196) << true << Qt::RightButton << true << false;
    QTest::newRow("right of the lever")
        << QPoint(139, 185) << false << Qt::LeftButton << false << true;
    QTest::newRow("below the lever")
        << QPoint(90, 208) << false << Qt::MiddleButton << false << true;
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
    QCOMPARE(potmeter.Locked(), locked != toggles);
    QCOMPARE(lockToggled.count(), toggles ? 1 : 0);
    QCOMPARE(potmeter.Dragging(), drags);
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
    QCOMPARE(potmeter.LastAngle(), 0.0);
}

void HelicalPotmeterTest::motionDirectionFollowsAngle_data()
{
    QTest::addColumn<QList<QPoint>>("firstDrag");
    QTest::addColumn<QList<QPoint>>("secondDrag");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QList<int>>("positions");

    const QList<QPoint> none;
    QTest::newRow("clockwise steps up") << QList<QPoint>{AtAngle(10), AtAngle(20), AtAngle(30)}
                                        << none << Qt::LeftButton << QList<int>{501, 502, 503};
    QTest::newRow("counter-clockwise steps down")
        << QList<QPoint>{AtAngle(-10), AtAngle(-20), AtAngle(-30)} << none << Qt::LeftButton
        << QList<int>{499, 498, 497};
    QTest::newRow("an equal angle steps down, whatever the distance")
        << QList<QPoint>{QPoint(200, 110), QPoint(200, 110), QPoint(130, 110)} << none
        << Qt::LeftButton << QList<int>{499, 498, 497};
    QTest::newRow("one division however far the pointer went")
        << QList<QPoint>{AtAngle(10, 20), AtAngle(170, 100)} << none << Qt::LeftButton
        << QList<int>{501, 502};
    QTest::newRow("crossing 180 steps once against the motion")
        << QList<QPoint>{AtAngle(160), AtAngle(175), AtAngle(-175), AtAngle(-160)} << none
        << Qt::LeftButton << QList<int>{501, 502, 501, 502};
    QTest::newRow("the angle is taken about the control's middle")
        << QList<QPoint>{QPoint(200, 107)} << none << Qt::LeftButton << QList<int>{499};
    QTest::newRow("the first motion compares with the previous drag's last")
        << QList<QPoint>{AtAngle(90)} << QList<QPoint>{AtAngle(45), AtAngle(60)} << Qt::LeftButton
        << QList<int>{501, 500, 501};
    QTest::newRow("... not with 0 or the press point")
        << QList<QPoint>{AtAngle(-170)} << QList<QPoint>{AtAngle(-150)} << Qt::LeftButton
        << QList<int>{499, 500};
    QTest::newRow("motion outside the control keeps stepping")
        << QList<QPoint>{QPoint(400, 300), QPoint(-100, 300), QPoint(-100, -100)} << none
        << Qt::LeftButton << QList<int>{501, 502, 501};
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
    QCOMPARE(changed.count(), positions.size());
}

void HelicalPotmeterTest::dialTurnsWithDivision()
{
    const QColor green(192, 220, 192);
    THelicalPotmeter potmeter;
    potmeter.SetBackground(green);
    potmeter.SetPosition(0);
    const QImage upright = potmeter.grab().toImage();
    potmeter.SetPosition(25);
    const QImage quarterTurn = potmeter.grab().toImage();

    QCOMPARE(upright.pixelColor(0, 0), green);

    // A quarter turn clockwise about (110, 105) takes pixel (x, y) to
    // (214 - y, x - 5).
    int compared = 0;
    int moved = 0;
    int worst = 0;
    for (int y = 0; y < 220; ++y) {
        for (int x = 0; x < 220; ++x) {
            const double r = std::hypot(x + 0.5 - 110.0, y + 0.5 - 105.0);
            if (r < 15.0 || r > 70.0)
                continue;
            const QRgb before = upright.pixel(x, y);
            const QRgb after = quarterTurn.pixel(214 - y, x - 5);
            worst = std::max({worst, std::abs(qRed(before) - qRed(after)),
                              std::abs(qGreen(before) - qGreen(after)),
                              std::abs(qBlue(before) - qBlue(after))});
            if (before != quarterTurn.pixel(x, y))
                ++moved;
            ++compared;
        }
    }
    QVERIFY2(worst <= 8, qPrintable(QStringLiteral("largest difference %1").arg(worst)));
    QVERIFY2(moved > compared / 10, "the dial looks the same after a quarter turn");
}

void HelicalPotmeterTest::leverPictureFollowsLocked()
{
    THelicalPotmeter potmeter;
    const QImage open = potmeter.grab().toImage();
    potmeter.SetLocked(true);
    const QImage closed = potmeter.grab().toImage();
    const QRect lever(90, 185, 49, 23);
    QVERIFY(open.copy(lever) != closed.copy(lever));
    QImage outside = closed;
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
    const QRect window = tervalo::CounterWindow(potmeter.size());

    for (const QPoint &corner :
         {window.topLeft(), window.topRight(), window.bottomLeft(), window.bottomRight()})
        QCOMPARE(shot.pixelColor(corner), green);
    // Within the bezel's face, well inside its outer edge.
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 220; ++x) {
            if (std::hypot(x + 0.5 - 110.0, y + 0.5 - 110.0) > 104.0)
                continue;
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
    QVERIFY2(message.contains(QLatin1Char('"') + broken + QLatin1Char('"')), qPrintable(message));
    QVERIFY(parent.children().isEmpty());
}

QTEST_MAIN(HelicalPotmeterTest)
#include "HelicalPotmeterTest.moc"
