/*
 * Times events at the one point where Qt hands them out. On the GUI thread notify uses a depth
 * counter to tell an outermost event from those nested in it, and books the outermost one either
 * as server CPU time or as a client event with its wall-clock duration. It then calls the watch,
 * which RunUntil relies on to test its condition. Events of other threads are passed on before a
 * counter is touched, so the counters need no lock.
 */
#include "BenchApplication.h"

#include "BenchMeasures.h"

#include <QEvent>
#include <QMetaEnum>
#include <QThread>
#include <QTimer>

BenchApplication::BenchApplication(int &argc, char **argv) : KarvemoApplication(argc, argv)
{
}

BenchApplication *BenchApplication::Instance()
{
    return static_cast<BenchApplication *>(QCoreApplication::instance());
}

bool BenchApplication::IsServerSide(QObject *object) const
{
    // Walking up the parents covers children added after the object was marked; a null object
    // gives false.
    for (QObject *o = object; o; o = o->parent())
        if (m_serverSide.contains(o))
            return true;
    return false;
}

void BenchApplication::SetCounting(bool on)
{
    m_counting = on;
    // Cleared on switching on only, so the counts can still be read after counting has stopped.
    if (on)
        m_counted.clear();
}

void BenchApplication::ResetEventTimes(double slowMs)
{
    m_slowLimitMs = slowMs;
    m_longestMs = 0;
    m_longestWhat.clear();
    m_slowEvents = 0;
    m_clientEvents = 0;
}

bool BenchApplication::notify(QObject *receiver, QEvent *event)
{
    if (QThread::currentThread() != thread())
        return KarvemoApplication::notify(receiver, event);
    // Stands before the depth test, so nested timer and paint events are counted too.
    if (m_counting && (event->type() == QEvent::Timer || event->type() == QEvent::Paint) && !IsServerSide(receiver)) {
        QString what = QLatin1String(receiver->metaObject()->className());
        if (const QTimer *timer = qobject_cast<const QTimer *>(receiver)) {
            what = QStringLiteral("QTimer %1 ms").arg(timer->interval());
            if (receiver->parent())
                what += QStringLiteral(" of ") + QLatin1String(receiver->parent()->metaObject()->className());
        }
        ++m_counted[(event->type() == QEvent::Timer ? QStringLiteral("timer: ") : QStringLiteral("paint: ")) + what];
    }
    // A nested event's time is already inside the outermost one's, so timing it again would count
    // it twice.
    if (m_depth > 0)
        return KarvemoApplication::notify(receiver, event);

    const bool server = IsServerSide(receiver);
    const int type = event->type();
    // The receiver may be gone once its event is handled; its class name is
    // static text.
    const char *receiverClass = receiver->metaObject()->className();
    const double wallStart = WallSeconds();
    const double cpuStart = server ? ThreadCpuSeconds() : 0;
    ++m_depth;
    bool result = false;
    try {
        result = KarvemoApplication::notify(receiver, event);
    } catch (...) {
        // Without this an exception would leave the depth above zero, and later events would pass
        // as nested and go untimed.
        --m_depth;
        throw;
    }
    --m_depth;
    if (server) {
        // A running total that ResetEventTimes leaves alone; callers subtract two readings.
        m_serverCpu += ThreadCpuSeconds() - cpuStart;
    } else {
        ++m_clientEvents;
        const double ms = (WallSeconds() - wallStart) * 1000.0;
        if (ms > m_slowLimitMs)
            ++m_slowEvents;
        if (ms > m_longestMs) {
            m_longestMs = ms;
            const QMetaEnum types = QEvent::staticMetaObject.enumerator(QEvent::staticMetaObject.indexOfEnumerator("Type"));
            const char *typeName = types.valueToKey(type);
            m_longestWhat = QStringLiteral("%1 to %2").arg(QLatin1String(typeName ? typeName : "event"),
                                                           QLatin1String(receiverClass));
        }
    }
    // Whatever the watch makes happen counts as part of the event just handled.
    if (m_watch) {
        // The raised depth also keeps events sent by the watch from calling the watch again.
        ++m_depth;
        m_watch();
        --m_depth;
    }
    return result;
}
