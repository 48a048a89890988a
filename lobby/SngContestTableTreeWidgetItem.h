#ifndef SNGCONTESTTABLETREEWIDGETITEM_H
#define SNGCONTESTTABLETREEWIDGETITEM_H

#include "Contest.h"

#include <QTreeWidgetItem>

// A row of the sit-and-go list. Hidden codes under Qt::UserRole: column 0 the
// id, 1 the total prize as a number, 7 the kind, 8 the capacity, 9 the seat
// code, 11 the status code.
class SngContestTableTreeWidgetItem : public QTreeWidgetItem
{
public:
    enum Column { NameColumn = 0, PrizeColumn = 1, FeeColumn = 2, StatusColumn = 3, CountColumn = 4,
                  TypeColumn = 7, CapacityColumn = 8, GameCapacityColumn = 9, StatusCodeColumn = 11 };

    explicit SngContestTableTreeWidgetItem(QTreeWidget *tree);

    void Fill(const Contest &contest);
    void Update(const Contest &contest);

    int ContestId() const;

    bool operator<(const QTreeWidgetItem &other) const override;
};

#endif
