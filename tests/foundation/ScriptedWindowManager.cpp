/*
 * Plays the window manager for a test, one step per call, with Start needed first because it
 * claims the root window and installs the event filter. TakeIn, AnswerConfigure and Release pull
 * events from this object's own connection through NextEvent, while the filter watches the events
 * Qt reads on the program's side. The two meet in WaitUntilRead, which changes a property on the
 * window and runs the Qt event loop until the filter has counted the change. m_frames links the
 * steps: TakeIn fills it, Configure looks up the frame to move, and Release empties it.
 */
#include "ScriptedWindowManager.h"

#include "XcbConnection.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QVector>
#include <xcb/xcb.h>

#include <cstdlib>
#include <poll.h>

namespace
{
// How long the program or the X server may take over one step before the
// test gives up on it.
const int StepTimeout = 10000;
const int TitleHeight = 20;

// X takes the values of a request as unsigned 32-bit words and reads coordinates back as signed,
// so -20 travels as 4294967276 and still means -20.
quint32 Value(qint32 value)
{
    return static_cast<quint32>(value);
}
}

// A failure here leaves m_mark at 0, which is how Start learns that there is no usable connection.
ScriptedWindowManager::ScriptedWindowManager()
{
    m_connection = OpenXcbConnection(&m_root);
    if (!m_connection)
        return;
    const char name[] = "_SCRIPTED_WM_MARK";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, false, sizeof name - 1, name), nullptr);
    if (!atom)
        return;
    m_mark = atom->atom;
    std::free(atom);
}

bool ScriptedWindowManager::Start()
{
    if (!m_mark)
        return false;
    // Only one client may redirect the screen's windows: the window manager.
    const quint32 mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // The checked request waits for the server's verdict, so a redirect already held by another
    // client shows up here as an error and not later among the events.
    xcb_generic_error_t *error = xcb_request_check(
        m_connection, xcb_change_window_attributes_checked(m_connection, m_root, XCB_CW_EVENT_MASK, &mask));
    if (error) {
        std::free(error);
        return false;
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
    return true;
}

ScriptedWindowManager::~ScriptedWindowManager()
{
    // Removing a filter that was never installed does nothing, so this also holds after a failed
    // Start.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    // The windows it holds go back to the screen with their frames gone.
    if (m_connection)
        xcb_disconnect(m_connection);
}

// Called for the events of Qt's own connection, not of m_connection. The mask 0x7f drops the bit
// that marks events sent by another client. It returns false so that Qt still handles the event.
bool ScriptedWindowManager::nativeEventFilter(const QByteArray &eventType, void *message, long *)
{
    if (eventType == "xcb_generic_event_t") {
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY
            && reinterpret_cast<const xcb_property_notify_event_t *>(event)->atom == m_mark)
            ++m_marksRead;
    }
    return false;
}

