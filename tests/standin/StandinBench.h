#ifndef STANDINBENCH_H
#define STANDINBENCH_H

#include "StandinClient.h"
#include "StandinGameServer.h"
#include "StandinRecord.h"
#include "StandinTable.h"
#include "StandinWorld.h"

#include <functional>
#include <memory>

// A stand-in of its own for one test, with short pauses at its tables.
struct StandinBench
{
    StandinWorld world;
    StandinRecord record;
    std::unique_ptr<StandinGameServer> server;

    // The pauses of a test bench: the stand-in's players think a
    // millisecond, the test's players are waited for a while.
    static StandinTable::Timing Timing()
    {
        StandinTable::Timing timing;
        timing.botThinkMs = 1;
        timing.boardPauseMs = 1;
        timing.forcedAnswerMs = 500;
        timing.turnMs = 5000;
        timing.resetWaitMs = 1500;
        timing.showdownMs = 1;
        timing.nextHandMs = 1;
        return timing;
    }

    bool Start()
    {
        // STANDIN_BENCH_RECORD names a file for what the stand-in did, to
        // look at when a test fails; by default nothing is written.
        record.Open(qEnvironmentVariable("STANDIN_BENCH_RECORD"));
        server.reset(new StandinGameServer(world, record));
        server->SetTableTiming(Timing());
        // The first event that breaks the ledger ends the test, saying what broke.
        server->CheckLedger([](const QString &broken) { qFatal("ledger: %s", qPrintable(broken)); });
        return server->Listen();
    }
    StandinTable &Table(int id) { return *server->Table(id); }
    // A table that deals no hand until released, its stand-in players
    // deciding by policy (the table's own way when none is given).
    StandinTable &Held(int id, const StandinTable::BotPolicy &policy = StandinTable::BotPolicy())
    {
        StandinTable &table = Table(id);
        table.SetHeld(true);
        if (policy)
            table.SetBotPolicy(policy);
        return table;
    }

    // Stand-in players who check when they can and call otherwise.
    static StandinTable::BotChoice Passive(const StandinTable::BotTurn &turn)
    {
        return {turn.toCall > 0 ? 2 : 4, 0};
    }
    // Stand-in players who put in all they may whenever they can.
    static StandinTable::BotChoice AllIn(const StandinTable::BotTurn &turn)
    {
        if (turn.canRaise)
            return {3, turn.maxRaise};
        if (turn.canBet)
            return {1, turn.maxBet};
        return {turn.toCall > 0 ? 2 : 4, 0};
    }
};

// One player on one connection at one table. While it reads, it answers
// what the client answers by itself: the forced actions and the reset.
class StandinPlayer
{
public:
    StandinPlayer(StandinBench &bench, qint64 id, int tableId)
        : m_client(bench.server->Port())
        , m_id(id)
        , m_tableId(tableId)
    {
    }

    bool Login(const QString &name, const QString &password)
    {
        if (!m_client.Connected())
            return false;
        const QVariantMap reply = m_client.Ask(1, {{"USERNAME", name},
                                                   {"PASSWORD", StandinWorld::PasswordDigest(password)},
                                                   {"FORCE", 1}});
        return reply.value("CMD_STATUS").toInt() == 1;
    }

    qint64 Id() const { return m_id; }
    int Seat() const { return m_seat; }
    StandinClient &Client() { return m_client; }
    QVariantMap Keys(const QVariantMap &more = QVariantMap()) const
    {
        return StandinClient::Merged({{"TABLE_ID", m_tableId}, {"PLAYER_ID", m_id}, {"CONTEST_ID", -1}}, more);
    }
    void Send(int id, const QVariantMap &more = QVariantMap()) { m_client.Send(id, Keys(more)); }

    QVariantMap Watch()
    {
        Send(20, {{"IS_CONTEST_TABLE", 0}});
        return StandinClient::Body(Until(20));
    }
    QVariantMap Join(int seat, qint64 money)
    {
        m_client.Send(4, {{"TABLE_ID", m_tableId}, {"PLAYER_ID", m_id}, {"SEAT_NO", seat}, {"MONEY_TAKEN", money}});
        const QVariantMap reply = Until(4, "PLAYER_ID", m_id, /*orRefusal=*/true);
        if (reply.value("CMD_STATUS").toInt() == 1)
            m_seat = seat;
        return reply;
    }

