#include "WindowPositionSync.h"

#include "FunctionTrace.h"
#include "XcbConnection.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <cstdlib>

namespace
{
// Windows the window manager takes in: menus, tool tips and the like go
// round it, and Qt places them itself.
bool IsManagedWindow(const QWidget *widget)
{
    if (!widget->isWindow() || (widget->windowFlags() & Qt::BypassWindowManagerHint))
        return false;
    const Qt::WindowType type = widget->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop;
}
}

WindowPositionSync::WindowPositionSync(QObject *parent)
    : QObject(parent)
{
}

WindowPositionSync::~WindowPositionSync()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

WindowPositionSync *WindowPositionSync::Instance()
{
    QCoreApplication *application = QCoreApplication::instance();
    return application ? application->findChild<WindowPositionSync *>(QString(), Qt::FindDirectChildrenOnly)
                       : nullptr;
}

void WindowPositionSync::Install()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || Instance() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    application->installEventFilter(new WindowPositionSync(application));
}

bool WindowPositionSync::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        QWidget *window = static_cast<QWidget *>(watched);
        if (IsManagedWindow(window) && !m_shown.contains(window))
            m_shown.append(window);
    } else if (event->type() == QEvent::Expose && watched->isWindowType()
               && static_cast<QWindow *>(watched)->isExposed()) {
        // Qt has taken everything it read of the window before it came on
        // the screen by now: the expose comes after it.
        const QWindow *handle = static_cast<QWindow *>(watched);
        for (int i = 0; i < m_shown.size(); ++i) {
            QWidget *window = m_shown.at(i);
            if (!window || window->windowHandle() == handle) {
                m_shown.removeAt(i--);
                if (window)
                    Sync(window);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

xcb_connection_t *WindowPositionSync::Connection()
{
    if (!m_connectionTried) {
        m_connectionTried = true;
        m_connection = OpenXcbConnection(&m_root);
        if (!m_connection)
            qDebug() << "no connection to the X server to check window positions";
    }
    return m_connection;
}

void WindowPositionSync::Sync(QWidget *window)
{
    // A maximised or full-screen window lies where the window manager keeps
    // it, and moving it would restore it; a window Qt scales counts in other
    // pixels than the X server's.
    const QWindow *handle = window->windowHandle();
    if (!handle || window->windowState() != Qt::WindowNoState || !qFuzzyCompare(handle->devicePixelRatio(), 1.0))
        return;
    xcb_connection_t *connection = Connection();
    if (!connection)
        return;
    const xcb_window_t id = static_cast<xcb_window_t>(window->winId());
    xcb_translate_coordinates_reply_t *reply = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, m_root, 0, 0), nullptr);
    if (!reply)
        return;
    const QPoint actual(reply->dst_x, reply->dst_y);
    std::free(reply);
    const QPoint believed = window->geometry().topLeft();
    if (actual == believed)
        return;
    TRACE_FUNCTION("WindowPositionSync::Sync");
    qDebug() << window->metaObject()->className() << "lies at" << actual << "not" << believed;
    // Asking for the place where it already lies moves nothing on the
    // screen; the window manager only confirms it.
    window->move(window->pos() + (actual - believed));
}
