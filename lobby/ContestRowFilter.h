#ifndef CONTESTROWFILTER_H
#define CONTESTROWFILTER_H

#include "SngFilter.h"

#include <QVector>

// What the filters of the tournament lists read of a row.
struct ContestRowFacts
{
    int contestId = 0;
    // Status code and tournament type as numbers; text that is not a number
    // counts as 0.
    int statusCode = 0;
    int contestType = 0;
    int capacity = 0;
    // 1 nine seats, 2 six, 3 two.
    int gameCapacityCode = 0;
};

// The two display buttons under the tournament lists.
struct ContestDisplayOptions
{
    // Only the tournaments the player joined.
    bool onlyMine = false;
    // Only those open for registration or about to start (codes 2 and 3).
    bool onlyOpen = false;
    QVector<int> myContestIds;

    bool operator==(const ContestDisplayOptions &other) const
    {
        return onlyMine == other.onlyMine && onlyOpen == other.onlyOpen && myContestIds == other.myContestIds;
    }
};

// Which rows of the tournament lists are shown.
class ContestRowFilter
{
public:
    // typeFilter: 0 all, else a tournament type code.
    static bool IsMttRowShown(const ContestRowFacts &row, const ContestDisplayOptions &options, int typeFilter);
    static bool IsSngRowShown(const ContestRowFacts &row, const ContestDisplayOptions &options,
                              const SngFilter &filter);

    // 9, 6 or 2 for the codes 1, 2 and 3; 6 for any other code.
    static int SeatsPerTable(int gameCapacityCode);
    // 3 one-to-one, 1 single table, 2 multi-table.
    static int SngTableType(int gameCapacityCode, int capacity);

private:
    static bool PassesDisplayOptions(const ContestRowFacts &row, const ContestDisplayOptions &options);
};

#endif
