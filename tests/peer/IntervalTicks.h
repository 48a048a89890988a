#ifndef INTERVALTICKS_H
#define INTERVALTICKS_H

#include <QList>
#include <QString>
#include <QStringList>

// When the requests of a repeating timer came, in ms from the timer's start,
// against the interval it should keep: the k-th comes no sooner than k
// intervals less the 5% a coarse timer may take off each, and no later than
// k intervals with 5% more each and half a second for a busy machine.
// Checks the first ticks; returns what was out of time, or an empty text.
inline QString IntervalTicksOutOfTime(const QList<qint64> &times, int intervalMs, int ticks)
{
    QStringList wrong;
    for (int k = 1; k <= ticks; ++k) {
        if (times.size() < k) {
            wrong << QStringLiteral("tick %1 never came").arg(k);
            break;
        }
        const qint64 at = times.at(k - 1);
        const qint64 earliest = qint64(k) * intervalMs * 95 / 100;
        const qint64 latest = qint64(k) * intervalMs * 105 / 100 + 500;
        if (at < earliest || at > latest)
            wrong << QStringLiteral("tick %1 at %2 ms, not within %3..%4").arg(k).arg(at).arg(earliest).arg(latest);
    }
    return wrong.join(QStringLiteral("; "));
}

#endif
