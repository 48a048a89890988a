#ifndef STANDINCLOCK_H
#define STANDINCLOCK_H

#include <QElapsedTimer>
#include <QSet>
#include <QString>
#include <functional>
#include <map>
#include <utility>

class QObject;
class StandinTimer;

// The stand-in's time. Every pause of its tables and tournaments is a
// StandinTimer of one clock. A real clock runs them on Qt's timers as time
// goes by. A driven clock stands still until its owner moves it on, and
// then runs what is due in the order of the times it is due at and, for
// one time, of the order the timers were started in: a test that takes its
// moves from a seed replays its run exactly, as fast as the stand-in can
// go.
class StandinClock
{
public:
    enum Mode { Real, Driven };

    explicit StandinClock(Mode mode = Real);
    ~StandinClock();
    StandinClock(const StandinClock &) = delete;
    StandinClock &operator=(const StandinClock &) = delete;

    Mode GetMode() const { return m_mode; }
    // Milliseconds since the clock began.
    qint64 Now() const;

    // A driven clock: runs the next timer due, moving time on to it; false
    // when none is due.
    bool RunNext();
    // A driven clock: runs every timer due within ms (those they start
    // included), then stands at now + ms.
    void Advance(qint64 ms);
    // When the next timer is due, -1 when none is.
    qint64 NextDue() const;

    // Called after each timer has run, with the timer's name.
    void SetAfterEach(const std::function<void(const QString &name)> &after) { m_after = after; }

    // Runs fn once, ms from now, unless the guard is gone by then.
    void After(int ms, QObject *guard, const QString &name, const std::function<void()> &fn);

private:
    friend class StandinTimer;
    typedef std::pair<qint64, quint64> Key;   // due, order of starting

    Key Enter(StandinTimer *timer, qint64 due);
    void Leave(const Key &key);
    void Ran(const QString &name);

    Mode m_mode;
    QElapsedTimer m_real;
    qint64 m_now;
    quint64 m_starts;
    std::map<Key, StandinTimer *> m_due;
    QSet<StandinTimer *> m_once;       // the timers of After, owned here
    std::function<void(const QString &)> m_after;
};

#endif
