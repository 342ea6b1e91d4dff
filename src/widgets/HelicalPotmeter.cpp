#include "HelicalPotmeter.h"

#include <QApplication>

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <stdexcept>

namespace {

constexpr QRgb KeyColour = 0x7F7F7F; // RGB 127, 127, 127

QImage LoadImage(const QString &prefix, const QString &name)
{
    const QString path = prefix + name + QStringLiteral(".bmp");
    QImage image;
    if (!image.load(path))
        throw std::runtime_error(
            QStringLiteral("The potentiometer image \"%1\" cannot be loaded from %2")
                .arg(name, path)
                .toStdString());
    return image;
}

// The key colour is turned into transparency once here, so that every paint
// only blends.
QImage KeyedImage(const QImage &image)
{
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if ((line[x] & RGB_MASK) == KeyColour)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

THelicalPotmeter::THelicalPotmeter(QWidget *parent, const QString &imagePrefix)
    : QWidget(parent), m_Bezel(KeyedImage(LoadImage(imagePrefix, QStringLiteral("Alap03")))),
      m_Dial(KeyedImage(LoadImage(imagePrefix, QStringLiteral("DIAL40")))),
      m_LeverOpen(
          LoadImage(imagePrefix, QStringLiteral("LOCK1")).convertToFormat(QImage::Format_RGB32)),
      m_LeverClosed(
          LoadImage(imagePrefix, QStringLiteral("LOCK2")).convertToFormat(QImage::Format_RGB32))
{
    resize(220, 220);
    // Every paint covers the whole control; Qt's backing store composes it
    // off-screen, so dragging does not flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_Background = palette().color(QPalette::Button);
    DoChanged();
    m_LockRect = tervalo::LockRectFor(size(), m_LeverClosed.size());
}

void THelicalPotmeter::SetPosition(int value)
{
    const tervalo::PotmeterReading reading = tervalo::SplitPosition(value);
    m_Turns = reading.Turns;
    m_Division = reading.Division;
    m_Position = value;
    repaint();
    update();
}

double THelicalPotmeter::PointerAngle(int x, int y) const
{
    return tervalo::PointerAngle(QPoint(x, y), size());
}

void THelicalPotmeter::StepUp()
{
    const tervalo::PotmeterReading reading = tervalo::StepUp({m_Turns, m_Division});
    m_Turns = reading.Turns;
    m_Division = reading.Division;
    DoChanged();
}

void THelicalPotmeter::StepDown()
{
    const tervalo::PotmeterReading reading = tervalo::StepDown({m_Turns, m_Division});
    m_Turns = reading.Turns;
    m_Division = reading.Division;
    DoChanged();
}

void THelicalPotmeter::DoChanged()
{
    m_Position = tervalo::PositionOf({m_Turns, m_Division});
    emit OnChanged();
}

void THelicalPotmeter::Press(QPoint point)
{
    if (m_LockRect.Contains(point)) {
        // The lever never starts a drag, locked or not.
        m_Locked = !m_Locked;
        update();
        emit OnLocked();
    } else if (!m_Locked) {
        m_Dragging = true;
        // The first motion compares with where the previous drag ended, not
        // with the press point.
        m_PrevAngle = m_LastAngle;
        update();
    }
}

void THelicalPotmeter::mousePressEvent(QMouseEvent *event)
{
    Press(event->position().toPoint());
}

// Qt delivers the second press of a double-click as this event; it is a
// press like any other, so a double-click on the lever toggles twice.
void THelicalPotmeter::mouseDoubleClickEvent(QMouseEvent *event)
{
    Press(event->position().toPoint());
}

void THelicalPotmeter::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_Dragging)
        return;
    const QPoint point = event->position().toPoint();
    const double angle = PointerAngle(point.x(), point.y());
    m_LastAngle = angle;
    // One division per event however far the pointer went, so the knob turns
    // as fast as motion events come. An equal angle counts as down, and
    // crossing the horizontal to the left of the centre (+180 to -180) steps
    // once against the motion.
    const bool up = angle > m_PrevAngle;
    m_PrevAngle = angle;
    if (up)
        StepUp();
    else
        StepDown();
    update();
}

void THelicalPotmeter::mouseReleaseEvent(QMouseEvent *)
{
    m_Dragging = false;
}

void THelicalPotmeter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_Background);
    painter.drawImage(tervalo::CentredOrigin(size(), m_Bezel.size()), m_Bezel);
    DrawDial(painter);
    painter.drawImage(QPoint(m_LockRect.Left, m_LockRect.Top),
                      m_Locked ? m_LeverClosed : m_LeverOpen);
    DrawTurns(painter);
}

void THelicalPotmeter::DrawDial(QPainter &painter) const
{
    const QPoint centre = tervalo::DialCentre(size());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(tervalo::DialTransform(m_Division, centre));
    painter.drawImage(QPoint(centre.x() - m_Dial.width() / 2, centre.y() - m_Dial.height() / 2),
                      m_Dial);
    painter.restore();
}

void THelicalPotmeter::DrawTurns(QPainter &painter) const
{
    QFont turnsFont = QApplication::font();
    turnsFont.setPointSize(16);
    turnsFont.setBold(true);
    const QFontMetrics metrics(turnsFont, this);
    const QString text = QString::number(m_Turns);
    const QPoint origin = tervalo::TurnsTextOrigin(size());
    painter.fillRect(tervalo::TurnsCell(size(), metrics.horizontalAdvance(text)), m_Background);
    painter.setFont(turnsFont);
    painter.setPen(Qt::black);
    painter.drawText(origin.x(), origin.y() + metrics.ascent(), text);
}
