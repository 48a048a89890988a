// Players who leave the stand-in's tables at any moment: who quit as a hand
// begins and close their connection at once, drop their connection and come
// back on a new one, sit down again, sit out, refill, over many hands. The
// stand-in stays up and every chip is accounted for: what the accounts hold
// and what is at the table is what the accounts held at the start. The
// chaos of many hands runs on a driven clock, its moves from a seed, with
// the ledger checked after every event.
#include "StandinBench.h"
#include "StandinChaos.h"
#include "StandinWire.h"

#include <QRandomGenerator>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

namespace
{
const int TABLE = 202;       // nine seats, no stand-in players, buy-in 800 to 2000

// One player of the chaos: at most one connection at a time, read without
// waiting; answers what the client answers by itself, mostly.
class Rover
{
public:
    Rover(ChaosBench &bench, qint64 id, const QString &name, const QString &password)
        : m_bench(bench)
        , m_id(id)
        , m_name(name)
        , m_password(password)
    {
    }

    qint64 Id() const { return m_id; }
    bool Online() const { return m_line && m_line->Open() && m_loggedIn; }
    bool HasTurn() const { return !m_turn.isEmpty(); }

    // A new connection, logged in (the one before it, if any, is dropped by
    // the stand-in), watching the table.
    bool Come()
    {
        m_line.reset(new ChaosLine(m_bench.Wire()));
        m_loggedIn = false;
        m_turn.clear();
        m_bench.Step(QStringLiteral("%1 comes on client %2").arg(m_name).arg(m_line->Client()));
        m_line->LogIn(m_name, m_password);
        Read(nullptr);
        if (m_loggedIn)
            Table(20, {{"IS_CONTEST_TABLE", 0}});
        return m_loggedIn;
    }

    // Gone at once.
    void Drop()
    {
        if (m_line) {
            m_bench.Step(QStringLiteral("%1 drops client %2").arg(m_name).arg(m_line->Client()));
            m_line->Close();
        }
        m_line.reset();
        m_loggedIn = false;
        m_turn.clear();
    }

    void Send(int id, const QVariantMap &body)
    {
        if (m_line)
            m_line->SendAs(m_bench, m_name, id, body);
    }
    void Table(int id, const QVariantMap &more = QVariantMap())
    {
        Send(id, StandinClient::Merged({{"TABLE_ID", TABLE}, {"PLAYER_ID", m_id}, {"CONTEST_ID", -1}}, more));
    }

    // Everything that has arrived; the forced answers and the reset answers
    // go out at once unless the dice say otherwise.
    void Read(QRandomGenerator *dice)
    {
        if (!m_line)
            return;
        for (const StandinWire::Message &message : m_line->Take())
            Take(message, dice);
    }

    // Does what the player would on his turn, within the rules or not.
    void Act(QRandomGenerator &dice)
    {
        const QPair<int, QVariantMap> action = ChaosTurn(m_turn, dice);
        m_turn.clear();
        Table(action.first, action.second);
    }

private:
    void Take(const StandinWire::Message &message, QRandomGenerator *dice)
    {
        const bool mine = message.body.value("PLAYER_ID").toLongLong() == m_id;
        const bool answers = !dice || dice->bounded(12) != 0;
        if (message.id == 1) {
            m_loggedIn = message.status == 1;
        } else if (message.id == 7 && mine && StandinPlayer::IsForced(message.body)) {
            const QVariantList actions = message.body.value("AVAILABLE_ACTIONS").toList();
            if (!answers)
                return;
            if (actions.contains(9))
                Table(8);
            else if (actions.contains(7))
                Table(9, {{"SMALL_BLIND_AMOUNT", message.body.value("BALANCE")}});
            else
                Table(10, {{"BIG_BLIND_AMOUNT", message.body.value("BALANCE")}});
        } else if (message.id == 7) {
            m_turn = mine ? message.body : QVariantMap();
            if (mine)
                m_bench.Step(QStringLiteral("%1's turn, %2 to call").arg(m_name).arg(message.body.value("CALL_AMOUNT").toLongLong()));
        } else if (message.id == 33 && answers) {
            Table(46);
        }
    }

