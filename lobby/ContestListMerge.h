#ifndef CONTESTLISTMERGE_H
#define CONTESTLISTMERGE_H

#include "Contest.h"

#include <QList>
#include <QVector>

// How a new tournament list changes the rows of a tree: rows whose id the list
// still holds are updated, the others removed, and the list's other
// tournaments become new rows. Rows are merged, never rebuilt, so that they
// keep their selection.
class ContestListMerge
{
public:
    struct Plan
    {
        // One entry per existing row, in tree order: the tournament to update
        // the row from, or null when the row goes.
        QVector<ContestPtr> rowUpdates;
        // The tournaments that need a new row, in ascending order of the id's
        // decimal text.
        QList<ContestPtr> additions;
    };

    // rowIds: the id of every existing row, in tree order. Null entries of
    // the list are skipped; of two entries with one id the later counts.
    static Plan Make(const QVector<int> &rowIds, const ContestList &list);
};

#endif
