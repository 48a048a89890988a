#include "StandinWire.h"

#include "PeerCipher.h"
#include "TestPeer.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>

StandinWire::StandinWire(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
    , m_port(0)
    , m_nextClient(0)
{
    connect(m_server, &QTcpServer::newConnection, this, &StandinWire::OnNewConnection);
}

StandinWire::~StandinWire()
{
    for (QTcpSocket *socket : qAsConst(m_sockets)) {
        socket->disconnect(this);
        socket->abort();
    }
}

bool StandinWire::Listen(quint16 port)
{
    if (!m_server->listen(QHostAddress::LocalHost, port))
        return false;
    m_port = m_server->serverPort();
    return true;
}

void StandinWire::SetRunning(bool running)
{
    if (running) {
        if (!m_server->isListening())
            m_server->listen(QHostAddress::LocalHost, m_port);
        return;
    }
    m_server->close();
    const QList<int> clients = m_sockets.keys();
    for (const int client : clients) {
        QTcpSocket *socket = m_sockets.value(client);
        socket->flush();
        socket->disconnectFromHost();
    }
}

QByteArray StandinWire::Line(int id, const QVariantMap &body, int status)
{
    return TestPeer::plainLine(id, body, status);
}

void StandinWire::Send(int client, int id, const QVariantMap &body, int status)
{
    SendLines(client, Line(id, body, status));
}

void StandinWire::SendLines(int client, const QByteArray &lines)
{
    QTcpSocket *socket = m_sockets.value(client);
    if (!socket || lines.isEmpty())
        return;
    socket->write(lines);
    socket->flush();
}

void StandinWire::Drop(int client)
{
    if (QTcpSocket *socket = m_sockets.value(client)) {
        socket->flush();
        socket->disconnectFromHost();
    }
}

void StandinWire::OnNewConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        const int client = m_nextClient++;
        m_sockets.insert(client, socket);
        connect(socket, &QTcpSocket::readyRead, this, [this, client]() { OnReadyRead(client); });
        connect(socket, &QTcpSocket::disconnected, this, [this, client, socket]() {
            m_sockets.remove(client);
            m_pending.remove(client);
            socket->deleteLater();
            // A write to a connection the peer has reset ends it on the spot,
            // inside whatever loop over the connections was writing: the
            // others hear of it from the event loop.
            QMetaObject::invokeMethod(this, [this, client]() { emit Gone(client); }, Qt::QueuedConnection);
        });
    }
}

void StandinWire::OnReadyRead(int client)
{
    QTcpSocket *socket = m_sockets.value(client);
    if (!socket)
        return;
    // Taken out while the lines are handled: a receiver may drop clients.
    QByteArray pending = m_pending.take(client) + socket->readAll();
    for (;;) {
        const int end = pending.indexOf('\n');
        if (end < 0) {
            if (pending.size() > MAX_LINE)
                Drop(client);
            else
                m_pending.insert(client, pending);
            return;
        }
        const QByteArray line = pending.left(end + 1);
        pending.remove(0, end + 1);
        Command command;
        command.client = client;
        const QJsonDocument document = QJsonDocument::fromJson(PeerCipher::Decipher(line));
        if (document.isObject()) {
            const QVariantMap envelope = document.toVariant().toMap();
            command.id = envelope.value(QStringLiteral("CMD_ID")).toInt();
            command.body = envelope.value(QStringLiteral("CMD_BODY")).toMap();
        }
        emit Received(command);
        // A receiver may have dropped the client meanwhile.
        if (!m_sockets.contains(client))
            return;
    }
}
