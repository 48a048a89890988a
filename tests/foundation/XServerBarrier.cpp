#include "XServerBarrier.h"

#include "XcbConnection.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

namespace
{
// How long the program, the X server or the window manager may take over
// one step before the test gives up on it.
const int StepTimeout = 10000;

quint32 Atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, static_cast<quint16>(qstrlen(name)), name), nullptr);
    if (!reply)
        return 0;
    const quint32 atom = reply->atom;
    std::free(reply);
    return atom;
}
}

XServerBarrier::XServerBarrier()
    : m_probe(new QWindow)
{
    m_connection = OpenXcbConnection(&m_root);
    if (m_connection) {
        m_wmName = Atom(m_connection, "_NET_WM_NAME");
        m_supported = Atom(m_connection, "_NET_SUPPORTED");
        m_requestFrameExtents = Atom(m_connection, "_NET_REQUEST_FRAME_EXTENTS");
        m_frameExtents = Atom(m_connection, "_NET_FRAME_EXTENTS");
    }
    m_probe->create();
    m_probeId = static_cast<quint32>(m_probe->winId());
    QCoreApplication::instance()->installNativeEventFilter(this);
}

XServerBarrier::~XServerBarrier()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
    if (m_connection)
        xcb_disconnect(m_connection);
}

bool XServerBarrier::nativeEventFilter(const QByteArray &eventType, void *message, long *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
    if (change->window == m_probeId && change->atom == m_wmName)
        ++m_renamesSeen;
    else if (change->window == m_probeId && change->atom == m_frameExtents)
        ++m_extentsSeen;
    return false;
}

bool XServerBarrier::Fail(const char *failure)
{
    m_failure = failure;
    return false;
}

bool XServerBarrier::PostedEventsHandled()
{
    // Handled after every event posted and zero timer started before it,
    // the program's own re-stacks among them.
    bool reached = false;
    QTimer::singleShot(0, &m_context, [&reached]() { reached = true; });
    return QTest::qWaitFor([&reached]() { return reached; }, StepTimeout)
        || Fail("the program's posted events were not handled in time");
}

bool XServerBarrier::QtCaughtUp()
{
    // Qt asks the rename after everything it asked before, and reads its
    // notice after every event the X server sent it before.
    const int seen = m_renamesSeen;
    m_probe->setTitle(QString::number(seen + 1));
    return QTest::qWaitFor([this, seen]() { return m_renamesSeen > seen; }, StepTimeout)
        || Fail("Qt did not see its own window renamed in time");
}

bool XServerBarrier::WindowManagerCaughtUp()
{
    if (!m_connection)
        return Fail("no connection of the test's own to the X server");
    // A client that redirects the root window's children is the window
    // manager; without one, the X server alone has done what Qt asked.
    xcb_get_window_attributes_reply_t *attributes =
        xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, m_root), nullptr);
    if (!attributes)
        return Fail("the X server did not describe its root window");
    const bool managed = attributes->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
    std::free(attributes);
    if (!managed)
        return true;
    xcb_get_property_reply_t *supported = xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, false, m_root, m_supported, XCB_ATOM_ATOM, 0, 4096), nullptr);
    bool answers = false;
    if (supported) {
        const quint32 *atoms = static_cast<const quint32 *>(xcb_get_property_value(supported));
        const int count = xcb_get_property_value_length(supported) / 4;
        answers = std::find(atoms, atoms + count, m_requestFrameExtents) != atoms + count;
        std::free(supported);
    }
    if (!answers)
        return Fail("the window manager cannot be asked for a frame, so nothing tells when it is done");
    // Sent once the X server has done what Qt asked: the window manager
    // answers it after everything that came of that, and Qt reads its answer
    // after what the window manager did before.
    const int seen = m_extentsSeen;
    xcb_client_message_event_t request = {};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = m_probeId;
    request.type = m_requestFrameExtents;
    xcb_send_event(m_connection, false, m_root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&request));
    xcb_flush(m_connection);
    return QTest::qWaitFor([this, seen]() { return m_extentsSeen > seen; }, StepTimeout)
        || Fail("the window manager did not answer for a frame in time");
}

bool XServerBarrier::Pass()
{
    m_failure = "";
    return PostedEventsHandled() && QtCaughtUp() && WindowManagerCaughtUp() && PostedEventsHandled();
}
