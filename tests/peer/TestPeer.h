#ifndef TESTPEER_H
#define TESTPEER_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantMap>
#include <functional>

class QTcpServer;
class QTcpSocket;

// A fake game server on 127.0.0.1 for tests. It accepts any number of client
// connections, deciphers every line a client sends ("\r\n"-terminated) and
// records it, answers commands as scripted, and sends lines of its own, plain
// or compressed, whole, split across several writes, or several in one write.
// Its codec (PeerCipher: OpenSSL AES-128-ECB, zlib) shares no code with the
// client's; key and alphabet come from the same settings.
//
//   TestPeer peer;
//   QVERIFY(peer.listen());                     // peer.host(), peer.port()
//   peer.reply(1, 1, {{"USERNICK", "Li"}});     // every login gets this answer
//   peer.onCommand(20, [](const QVariantMap &body) {
//       return QVariantMap{{"TABLE_ID", body.value("TABLE_ID")}};
//   });                                         // computed answer, status 1
//   connection->Open(); ... send a command ...
//   QVERIFY(peer.waitForCommand(1));            // default timeout 5000 ms
//   peer.received().last().body.value("USERNAME");
//   peer.send(7, body);                         // a message to every client
//   peer.sendRaw(TestPeer::plainLine(7, a) + TestPeer::plainLine(8, b));
//   peer.sendSplit(line, {10, 20});             // three writes, 30 ms apart
//   peer.closeAll();                            // the clients see the remote end close
//   peer.refuse(true);                          // new connections are refused
//
// By hand: tests/bin/testpeer_server [port] (see main_testpeer.cpp).
//
// Keys are spelt out as texts here on purpose: the peer is the server and
// does not use the client's key constants.
class TestPeer : public QObject
{
    Q_OBJECT
public:
    // One line received from a client.
    struct Command
    {
        int id = -1;             // CMD_ID; -1 when the line was not a JSON object
        int status = 0;          // CMD_STATUS
        int type = 0;            // CMD_TYPE
        QVariantMap body;        // CMD_BODY
        QVariantMap envelope;    // the whole message
        QByteArray json;         // the deciphered text
        QByteArray line;         // the line as received, line end included
        int client = 0;          // index of the client connection, from 0
    };

    enum class Form { Plain, Compressed };

    explicit TestPeer(QObject *parent = nullptr);
    ~TestPeer() override;

    // Listens on 127.0.0.1; port 0 picks a free one.
    bool listen(quint16 port = 0);
    QString host() const { return QStringLiteral("127.0.0.1"); }
    quint16 port() const { return m_port; }

    // Answers every later command with this id with (id, status, body).
    void reply(int id, int status, const QVariantMap &body, Form form = Form::Plain);
    // Answers every later command with this id with (id, 1, handler(body)).
    void onCommand(int id, std::function<QVariantMap(const QVariantMap &body)> handler);
    // The general form: the handler returns the exact bytes to send back to
    // the client that sent the command (nothing when empty).
    void onCommandRaw(int id, std::function<QByteArray(const Command &command)> handler);
    void clearHandlers();

    // Sends (id, status, body) to every connected client, in one write.
    void send(int id, const QVariantMap &body, int status = 1, Form form = Form::Plain);
    // Sends exact bytes to every connected client, in one write.
    void sendRaw(const QByteArray &bytes);
    // Sends bytes to every client in pieces cut at the given offsets, one
    // write per piece, gapMs apart (so that they arrive as separate reads).
    // Returns once the last piece is written.
    void sendSplit(const QByteArray &bytes, const QList<int> &cuts, int gapMs = 30);

    // Lines as the server writes them.
    static QByteArray plainLine(int id, const QVariantMap &body, int status = 1);
    static QByteArray compressedLine(int id, const QVariantMap &body, int status = 1);
    // The envelope's JSON text.
    static QByteArray envelopeJson(int id, const QVariantMap &body, int status = 1);
    // A line as a client writes it (CMD_TYPE 1), with its "\r\n".
    static QByteArray commandLine(int id, const QVariantMap &body);
    // A line read back as its envelope; empty when it is not a message.
    static QVariantMap readLine(const QByteArray &line);

    QList<Command> received() const { return m_received; }
    QList<Command> received(int id) const;
    void clearReceived() { m_received.clear(); }
    // Waits (running the event loop) until at least count commands with this
    // id have been received in all.
    bool waitForCommand(int id, int timeoutMs = 5000, int count = 1);
    // Waits until at least count clients have connected in all.
    bool waitForConnections(int count, int timeoutMs = 5000);
    int connectionCount() const { return m_connectionCount; }
    int clientCount() const { return m_clients.size(); }
    // Waits until the client connection accepted index-th (from 0, in the
    // order of connectionCount) has ended: everything it sent has then been
    // read and handled.
    bool waitForClosed(int index, int timeoutMs = 5000);
    // A barrier for tests that prove no connection was made: the peer opens
    // a connection of its own, which the listening socket accepts behind
    // every connection a client began before, and returns how many client
    // connections were accepted before it (its own is not counted). -1 when
    // it is not accepted in time, as while refusing.
    int connectionsUntilNow(int timeoutMs = 5000);

    // Closes every client connection (the client sees the remote end close).
    void closeAll();
    // While refusing, the port is closed, so connection attempts are refused.
    // Turning it off listens on the same port again.
    void refuse(bool on);

signals:
    void commandReceived(int id, const QVariantMap &body);
    void clientConnected();

private:
    void OnNewConnection();
    void OnReadyRead(QTcpSocket *socket);
    void HandleLine(QTcpSocket *socket, const QByteArray &line);

    QTcpServer *m_server;
    quint16 m_port;
    QList<QTcpSocket *> m_clients;
    QHash<QTcpSocket *, QByteArray> m_pending;
    QHash<QTcpSocket *, int> m_clientIndex;
    QHash<int, std::function<QByteArray(const Command &)>> m_handlers;
    QList<Command> m_received;
    int m_connectionCount;
    QSet<int> m_closed;
    quint16 m_probePort = 0;
    int m_connectionsBeforeProbe = -1;
};

#endif
