#ifndef CONTESTTABLETREEWIDGETITEM_H
#define CONTESTTABLETREEWIDGETITEM_H

#include "Contest.h"

#include <QTreeWidgetItem>

// A row of the scheduled-tournament list. Hidden codes under Qt::UserRole:
// column 0 the id, 7 the tournament type, 8 the capacity, 9 the seat code,
// 11 the status code.
class ContestTableTreeWidgetItem : public QTreeWidgetItem
{
public:
    enum Column { DateColumn = 0, NameColumn = 1, FeeColumn = 2, StatusColumn = 3, CountColumn = 4,
                  TypeColumn = 7, CapacityColumn = 8, GameCapacityColumn = 9, StatusCodeColumn = 11 };

    explicit ContestTableTreeWidgetItem(QTreeWidget *tree);

    // Every cell of a new row.
    void Fill(const Contest &contest);
    // The status and the register count of a row that stays.
    void Update(const Contest &contest);

    int ContestId() const;

    bool operator<(const QTreeWidgetItem &other) const override;

private:
    // What the date order reads, worked out once per change: a list of
    // thousands is sorted again at every refresh.
    int m_statusCode = 0;
    qint64 m_startKey = 0;
};

#endif
