#include "GameTableSortFilterModel.h"

#include "GameTableListModel.h"

GameTableSortFilterModel::GameTableSortFilterModel(QObject *parent) : QSortFilterProxyModel(parent), m_tables(nullptr)
{
    setDynamicSortFilter(true);
}

void GameTableSortFilterModel::SetTableModel(GameTableListModel *model)
{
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
    if (!index.isValid() || index.model() != this || !m_tables)
        return false;
    const GameTablePtr table = m_tables->TableAt(mapToSource(index).row());
    if (!table)
        return false;
    *tableId = table->GetTableId();
    return true;
}

bool GameTableSortFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    if (!m_tables)
        return true;
    const GameTablePtr table = m_tables->TableAt(sourceRow);
    if (!table)
        return false;
    return m_filter.Accepts(table->GetGameLimitType(), table->GetGameLevel(), table->GetGameCapacity());
}

bool GameTableSortFilterModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (!m_tables)
        return false;
    const GameTablePtr a = m_tables->TableAt(left.row());
    const GameTablePtr b = m_tables->TableAt(right.row());
    if (!a || !b)
        return false;
    switch (left.column()) {
    case GameTableListModel::NameColumn:
        return m_tables->NameAt(left.row()) < m_tables->NameAt(right.row());
    case GameTableListModel::PlayerCountColumn:
        return a->GetPlayerCount() < b->GetPlayerCount();
    case GameTableListModel::BetRangeColumn:
        return a->GetBetLow64() < b->GetBetLow64();
    }
    return false;
}
