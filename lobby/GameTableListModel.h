#ifndef GAMETABLELISTMODEL_H
#define GAMETABLELISTMODEL_H

#include "GameTable.h"

#include <QAbstractTableModel>
#include <QVector>

// The rows of a cash-table list: one per table id, built afresh from every
// table list the lobby presenter hands over. Three columns are shown (name
// with its chip-depth label, player count, betting unit); the codes that the
// filters and the sorting read travel in roles of their own.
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

    // Replaces every row: null tables are skipped, a later table with the same
    // id replaces an earlier one, and rows are kept in the order of the ids'
    // decimal texts. A null list changes nothing and returns false.
    bool SetTables(const GameTableListPtr &tables);

    GameTablePtr TableAt(int row) const;
    // The shown name of a row: the table name and its chip-depth label.
    QString NameAt(int row) const;

    // The label that follows a table's name for its chip depth; empty for an
    // unknown depth.
    static QString ChipDepthLabel(int chipDepth);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Row
    {
        GameTablePtr table;
        QString name;
    };
    QVector<Row> m_rows;
};

#endif
