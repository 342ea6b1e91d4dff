// THelicalPotmeter: the ten-turn helical potentiometer with a turns-counting
// dial and a lock lever, drawn from four built-in bitmaps (and their @2x
// versions on high-resolution screens). The main window uses one as the
// discriminator knob (HelicalPotmeter1) and listens to OnChanged and OnLocked.
//
// The value, Position 0..999, is Turns * 100 plus the dial reading Division.
// Dragging anywhere outside the lever turns the dial one division per pointer
// motion event; a press on the lever toggles Locked. From the keyboard, once
// the knob has the focus (click or Tab), Space works the lever and, while it
// is open, the arrow keys turn one division and Page Up and Page Down ten,
// each division reported as a drag step is. A screen reader hears the knob's
// name, its position and whether it is locked. The owner places it with
// move() or setGeometry() (it starts at 220 x 220); nothing about it depends
// on a layout.
#pragma once

#include "PotmeterGeometry.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

class QPainter;

class THelicalPotmeter : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Turns READ Turns)
    Q_PROPERTY(QColor Background READ Background WRITE SetBackground)
    Q_PROPERTY(int Position READ Position WRITE SetPosition)
    Q_PROPERTY(bool Locked READ Locked WRITE SetLocked)

public:
    // Loads prefix + "Alap03.bmp", "DIAL40.bmp", "LOCK1.bmp" and "LOCK2.bmp";
    // throws std::runtime_error naming the first one that cannot be read.
    // Each one's "@2x" version beside it is drawn on high-resolution screens
    // where it can be read; where it cannot, the 1x picture is enlarged.
    explicit THelicalPotmeter(QWidget *parent = nullptr,
                              const QString &imagePrefix = QStringLiteral(":/potmeter/"));

    int Turns() const { return m_Turns; }

    // A plain store: the new colour shows at the next repaint.
    QColor Background() const { return m_Background; }
    void SetBackground(const QColor &color) { m_Background = color; }

    int Position() const { return m_Position; }
    // Stores the value unchecked and repaints; the caller keeps it in 0..999.
    // Emits nothing.
    void SetPosition(int value);

    // No repaint and no OnLocked; only what a screen reader hears follows.
    bool Locked() const { return m_Locked; }
    void SetLocked(bool locked);

    // The pointer's angle in degrees about the control's centre.
    double PointerAngle(int x, int y) const;

    // Internal state, read by the tests.
    int Division() const { return m_Division; }
    bool Dragging() const { return m_Dragging; }
    double LastAngle() const { return m_LastAngle; }
    double PrevAngle() const { return m_PrevAngle; }
    tervalo::HalfOpenRect LockRect() const { return m_LockRect; }

signals:
    // After every drag step, also one that leaves the value at 0 or 999.
    void OnChanged();
    // After every toggle of the lock by a press on the lever or Space.
    void OnLocked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // The four pictures at one resolution.
    struct Artwork
    {
        QImage Bezel;       // "Alap03", key colour transparent
        QImage Dial;        // "DIAL40", key colour transparent
        QImage LeverOpen;   // "LOCK1"
        QImage LeverClosed; // "LOCK2"
    };

    static Artwork LoadArtwork(const QString &prefix);
    static Artwork LoadDoubleArtwork(const QString &prefix, const Artwork &fallback);
    const Artwork &ArtworkFor(const QPainter &painter) const;

    void Press(QPoint point);
    void ToggleLock();
    void UpdateAccessibleDescription();
    void StepUp();
    void StepDown();
    void DoChanged();
    void DrawDial(QPainter &painter, const QImage &dial) const;
    void DrawTurns(QPainter &painter) const;
    void DrawFocusFrame(QPainter &painter) const;

    int m_Turns = 0;
    QColor m_Background;
    int m_Position = 0;
    bool m_Locked = false;
    int m_Division = 0;
    bool m_Dragging = false;
    double m_LastAngle = 0.0;
    double m_PrevAngle = 0.0;
    tervalo::HalfOpenRect m_LockRect;
    Artwork m_Art;       // the bitmaps' own size, which the geometry is in
    Artwork m_DoubleArt; // the @2x bitmaps, drawn at the same logical size
};
