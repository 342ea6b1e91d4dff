/*
 * Gives every secondary window the same showing behaviour: FormActivate runs from showEvent and
 * from each activation change, a bare Escape is swallowed for windows built with Escape::Ignored,
 * and windows built with Placement::CentredOnScreenOnce are sized and placed by FitAndPlace inside
 * setVisible, before Qt shows them. FitAndPlace relies on the subclass hooks DesignHeight and
 * FitHeight and on the free functions of ScreenPlacement, and m_placed records whether the first
 * centring has happened.
 */
#include "FormDialog.h"

#include "DialogLook.h"
#include "Palette.h"
#include "ScreenPlacement.h"

#include <QFrame>
#include <QKeyEvent>

namespace tervalo {

FormDialog::FormDialog(Escape escape, QWidget *parent, Placement placement)
    : QDialog(parent), m_escape(escape), m_placement(placement)
{
}

QFrame *FormDialog::SetUpReferenceWindow(const QString &title, QSize size, const QRect &bevel)
{
    setWindowTitle(title);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(DialogFont());
    setFixedSize(size);
    SetBackground(this, Palette::Teal);

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Bevel1"));
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setGeometry(bevel);
    return frame;
}

void FormDialog::setVisible(bool visible)
{
    // Fitting before QDialog::setVisible makes the window appear at its final size and place;
    // setVisible(true) on a window already shown skips the fitting.
    if (visible && !isVisible() && m_placement == Placement::CentredOnScreenOnce)
        FitAndPlace();
    QDialog::setVisible(visible);
}

QRect FormDialog::AvailableArea() const
{
    // Qualified because the member function's own name hides the free function of the same name.
    return tervalo::AvailableArea(this);
}

// The frame is what must fit: an old 1366 x 768 screen has less room than the
// tall windows' client areas alone.
void FormDialog::FitAndPlace()
{
    const QRect available = AvailableArea();
    const QMargins frame = FrameMargins(this);
    // Example: a 761 x 886 client area with a 4, 30, 4, 4 frame gives a 769 x 920 frame; on an
    // available area 728 pixels high, FitOnScreen cuts that to 728, and FitHeight is offered 728 -
    // 34 = 694 client rows.
    const QSize designFrame = QSize(width(), DesignHeight()).grownBy(frame);
    const QRect wanted =
        m_placed ? QRect(pos(), designFrame) : CentredOnScreen(designFrame, available);
    const QRect fitted = FitOnScreen(wanted, available);
    FitHeight(fitted.height() - frame.top() - frame.bottom());
    // Placed again from the size FitHeight actually left, because a window that cannot shrink
    // keeps its height, and PlaceOnScreen then puts its top against the area's top edge.
    move(PlaceOnScreen(QRect(fitted.topLeft(), size().grownBy(frame)), available).topLeft());
    m_placed = true;
}

void FormDialog::keyPressEvent(QKeyEvent *event)
{
    // Escape with any modifier held goes on to QDialog unchanged.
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
    // A showing that also activates the window reaches FormActivate from both showEvent and here,
    // so an override must bear being called twice in a row.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

} // namespace tervalo
