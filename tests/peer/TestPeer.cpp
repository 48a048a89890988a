/*
 * Plays the server on a localhost TCP port for tests. Incoming bytes are gathered per socket, cut
 * into lines, deciphered, recorded and signalled, and then answered by the handler registered for
 * the command's id. Tests can also push lines to the connected clients, split them, close
 * connections or stop listening. The waiting methods poll every 5 ms through QTest::qWait, which
 * keeps the event loop running so that the socket slots can fill the state being polled.
 */
#include "TestPeer.h"

#include "PeerCipher.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

TestPeer::TestPeer(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
    , m_port(0)
    , m_connectionCount(0)
{
    connect(m_server, &QTcpServer::newConnection, this, &TestPeer::OnNewConnection);
}

TestPeer::~TestPeer()
{
    // abort() emits disconnected, and that slot removes the socket from m_clients. Disconnecting
    // from this object first keeps the list unchanged during the loop.
    for (QTcpSocket *socket : m_clients) {
        socket->disconnect(this);
        socket->abort();
    }
}

bool TestPeer::listen(quint16 port)
{
    if (!m_server->listen(QHostAddress::LocalHost, port))
        return false;
    // Asked for port 0, the system picks a free one. The real number is kept because refuse()
    // listens on it again and connectionsUntilNow() connects to it.
    m_port = m_server->serverPort();
    return true;
}

namespace {

// Compact JSON as a server might write it. Qt's own writer turns 64-bit
// integers into doubles, so the peer writes its own.
void WriteJson(const QVariant &value, QByteArray &out)
{
    switch (static_cast<int>(value.type())) {
    case QMetaType::UnknownType:
        out += "null";
        break;
    case QMetaType::Bool:
        out += value.toBool() ? "true" : "false";
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
        out += QByteArray::number(value.toLongLong());
        break;
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        out += QByteArray::number(value.toULongLong());
        break;
    case QMetaType::Double:
        // 17 significant digits are enough for a double to be read back exactly.
        out += QByteArray::number(value.toDouble(), 'g', 17);
        break;
    case QMetaType::QVariantMap: {
        out += '{';
        const QVariantMap map = value.toMap();
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            if (it != map.constBegin())
                out += ',';
            // The key becomes a string variant and so takes the default branch, which quotes and
            // escapes it.
            WriteJson(it.key(), out);
            out += ':';
            WriteJson(it.value(), out);
        }
        out += '}';
        break;
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        out += '[';
        const QVariantList list = value.toList();
        for (int i = 0; i < list.size(); ++i) {
            if (i)
                out += ',';
            WriteJson(list.at(i), out);
        }
        out += ']';
        break;
    }
    default: {
        out += '"';
        for (const char c : value.toString().toUtf8()) {
            if (c == '"' || c == '\\') {
                out += '\\';
                out += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                out += "\\u00" + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
            } else {
                out += c;
            }
        }
        out += '"';
    }
    }
}

} // namespace

QByteArray TestPeer::envelopeJson(int id, const QVariantMap &body, int status)
{
    QVariantMap envelope;
    envelope.insert(QStringLiteral("CMD_ID"), id);
    envelope.insert(QStringLiteral("CMD_STATUS"), status);
    envelope.insert(QStringLiteral("CMD_BODY"), body);
    QByteArray json;
    WriteJson(envelope, json);
    return json;
}

QByteArray TestPeer::commandLine(int id, const QVariantMap &body)
{
    // Unlike envelopeJson(), this adds a CMD_TYPE and uses Qt's own JSON writer, and the line ends
    // in "\r\n" instead of "\n".
    const QVariantMap envelope{{QStringLiteral("CMD_ID"), id},
                               {QStringLiteral("CMD_TYPE"), 1},
                               {QStringLiteral("CMD_STATUS"), 1},
                               {QStringLiteral("CMD_BODY"), body}};
    return PeerCipher::Encipher(QJsonDocument::fromVariant(envelope).toJson(QJsonDocument::Compact)) + "\r\n";
}

