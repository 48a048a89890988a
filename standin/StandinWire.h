#ifndef STANDINWIRE_H
#define STANDINWIRE_H

#include <QHash>
#include <QObject>
#include <QVariantMap>

class QTcpServer;
class QTcpSocket;

// The game server's side of the connections: it listens on 127.0.0.1,
// cuts what each client sends into lines, deciphers them, and writes
// enciphered lines to any client at any time. Clients are numbered from 0
// in the order they connect; a number is never given twice.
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

    explicit StandinWire(QObject *parent = nullptr);
    ~StandinWire() override;

    bool Listen(quint16 port);
    quint16 Port() const { return m_port; }
    // Stopped, the port is closed and every client is dropped.
    void SetRunning(bool running);

    bool IsConnected(int client) const { return m_sockets.contains(client); }
    void Send(int client, int id, const QVariantMap &body, int status = 1);
    void SendLines(int client, const QByteArray &lines);
    void Drop(int client);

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

    QTcpServer *m_server;
    quint16 m_port;
    int m_nextClient;
    QHash<int, QTcpSocket *> m_sockets;
    QHash<int, QByteArray> m_pending;
};

#endif
