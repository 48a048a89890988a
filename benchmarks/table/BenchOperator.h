#ifndef BENCHOPERATOR_H
#define BENCHOPERATOR_H

#include "TestPeer.h"
#include "TestWebServer.h"

#include <QObject>

// The operator's side of every figure, on 127.0.0.1 in this process: the
// login and lobby server, the server of all tables, and the web host. Their
// events are marked as the server's side, so that their work is not counted
// as the client's.
class BenchOperator : public QObject
{
public:
    // Lists of this many Texas hold'em and Omaha cash tables, all served by
    // the table server.
    BenchOperator(int texasTables, int omahaTables);

    // Listens and points the client's settings at these servers.
    bool Start();

    int TexasTables() const { return m_texasTables; }
    int OmahaTables() const { return m_omahaTables; }
    TestPeer &LobbyServer() { return m_lobby; }
    TestPeer &TableServer() { return m_tables; }
    TestWebServer &WebHost() { return m_web; }

    // The login reply as this server writes it.
    QByteArray LoginLine() const { return m_loginLine; }
    // When the first table list request was answered (WallSeconds), or -1.
    double FirstListAnsweredAt() const { return m_firstListAt; }

    // The lists' requests and the status requests answered so far.
    int ListRequests() const { return m_listRequests; }
    int StatusRequests() const { return m_statusRequests; }

private:
    void Route();

    int m_texasTables;
    int m_omahaTables;
    TestPeer m_lobby;
    TestPeer m_tables;
    TestWebServer m_web;
    int m_listRequests = 0;
    int m_statusRequests = 0;
    int m_incrementRound = 0;
    QByteArray m_loginLine;
    double m_firstListAt = -1;
};

#endif
