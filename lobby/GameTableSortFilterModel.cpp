/*
 * Sits between the table model and a view, hiding the rows the filter refuses and ordering the
 * rest by the sorted column. It reads the codes and figures through the source's roles, but leaves
 * names to the table model, which keeps their sort keys. SetTableModel sets m_tables and the
 * source model together, and they must stay the same object because source row numbers are passed
 * straight to NameLess.
 */
#include "GameTableSortFilterModel.h"

#include "GameTableListModel.h"

GameTableSortFilterModel::GameTableSortFilterModel(QObject *parent) : QSortFilterProxyModel(parent), m_tables(nullptr)
{
    // Changes the source reports are filtered and sorted again without a further call.
    setDynamicSortFilter(true);
}

void GameTableSortFilterModel::SetTableModel(GameTableListModel *model)
{
    // Set before the source model, whose change can already bring calls to filterAcceptsRow; with
    // a null m_tables that would accept every row.
    m_tables = model;
    setSourceModel(model);
}

void GameTableSortFilterModel::SetFilter(const TableFilter &filter)
{
    m_filter = filter;
    invalidateFilter();
}

bool GameTableSortFilterModel::TableIdAt(const QModelIndex &index, int *tableId) const
{
    // An index of the source model is refused too, as mapToSource expects one of this proxy's own.
    if (!index.isValid() || index.model() != this || !m_tables)
        return false;
    const QModelIndex source = mapToSource(index);
    if (!source.isValid())
        return false;
    *tableId = source.data(GameTableListModel::TableIdRole).toInt();
    return true;
}

bool GameTableSortFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    if (!m_tables)
        return true;
    const QModelIndex row = m_tables->index(sourceRow, 0);
    return m_filter.Accepts(row.data(GameTableListModel::LimitRole).toInt(),
                            row.data(GameTableListModel::LevelRole).toInt(),
                            row.data(GameTableListModel::CapacityRole).toInt());
}

// Rows compare by the figures they show.
bool GameTableSortFilterModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    switch (left.column()) {
    case GameTableListModel::NameColumn:
        // Both indexes belong to the source model, so their rows are the row numbers NameLess
        // expects.
        return m_tables ? m_tables->NameLess(left.row(), right.row())
                        : left.data(GameTableListModel::NameRole).toString()
                < right.data(GameTableListModel::NameRole).toString();
    case GameTableListModel::PlayerCountColumn:
        return left.data(GameTableListModel::PlayerCountRole).toInt()
            < right.data(GameTableListModel::PlayerCountRole).toInt();
    case GameTableListModel::BetRangeColumn:
        return left.data(GameTableListModel::SmallBlindRole).toLongLong()
            < right.data(GameTableListModel::SmallBlindRole).toLongLong();
    }
    return false;
}
