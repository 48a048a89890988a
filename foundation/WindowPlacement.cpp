/*
 * Works out where a new window goes from the screen's available area and the window's outer size,
 * then moves it. Both entry points choose the screen from another widget, do nothing without a
 * window or a screen, and pass their result through the same clamp.
 */
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>

namespace
{
QScreen *ScreenOf(const QWidget *from)
{
    if (from) {
        if (const QWindow *handle = from->window()->windowHandle()) {
            if (QScreen *screen = handle->screen())
                return screen;
        }
        if (QScreen *screen = QGuiApplication::screenAt(from->window()->geometry().center()))
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

QSize OuterSize(const QWidget *window)
{
    return window->frameGeometry().size().expandedTo(window->size());
}

// A window larger than the screen shows its top left corner, where its
// title strip and buttons are.
QPoint KeptOnScreen(QPoint place, const QSize &size, const QRect &room)
{
    // right() is x + width - 1, hence the + 1. The lower bound is applied last, so it wins when
    // the window is wider than the room.
    place.setX(qMax(room.x(), qMin(place.x(), room.right() + 1 - size.width())));
    place.setY(qMax(room.y(), qMin(place.y(), room.bottom() + 1 - size.height())));
    return place;
}
}

void WindowPlacement::Centre(QWidget *window, const QWidget *from)
{
    const QScreen *screen = ScreenOf(from);
    if (!window || !screen)
        return;
    const QRect room = screen->availableGeometry();
    const QSize size = OuterSize(window);
    window->move(KeptOnScreen(room.topLeft() + QPoint((room.width() - size.width()) / 2,
                                                      (room.height() - size.height()) / 2),
                              size, room));
}

void WindowPlacement::Cascade(QWidget *window, const QWidget *anchor, int steps)
{
    const QScreen *screen = ScreenOf(anchor);
    if (!window || !screen)
        return;
    const QRect room = screen->availableGeometry();
    const QSize size = OuterSize(window);
    const QPoint start = anchor ? anchor->window()->frameGeometry().topLeft() : room.topLeft();
    // How many steps from the anchor, and from the screen's corner, keep
    // the window on the screen.
    const int fromAnchor = qMin(room.right() + 1 - size.width() - start.x(),
                                room.bottom() + 1 - size.height() - start.y()) / CascadeStep;
    // With room for 1120 more pixels across and 440 down, 440 / 28 gives 15 steps.
    const int fromCorner = qMax(0, qMin(room.width() - size.width(), room.height() - size.height()) / CascadeStep);
    QPoint place = start + QPoint(steps, steps) * CascadeStep;
    if (steps > fromAnchor) {
        // The first step that no longer fits lands on the corner. With fromAnchor 5 and fromCorner
        // 15, step 6 gives 0, step 21 gives 15 and step 22 gives 0 again.
        const int further = (steps - qMax(0, fromAnchor + 1)) % (fromCorner + 1);
        place = room.topLeft() + QPoint(further, further) * CascadeStep;
    }
    window->move(KeptOnScreen(place, size, room));
}
