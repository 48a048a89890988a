#ifndef CONTESTROWSTYLE_H
#define CONTESTROWSTYLE_H

#include "Contest.h"

#include <QColor>
#include <QString>
#include <QStringList>

// How a row of the scheduled-tournament list looks: bold red for a name that
// promises a prize, else the colour of its prize or satellite flag.
struct ContestRowStyle
{
    bool bold = false;
    QColor colour;

    static ContestRowStyle For(const Contest &contest);

    // Matched anywhere in a tournament's name, in any case.
    static QStringList PrizeKeywords();
    static bool NamesPrize(const QString &name);

    static QColor PrizeKeywordColour() { return QColor(255, 0, 0); }
    static QColor HasPrizeColour() { return QColor(197, 53, 53); }
    static QColor HasSubContestColour() { return QColor(51, 120, 55); }
    static QColor PlainColour() { return QColor(0, 0, 0); }
};

#endif
