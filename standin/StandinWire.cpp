/*
 * Carries commands and answers for two kinds of client: TCP sockets on the local host, and
 * attached clients inside the program, which have no socket. Both draw their numbers from one
 * counter, so callers use a number without knowing the kind. Socket lines are deciphered and
 * parsed, then emitted as Received, the signal Deliver emits for attached clients; answers go to
 * the socket or into a list that TakeSent empties. Gone follows later than the call that ended a
 * client.
 */
#include "StandinWire.h"

#include "PeerCipher.h"
#include "StandinClock.h"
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
    , m_clock(nullptr)
{
    connect(m_server, &QTcpServer::newConnection, this, &StandinWire::OnNewConnection);
}

StandinWire::~StandinWire()
{
    for (QTcpSocket *socket : qAsConst(m_sockets)) {
        // Cut off first, because abort emits disconnected, and that handler would remove entries
        // from m_sockets during this loop.
        socket->disconnect(this);
        socket->abort();
    }
}

bool StandinWire::Listen(quint16 port)
{
    if (!m_server->listen(QHostAddress::LocalHost, port))
        return false;
    // With port 0 the system picks a free one, so the actual port is read back; SetRunning needs
    // it to return to the same address.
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
    // Works on a copy of the keys, since a socket may disconnect at once and its handler then
    // changes m_sockets. Attached clients are left as they are.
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
    SendToMany({client}, id, body, status);
}

void StandinWire::SendToMany(const QList<int> &clients, int id, const QVariantMap &body, int status)
{
    // Built at the first socket client and reused for the others, so a message is encoded at most
    // once. Attached clients get the plain message, and unknown numbers are skipped.
    QByteArray line;
    for (const int client : clients) {
        const auto attached = m_attached.find(client);
        if (attached != m_attached.end()) {
            attached->append(Message{id, status, body});
            continue;
        }
        if (!m_sockets.contains(client))
            continue;
        if (line.isEmpty())
            line = Line(id, body, status);
        WriteLine(client, line);
    }
}

void StandinWire::WriteLine(int client, const QByteArray &line)
{
    QTcpSocket *socket = m_sockets.value(client);
    if (!socket)
        return;
    socket->write(line);
    socket->flush();
}

// A socket's entry is removed by its disconnected handler, not here. An attached client's unread
// messages move to m_detached, where TakeSent can still fetch them.
void StandinWire::Drop(int client)
{
    if (QTcpSocket *socket = m_sockets.value(client)) {
        socket->flush();
        socket->disconnectFromHost();
        return;
    }
    if (m_attached.contains(client)) {
        m_detached.insert(client, m_attached.take(client));
        TellGone(client);
    }
}

void StandinWire::TellGone(int client)
{
    // A write to a connection the peer has reset ends it on the spot,
    // inside whatever loop over the connections was writing: the others
    // hear of it from the event loop, or from the clock.
    if (m_clock)
        m_clock->After(0, this, QStringLiteral("client %1 gone").arg(client), [this, client]() { emit Gone(client); });
    else
        QMetaObject::invokeMethod(this, [this, client]() { emit Gone(client); }, Qt::QueuedConnection);
}

int StandinWire::Attach()
{
    const int client = m_nextClient++;
    m_attached.insert(client, {});
    return client;
}

void StandinWire::Deliver(int client, int id, const QVariantMap &body)
{
    if (!m_attached.contains(client))
        return;
    Command command;
    command.client = client;
    command.id = id;
    command.body = body;
    emit Received(command);
}

void StandinWire::Detach(int client)
{
    Drop(client);
}

QList<StandinWire::Message> StandinWire::TakeSent(int client)
{
    const auto attached = m_attached.find(client);
    if (attached != m_attached.end()) {
        const QList<Message> sent = *attached;
        attached->clear();
        return sent;
    }
    // Taking removes the entry, so a second call for a detached client gives an empty list.
    return m_detached.take(client);
}

void StandinWire::OnNewConnection()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        const int client = m_nextClient++;
        m_sockets.insert(client, socket);
        connect(socket, &QTcpSocket::readyRead, this, [this, client]() { OnReadyRead(client); });
        connect(socket, &QTcpSocket::disconnected, this, [this, client, socket]() {
            m_sockets.remove(client);
            m_pending.remove(client);
            // Deleted later, as this runs inside the socket's own signal.
            socket->deleteLater();
            TellGone(client);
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
            // Only an unfinished line is measured. When it is too long the client is dropped and
            // the text isn't put back.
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
        // A line that doesn't decipher to a JSON object is still emitted, with the command's id
        // and body left at their defaults.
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
