#ifndef STANDINTIMER_H
#define STANDINTIMER_H

#include "StandinClock.h"

#include <QString>
#include <functional>

class QTimer;

// One pause of the stand-in, single shot, on its clock: started again it
// begins anew, and when it is over it runs its function.
class StandinTimer
{
public:
    StandinTimer(StandinClock &clock, const QString &name, const std::function<void()> &fire = nullptr);
    ~StandinTimer();
    StandinTimer(const StandinTimer &) = delete;
    StandinTimer &operator=(const StandinTimer &) = delete;

    void SetFunction(const std::function<void()> &fire) { m_fire = fire; }
    void Start(int ms);
    void Stop();
    bool IsActive() const;
    // What is left of the pause, 0 when it is not running.
    int RemainingMs() const;

private:
    friend class StandinClock;
    void Fire();

    StandinClock &m_clock;
    QString m_name;
    std::function<void()> m_fire;
    QTimer *m_timer;                 // a real clock's
    bool m_active;                   // a driven clock's
    StandinClock::Key m_key;
};

#endif
