/*
 * Builds the step-arrow widget: two auto-repeating tool buttons stacked with no margins or
 * spacing, each click emitting StepRequested with its direction. An event filter on the associated
 * line edit turns its Up and Down key presses into the same request. The widget never changes its
 * own position; the owner reacts to the signal and sets it.
 */
#include "UpDown.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace tervalo {

UpDown::UpDown(QWidget *parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    // The arrows keep the platform's button text colours, enabled and
    // disabled: the panels around them set white captions, which would
    // otherwise draw the arrows white on the light button face.
    const QPalette standard = QApplication::palette();
    // Starts from the widget's own palette, so only the two text roles in the three colour groups
    // are replaced and every other role is kept.
    QPalette arrows = palette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText})
            arrows.setColor(group, role, standard.color(group, role));
    }
    setPalette(arrows);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton *button : {m_up, m_down}) {
        button->setArrowType(button == m_up ? Qt::UpArrow : Qt::DownArrow);
        // Auto-repeat makes a held arrow emit clicked again and again, so each repeat is one more
        // StepRequested.
        button->setAutoRepeat(true);
        // With NoFocus the arrows take no keyboard focus, so clicking one leaves focus where it
        // was, typically in the associated box.
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(button);
    }
    connect(m_up, &QToolButton::clicked, this, [this] { emit StepRequested(true); });
    connect(m_down, &QToolButton::clicked, this, [this] { emit StepRequested(false); });
}

void UpDown::SetAccessibleNames(const QString &up, const QString &down)
{
    m_up->setAccessibleName(up);
    m_down->setAccessibleName(down);
}

void UpDown::SetAssociate(QLineEdit *edit)
{
    // The filter comes off the previous box first, so that box stops stepping this widget; passing
    // null only detaches.
    if (m_associate)
        m_associate->removeEventFilter(this);
    m_associate = edit;
    if (m_associate)
        m_associate->installEventFilter(this);
}

bool UpDown::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on the current associate are handled; returning true consumes the arrow
    // key, so the line edit never receives it.
    if (watched == m_associate && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            emit StepRequested(key == Qt::Key_Up);
            return true;
        }
    }
    // Every other event goes on unchanged.
    return QWidget::eventFilter(watched, event);
}

} // namespace tervalo
