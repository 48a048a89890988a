#ifndef BENCHAPPLICATION_H
#define BENCHAPPLICATION_H

#include "KarvemoApplication.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <functional>

// The client's own application object, timing every event it hands out on
// the GUI thread at the outermost level (the work one event handler does
// before the event loop runs again). Objects marked as the server's side (the
// local game server and web host the figures talk to) are timed apart: their
// CPU time is not the client's.
class BenchApplication : public KarvemoApplication
{
public:
    BenchApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // Events to this object and its children belong to the server's side.
    void AddServerSide(QObject *object) { m_serverSide.insert(object); }

    // The longest client event since the last ResetEventTimes, in ms, what
    // received it, and how many took longer than the given limit.
    void ResetEventTimes(double slowMs = 16.0);
    double LongestEventMs() const { return m_longestMs; }
    QString LongestEvent() const { return m_longestWhat; }
    int SlowEvents() const { return m_slowEvents; }
    int ClientEvents() const { return m_clientEvents; }
    // CPU time of the GUI thread spent in the server side's events, in s.
    double ServerCpuSeconds() const { return m_serverCpu; }

    // While counting, the client's timer and paint events are counted by
    // their receiver's class: what runs when nothing should.
    void SetCounting(bool on);
    QMap<QString, int> CountedEvents() const { return m_counted; }

    // Called after each outermost event on the GUI thread (empty: none).
    void SetWatch(const std::function<void()> &watch) { m_watch = watch; }
    std::function<void()> Watch() const { return m_watch; }

    static BenchApplication *Instance();

private:
    bool IsServerSide(QObject *object) const;

    QSet<QObject *> m_serverSide;
    std::function<void()> m_watch;
    int m_depth = 0;
    double m_slowLimitMs = 16.0;
    double m_longestMs = 0;
    QString m_longestWhat;
    int m_slowEvents = 0;
    int m_clientEvents = 0;
    double m_serverCpu = 0;
    bool m_counting = false;
    QMap<QString, int> m_counted;
};

#endif
