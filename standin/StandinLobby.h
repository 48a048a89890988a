#ifndef STANDINLOBBY_H
#define STANDINLOBBY_H

#include <QMap>
#include <QVariantMap>

class StandinTable;
class StandinTournaments;
class StandinWorld;

// The lobby's side of the game server: the login, the player's figures,
// the table lists (full and increment) with the players seated now, the
// tournament lists, the player's tournaments and the players of a table.
class StandinLobby
{
public:
    // Result of a login: CMD_STATUS and the body.
    struct Answer
    {
        int status = 1;
        QVariantMap body;
        qint64 playerId = 0;
    };

    StandinLobby(StandinWorld &world, const QMap<int, StandinTable *> &tables, const StandinTournaments &tournaments);

    Answer Login(const QVariantMap &body) const;
    QVariantMap PlayerFigures(qint64 playerId) const;
    QVariantMap TableList(int gameType) const;
    QVariantMap TableIncrement(int gameType) const;
    QVariantMap TournamentList(bool sng) const;
    QVariantMap TournamentIncrement(bool sng) const;
    QVariantMap JoinedTournaments(qint64 playerId) const;
    QVariantMap PlayersInTable(int tableId, int contestId) const;

private:
    StandinWorld &m_world;
    const QMap<int, StandinTable *> &m_tables;
    const StandinTournaments &m_tournaments;
};

#endif
