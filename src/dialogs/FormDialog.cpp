#include "FormDialog.h"

#include "DialogLook.h"

#include <QKeyEvent>

namespace tervalo {

FormDialog::FormDialog(Escape escape, QWidget *parent, Placement placement)
    : QDialog(parent), m_escape(escape), m_placement(placement)
{
}

void FormDialog::setVisible(bool visible)
{
    if (visible && !m_placed && m_placement == Placement::CentredOnScreenOnce) {
        m_placed = true;
        CentreOnScreen(this);
    }
    QDialog::setVisible(visible);
}

void FormDialog::keyPressEvent(QKeyEvent *event)
{
    if (m_escape == Escape::Ignored && event->key() == Qt::Key_Escape &&
        event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FormDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void FormDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

} // namespace tervalo
