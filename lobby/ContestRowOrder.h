#ifndef CONTESTROWORDER_H
#define CONTESTROWORDER_H

#include <QString>
#include <QtGlobal>

// The "less than" relations by which the tournament lists sort. Every one is
// a strict weak order, so sorting never depends on the rows' former places.
class ContestRowOrder
{
public:
    // The scheduled list's date column: by status code first (code 2 above
    // all others, then 10, then 8, then the others with the lower code
    // above), then by start time, where the later start is the lesser.
    static bool MttDateLess(int leftCode, const QString &leftStart, int rightCode, const QString &rightStart);

    // One figure per row whose ascending order is that of MttDateLess.
    static qint64 MttDateKey(int code, qint64 startKey);

    // A start time "MM-dd HH:mm" as minutes within a leap year, so that
    // 02-29 is a date too; a text that does not match sorts as the earliest.
    static qint64 StartTimeKey(const QString &text);
    static const qint64 UnknownStartTime;

private:
    // Higher ranks sort greater.
    static int CodeRank(int code);
};

#endif