QVariantMap TestPeer::readLine(const QByteArray &line)
{
    return QJsonDocument::fromJson(PeerCipher::Decipher(line)).toVariant().toMap();
}

QByteArray TestPeer::plainLine(int id, const QVariantMap &body, int status)
{
    return PeerCipher::PlainLine(envelopeJson(id, body, status));
}

QByteArray TestPeer::compressedLine(int id, const QVariantMap &body, int status)
{
    return PeerCipher::CompressedLine(envelopeJson(id, body, status));
}

void TestPeer::reply(int id, int status, const QVariantMap &body, Form form)
{
    // The lambda holds copies of its arguments, so the caller's body may change or go away. The
    // line is built anew for each command answered.
    m_handlers.insert(id, [id, status, body, form](const Command &) {
        return form == Form::Plain ? plainLine(id, body, status) : compressedLine(id, body, status);
    });
}

void TestPeer::onCommand(int id, std::function<QVariantMap(const QVariantMap &)> handler)
{
    m_handlers.insert(id, [id, handler](const Command &command) { return plainLine(id, handler(command.body)); });
}

void TestPeer::onCommandRaw(int id, std::function<QByteArray(const Command &)> handler)
{
    m_handlers.insert(id, handler);
}

void TestPeer::clearHandlers()
{
    m_handlers.clear();
}

void TestPeer::send(int id, const QVariantMap &body, int status, Form form)
{
    sendRaw(form == Form::Plain ? plainLine(id, body, status) : compressedLine(id, body, status));
}

void TestPeer::sendRaw(const QByteArray &bytes)
{
    for (QTcpSocket *socket : m_clients) {
        socket->write(bytes);
        socket->flush();
    }
}

// Sends the bytes in pieces, with a pause before each piece but the first. For 10 bytes, cuts of 3
// and 7 give pieces of 3, 4 and 3 bytes.
void TestPeer::sendSplit(const QByteArray &bytes, const QList<int> &cuts, int gapMs)
{
    int start = 0;
    QList<int> ends = cuts;
    ends.append(bytes.size());
    for (int i = 0; i < ends.size(); ++i) {
        // Keeps each end between the previous one and the total length, so a cut that is out of
        // order or too large gives an empty piece and never repeats bytes.
        const int end = qBound(start, ends.at(i), bytes.size());
        if (i > 0)
            QTest::qWait(gapMs);
        sendRaw(bytes.mid(start, end - start));
        start = end;
    }
}

QList<TestPeer::Command> TestPeer::received(int id) const
{
    QList<Command> matching;
    for (const Command &command : m_received) {
        if (command.id == id)
            matching.append(command);
    }
    return matching;
}

bool TestPeer::waitForCommand(int id, int timeoutMs, int count)
{
    QDeadlineTimer deadline(timeoutMs);
    // Commands recorded before the call count too. To wait for a new one, pass the present number
    // plus one, as PingBarrier does.
    while (received(id).size() < count) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(5);
    }
    return true;
}

bool TestPeer::waitForConnections(int count, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // Compares with the running total, which does not fall when a client leaves and leaves out the
    // probes of connectionsUntilNow().
    while (m_connectionCount < count) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(5);
    }
    return true;
}

bool TestPeer::waitForClosed(int index, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // The index is the client's place in the order of acceptance, starting at 0.
    while (!m_closed.contains(index)) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(5);
    }
    return true;
}

void TestPeer::closeAll()
{
    // Works on a copy, since disconnectFromHost() may emit disconnected at once and that slot
    // removes the socket from m_clients.
    const QList<QTcpSocket *> clients = m_clients;
    for (QTcpSocket *socket : clients) {
        socket->flush();
        socket->disconnectFromHost();
    }
}

