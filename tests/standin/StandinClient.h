#ifndef STANDINCLIENT_H
#define STANDINCLIENT_H

#include "TestPeer.h"

#include <QDeadlineTimer>
#include <QTcpSocket>
#include <QtTest>

// One connection to the stand-in's game server, as a client speaks on it:
// enciphered lines out, messages in. The server runs on this thread too,
// so every wait runs the event loop.
class StandinClient
{
public:
    explicit StandinClient(quint16 port) { m_socket.connectToHost(QStringLiteral("127.0.0.1"), port); }

    bool Connected()
    {
        QDeadlineTimer deadline(3000);
        while (m_socket.state() != QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
            if (m_socket.state() == QAbstractSocket::UnconnectedState)
                return false;
            QTest::qWait(5);
        }
        return m_socket.state() == QAbstractSocket::ConnectedState;
    }

    void Send(int id, const QVariantMap &body)
    {
        m_socket.write(TestPeer::commandLine(id, body));
        m_socket.flush();
    }

    // The next message from the server, or an empty map after the time-out.
    QVariantMap Next(int timeoutMs = 3000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!m_buffer.contains('\n') && !deadline.hasExpired()) {
            QTest::qWait(2);
            m_buffer += m_socket.readAll();
        }
        const int end = m_buffer.indexOf('\n');
        if (end < 0)
            return QVariantMap();
        const QByteArray line = m_buffer.left(end + 1);
        m_buffer.remove(0, end + 1);
        const QVariantMap message = TestPeer::readLine(line);
        m_seen.append(message);
        return message;
    }

    QVariantMap Ask(int id, const QVariantMap &body)
    {
        Send(id, body);
        return Next();
    }

    // Reads until a message with this id (and, when given, this body value).
    QVariantMap NextOf(int id, const QString &key = QString(), const QVariant &value = QVariant(),
                       int timeoutMs = 10000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            const QVariantMap message = Next(int(qMax<qint64>(1, deadline.remainingTime())));
            if (message.isEmpty())
                break;
            const QVariantMap body = message.value("CMD_BODY").toMap();
            if (message.value("CMD_ID").toInt() == id && (key.isEmpty() || body.value(key) == value))
                return message;
        }
        return QVariantMap();
    }

    // Every message read so far, in order.
    const QList<QVariantMap> &Seen() const { return m_seen; }
    void ClearSeen() { m_seen.clear(); }
    QTcpSocket &Socket() { return m_socket; }

    static QVariantMap Body(const QVariantMap &message) { return message.value("CMD_BODY").toMap(); }
    static QVariantMap Merged(QVariantMap body, const QVariantMap &more)
    {
        for (auto it = more.constBegin(); it != more.constEnd(); ++it)
            body.insert(it.key(), it.value());
        return body;
    }

private:
    QTcpSocket m_socket;
    QByteArray m_buffer;
    QList<QVariantMap> m_seen;
};

#endif