    // Reads until a message with this id (and this body value when given);
    // with orRefusal any message with this id and a status other than 1.
    QVariantMap Until(int id, const QString &key = QString(), const QVariant &value = QVariant(),
                      bool orRefusal = false, int timeoutMs = 15000)
    {
        return UntilMatch(
            [&](const QVariantMap &message) {
                const QVariantMap body = StandinClient::Body(message);
                return message.value("CMD_ID").toInt() == id
                       && (key.isEmpty() || body.value(key) == value
                           || (orRefusal && message.value("CMD_STATUS").toInt() != 1));
            },
            timeoutMs);
    }
    // Reads until a message with one of these ids.
    QVariantMap UntilOneOf(const QList<int> &ids, int timeoutMs = 15000)
    {
        return UntilMatch([&](const QVariantMap &message) { return ids.contains(message.value("CMD_ID").toInt()); },
                          timeoutMs);
    }

    // The next instruction that asks this player to decide.
    QVariantMap MyTurn(int timeoutMs = 15000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            const QVariantMap turn = StandinClient::Body(Until(7, "PLAYER_ID", m_id, false,
                                                               int(qMax<qint64>(1, deadline.remainingTime()))));
            if (turn.isEmpty())
                return turn;
            if (!IsForced(turn))
                return turn;
        }
        return QVariantMap();
    }

    // Everything read so far, in order.
    const QList<QVariantMap> &Messages() const { return m_messages; }
    QList<QVariantMap> MessagesOf(int id) const
    {
        QList<QVariantMap> found;
        for (const QVariantMap &message : m_messages) {
            if (message.value("CMD_ID").toInt() == id)
                found.append(message);
        }
        return found;
    }
    void Forget() { m_messages.clear(); }
    // The messages read, one a line, for a failing test's output.
    QString Dump() const
    {
        QStringList lines;
        for (const QVariantMap &m : m_messages)
            lines.append(QString::number(m.value("CMD_ID").toInt()) + " "
                         + QString::fromUtf8(QJsonDocument::fromVariant(m.value("CMD_BODY")).toJson(QJsonDocument::Compact)));
        return lines.join(QLatin1Char('\n'));
    }
    void SetAnswersReset(bool answers) { m_answersReset = answers; }
    // Seated by a tournament, not by a buy-in.
    void SeatedAt(int seat) { m_seat = seat; }

    static bool IsForced(const QVariantMap &turn)
    {
        const QVariantList actions = turn.value("AVAILABLE_ACTIONS").toList();
        return actions.contains(7) || actions.contains(8) || actions.contains(9);
    }

private:
    QVariantMap UntilMatch(const std::function<bool(const QVariantMap &)> &wanted, int timeoutMs)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            const QVariantMap message = m_client.Next(int(qMax<qint64>(1, deadline.remainingTime())));
            if (message.isEmpty())
                break;
            m_messages.append(message);
            AnswerByItself(message.value("CMD_ID").toInt(), StandinClient::Body(message));
            if (wanted(message))
                return message;
        }
        return QVariantMap();
    }

    void AnswerByItself(int cmd, const QVariantMap &body)
    {
        if (cmd == 7 && body.value("PLAYER_ID").toLongLong() == m_id && IsForced(body)) {
            const QVariantList actions = body.value("AVAILABLE_ACTIONS").toList();
            if (actions.contains(9))
                Send(8);
            else if (actions.contains(7))
                Send(9, {{"SMALL_BLIND_AMOUNT", body.value("BALANCE")}});
            else
                Send(10, {{"BIG_BLIND_AMOUNT", body.value("BALANCE")}});
        } else if (cmd == 33 && m_answersReset && m_seat > 0) {
            Send(46);
        }
    }

    StandinClient m_client;
    qint64 m_id;
    int m_tableId;
    int m_seat = 0;
    bool m_answersReset = true;
    QList<QVariantMap> m_messages;
};

#endif
