#ifndef STANDINGAMESERVER_H
#define STANDINGAMESERVER_H

#include "StandinTable.h"
#include "TestPeer.h"

#include <QObject>

class StandinRecord;
class StandinWorld;

// The stand-in's game server: the test peer answering the login, the player's
// figures, the table and tournament lists (full and increment), the joined
// tournaments, the players of a table and the tournament lobby's messages
// from the stand-in's world; the cash tables' own commands go to
// StandinTable. Pings and every other line are recorded and
// left unanswered.
class StandinGameServer : public QObject
{
    Q_OBJECT
public:
    StandinGameServer(StandinWorld &world, StandinRecord &record, QObject *parent = nullptr);

    bool Listen(quint16 port = 0);
    quint16 Port() const { return m_peer.port(); }
    // A stopped server drops its clients and refuses new ones.
    void SetRunning(bool running);

    TestPeer &Peer() { return m_peer; }

private:
    void Answer(int id, std::function<QVariantMap(const QVariantMap &body)> body);
    QByteArray Reply(const TestPeer::Command &command, int status, const QVariantMap &body);

    StandinWorld &m_world;
    StandinRecord &m_record;
    StandinTable m_table;
    TestPeer m_peer;
};

#endif
