#ifndef CONTESTLOBBYROWS_H
#define CONTESTLOBBYROWS_H

#include "Contest.h"
#include "LobbyRowsModel.h"
#include "Player.h"

#include <QList>
#include <boost/shared_ptr.hpp>

// What the tournament lobby's lists show of a tournament record: their
// columns and a row for each registered player, table, satellite and player
// at the chosen table, each keyed by its id.
class ContestLobbyRows
{
public:
    // The players' and tables' lists of a record, made where it was read.
    class Prepared : public ContestPrepared
    {
    public:
        LobbyRowsModel::Prepared players;
        LobbyRowsModel::Prepared tables;
    };

    // Made for every tournament record read ahead, on the thread reading it.
    static boost::shared_ptr<const ContestPrepared> Prepare(const Contest &record);
    // The record's prepared lists, made here when it came without.
    static boost::shared_ptr<const Prepared> PreparedOf(const Contest &record);

    static QVector<LobbyRowsModel::Column> PlayerColumns();
    static QVector<LobbyRowsModel::Column> TableColumns();
    static QVector<LobbyRowsModel::Column> SatelliteColumns();
    static QVector<LobbyRowsModel::Column> TablePlayerColumns();

    // Nick (also under Qt::UserRole), chips as received, rank.
    static QVector<LobbyRowsModel::Row> PlayerRows(const ContestPlayerList &players);
    // Table id (also under Qt::UserRole), player count, most and fewest chips.
    static QVector<LobbyRowsModel::Row> TableRows(const ContestTableInfoList &tables);
    // Id (also under Qt::UserRole), start, name, fee, the status's wording,
    // registered of capacity; null entries are skipped.
    static QVector<LobbyRowsModel::Row> SatelliteRows(const ContestList &satellites);
    // Nick and chips, the player id under Qt::UserRole; null entries are
    // skipped.
    static QVector<LobbyRowsModel::Row> TablePlayerRows(const QList<boost::shared_ptr<Player>> &players);

    // The figure of a chip count as the server writes it ("1,500"): its
    // digits, with a leading minus; 0 without digits.
    static qint64 ChipFigure(const QString &text);
};

#endif
