#include "StandinGameServer.h"

#include "StandinRecord.h"
#include "StandinWorld.h"

StandinGameServer::StandinGameServer(StandinWorld &world, StandinRecord &record, QObject *parent)
    : QObject(parent)
    , m_world(world)
    , m_record(record)
    , m_table(world)
{
    connect(&m_peer, &TestPeer::commandReceived, this, [this](int, const QVariantMap &) {
        // The last received command is read because it also holds the client, which the record
        // needs. A negative id marks an unreadable line, so no body is recorded for it.
        const TestPeer::Command command = m_peer.received().last();
        QVariantMap fields{{QStringLiteral("client"), command.client}, {QStringLiteral("id"), command.id}};
        if (command.id < 0)
            fields.insert(QStringLiteral("unreadable"), true);
        else
            fields.insert(QStringLiteral("body"), StandinRecord::Redacted(command.body));
        m_record.Write(QStringLiteral("game"), fields);
    });

    m_peer.onCommandRaw(1, [this](const TestPeer::Command &command) {
        const StandinWorld::Answer answer = m_world.Login(command.body);
        return Reply(command, answer.status, answer.body);
    });
    Answer(2, [this](const QVariantMap &body) { return m_world.TableList(body.value("GAME_TYPE").toInt()); });
    Answer(47, [this](const QVariantMap &body) { return m_world.TableIncrement(body.value("GAME_TYPE").toInt()); });
    Answer(22, [this](const QVariantMap &body) { return m_world.TournamentList(body.value("CONTEST_IS_SNG").toBool()); });
    Answer(48, [this](const QVariantMap &body) {
        return m_world.TournamentIncrement(body.value("CONTEST_IS_SNG").toBool());
    });
    Answer(38, [this](const QVariantMap &body) {
        return m_world.JoinedTournaments(body.value("PLAYER_ID").toLongLong());
    });
    Answer(43, [this](const QVariantMap &body) { return m_world.PlayerFigures(body.value("PLAYER_ID").toLongLong()); });
    Answer(32, [this](const QVariantMap &body) {
        return m_world.PlayersInTable(body.value("TABLE_ID").toInt(), body.value("CONTEST_ID").toInt());
    });
    Answer(25, [this](const QVariantMap &body) { return m_world.TournamentDetail(body.value("CONTEST_ID").toInt()); });
    Answer(23, [this](const QVariantMap &body) {
        return m_world.Register(body.value("CONTEST_ID").toInt(), body.value("PLAYER_ID").toLongLong());
    });
    Answer(24, [this](const QVariantMap &body) {
        return m_world.Withdraw(body.value("CONTEST_ID").toInt(), body.value("PLAYER_ID").toLongLong());
    });
    for (const int id : StandinTable::CommandIds()) {
        m_peer.onCommandRaw(id, [this](const TestPeer::Command &command) {
            const QByteArray lines = m_table.Handle(command);
            if (!lines.isEmpty())
                m_record.Write(QStringLiteral("answer"), {{QStringLiteral("client"), command.client},
                                                          {QStringLiteral("id"), command.id},
                                                          {QStringLiteral("lines"), lines.count('\n')}});
            return lines;
        });
    }
}

void StandinGameServer::Answer(int id, std::function<QVariantMap(const QVariantMap &)> body)
{
    // The function is captured by value, since the handler runs long after this call has returned.
    m_peer.onCommandRaw(id, [this, body](const TestPeer::Command &command) {
        const QVariantMap answer = body(command.body);
        // A player the stand-in does not know gets no answer.
        if (answer.isEmpty())
            return QByteArray();
        return Reply(command, 1, answer);
    });
}

QByteArray StandinGameServer::Reply(const TestPeer::Command &command, int status, const QVariantMap &body)
{
    m_record.Write(QStringLiteral("answer"), {{QStringLiteral("client"), command.client},
                                              {QStringLiteral("id"), command.id},
                                              {QStringLiteral("status"), status}});
    return TestPeer::plainLine(command.id, body, status);
}

bool StandinGameServer::Listen(quint16 port)
{
    if (!m_peer.listen(port))
        return false;
    // Told only once listening has begun, because with port 0 the system picks the port. After a
    // failure the world keeps what it had.
    m_world.SetGameServer(m_peer.host(), m_peer.port());
    return true;
}

void StandinGameServer::SetRunning(bool running)
{
    if (running) {
        m_peer.refuse(false);
    } else {
        // Refusing comes first, so a client that reconnects as soon as it is dropped is not let in
        // again.
        m_peer.refuse(true);
        m_peer.closeAll();
    }
}
