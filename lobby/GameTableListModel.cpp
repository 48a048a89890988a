#include "GameTableListModel.h"

#include <QCoreApplication>
#include <QMap>
#include <QSize>

GameTableListModel::GameTableListModel(QObject *parent) : QAbstractTableModel(parent)
{
}

bool GameTableListModel::SetTables(const GameTableListPtr &tables)
{
    if (!tables)
        return false;
    QMap<QString, GameTablePtr> byId;
    for (const GameTablePtr &table : *tables) {
        if (table)
            byId.insert(QString::number(table->GetTableId()), table);
    }
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(byId.size());
    for (const GameTablePtr &table : byId)
        m_rows.append(Row{table, table->GetTableName() + ChipDepthLabel(table->GetChipDepth())});
    endResetModel();
    return true;
}

GameTablePtr GameTableListModel::TableAt(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return GameTablePtr();
    return m_rows.at(row).table;
}

QString GameTableListModel::NameAt(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return QString();
    return m_rows.at(row).name;
}

QString GameTableListModel::ChipDepthLabel(int chipDepth)
{
    switch (chipDepth) {
    case 1:
        return QCoreApplication::translate("GameLobbyWindow", "(shallow %1)").arg(QStringLiteral("20bb-50bb"));
    case 2:
        return QCoreApplication::translate("GameLobbyWindow", "(standard %1)").arg(QStringLiteral("40bb-100bb"));
    case 3:
        return QCoreApplication::translate("GameLobbyWindow", "(deep %1)").arg(QStringLiteral("100bb+"));
    case 4:
        return QCoreApplication::translate("GameLobbyWindow", "(deep %1)").arg(QStringLiteral("100bb-500bb"));
    case 5:
        return QCoreApplication::translate("GameLobbyWindow", "(deep %1)").arg(QStringLiteral("100bb-1000bb"));
    default:
        return QString();
    }
}

int GameTableListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int GameTableListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant GameTableListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const Row &row = m_rows.at(index.row());
    const GameTable &table = *row.table;
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case NameColumn:
            return row.name;
        case PlayerCountColumn:
            return table.GetPlayerCount();
        case BetRangeColumn:
            return table.GetTableBetRange();
        }
        return QVariant();
    case Qt::SizeHintRole:
        return index.column() == NameColumn ? QVariant(QSize(200, 20)) : QVariant();
    case TableIdRole:
        return table.GetTableId();
    case SmallBlindRole:
        return table.GetBetLow64();
    case CapacityRole:
        return table.GetGameCapacity();
    case LevelRole:
        return table.GetGameLevel();
    case LimitRole:
        return table.GetGameLimitType();
    case PlayerCountRole:
        return table.GetPlayerCount();
    case NameRole:
        return row.name;
    }
    return QVariant();
}

QVariant GameTableListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    // The captions of the lobby form.
    switch (section) {
    case NameColumn:
        return QCoreApplication::translate("GameLobbyWindow", "牌桌名称");
    case PlayerCountColumn:
        return QCoreApplication::translate("GameLobbyWindow", "玩家数量");
    case BetRangeColumn:
        return QCoreApplication::translate("GameLobbyWindow", "下注单位");
    }
    return QVariant();
}
