#ifndef CONTESTINFOLINES_H
#define CONTESTINFOLINES_H

#include "Contest.h"

#include <QList>
#include <QString>

// The lines of the tournament information panel. Two lines carry a tag that
// says what a double click on them does.
class ContestInfoLines
{
public:
    struct Line
    {
        QString text;
        QString tag;
    };

    static const char *const GameRuleTag;
    static const char *const SatelliteTag;

    // isMtt adds the scheduled tournament's start, minimum and refund lines.
    static QList<Line> For(const Contest &contest, bool isMtt);
};

#endif
