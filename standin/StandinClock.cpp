/*
 * Keeps the started timers in a map sorted by due time and starting order, and in driven mode runs
 * them from its front. Advance repeats RunNext up to its limit, and After builds one-shot timers
 * that delete themselves.
 */
#include "StandinClock.h"

#include "StandinTimer.h"

#include <QObject>
#include <QPointer>

StandinClock::StandinClock(Mode mode)
    : m_mode(mode)
    , m_now(0)
    , m_starts(0)
{
    m_real.start();
}

StandinClock::~StandinClock()
{
    const QSet<StandinTimer *> once = m_once;
    m_once.clear();
    qDeleteAll(once);
}

qint64 StandinClock::Now() const
{
    return m_mode == Real ? m_real.elapsed() : m_now;
}

StandinClock::Key StandinClock::Enter(StandinTimer *timer, qint64 due)
{
    // The rising counter makes each key unique, so two timers due at 50 both stay in the map, the
    // earlier started first.
    const Key key(due, m_starts++);
    m_due.emplace(key, timer);
    return key;
}

void StandinClock::Leave(const Key &key)
{
    m_due.erase(key);
}

bool StandinClock::RunNext()
{
    if (m_mode != Driven || m_due.empty())
        return false;
    const auto first = m_due.begin();
    StandinTimer *timer = first->second;
    m_now = qMax(m_now, first->first.first);
    // The entry goes before the timer fires, because its function may start the timer again or, as
    // in After, delete it.
    m_due.erase(first);
    timer->Fire();
    return true;
}

void StandinClock::Advance(qint64 ms)
{
    if (m_mode != Driven)
        return;
    const qint64 until = m_now + qMax<qint64>(0, ms);
    while (!m_due.empty() && m_due.begin()->first.first <= until)
        RunNext();
    // Time ends at the limit even when the last timer ran earlier: from 0, Advance(100) with
    // timers due at 30 and 130 runs the first and stops at 100.
    m_now = until;
}

qint64 StandinClock::NextDue() const
{
    return m_due.empty() ? -1 : m_due.begin()->first.first;
}

void StandinClock::Ran(const QString &name)
{
    if (m_after)
        m_after(name);
}

void StandinClock::After(int ms, QObject *guard, const QString &name, const std::function<void()> &fn)
{
    StandinTimer *timer = new StandinTimer(*this, name);
    m_once.insert(timer);
    // The pointer turns null when the guard is destroyed. A guard that is null from the start
    // counts as gone, so fn would not run.
    const QPointer<QObject> alive(guard);
    timer->SetFunction([this, timer, alive, fn]() {
        if (alive)
            fn();
        // The timer runs nothing of its own after its function.
        m_once.remove(timer);
        delete timer;
    });
    timer->Start(ms);
}
