#ifndef GAMETABLELISTMODEL_H
#define GAMETABLELISTMODEL_H

#include "GameTable.h"

#include <QAbstractTableModel>
#include <QCollatorSortKey>
#include <QVector>
#include <optional>

// The rows of a cash-table list: one per table id, kept in the order of the
// ids' decimal texts. Each table list the lobby presenter hands over changes
// the rows in place: a row whose table is still listed stays (and keeps its
// selection), only the figures that changed are reported, tables no longer
// listed go and new ones are added. A row shows the figures it was last given,
// so a table changed behind its back is seen at the next list. Three columns
// are shown (name with its chip-depth label, player count, betting unit); the
// codes that the filters and the sorting read travel in roles of their own.
class GameTableListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { NameColumn = 0, PlayerCountColumn = 1, BetRangeColumn = 2, ColumnCount = 3 };
    // Valid on every column of a row.
    enum Role {
        TableIdRole = Qt::UserRole,
        SmallBlindRole,
        CapacityRole,
        LevelRole,
        LimitRole,
        PlayerCountRole,
        NameRole
    };

    explicit GameTableListModel(QObject *parent = nullptr);

    // Makes the rows those of the list: null tables are skipped and a later
    // table with the same id counts over an earlier one. A null list changes
    // nothing and returns false.
    bool SetTables(const GameTableListPtr &tables);
    // The row of that table id, or -1.
    int RowOf(int tableId) const;

    GameTablePtr TableAt(int row) const;
    // The shown name of a row: the table name and its chip-depth label.
    QString NameAt(int row) const;
    // Whether the name of a row comes before another's as a person reads
    // them.
    bool NameLess(int left, int right) const;

    // The label that follows a table's name for its chip depth; empty for an
    // unknown depth.
    static QString ChipDepthLabel(int chipDepth);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // What a row shows, as last given.
    struct Row
    {
        GameTablePtr table;
        QString key;
        int tableId;
        QString name;
        int playerCount;
        QString betRange;
        qint64 smallBlind;
        int capacity;
        int level;
        int limit;
        // Made when the list is first sorted by name, and kept while the
        // name stays.
        mutable std::optional<QCollatorSortKey> nameKey;

        bool SameFigures(const Row &other) const;
    };
    static Row RowFor(const GameTablePtr &table);

    QVector<Row> m_rows;
};

#endif
