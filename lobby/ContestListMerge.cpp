/*
 * Indexes the list by the id's text, takes out the match of each row, and returns what is left as
 * the additions.
 */
#include "ContestListMerge.h"

#include <QMap>
#include <QString>

ContestListMerge::Plan ContestListMerge::Make(const QVector<int> &rowIds, const ContestList &list)
{
    QMap<QString, ContestPtr> pending;
    for (const ContestPtr &contest : list) {
        if (contest)
            pending.insert(QString::number(contest->GetContestId()), contest);
    }
    Plan plan;
    plan.rowUpdates.reserve(rowIds.size());
    for (int id : rowIds)
        plan.rowUpdates.append(pending.take(QString::number(id)));
    // Text order puts 10 before 9.
    plan.additions = pending.values();
    return plan;
}
