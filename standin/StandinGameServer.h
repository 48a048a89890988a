#ifndef STANDINGAMESERVER_H
#define STANDINGAMESERVER_H

#include "StandinClock.h"
#include "StandinTable.h"
#include "StandinWire.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QSet>
#include <functional>
#include <memory>

class StandinLobby;
class StandinRecord;
class StandinTournaments;
class StandinWorld;

// The stand-in's game server: one port for the login, the lobby, the
// tournaments and every table, as a deployment with a single server has
// it. It takes each line from the wire, records it, and hands it to the
// lobby, the tournaments or the table it names.
//
// The protocol names the player in each command and carries no proof of
// who sends it; the server takes a player's commands only once that
// player has logged in, and a connection speaks for the first such player
// it names and no other.
//
// Its time is a clock of its own, or the one it is given (a test's driven
// clock). With the ledger checked, the whole of the money and chips is held
// against the ledger after every event it handles: a command, a connection
// gone, a pause of a table or a tournament over.
class StandinGameServer : public QObject
{
    Q_OBJECT
public:
    StandinGameServer(StandinWorld &world, StandinRecord &record, QObject *parent = nullptr);
    StandinGameServer(StandinWorld &world, StandinRecord &record, StandinClock &clock, QObject *parent = nullptr);
    ~StandinGameServer() override;

    bool Listen(quint16 port = 0);
    quint16 Port() const { return m_wire.Port(); }
    // A stopped server drops its clients and refuses new ones.
    void SetRunning(bool running);

    // For tests in the same process: the tables and the pauses of every
    // table, those of tournaments to come included.
    StandinTable *Table(int tableId) const { return m_tables.value(tableId); }
    QList<int> TableIds() const { return m_tables.keys(); }
    void SetTableTiming(const StandinTable::Timing &timing);
    StandinTournaments &Tournaments() { return *m_tournaments; }
    StandinWire &Wire() { return m_wire; }
    StandinClock &Clock() { return m_clock; }

    // From now on the ledger is checked after every event; the first that
    // breaks it is told, with what broke, and checks end there.
    void CheckLedger(const std::function<void(const QString &broken)> &told);
    // What breaks the ledger now; empty when it holds.
    QString LedgerBroken() const;

private:
    void OnReceived(const StandinWire::Command &command);
    void Handle(const StandinWire::Command &command);
    void OnGone(int client);
    void Reply(const StandinWire::Command &command, int status, const QVariantMap &body);
    // The player a command may speak for, or 0 when it may not.
    qint64 Speaker(const StandinWire::Command &command);
    void Login(const StandinWire::Command &command);
    StandinTable *MakeTable(const StandinTable::Setup &setup);
    void AfterEvent(const QString &event);

    StandinWorld &m_world;
    StandinRecord &m_record;
    std::unique_ptr<StandinClock> m_ownClock;
    StandinClock &m_clock;
    StandinWire m_wire;
    QMap<int, StandinTable *> m_tables;
    StandinTournaments *m_tournaments;
    StandinLobby *m_lobby;
    StandinTable::Timing m_timing;
    QSet<qint64> m_signedIn;          // players who have logged in
    QHash<int, qint64> m_speaksFor;   // connection -> player
    QHash<int, qint64> m_logins;      // login connections still open
    std::function<void(const QString &)> m_ledgerBroken;
};

#endif
