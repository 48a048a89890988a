/*
 * Runs one pause in either of two ways: under a clock in Real mode a QTimer does the waiting,
 * under another mode the timer enters itself in the clock with the time it is due. Whether m_timer
 * is null tells Start, Stop and the queries which way applies.
 */
#include "StandinTimer.h"

#include <QTimer>

StandinTimer::StandinTimer(StandinClock &clock, const QString &name, const std::function<void()> &fire)
    : m_clock(clock)
    , m_name(name)
    , m_fire(fire)
    , m_timer(nullptr)
    , m_active(false)
{
    if (clock.GetMode() == StandinClock::Real) {
        m_timer = new QTimer;
        m_timer->setSingleShot(true);
        QObject::connect(m_timer, &QTimer::timeout, [this]() { Fire(); });
    }
}

StandinTimer::~StandinTimer()
{
    Stop();
    if (m_timer) {
        // It may be this timer's own time-out that ends it.
        m_timer->disconnect();
        m_timer->deleteLater();
    }
}

void StandinTimer::Start(int ms)
{
    if (m_timer) {
        m_timer->start(qMax(0, ms));
        return;
    }
    // A restart must first leave the clock, since m_key is about to be overwritten and the old
    // entry could then no longer be withdrawn.
    Stop();
    m_key = m_clock.Enter(this, m_clock.Now() + qMax(0, ms));
    m_active = true;
}

void StandinTimer::Stop()
{
    if (m_timer) {
        m_timer->stop();
        return;
    }
    if (m_active)
        m_clock.Leave(m_key);
    m_active = false;
}

bool StandinTimer::IsActive() const
{
    return m_timer ? m_timer->isActive() : m_active;
}

int StandinTimer::RemainingMs() const
{
    if (m_timer)
        return m_timer->isActive() ? qMax(0, m_timer->remainingTime()) : 0;
    return m_active ? int(qMax<qint64>(0, m_key.first - m_clock.Now())) : 0;
}

void StandinTimer::Fire()
{
    // Cleared before the function runs, so that a Start made inside it stays in force.
    m_active = false;
    // The function may end this timer's owner, and the timer with it.
    StandinClock &clock = m_clock;
    const QString name = m_name;
    const std::function<void()> fire = m_fire;
    if (fire)
        fire();
    clock.Ran(name);
}
