#include "ScreenPlacement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace tervalo {

namespace {

// One axis of PlaceOnScreen: the start edge wins when the length does not fit.
int PlaceOnAxis(int start, int length, int areaStart, int areaLength)
{
    if (length >= areaLength)
        return areaStart;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

QMargins OwnFrame(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
}

// A title bar and a thin border as most window managers draw them.
const QMargins UsualFrame(4, 30, 4, 4);

} // namespace

QRect PlaceOnScreen(const QRect &wanted, const QRect &available)
{
    return QRect(
        QPoint(PlaceOnAxis(wanted.x(), wanted.width(), available.x(), available.width()),
               PlaceOnAxis(wanted.y(), wanted.height(), available.y(), available.height())),
        wanted.size());
}

QRect FitOnScreen(const QRect &wanted, const QRect &available)
{
    return PlaceOnScreen(QRect(wanted.topLeft(), wanted.size().boundedTo(available.size())),
                         available);
}

QRect CentredOnScreen(QSize frame, const QRect &available)
{
    return QRect(QPoint(available.x() + (available.width() - frame.width()) / 2,
                        available.y() + (available.height() - frame.height()) / 2),
                 frame);
}

QRect AvailableArea(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QMargins FrameMargins(const QWidget *window)
{
    const QMargins own = OwnFrame(window);
    if (window->isVisible() || !own.isNull())
        return own;
    // The window manager gives its windows of one kind the same frame.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *other : windows) {
        const Qt::WindowType type = other->windowType();
        if (other != window && other->isVisible() && (type == Qt::Window || type == Qt::Dialog))
            return OwnFrame(other);
    }
    return UsualFrame;
}

void MoveOnScreen(QWidget *window, QPoint wanted)
{
    const QSize frame = window->size().grownBy(FrameMargins(window));
    const QPoint place = PlaceOnScreen(QRect(wanted, frame), AvailableArea(window)).topLeft();
    window->move(place);
    if (window->isVisible())
        return;
    // Before the window manager has framed a window, Qt would take the place
    // for its client area's and leave the title bar above the screen; the
    // native window, told it is the frame's place, keeps the title bar on.
    window->winId();
    if (QWindow *handle = window->windowHandle())
        handle->setFramePosition(place);
}

} // namespace tervalo
