/*
 * Drives one scripted connection to the game server by events alone: bytes that arrive are cut
 * into lines, parsed, recorded and then answered. The automatic replies rest on the player id and
 * the seated flag; a turn without a forced reply goes to the script. The test must keep the event
 * loop running, wait for the connection, then log in and take a seat through Table(). The id given
 * at construction must belong to the account that logs in, since turns for another id go
 * unanswered.
 */
#ifndef RAWPLAYER_H
#define RAWPLAYER_H

#include "TestPeer.h"
#include "StandinWorld.h"

#include <QObject>
#include <QTcpSocket>
#include <functional>

// A second player at the table who speaks the protocol himself, beside the
// window: he logs in, sits down and answers as the client does by itself
// (blinds, dealer, the reset); on his turns a script decides, checking or
// calling when it has nothing to say. Everything he receives is kept.
class RawPlayer : public QObject
{
public:
    // The action for a turn: {command id, amount key, amount}; id 0 is
    // check or call.
    struct Choice
    {
        int id = 0;
        // Empty sends the command without an amount field, and amount is then ignored: {15, "", 0}
        // goes out as a bare 15.
        QString key;
        qint64 amount = 0;
    };
    typedef std::function<Choice(const QVariantMap &turn)> Script;

    RawPlayer(quint16 port, qint64 id, int tableId)
        : m_id(id)
        , m_tableId(tableId)
    {
        connect(&m_socket, &QTcpSocket::readyRead, this, [this]() { Read(); });
        m_socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    }

    void SetScript(const Script &script) { m_script = script; }
    bool IsConnected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    const QList<QVariantMap> &Received() const { return m_received; }
    QList<QVariantMap> ReceivedOf(int id) const
    {
        QList<QVariantMap> found;
        for (const QVariantMap &m : m_received) {
            if (m.value("CMD_ID").toInt() == id)
                found.append(m.value("CMD_BODY").toMap());
        }
        return found;
    }

    void LogIn(const QString &name, const QString &password)
    {
        Send(1, {{"USERNAME", name}, {"PASSWORD", StandinWorld::PasswordDigest(password)}, {"FORCE", 1}});
    }
    void Table(int id, const QVariantMap &more = QVariantMap())
    {
        // Defaults go in first, so an entry in more with the same key replaces them.
        QVariantMap body{{"TABLE_ID", m_tableId}, {"PLAYER_ID", m_id}, {"CONTEST_ID", -1}};
        for (auto it = more.constBegin(); it != more.constEnd(); ++it)
            body.insert(it.key(), it.value());
        Send(id, body);
    }
    void Send(int id, const QVariantMap &body)
    {
        m_socket.write(TestPeer::commandLine(id, body));
        m_socket.flush();
    }

private:
    void Read()
    {
        // A read may end inside a line; the tail stays buffered until its newline comes. "a\nb"
        // handles "a\n" and keeps "b".
        m_buffer += m_socket.readAll();
        for (int end = m_buffer.indexOf('\n'); end >= 0; end = m_buffer.indexOf('\n')) {
            const QByteArray line = m_buffer.left(end + 1);
            m_buffer.remove(0, end + 1);
            const QVariantMap message = TestPeer::readLine(line);
            // Recorded before it is answered, so a script finds the current turn already in
            // Received().
            m_received.append(message);
            Answer(message.value("CMD_ID").toInt(), message.value("CMD_BODY").toMap());
        }
    }

    void Answer(int id, const QVariantMap &body)
    {
        if (id == 4 && body.value("PLAYER_ID").toLongLong() == m_id)
            m_seated = true;
        if (id == 33 && m_seated)
            Table(46);
        if (id != 7 || body.value("PLAYER_ID").toLongLong() != m_id)
            return;
        const QVariantList actions = body.value("AVAILABLE_ACTIONS").toList();
        // These are action codes, not command ids: 9 is answered with command 8, 7 with 9, 8 with
        // 10. They are tested before the script, which never sees such turns.
        if (actions.contains(9)) {
            Table(8);
        } else if (actions.contains(7)) {
            Table(9, {{"SMALL_BLIND_AMOUNT", body.value("BALANCE")}});
        } else if (actions.contains(8)) {
            Table(10, {{"BIG_BLIND_AMOUNT", body.value("BALANCE")}});
        } else {
            const Choice choice = m_script ? m_script(body) : Choice();
            if (choice.id != 0)
                Table(choice.id, choice.key.isEmpty() ? QVariantMap() : QVariantMap{{choice.key, choice.amount}});
            else if (body.value("CALL_AMOUNT").toLongLong() > 0)
                Table(13, {{"CALL_AMOUNT", body.value("CALL_AMOUNT")}});
            else
                Table(14);
        }
    }

    QTcpSocket m_socket;
    QByteArray m_buffer;
    qint64 m_id;
    int m_tableId;
    // Set by the server's message 4 for this id and never cleared; until then message 33 gets no
    // reply.
    bool m_seated = false;
    Script m_script;
    QList<QVariantMap> m_received;
};

#endif
