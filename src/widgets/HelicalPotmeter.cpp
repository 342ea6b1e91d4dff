#include "HelicalPotmeter.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>

#include <cstdlib>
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

// The picture drawn at twice the size, in Qt's naming, or the 1x one when it
// cannot be read.
QImage LoadDoubleImage(const QString &prefix, const QString &name, const QImage &fallback)
{
    QImage image;
    if (!image.load(prefix + name + QStringLiteral("@2x.bmp")) ||
        image.size() != fallback.size() * 2)
        return fallback;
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

QImage WithRatio(QImage image, qreal ratio)
{
    image.setDevicePixelRatio(ratio);
    return image;
}

// What the knob is to a screen reader: a dial with a value 0..999. The value
// is read, not written: the knob turns only by its own steps, which the
// owner hears through OnChanged.
class PotmeterAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit PotmeterAccessible(THelicalPotmeter *potmeter)
        : QAccessibleWidget(potmeter, QAccessible::Dial)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override
    {
        return static_cast<const THelicalPotmeter *>(widget())->Position();
    }
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return 999; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

QAccessibleInterface *PotmeterAccessibleFactory(const QString &, QObject *object)
{
    if (auto *potmeter = qobject_cast<THelicalPotmeter *>(object))
        return new PotmeterAccessible(potmeter);
    return nullptr;
}

} // namespace

THelicalPotmeter::THelicalPotmeter(QWidget *parent, const QString &imagePrefix)
    : QWidget(parent), m_Art(LoadArtwork(imagePrefix)),
      m_DoubleArt(LoadDoubleArtwork(imagePrefix, m_Art))
{
    static const bool accessibleFactoryInstalled = [] {
        QAccessible::installFactory(PotmeterAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessibleFactoryInstalled);

    resize(220, 220);
    // Every paint covers the whole control; Qt's backing store composes it
    // off-screen, so dragging does not flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // The program's one knob sets the discriminator; an owner using it for
    // something else names it anew.
    setAccessibleName(QStringLiteral("Diszkriminátor potméter"));
    m_Background = palette().color(QPalette::Button);
    DoChanged();
    m_LockRect = tervalo::LockRectFor(size(), m_Art.LeverClosed.size());
}

THelicalPotmeter::Artwork THelicalPotmeter::LoadArtwork(const QString &prefix)
{
    Artwork art;
    art.Bezel = KeyedImage(LoadImage(prefix, QStringLiteral("Alap03")));
    art.Dial = KeyedImage(LoadImage(prefix, QStringLiteral("DIAL40")));
    art.LeverOpen =
        LoadImage(prefix, QStringLiteral("LOCK1")).convertToFormat(QImage::Format_RGB32);
    art.LeverClosed =
        LoadImage(prefix, QStringLiteral("LOCK2")).convertToFormat(QImage::Format_RGB32);
    return art;
}

// Each @2x picture says it is twice as dense, so that QPainter draws it at the
// 1x picture's logical size: the geometry stays in logical pixels.
THelicalPotmeter::Artwork THelicalPotmeter::LoadDoubleArtwork(const QString &prefix,
                                                              const Artwork &fallback)
{
    const auto load = [&prefix](const QString &name, const QImage &single) {
        const QImage image = LoadDoubleImage(prefix, name, single);
        return image.size() == single.size() ? single : WithRatio(image, 2.0);
    };
    Artwork art;
    art.Bezel = KeyedImage(load(QStringLiteral("Alap03"), fallback.Bezel));
    art.Dial = KeyedImage(load(QStringLiteral("DIAL40"), fallback.Dial));
    art.LeverOpen =
        load(QStringLiteral("LOCK1"), fallback.LeverOpen).convertToFormat(QImage::Format_RGB32);
    art.LeverClosed =
        load(QStringLiteral("LOCK2"), fallback.LeverClosed).convertToFormat(QImage::Format_RGB32);
    return art;
}

// The device behind the painter, not the widget, tells the density: grab()
// and render() paint into pictures of their own ratio.
const THelicalPotmeter::Artwork &THelicalPotmeter::ArtworkFor(const QPainter &painter) const
{
    const QPaintDevice *device =
        painter.paintEngine() ? painter.paintEngine()->paintDevice() : painter.device();
    return device->devicePixelRatio() > 1.0 ? m_DoubleArt : m_Art;
}

void THelicalPotmeter::SetPosition(int value)
{
    const tervalo::PotmeterReading reading = tervalo::SplitPosition(value);
    m_Turns = reading.Turns;
    m_Division = reading.Division;
    m_Position = value;
    UpdateAccessibleDescription();
    repaint();
    update();
}

void THelicalPotmeter::SetLocked(bool locked)
{
    m_Locked = locked;
    UpdateAccessibleDescription();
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
    UpdateAccessibleDescription();
    emit OnChanged();
}

void THelicalPotmeter::UpdateAccessibleDescription()
{
    setAccessibleDescription(
        QStringLiteral("Állás: %1, %2")
            .arg(m_Position)
            .arg(m_Locked ? QStringLiteral("zárva") : QStringLiteral("nyitva")));
    QAccessibleValueChangeEvent event(this, m_Position);
    QAccessible::updateAccessibility(&event);
}

void THelicalPotmeter::ToggleLock()
{
    m_Locked = !m_Locked;
    UpdateAccessibleDescription();
    update();
    emit OnLocked();
}

void THelicalPotmeter::Press(QPoint point)
{
    if (m_LockRect.Contains(point)) {
        // The lever never starts a drag, locked or not.
        ToggleLock();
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

void THelicalPotmeter::keyPressEvent(QKeyEvent *event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Space) {
        // Held down, Space would flip the lever to and fro; one press is one
        // click on the lever.
        if (!event->isAutoRepeat())
            ToggleLock();
        return;
    }
    const int steps = tervalo::KeySteps(event->key());
    if (steps == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A locked knob keeps the key all the same, so that it does not act
    // elsewhere while the knob has the focus.
    if (m_Locked)
        return;
    for (int step = 0; step < std::abs(steps); ++step) {
        if (steps > 0)
            StepUp();
        else
            StepDown();
    }
    update();
}

void THelicalPotmeter::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void THelicalPotmeter::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void THelicalPotmeter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const Artwork &art = ArtworkFor(painter);
    // Only the @2x pictures are ever scaled, down, at ratios between 1 and 2.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), m_Background);
    painter.drawImage(tervalo::CentredOrigin(size(), m_Art.Bezel.size()), art.Bezel);
    DrawDial(painter, art.Dial);
    painter.drawImage(QPoint(m_LockRect.Left, m_LockRect.Top),
                      m_Locked ? art.LeverClosed : art.LeverOpen);
    DrawTurns(painter);
    if (hasFocus())
        DrawFocusFrame(painter);
}

void THelicalPotmeter::DrawDial(QPainter &painter, const QImage &dial) const
{
    const QPoint centre = tervalo::DialCentre(size());
    const QSize dialSize = m_Art.Dial.size();
    painter.save();
    painter.setTransform(tervalo::DialTransform(m_Division, centre), true);
    painter.drawImage(QPoint(centre.x() - dialSize.width() / 2, centre.y() - dialSize.height() / 2),
                      dial);
    painter.restore();
}

void THelicalPotmeter::DrawFocusFrame(QPainter &painter) const
{
    painter.save();
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2.0, Qt::SolidLine, Qt::SquareCap,
                        Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(tervalo::FocusFrame(size()));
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