    ChaosBench &m_bench;
    qint64 m_id;
    QString m_name;
    QString m_password;
    std::unique_ptr<ChaosLine> m_line;
    bool m_loggedIn = false;
    QVariantMap m_turn;
};

// The table, waiting only briefly for players who do not answer.
StandinTable &Quick(StandinTable &table)
{
    StandinTable::Timing timing = table.GetTiming();
    timing.forcedAnswerMs = 60;
    timing.turnMs = 150;
    timing.resetWaitMs = 120;
    table.SetTiming(timing);
    return table;
}

qint64 MoneyOfAll(const StandinWorld &world)
{
    qint64 money = 0;
    for (const StandinWorld::Account &account : world.Accounts())
        money += world.Money(account.id);
    return money;
}
}

class TestStandinLeaving : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The stand-in's hashes in the same order in every run, so that a seed replays.
        qSetGlobalQHashSeed(0);
    }

    // The stand-in tells of a connection that is gone only once it is back
    // in its event loop, never from inside a write to it: a table writing
    // to all its connections goes on with its own list.
    void goneConnectionIsToldAfterTheWrite()
    {
        StandinWire wire;
        QVERIFY(wire.Listen(0));
        QSignalSpy gone(&wire, &StandinWire::Gone);
        QTcpSocket peer;
        peer.connectToHost(QStringLiteral("127.0.0.1"), wire.Port());
        QVERIFY(peer.waitForConnected(3000));
        QTRY_VERIFY(wire.IsConnected(0));
        // Unread lines at the peer: its close resets the connection.
        wire.Send(0, 20, {{"TABLE_ID", 1}});
        QTRY_VERIFY(peer.bytesAvailable() > 0 || peer.waitForReadyRead(10));
        peer.abort();
        // The writes meet the reset connection before the event loop has
        // seen it go.
        for (int i = 0; i < 3; ++i) {
            wire.Send(0, 21, {{"POT_AMOUNT", i}});
            QCOMPARE(gone.count(), 0);
        }
        QTRY_COMPARE(gone.count(), 1);
        QCOMPARE(gone.first().first().toInt(), 0);
        QVERIFY(!wire.IsConnected(0));
    }

    // Players who quit just as a hand begins and close their connection at
    // once, with others still watching: the table goes on with the rest.
    void quitAsTheHandBegins()
    {
        ChaosBench bench(1);
        StandinTable &table = Quick(*bench.server->Table(TABLE));
        const qint64 before = MoneyOfAll(bench.world);
        QVERIFY(bench.world.AddAccount("zhao", "zhao1", "赵"));
        QVERIFY(bench.world.AddAccount("qian", "qian1", "钱"));
        const qint64 zhao = bench.world.FindAccountByName("zhao")->id;
        const qint64 qian = bench.world.FindAccountByName("qian")->id;
        const qint64 start = MoneyOfAll(bench.world);
        QVERIFY(start > before);
        for (int round = 0; round < 6; ++round) {
            Rover lin(bench, 10001, "lin", "lin8888");
            Rover chen(bench, 10002, "chen", "chen6666");
            Rover z(bench, zhao, "zhao", "zhao1");
            Rover q(bench, qian, "qian", "qian1");
            QVERIFY(lin.Come() && chen.Come() && z.Come() && q.Come());
            const int hand = table.HandNumber();
            lin.Table(4, {{"SEAT_NO", 1}, {"MONEY_TAKEN", 800}});
            chen.Table(4, {{"SEAT_NO", 2}, {"MONEY_TAKEN", 1200}});
            z.Table(4, {{"SEAT_NO", 3}, {"MONEY_TAKEN", 2000}});
            QVERIFY(table.SeatOf(10001) && table.SeatOf(10002) && table.SeatOf(zhao));
            // The hand is dealt: two of them quit and are gone at once.
            CHAOS_VERIFY(bench.RunUntil([&]() { return table.HandNumber() > hand; }, 5000), bench, "no hand is dealt");
            lin.Table(30, {{"QUIT_REASON", round % 2}});
            lin.Drop();
            chen.Table(30, {{"QUIT_REASON", 0}});
            chen.Drop();
            z.Drop();
            for (int i = 0; i < 50; ++i) {
                q.Read(nullptr);
                z.Read(nullptr);
                bench.clock.Advance(2);
            }
            q.Drop();
            CHAOS_VERIFY(bench.RunUntil([&]() { return table.Seated().isEmpty() && table.BetweenHands() && table.ChipsInPlay() == 0; },
                                        8000),
                         bench, "the table does not empty");
            CHAOS_VERIFY(bench.Holds(), bench, "the ledger breaks");
            QCOMPARE(MoneyOfAll(bench.world), start);
        }
    }

    // Heads-up, the player not on turn leaves the table; before the table
    // has ended the round, the player on turn is given his turn again (he
    // sent what he may not do) or loses his connection. The hand is his:
    // the pot goes to him, not to nobody.
    void lastPlayerInTheHandTakesThePot_data()
    {
        QTest::addColumn<bool>("refusedAction");
        QTest::newRow("a refused action") << true;
        QTest::newRow("his connection gone") << false;
    }
    void lastPlayerInTheHandTakesThePot()
    {
        QFETCH(bool, refusedAction);
        StandinBench bench;
        QVERIFY(bench.Start());
        StandinTable &table = Quick(bench.Table(TABLE));
        const qint64 start = MoneyOfAll(bench.world);
        // Two connections that the test speaks on itself, in turn.
        const int linClient = 1001, chenClient = 1002;
        table.Handle(linClient, 10001, 20, {});
        table.Handle(chenClient, 10002, 20, {});
        table.Handle(linClient, 10001, 4, {{"SEAT_NO", 1}, {"MONEY_TAKEN", 800}});
        table.Handle(chenClient, 10002, 4, {{"SEAT_NO", 2}, {"MONEY_TAKEN", 800}});
        // The dealer, in the small blind, is first to act and owes 10.
        QTRY_VERIFY_WITH_TIMEOUT(table.ActingSeat() != 0, 5000);
        const bool linActs = table.ActingSeat() == 1;
        const int acting = linActs ? linClient : chenClient;
        const int other = linActs ? chenClient : linClient;
        table.Handle(other, linActs ? 10002 : 10001, 30, {{"QUIT_REASON", 1}});
        if (refusedAction)
            table.Handle(acting, linActs ? 10001 : 10002, 14, {});
        else
            table.ClientGone(acting);
        QTRY_VERIFY_WITH_TIMEOUT(table.BetweenHands() && table.HandNumber() >= 1, 5000);
        QCOMPARE(table.Pot(), 0LL);
        QCOMPARE(MoneyOfAll(bench.world) + table.ChipsInPlay(), start);
    }

    void playersComeAndGo_data()
    {
        // Seeds that once lost chips in a run bounded by the wall clock, two
        // that lose a pot when the last player in a hand can fold, and others.
        ChaosBench::Seeds({23, 18, 1248, 1724, 2208475754u, 2222916681u, 5, 77, 2024, 31337});
    }

    // Players at one table join, play, quit, drop their connection, come
    // back on a new one, sit out and back, at random moments, over many
    // hands. At the end every player comes back to leave for good: the
    // stand-in is still there and the money is all in the accounts again.
    void playersComeAndGo()
    {
        QFETCH(quint32, seed);
        ChaosBench bench(seed);
        QRandomGenerator &dice = bench.dice;
        StandinTable &table = Quick(*bench.server->Table(TABLE));
        table.SetSeed(seed);
        for (int i = 0; i < 3; ++i)
            QVERIFY(bench.world.AddAccount(QStringLiteral("rover%1").arg(i), QStringLiteral("pw%1").arg(i), QString()));
        const qint64 start = MoneyOfAll(bench.world);
        std::vector<std::unique_ptr<Rover>> rovers;
        rovers.emplace_back(new Rover(bench, 10001, "lin", "lin8888"));
        rovers.emplace_back(new Rover(bench, 10002, "chen", "chen6666"));
        for (int i = 0; i < 3; ++i) {
            const QString name = QStringLiteral("rover%1").arg(i);
            rovers.emplace_back(new Rover(bench, bench.world.FindAccountByName(name)->id, name,
                                          QStringLiteral("pw%1").arg(i)));
        }

        // A move every few milliseconds of the table's time, up to 25 hands;
        // now and then two in one go, before the table's pauses due have run.
        for (int move = 0; table.HandNumber() < 25 && move < 6000 && bench.Holds(); ++move) {
            const int pause = dice.bounded(5) - 1;
            if (pause >= 0)
                bench.clock.Advance(pause);
            for (auto &rover : rovers)
                rover->Read(&dice);
            Rover &r = *rovers.at(dice.bounded(int(rovers.size())));
            if (!r.Online()) {
                if (dice.bounded(3) == 0)
                    CHAOS_VERIFY(r.Come(), bench, "the stand-in takes no more logins");
                continue;
            }
            if (r.HasTurn() && dice.bounded(5) != 0) {
                r.Act(dice);
                continue;
            }
            const int seat = table.SeatOf(r.Id());
            switch (dice.bounded(seat ? 14 : 6)) {
            case 0:
                r.Drop();
                break;
            case 1:
                // Logged in again elsewhere: the stand-in drops the old connection.
                r.Come();
                break;
            case 2:
                r.Table(30, {{"QUIT_REASON", dice.bounded(2)}});
                if (dice.bounded(2) == 0)
                    r.Drop();
                break;
            case 3:
                r.Send(dice.bounded(120) - 1, {{"TABLE_ID", TABLE}, {"PLAYER_ID", r.Id()}, {"SEAT_NO", dice.bounded(12) - 1}});
                break;
            case 4:
            case 5:
                r.Table(4, {{"SEAT_NO", 1 + dice.bounded(9)}, {"MONEY_TAKEN", 700 + dice.bounded(1400)}});
                break;
            case 6:
                r.Table(83);
                break;
            case 7:
            case 8:
                r.Table(82);
                break;
            case 9:
                r.Table(36, {{"USER_MONEY", dice.bounded(1800)}});
                break;
            case 10:
                r.Table(29, {{"CHAT_MSG", QStringLiteral("gg")}});
                break;
            default:
                break;
            }
        }
        CHAOS_VERIFY(bench.Holds(), bench, "the ledger breaks");
        CHAOS_VERIFY(table.HandNumber() >= 5, bench, QStringLiteral("only %1 hands").arg(table.HandNumber()));

        // Everybody comes back and leaves the table for good.
        for (auto &rover : rovers) {
            if (!rover->Online())
                CHAOS_VERIFY(rover->Come(), bench, "the stand-in takes no more logins");
            rover->Table(30, {{"QUIT_REASON", 0}});
        }
        // Those who left during a hand go when it is over, with their chips.
        CHAOS_VERIFY(bench.RunUntil([&]() { return table.Seated().isEmpty() && table.BetweenHands() && table.ChipsInPlay() == 0; },
                                    60000),
                     bench, "the table does not empty");
        CHAOS_VERIFY(bench.Holds(), bench, "the ledger breaks");
        CHAOS_VERIFY(MoneyOfAll(bench.world) == start, bench,
                     QStringLiteral("the accounts hold %1, they held %2").arg(MoneyOfAll(bench.world)).arg(start));
        QCOMPARE(table.Pot(), 0LL);
        for (auto &rover : rovers)
            rover->Drop();

        // Still there for the next player.
        Rover lin(bench, 10001, "lin", "lin8888");
        QVERIFY(lin.Come());
        ChaosLine watcher(bench.Wire());
        watcher.Send(20, {{"TABLE_ID", TABLE}, {"PLAYER_ID", 10001}, {"CONTEST_ID", -1}});
        const QList<StandinWire::Message> status = watcher.Take();
        QVERIFY(!status.isEmpty());
        QCOMPARE(status.first().body.value("TABLE_ID").toInt(), TABLE);
    }
};

QTEST_GUILESS_MAIN(TestStandinLeaving)
#include "tst_standinleaving.moc"
