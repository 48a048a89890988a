#ifndef GAMETABLESORTFILTERMODEL_H
#define GAMETABLESORTFILTERMODEL_H

#include "TableFilter.h"

#include <QSortFilterProxyModel>

class GameTableListModel;

// What a cash-table list shows of its rows: those its TableFilter lets
// through, ordered by the sort column (the name as a person reads it, the
// player count, or the small blind rather than the betting-unit text).
// Rows that compare equal keep the order of the source rows.
class GameTableSortFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit GameTableSortFilterModel(QObject *parent = nullptr);

    // The source must be a GameTableListModel.
    void SetTableModel(GameTableListModel *model);
    GameTableListModel *TableModel() const { return m_tables; }

    void SetFilter(const TableFilter &filter);
    const TableFilter &Filter() const { return m_filter; }

    // The table id of a row of this model; false when the index is not a row.
    bool TableIdAt(const QModelIndex &index, int *tableId) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    GameTableListModel *m_tables;
    TableFilter m_filter;
};

#endif