void ScriptedWindowManager::Sync()
{
    // The reply is of no interest, only its arrival: the server answers requests in order, so all
    // earlier ones on this connection are done by then.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

// The caller owns the returned event and must free it. Null means the time ran out or the
// connection broke.
xcb_generic_event_t *ScriptedWindowManager::NextEvent()
{
    const QDeadlineTimer deadline(StepTimeout);
    for (;;) {
        // The queue is looked at before the socket, since waiting for a reply may already have
        // read events into it, and poll would not report those.
        if (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
            return event;
        if (xcb_connection_has_error(m_connection) || deadline.hasExpired())
            return nullptr;
        pollfd socket = {xcb_get_file_descriptor(m_connection), POLLIN, 0};
        poll(&socket, 1, static_cast<int>(deadline.remainingTime()));
    }
}

bool ScriptedWindowManager::WaitUntilRead(quint32 window)
{
    // The program reads its events in order: once it has read this change,
    // it has read everything sent to it before.
    const quint32 mark = ++m_marksSent;
    // Taken before the change is sent, so that the count can only pass it through a notice read
    // afterwards.
    const int seen = m_marksRead;
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, m_mark, XCB_ATOM_INTEGER, 32, 1, &mark);
    // Whatever the program asks of the X server from here on comes after
    // what was done here.
    Sync();
    // The wait runs the program's event loop, so its own code may send new requests meanwhile;
    // they stay queued here until a later call takes them.
    return QTest::qWaitFor([this, seen]() { return m_marksRead > seen; }, StepTimeout);
}

// The event stays the caller's to free.
void ScriptedWindowManager::Configure(const xcb_generic_event_t *event)
{
    const auto *request = reinterpret_cast<const xcb_configure_request_event_t *>(event);
    const quint32 window = request->window;
    const quint16 mask = request->value_mask;
    if (!m_frames.contains(window)) {
        // Not taken in yet: done as asked, values in the order of their bits.
        QVector<quint32> values;
        // Only fields whose bit is set get a value: a mask of 5, x and width, with x 30 and width
        // 200 gives the list 30, 200.
        if (mask & XCB_CONFIG_WINDOW_X)
            values << Value(request->x);
        if (mask & XCB_CONFIG_WINDOW_Y)
            values << Value(request->y);
        if (mask & XCB_CONFIG_WINDOW_WIDTH)
            values << request->width;
        if (mask & XCB_CONFIG_WINDOW_HEIGHT)
            values << request->height;
        if (mask & XCB_CONFIG_WINDOW_BORDER_WIDTH)
            values << request->border_width;
        if (mask & XCB_CONFIG_WINDOW_SIBLING)
            values << request->sibling;
        if (mask & XCB_CONFIG_WINDOW_STACK_MODE)
            values << request->stack_mode;
        xcb_configure_window(m_connection, window, mask, values.constData());
        xcb_flush(m_connection);
        return;
    }
    // Held in a frame: the frame goes where the window lies where it asked,
    // and the window is told where it lies.
    const Frame frame = m_frames.value(window);
    xcb_get_geometry_reply_t *geometry =
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
    if (!geometry)
        return;
    // Fields that were not asked for keep their present value. The position comes from the screen,
    // since the geometry's x and y are relative to the frame.
    const QPoint now = ScreenPosition(window);
    const qint32 x = (mask & XCB_CONFIG_WINDOW_X) ? request->x : now.x();
    const qint32 y = (mask & XCB_CONFIG_WINDOW_Y) ? request->y : now.y();
    const quint32 width = (mask & XCB_CONFIG_WINDOW_WIDTH) ? request->width : geometry->width;
    const quint32 height = (mask & XCB_CONFIG_WINDOW_HEIGHT) ? request->height : geometry->height;
    std::free(geometry);
    // With an inset of (0, 20), a window asking for (100, 100) and 300 by 200 gets a frame at
    // (100, 80) of 300 by 220.
    const quint32 frameValues[] = {Value(x - frame.inset.x()), Value(y - frame.inset.y()),
                                   width + Value(frame.inset.x()), height + Value(frame.inset.y())};
    xcb_configure_window(m_connection, frame.id,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                             | XCB_CONFIG_WINDOW_HEIGHT,
                         frameValues);
    const quint32 windowValues[] = {width, height};
    xcb_configure_window(m_connection, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         windowValues);
    // The server's own notice would give a position relative to the frame, and none comes when
    // only the frame moves. This one carries screen coordinates.
    xcb_configure_notify_event_t notice = {};
    notice.response_type = XCB_CONFIGURE_NOTIFY;
    notice.event = window;
    notice.window = window;
    notice.x = static_cast<qint16>(x);
    notice.y = static_cast<qint16>(y);
    notice.width = static_cast<quint16>(width);
    notice.height = static_cast<quint16>(height);
    xcb_send_event(m_connection, false, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&notice));
    xcb_flush(m_connection);
}

