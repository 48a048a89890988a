#ifndef STANDINTOURNAMENTS_H
#define STANDINTOURNAMENTS_H

#include "StandinTable.h"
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
// withdrawing with the entry fee), and the sit-and-go tournaments, which
// start when full: a table of their own with the entrants seated, each
// player told on his tournament connections, the blinds rising every few
// hands, the players out in turn told their place, the first places paid.
// The scheduled tournament takes registrations but does not start here.
class StandinTournaments : public QObject
{
    Q_OBJECT
public:
    // Makes a table for a tournament; the server keeps it.
    typedef std::function<StandinTable *(const StandinTable::Setup &setup)> TableMaker;

    StandinTournaments(StandinWorld &world, StandinWire &wire, StandinRecord &record, const TableMaker &makeTable,
                       QObject *parent = nullptr);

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
    void ClientGone(int client);

    bool IsRunning(int contestId) const;
    StandinTable *TableOf(int contestId) const;

    static int TableIdFor(int contestId) { return contestId * 10 + 1; }

private:
    enum State { Registering, Running, Finished };

    struct Run
    {
        StandinWorld::Tournament setup;
        State state = Registering;
        QList<qint64> registered;
        StandinTable *table = nullptr;
        int remaining = 0;
        int level = 1;
        int handsAtLevel = 0;
        QSet<qint64> told;                 // players told where their table is
        QHash<int, qint64> connections;    // tournament connections and their players
        QMap<int, qint64> places;          // finishing place -> player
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
    void Heard(Run &run, int client, qint64 playerId);
    void Start(int contestId);
    void TellStart(Run &run, qint64 playerId, int client);
    void OnPlayerOut(Run &run, qint64 playerId);
    void OnHandEnded(Run &run);
    void Reopen(int contestId);
    QString NickOf(qint64 playerId) const;

    StandinWorld &m_world;
    StandinWire &m_wire;
    StandinRecord &m_record;
    TableMaker m_makeTable;
    QList<Run> m_runs;
};

#endif
