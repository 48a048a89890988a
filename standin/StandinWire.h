#ifndef STANDINWIRE_H
#define STANDINWIRE_H

#include <QHash>
#include <QList>
#include <QObject>
#include <QVariantMap>

class QTcpServer;
class QTcpSocket;
class StandinClock;

// The game server's side of the connections: it listens on 127.0.0.1,
// cuts what each client sends into lines, deciphers them, and writes
// enciphered lines to any client at any time. Clients are numbered from 0
// in the order they connect; a number is never given twice.
//
// A test that drives the stand-in by itself attaches clients inside the
// process instead: it hands in their commands, and what is sent to them is
// kept for it as messages.
class StandinWire : public QObject
{
    Q_OBJECT
public:
    struct Command
    {
        int client = 0;
        int id = -1;           // CMD_ID; -1 when the line was not a message
        QVariantMap body;      // CMD_BODY
    };
    struct Message
    {
        int id = 0;
        int status = 1;
        QVariantMap body;
    };

    explicit StandinWire(QObject *parent = nullptr);
    ~StandinWire() override;

    bool Listen(quint16 port);
    quint16 Port() const { return m_port; }
    // Stopped, the port is closed and every client is dropped.
    void SetRunning(bool running);

    bool IsConnected(int client) const { return m_sockets.contains(client) || m_attached.contains(client); }
    void Send(int client, int id, const QVariantMap &body, int status = 1);
    // One message to several clients, written once.
    void SendToMany(const QList<int> &clients, int id, const QVariantMap &body, int status = 1);
    void Drop(int client);

    // Clients inside the process. A driven clock tells of one that is gone,
    // as the event loop does of a connection.
    void SetClock(StandinClock *clock) { m_clock = clock; }
    int Attach();
    // A command of the client, handled at once; id -1: a line that is no message.
    void Deliver(int client, int id, const QVariantMap &body);
    // The client closes its side.
    void Detach(int client);
    // What was sent to the client since it was last asked, also after it is gone.
    QList<Message> TakeSent(int client);

    static QByteArray Line(int id, const QVariantMap &body, int status = 1);

    // A line longer than this drops the client: no message comes near it.
    static const int MAX_LINE = 1 << 20;

signals:
    void Received(const StandinWire::Command &command);
    // From the event loop, never from inside Send or Drop.
    void Gone(int client);

private:
    void OnNewConnection();
    void OnReadyRead(int client);
    void WriteLine(int client, const QByteArray &line);
    void TellGone(int client);

    QTcpServer *m_server;
    quint16 m_port;
    int m_nextClient;
    QHash<int, QTcpSocket *> m_sockets;
    QHash<int, QByteArray> m_pending;
    StandinClock *m_clock;
    QHash<int, QList<Message>> m_attached;     // open attached clients and what they were sent
    QHash<int, QList<Message>> m_detached;     // what those gone were sent, not yet taken
};

#endif