quint32 ScriptedWindowManager::TakeIn(bool titled)
{
    quint32 window = 0;
    // StepTimeout limits the wait for each event, so a run of other events can make the whole loop
    // last longer.
    while (!window) {
        xcb_generic_event_t *event = NextEvent();
        if (!event)
            return 0;
        const int type = event->response_type & 0x7f;
        if (type == XCB_CONFIGURE_REQUEST)
            Configure(event);
        else if (type == XCB_MAP_REQUEST)
            window = reinterpret_cast<xcb_map_request_event_t *>(event)->window;
        std::free(event);
    }
    xcb_get_geometry_reply_t *geometry =
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
    if (!geometry)
        return 0;
    const QPoint inset(0, titled ? TitleHeight : 0);
    const quint32 place[] = {Value(geometry->x - inset.x()), Value(geometry->y - inset.y())};
    const xcb_window_t frame = xcb_generate_id(m_connection);
    // Once the window is a child of the frame, the redirect on the root no longer covers it. The
    // frame's own mask brings its later configure requests and the unmap notice that Release waits
    // for.
    const quint32 frameEvents = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, frame, m_root, 0, 0,
                      static_cast<quint16>(geometry->width + inset.x()),
                      static_cast<quint16>(geometry->height + inset.y()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &frameEvents);
    std::free(geometry);
    // Should this connection close, the server then puts the window back on the screen and does
    // not destroy it along with the frame.
    xcb_change_save_set(m_connection, XCB_SET_MODE_INSERT, window);
    xcb_reparent_window(m_connection, window, frame, 0, 0);
    if (titled) {
        const quint32 below[] = {Value(inset.x()), Value(inset.y())};
        xcb_configure_window(m_connection, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, below);
    }
    m_frames.insert(window, Frame{frame, inset});
    if (!WaitUntilRead(window))
        return 0;
    xcb_configure_window(m_connection, frame, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    // The window is mapped first but stays unseen until its frame is mapped, so both appear
    // together.
    xcb_map_window(m_connection, window);
    xcb_map_window(m_connection, frame);
    xcb_flush(m_connection);
    return window;
}

xcb_generic_event_t *ScriptedWindowManager::WaitFor(int type, quint32 window)
{
    for (;;) {
        xcb_generic_event_t *event = NextEvent();
        if (!event)
            return nullptr;
        // Stays 0 for event types without a branch here, so waiting for another type needs a
        // branch of its own.
        quint32 about = 0;
        if ((event->response_type & 0x7f) == XCB_CONFIGURE_REQUEST)
            about = reinterpret_cast<xcb_configure_request_event_t *>(event)->window;
        else if ((event->response_type & 0x7f) == XCB_UNMAP_NOTIFY)
            about = reinterpret_cast<xcb_unmap_notify_event_t *>(event)->window;
        if ((event->response_type & 0x7f) == type && about == window)
            return event;
        std::free(event);
    }
}

// Returns true only after the program has read the notice that Configure sent.
bool ScriptedWindowManager::AnswerConfigure(quint32 window)
{
    xcb_generic_event_t *request = WaitFor(XCB_CONFIGURE_REQUEST, window);
    if (!request)
        return false;
    Configure(request);
    std::free(request);
    return WaitUntilRead(window);
}

bool ScriptedWindowManager::Release(quint32 window)
{
    xcb_generic_event_t *hidden = WaitFor(XCB_UNMAP_NOTIFY, window);
    std::free(hidden);
    if (!hidden || !m_frames.contains(window))
        return false;
    // Asked while the window is still in its frame, so that it keeps its place on the screen.
    const QPoint place = ScreenPosition(window);
    const Frame frame = m_frames.take(window);
    // Must come before the frame is destroyed, because destroying a window destroys its children
    // too.
    xcb_reparent_window(m_connection, window, m_root, static_cast<qint16>(place.x()), static_cast<qint16>(place.y()));
    xcb_change_save_set(m_connection, XCB_SET_MODE_DELETE, window);
    xcb_destroy_window(m_connection, frame.id);
    xcb_flush(m_connection);
    return true;
}

// Translates the window's own corner, so the offset of a frame around it is included. On failure
// it returns (-1, -1), which a real window may also have.
QPoint ScriptedWindowManager::ScreenPosition(quint32 window) const
{
    if (!m_connection)
        return QPoint(-1, -1);
    xcb_translate_coordinates_reply_t *reply = xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr);
    if (!reply)
        return QPoint(-1, -1);
    const QPoint position(reply->dst_x, reply->dst_y);
    std::free(reply);
    return position;
}
