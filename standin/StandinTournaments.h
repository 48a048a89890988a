#ifndef STANDINTOURNAMENTS_H
#define STANDINTOURNAMENTS_H

#include "StandinTable.h"
#include "StandinTournamentFloor.h"
#include "StandinWorld.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QVariantMap>
#include <functional>

class StandinRecord;
class StandinWire;

// The stand-in's tournaments: their lobby (the description with the
// player's own action, the sign-up conditions, registering and
// withdrawing with the entry fee) and their play. A sit-and-go starts when
// full, the scheduled tournament when it is told to, filled with the
// stand-in's players; each player is told on his tournament connections
// where his table is and where he is moved; the floor (see
// StandinTournamentFloor) keeps the tables, the levels and the breaks;
// the players out in turn are told their place, the first places paid,
// and a qualifier's winner is registered in the tournament it leads to.
class StandinTournaments : public QObject
{
    Q_OBJECT
public:
    typedef StandinTournamentFloor::TableMaker TableMaker;
    typedef StandinTournamentFloor::Pace Pace;

    StandinTournaments(StandinWorld &world, StandinWire &wire, StandinRecord &record, StandinClock &clock,
                       const TableMaker &makeTable, QObject *parent = nullptr);

    // The lobby lists.
    QVariantList ListRows(bool sng) const;
    QVariantList IncrementRows(bool sng) const;
    QVariantList JoinedRows(qint64 playerId) const;

    // The tournament lobby's messages; client is the connection they came on.
    QVariantMap Detail(int client, int contestId, qint64 playerId);
    QVariantMap Prerequisite(int client, int contestId, qint64 playerId);
    QVariantMap Register(int client, int contestId, qint64 playerId);
    QVariantMap Withdraw(int client, int contestId, qint64 playerId);
    void Return(int client, int contestId, qint64 playerId);
    // A table command of the player on a connection to a table of the
    // tournament: a result he is owed is told there.
    void HeardAtTable(int client, int contestId, qint64 playerId);
    void ClientGone(int client);

    // The daily tournament starts ms from now (its start time says when).
    void ScheduleStart(int ms);
    // How fast the daily tournament's levels and breaks come.
    void SetScheduledPace(const Pace &pace) { m_scheduledPace = pace; }

    bool IsRunning(int contestId) const;
    // A table of a tournament, by its id.
    StandinTable *TableOf(int contestId, int tableId) const;
    // Where a tournament player's table commands go: the table he sits at
    // now when they name a table he was moved from, else the one named.
    StandinTable *Route(StandinTable *named, qint64 playerId) const;
    // The floor of a running tournament (null before it starts).
    StandinTournamentFloor *Floor(int contestId) const;
    // The chips each tournament in play gave its entrants, by its id: what
    // its tables hold in all.
    QMap<int, qint64> ChipsGiven() const;

    static int TableIdFor(int contestId) { return StandinTournamentFloor::TableIdFor(contestId, 1); }
    // How many the scheduled tournament's players fill it to.
    static const int SCHEDULED_FIELD = 45;

private:
    enum State { Registering, Running, Finished };

    struct Run
    {
        StandinWorld::Tournament setup;
        State state = Registering;
        QList<qint64> registered;
        StandinTournamentFloor *floor = nullptr;
        int remaining = 0;
        QSet<qint64> told;                 // players told where their table is
        QHash<int, qint64> connections;    // tournament connections and their players
        QMap<int, qint64> places;          // finishing place -> player
        QHash<qint64, QVariantMap> untold; // results of players out while no connection of theirs was at their table
    };

    Run *Find(int contestId);
    const Run *Find(int contestId) const;
    QVariantMap Row(const Run &run) const;
    QString StatusText(const Run &run) const;
    QString Title(const Run &run) const;
    QString PrizeText(const Run &run) const;
    qint64 Prize(const Run &run, int place) const;
    int PlayerAction(const Run &run, qint64 playerId) const;
    QString Refusal(const Run &run, qint64 playerId) const;
    QVariantList Registers(const Run &run) const;
    QVariantList Satellites(const Run &run) const;
    QList<StandinTournamentFloor::Level> Levels(const Run &run) const;
    void Heard(Run &run, int client, qint64 playerId);
    void Start(int contestId);
    void TellStart(Run &run, qint64 playerId, int client);
    void TellMove(Run &run, qint64 playerId);
    void TellResult(Run &run, int client, qint64 playerId);
    void OnPlayerOut(Run &run, StandinTable *table, qint64 playerId);
    QString Reward(Run &run, int place, qint64 playerId);
    void Reopen(int contestId);
    QString NickOf(qint64 playerId) const;

    StandinWorld &m_world;
    StandinWire &m_wire;
    StandinRecord &m_record;
    StandinClock &m_clock;
    TableMaker m_makeTable;
    QList<Run> m_runs;
    Pace m_scheduledPace;
};

#endif