void TestPeer::refuse(bool on)
{
    if (on) {
        // Only new connections are affected; sockets already accepted stay open.
        m_server->close();
    } else if (!m_server->isListening()) {
        m_server->listen(QHostAddress::LocalHost, m_port);
    }
}

// Counts the connections made so far by adding one of its own. The server hands out connections in
// order, so by the time the probe turns up in OnNewConnection(), those made before it have been
// counted. Returns -1 if the probe cannot connect or is not seen in time.
int TestPeer::connectionsUntilNow(int timeoutMs)
{
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, m_port);
    if (!probe.waitForConnected(timeoutMs))
        return -1;
    // The probe's local port is how OnNewConnection() recognises it. waitForConnected() does not
    // run the event loop, so the port is set before the server side can meet the probe.
    m_probePort = probe.localPort();
    m_connectionsBeforeProbe = -1;
    QDeadlineTimer deadline(timeoutMs);
    while (m_connectionsBeforeProbe < 0 && !deadline.hasExpired())
        QTest::qWait(5);
    // Cleared so that a later client that happens to get the same port is not taken for the probe.
    m_probePort = 0;
    return m_connectionsBeforeProbe;
}

void TestPeer::OnNewConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        // The probe is dropped without being counted, listed or signalled, so tests do not see it
        // as a client.
        if (m_probePort != 0 && socket->peerPort() == m_probePort) {
            m_connectionsBeforeProbe = m_connectionCount;
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_clients.append(socket);
        m_clientIndex.insert(socket, m_connectionCount++);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { OnReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket]() {
            // Reads what arrived just before the close while the socket still has its pending
            // buffer, so a last complete line is recorded before the connection is marked closed.
            if (socket->bytesAvailable() > 0)
                OnReadyRead(socket);
            m_clients.removeAll(socket);
            m_pending.remove(socket);
            m_closed.insert(m_clientIndex.value(socket));
            // The socket is still emitting this signal, so it can only be deleted later.
            socket->deleteLater();
        });
        emit clientConnected();
    }
}

void TestPeer::OnReadyRead(QTcpSocket *socket)
{
    // TCP keeps no line borders. One read may bring several lines or part of one, so bytes after
    // the last "\n" wait here for the next read.
    QByteArray &pending = m_pending[socket];
    pending += socket->readAll();
    for (;;) {
        const int end = pending.indexOf('\n');
        if (end < 0)
            break;
        const QByteArray line = pending.left(end + 1);
        pending.remove(0, end + 1);
        HandleLine(socket, line);
    }
}

void TestPeer::HandleLine(QTcpSocket *socket, const QByteArray &line)
{
    Command command;
    command.line = line;
    command.client = m_clientIndex.value(socket);
    command.json = PeerCipher::Decipher(line);
    const QJsonDocument document = QJsonDocument::fromJson(command.json);
    // A line that does not decipher to a JSON object is still recorded and signalled, with its raw
    // and deciphered bytes but no envelope.
    if (document.isObject()) {
        command.envelope = document.toVariant().toMap();
        command.id = command.envelope.value(QStringLiteral("CMD_ID")).toInt();
        command.status = command.envelope.value(QStringLiteral("CMD_STATUS")).toInt();
        command.type = command.envelope.value(QStringLiteral("CMD_TYPE")).toInt();
        command.body = command.envelope.value(QStringLiteral("CMD_BODY")).toMap();
    }
    // Recorded before the handler runs, so a handler that calls received() finds the command it is
    // answering.
    m_received.append(command);
    emit commandReceived(command.id, command.body);
    const auto handler = m_handlers.find(command.id);
    // A slot on commandReceived may have closed the connection, so the socket is checked again
    // before it is answered. An empty answer sends nothing, which lets a raw handler stay silent.
    if (handler != m_handlers.end() && m_clients.contains(socket)) {
        const QByteArray answer = handler.value()(command);
        if (!answer.isEmpty()) {
            socket->write(answer);
            socket->flush();
        }
    }
}
