/*
 * Keeps a flat list of table rows with their figures cached, and brings it in line with each new
 * table list by removing, changing and inserting single rows instead of resetting the model.
 * SetTables indexes the list by id text, drops the rows that are gone, then walks rows and map in
 * step; data, NameAt and NameLess read the cached rows and not the tables. The walk relies on
 * m_rows having the same order as the map's keys, so rows must not be inserted or reordered
 * anywhere else.
 */
#include "GameTableListModel.h"

#include "NaturalTextOrder.h"

#include <QCoreApplication>
#include <QMap>
#include <QSize>

GameTableListModel::GameTableListModel(QObject *parent) : QAbstractTableModel(parent)
{
}

GameTableListModel::Row GameTableListModel::RowFor(const GameTablePtr &table)
{
    Row row;
    row.table = table;
    row.tableId = table->GetTableId();
    // The key is text because the map in SetTables sorts by the same text: id 10 comes before id
    // 9.
    row.key = QString::number(row.tableId);
    // The label is part of the name, so a changed chip depth counts as a changed name in
    // SameFigures and discards the kept sort key. No space is put between them: "River" with depth
    // 1 reads "River(shallow 20bb-50bb)" when untranslated.
    row.name = table->GetTableName() + ChipDepthLabel(table->GetChipDepth());
    row.playerCount = table->GetPlayerCount();
    row.betRange = table->GetTableBetRange();
    row.smallBlind = table->GetBetLow64();
    row.capacity = table->GetGameCapacity();
    row.level = table->GetGameLevel();
    row.limit = table->GetGameLimitType();
    return row;
}

// The table pointer is left out on purpose of comparison: a new table object with equal figures is
// no visible change.
bool GameTableListModel::Row::SameFigures(const Row &other) const
{
    return name == other.name && playerCount == other.playerCount && betRange == other.betRange
        && smallBlind == other.smallBlind && capacity == other.capacity && level == other.level
        && limit == other.limit;
}

bool GameTableListModel::SetTables(const GameTableListPtr &tables)
{
    // Null and empty differ: an empty list goes on and removes all the rows.
    if (!tables)
        return false;
    QMap<QString, GameTablePtr> byId;
    for (const GameTablePtr &table : *tables) {
        if (table)
            byId.insert(QString::number(table->GetTableId()), table);
    }
    // Rows no longer listed go, from the last one up.
    for (int r = m_rows.size() - 1; r >= 0; --r) {
        if (byId.contains(m_rows.at(r).key))
            continue;
        // A removal shifts only the rows below it, which this downward loop has already checked.
        // The begin and end calls must enclose the change of the vector, or views and proxies lose
        // track of their rows.
        beginRemoveRows(QModelIndex(), r, r);
        m_rows.remove(r);
        endRemoveRows();
    }
    // Both the rows and the map are in key order: walk them together.
    int r = 0;
    for (auto it = byId.constBegin(); it != byId.constEnd(); ++it) {
        Row fresh = RowFor(it.value());
        // Each row left has its id in the map, so a differing key means a new table that belongs
        // at r. With rows 10, 9 and a list of 10, 25, 9, row 0 matches, 25 meets row 9 and is
        // inserted at 1, and 9 then matches at 2.
        if (r < m_rows.size() && m_rows.at(r).key == it.key()) {
            const bool changed = !m_rows.at(r).SameFigures(fresh);
            // RowFor leaves the sort key empty; an unchanged name takes over the old one so that
            // it need not be made again.
            if (m_rows.at(r).nameKey && fresh.name == m_rows.at(r).name)
                fresh.nameKey = m_rows.at(r).nameKey;
            // The row is replaced even when its figures are equal, so TableAt returns the newest
            // table object. It is stored before the signal, since listeners read the new values
            // back through data.
            m_rows[r] = std::move(fresh);
            if (changed)
                emit dataChanged(index(r, 0), index(r, ColumnCount - 1));
        } else {
            beginInsertRows(QModelIndex(), r, r);
            m_rows.insert(r, fresh);
            endInsertRows();
        }
        ++r;
    }
    return true;
}

int GameTableListModel::RowOf(int tableId) const
{
    for (int r = 0; r < m_rows.size(); ++r) {
        if (m_rows.at(r).tableId == tableId)
            return r;
    }
    return -1;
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

// Both rows must exist, as no range is checked here. A row's sort key is made at its first
// comparison and stored in the mutable field, which later comparisons reuse.
bool GameTableListModel::NameLess(int left, int right) const
{
    auto key = [this](int row) -> const QCollatorSortKey & {
        const Row &r = m_rows.at(row);
        if (!r.nameKey)
            r.nameKey = NaturalTextOrder::Key(r.name);
        return *r.nameKey;
    };
    return key(left).compare(key(right)) < 0;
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
    // A valid parent is a cell, and the cells of a table have no children.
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
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case NameColumn:
            return row.name;
        case PlayerCountColumn:
            return row.playerCount;
        case BetRangeColumn:
            return row.betRange;
        }
        return QVariant();
    case Qt::SizeHintRole:
        // Only the name column asks for a size; for the others the view decides.
        return index.column() == NameColumn ? QVariant(QSize(200, 20)) : QVariant();
    case TableIdRole:
        return row.tableId;
    case SmallBlindRole:
        return row.smallBlind;
    case CapacityRole:
        return row.capacity;
    case LevelRole:
        return row.level;
    case LimitRole:
        return row.limit;
    case PlayerCountRole:
        return row.playerCount;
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
