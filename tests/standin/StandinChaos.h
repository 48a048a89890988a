#ifndef STANDINCHAOS_H
#define STANDINCHAOS_H

#include "StandinBench.h"
#include "StandinClock.h"
#include "StandinGameServer.h"
#include "StandinRecord.h"
#include "StandinWire.h"
#include "StandinWorld.h"

#include <QJsonDocument>
#include <QRandomGenerator>
#include <QtTest>

#include <memory>

// A stand-in of its own for a test that replays: on a driven clock, its
// connections the test's own inside the process, every move taken from one
// seed. Time moves only when the test moves it, so a run is as fast as the
// stand-in can play and the same seed plays the same run again. The ledger
// is checked after every event, and every step of the test is written
// down: a failure names the seed, what broke and what led to it.
struct ChaosBench
{
    explicit ChaosBench(quint32 seed)
        : clock(StandinClock::Driven)
        , dice(seed)
        , m_seed(seed)
    {
        record.Open(qEnvironmentVariable("STANDIN_BENCH_RECORD"));
        server.reset(new StandinGameServer(world, record, clock));
        server->SetTableTiming(StandinBench::Timing());
        server->CheckLedger([this](const QString &what) { broken = what; });
    }

    StandinWire &Wire() { return server->Wire(); }
    quint32 Seed() const { return m_seed; }
    // A step of the test, in the trace.
    void Step(const QString &what) { m_trace.append(QStringLiteral("%1 ms: %2").arg(clock.Now()).arg(what)); }
    bool Holds() const { return broken.isEmpty(); }
    // The seed, what broke (if anything) and the last steps, for a failure.
    QString Report(const QString &failure = QString()) const
    {
        QStringList lines{QStringLiteral("seed %1 (KARVEMO_CHAOS_SEEDS=%1 replays it)").arg(m_seed)};
        if (!failure.isEmpty())
            lines.append(failure);
        if (!broken.isEmpty())
            lines.append(QStringLiteral("ledger: ") + broken);
        // KARVEMO_CHAOS_TRACE=all prints every step.
        const bool all = qEnvironmentVariable("KARVEMO_CHAOS_TRACE") == QLatin1String("all");
        lines.append(QStringLiteral("the last steps of %1:").arg(m_trace.size()));
        lines += m_trace.mid(all ? 0 : qMax(0, m_trace.size() - 80));
        return lines.join(QLatin1Char('\n'));
    }
    // Moves time on until the condition holds, at most ms; whether it holds.
    template <typename Condition>
    bool RunUntil(Condition done, qint64 ms)
    {
        const qint64 until = clock.Now() + ms;
        bool met = done();
        while (!met && Holds()) {
            const qint64 next = clock.NextDue();
            if (next < 0 || next > until)
                break;
            clock.RunNext();
            met = done();
        }
        return met;
    }

    // The seeds of a chaos test: the fixed ones, or those KARVEMO_CHAOS_SEEDS
    // names, a list ("7,23") or "random:N" for N fresh ones; each is in its
    // row's name, which a failure prints.
    static void Seeds(const QList<quint32> &fixed)
    {
        QTest::addColumn<quint32>("seed");
        QList<quint32> seeds = fixed;
        const QString asked = qEnvironmentVariable("KARVEMO_CHAOS_SEEDS");
        if (asked.startsWith(QLatin1String("random:"))) {
            seeds.clear();
            for (int i = asked.mid(7).toInt(); i > 0; --i)
                seeds.append(QRandomGenerator::global()->generate());
        } else if (!asked.isEmpty()) {
            seeds.clear();
            for (const QString &seed : asked.split(QLatin1Char(','), Qt::SkipEmptyParts))
                seeds.append(seed.trimmed().toUInt());
        }
        for (const quint32 seed : qAsConst(seeds))
            QTest::newRow(QByteArray("seed " + QByteArray::number(seed)).constData()) << seed;
    }

    StandinWorld world;
    StandinRecord record;
    StandinClock clock;
    std::unique_ptr<StandinGameServer> server;
    QRandomGenerator dice;
    QString broken;

private:
    quint32 m_seed;
    QStringList m_trace;
};

// Fails the test when the condition does not hold: what failed, the seed
// and the steps that led to it, the steps on lines of their own.
#define CHAOS_VERIFY(condition, bench, what)                                                                    \
    do {                                                                                                         \
        if (!(condition)) {                                                                                      \
            const QString chaosWhat = (what);                                                                    \
            qWarning().noquote() << (bench).Report(chaosWhat);                                                   \
            QFAIL(qPrintable(QStringLiteral("%1 (%2), seed %3: the steps are above")                             \
                                 .arg(QStringLiteral(#condition), chaosWhat).arg((bench).Seed())));               \
        }                                                                                                        \
    } while (false)

// What a player does on his turn, within the rules or not: mostly one of
// the actions he is offered, now and then a command none of them allows,
// the amounts sometimes all he has. The command's id and its amount.
inline QPair<int, QVariantMap> ChaosTurn(const QVariantMap &turn, QRandomGenerator &dice)
{
    const QVariantList actions = turn.value("AVAILABLE_ACTIONS").toList();
    const qint64 chips = turn.value("BALANCE").toLongLong();
    const qint64 call = turn.value("CALL_AMOUNT").toLongLong();
    const qint64 raise = turn.value("RAISE_AMOUNT").toLongLong();
    const int action = dice.bounded(10) == 0 ? 12 + dice.bounded(5)
                                             : 11 + actions.value(dice.bounded(qMax(1, actions.size()))).toInt();
    switch (action) {
    case 12:
        return {12, {{"BET_AMOUNT", dice.bounded(4) == 0 ? chips : qMax<qint64>(1, chips / (1 + dice.bounded(8)))}}};
    case 13:
        return {13, {{"CALL_AMOUNT", dice.bounded(6) == 0 ? chips : call}}};
    case 14:
        return {14, {}};
    case 16:
        return {16, {{"RAISE_AMOUNT", dice.bounded(3) == 0 ? chips : raise + dice.bounded(qMax(1, int(raise)))}}};
    default:
        return {15, {}};
    }
}

// One connection of the test to the stand-in, inside the process.
class ChaosLine
{
public:
    explicit ChaosLine(StandinWire &wire)
        : m_wire(wire)
        , m_client(wire.Attach())
    {
    }
    int Client() const { return m_client; }
    bool Open() const { return m_wire.IsConnected(m_client); }
    void Send(int id, const QVariantMap &body) { m_wire.Deliver(m_client, id, body); }
    // A player's move: written in the bench's trace, then sent; nothing
    // once the line is closed.
    void SendAs(ChaosBench &bench, const QString &who, int id, const QVariantMap &body)
    {
        if (!Open())
            return;
        bench.Step(QStringLiteral("%1 sends %2 on client %3: %4").arg(who).arg(id).arg(m_client)
                       .arg(QString::fromUtf8(QJsonDocument::fromVariant(body).toJson(QJsonDocument::Compact))));
        Send(id, body);
    }
    // Logs in, taking the place of any other login of the player.
    void LogIn(const QString &name, const QString &password)
    {
        Send(1, {{"USERNAME", name}, {"PASSWORD", StandinWorld::PasswordDigest(password)}, {"FORCE", 1}});
    }
    // What has come since the last look.
    QList<StandinWire::Message> Take() { return m_wire.TakeSent(m_client); }
    void Close() { m_wire.Detach(m_client); }

private:
    StandinWire &m_wire;
    int m_client;
};

#endif
