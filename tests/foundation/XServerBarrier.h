#ifndef XSERVERBARRIER_H
#define XSERVERBARRIER_H

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QScopedPointer>
#include <QtGlobal>

class QWindow;
struct xcb_connection_t;

// Where a test on a real X server waits until everything the program asked
// before has been done: its posted events and zero timers handled, what it
// asked of the X server and of the window manager, if one runs, carried
// out, and what came of it taken in and handled by Qt. What the test checks
// then can no longer be undone by anything asked before.
class XServerBarrier : public QAbstractNativeEventFilter
{
public:
    XServerBarrier();
    ~XServerBarrier() override;

    // False when a step went unanswered in time, or a window manager runs
    // that cannot be asked when it is done; Failure() says which.
    bool Pass();
    const char *Failure() const { return m_failure; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;

private:
    bool PostedEventsHandled();
    bool QtCaughtUp();
    bool WindowManagerCaughtUp();
    bool Fail(const char *failure);

    xcb_connection_t *m_connection = nullptr;
    quint32 m_root = 0;
    quint32 m_wmName = 0;
    quint32 m_supported = 0;
    quint32 m_requestFrameExtents = 0;
    quint32 m_frameExtents = 0;
    // A window of Qt's own that is never shown: Qt renames it, and the
    // window manager is asked for the frame it would give it.
    QScopedPointer<QWindow> m_probe;
    quint32 m_probeId = 0;
    int m_renamesSeen = 0;
    int m_extentsSeen = 0;
    QObject m_context;
    const char *m_failure = "";
};

#endif
