// Players who leave the stand-in's tables at any moment: who quit as a hand
// begins and close their connection at once, drop their connection and come
// back on a new one, sit down again, sit out, refill, over many hands. The
// stand-in stays up and every chip is accounted for: what the accounts hold
// and what is at the table is what the accounts held at the start.
#include "StandinBench.h"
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
    Rover(StandinBench &bench, qint64 id, const QString &name, const QString &password)
        : m_bench(bench)
        , m_id(id)
        , m_name(name)
        , m_password(password)
    {
    }

    qint64 Id() const { return m_id; }
    bool Online() const { return m_socket && m_socket->state() == QAbstractSocket::ConnectedState && m_loggedIn; }
    bool HasTurn() const { return !m_turn.isEmpty(); }

    // A new connection, logged in (the one before it, if any, is dropped by
    // the stand-in), watching the table.
    bool Come()
    {
        m_socket.reset(new QTcpSocket);
        m_buffer.clear();
        m_loggedIn = false;
        m_turn.clear();
        m_socket->connectToHost(QStringLiteral("127.0.0.1"), m_bench.server->Port());
        if (!m_socket->waitForConnected(3000))
            return false;
        Send(1, {{"USERNAME", m_name}, {"PASSWORD", StandinWorld::PasswordDigest(m_password)}, {"FORCE", 1}});
        QDeadlineTimer deadline(3000);
        while (!m_loggedIn && !deadline.hasExpired()) {
            QTest::qWait(2);
            Read(nullptr);
        }
        if (m_loggedIn)
            Table(20, {{"IS_CONTEST_TABLE", 0}});
        return m_loggedIn;
    }

    // Gone at once: the connection reset, or closed after what is written.
    void Drop(bool reset)
    {
        if (!m_socket)
            return;
        if (reset)
            m_socket->abort();
        else
            m_socket->disconnectFromHost();
        m_socket.reset();
        m_loggedIn = false;
        m_turn.clear();
    }

    void Send(int id, const QVariantMap &body)
    {
        if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState) {
            m_socket->write(TestPeer::commandLine(id, body));
            m_socket->flush();
        }
    }
    void Table(int id, const QVariantMap &more = QVariantMap())
    {
        Send(id, StandinClient::Merged({{"TABLE_ID", TABLE}, {"PLAYER_ID", m_id}, {"CONTEST_ID", -1}}, more));
    }

    // Everything that has arrived; the forced answers and the reset answers
    // go out at once unless the dice say otherwise.
    void Read(QRandomGenerator *dice)
    {
        if (!m_socket)
            return;
        m_buffer += m_socket->readAll();
        for (int end = m_buffer.indexOf('\n'); end >= 0; end = m_buffer.indexOf('\n')) {
            const QVariantMap message = TestPeer::readLine(m_buffer.left(end + 1));
            m_buffer.remove(0, end + 1);
            Take(message, dice);
        }
    }

    // Does what the player would on his turn, within the rules or not.
    void Act(QRandomGenerator &dice)
    {
        const QVariantMap turn = m_turn;
        m_turn.clear();
        const QVariantList actions = turn.value("AVAILABLE_ACTIONS").toList();
        const qint64 chips = turn.value("BALANCE").toLongLong();
        const qint64 call = turn.value("CALL_AMOUNT").toLongLong();
        const qint64 raise = turn.value("RAISE_AMOUNT").toLongLong();
        const int action = dice.bounded(10) == 0 ? 12 + dice.bounded(5)
                                                 : 11 + actions.value(dice.bounded(qMax(1, actions.size()))).toInt();
        switch (action) {
        case 12:
            Table(12, {{"BET_AMOUNT", dice.bounded(4) == 0 ? chips : qMax<qint64>(1, chips / (1 + dice.bounded(8)))}});
            break;
        case 13:
            Table(13, {{"CALL_AMOUNT", dice.bounded(6) == 0 ? chips : call}});
            break;
        case 14:
            Table(14);
            break;
        case 16:
            Table(16, {{"RAISE_AMOUNT", dice.bounded(3) == 0 ? chips : raise + dice.bounded(qMax(1, int(raise)))}});
            break;
        default:
            Table(15);
            break;
        }
    }

private:
    void Take(const QVariantMap &message, QRandomGenerator *dice)
    {
        const int id = message.value("CMD_ID").toInt();
        const QVariantMap body = StandinClient::Body(message);
        const bool mine = body.value("PLAYER_ID").toLongLong() == m_id;
        const bool answers = !dice || dice->bounded(12) != 0;
        if (id == 1) {
            m_loggedIn = message.value("CMD_STATUS").toInt() == 1;
        } else if (id == 7 && mine && StandinPlayer::IsForced(body)) {
            const QVariantList actions = body.value("AVAILABLE_ACTIONS").toList();
            if (!answers)
                return;
            if (actions.contains(9))
                Table(8);
            else if (actions.contains(7))
                Table(9, {{"SMALL_BLIND_AMOUNT", body.value("BALANCE")}});
            else
                Table(10, {{"BIG_BLIND_AMOUNT", body.value("BALANCE")}});
        } else if (id == 7) {
            m_turn = mine ? body : QVariantMap();
        } else if (id == 33 && answers) {
            Table(46);
        }
    }

    StandinBench &m_bench;
    qint64 m_id;
    QString m_name;
    QString m_password;
    std::unique_ptr<QTcpSocket> m_socket;
    QByteArray m_buffer;
    bool m_loggedIn = false;
    QVariantMap m_turn;
};

// The table, waiting only briefly for players who do not answer.
StandinTable &Quick(StandinBench &bench)
{
    StandinTable &table = bench.Table(TABLE);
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
        StandinBench bench;
        QVERIFY(bench.Start());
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
            StandinTable &table = Quick(bench);
            const int hand = table.HandNumber();
            lin.Table(4, {{"SEAT_NO", 1}, {"MONEY_TAKEN", 800}});
            chen.Table(4, {{"SEAT_NO", 2}, {"MONEY_TAKEN", 1200}});
            z.Table(4, {{"SEAT_NO", 3}, {"MONEY_TAKEN", 2000}});
            QTRY_VERIFY(table.SeatOf(10001) && table.SeatOf(10002) && table.SeatOf(zhao));
            // The hand is about to be dealt: two of them quit and are gone.
            QTRY_VERIFY_WITH_TIMEOUT(table.HandNumber() > hand, 5000);
            lin.Table(30, {{"QUIT_REASON", round % 2}});
            lin.Drop(true);
            chen.Table(30, {{"QUIT_REASON", 0}});
            chen.Drop(round % 3 == 0);
            z.Drop(true);
            for (int i = 0; i < 50; ++i) {
                q.Read(nullptr);
                z.Read(nullptr);
                QTest::qWait(2);
            }
            q.Drop(false);
            QTRY_VERIFY_WITH_TIMEOUT(table.Seated().isEmpty() && !table.HandRunning(), 8000);
            QTRY_COMPARE(MoneyOfAll(bench.world), start);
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
        StandinTable &table = Quick(bench);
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
        QTest::addColumn<quint32>("seed");
        const QByteArray fixed = qgetenv("KARVEMO_LEAVING_SEED");
        if (!fixed.isEmpty()) {
            QTest::newRow(("seed " + fixed).constData()) << quint32(fixed.toUInt());
            return;
        }
        QTest::newRow("seed 23") << quint32(23);
        for (int i = 0; i < 3; ++i) {
            const quint32 seed = QRandomGenerator::global()->generate();
            // The seed is in the row's name, which a failure prints.
            QTest::newRow(QByteArray("seed " + QByteArray::number(seed)).constData()) << seed;
        }
    }

    // Players at one table join, play, quit, drop their connection, come
    // back on a new one, sit out and back, at random moments, over many
    // hands. At the end every player comes back to leave for good: the
    // stand-in is still there and the money is all in the accounts again.
    void playersComeAndGo()
    {
        QFETCH(quint32, seed);
        QRandomGenerator dice(seed);
        StandinBench bench;
        QVERIFY(bench.Start());
        StandinTable &table = Quick(bench);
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

        QElapsedTimer clock;
        clock.start();
        while (table.HandNumber() < 25 && clock.elapsed() < 4000) {
            QTest::qWait(dice.bounded(4));
            for (auto &rover : rovers)
                rover->Read(&dice);
            Rover &r = *rovers.at(dice.bounded(int(rovers.size())));
            if (!r.Online()) {
                if (dice.bounded(3) == 0)
                    QVERIFY2(r.Come(), "the stand-in takes no more logins");
                continue;
            }
            if (r.HasTurn() && dice.bounded(5) != 0) {
                r.Act(dice);
                continue;
            }
            const int seat = table.SeatOf(r.Id());
            switch (dice.bounded(seat ? 14 : 6)) {
            case 0:
                r.Drop(dice.bounded(2) == 0);
                break;
            case 1:
                // Logged in again elsewhere: the stand-in drops the old connection.
                r.Come();
                break;
            case 2:
                r.Table(30, {{"QUIT_REASON", dice.bounded(2)}});
                if (dice.bounded(2) == 0)
                    r.Drop(true);
                break;
            case 3:
                r.Send(dice.bounded(120), {{"TABLE_ID", TABLE}, {"PLAYER_ID", r.Id()}, {"SEAT_NO", dice.bounded(12) - 1}});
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
        QVERIFY2(table.HandNumber() >= 5, qPrintable(QStringLiteral("only %1 hands").arg(table.HandNumber())));

        // Everybody comes back and leaves the table for good.
        for (auto &rover : rovers) {
            if (!rover->Online())
                QVERIFY2(rover->Come(), "the stand-in takes no more logins");
            rover->Table(30, {{"QUIT_REASON", 0}});
        }
        // Those who left during a hand go when it is over, with their chips.
        QTRY_VERIFY_WITH_TIMEOUT(table.Seated().isEmpty() && !table.HandRunning(), 8000);
        QTRY_COMPARE(MoneyOfAll(bench.world), start);
        QCOMPARE(table.Pot(), 0LL);
        for (auto &rover : rovers)
            rover->Drop(false);

        // Still there for the next player.
        StandinPlayer lin(bench, 10001, TABLE);
        QVERIFY(lin.Login("lin", "lin8888"));
        QCOMPARE(lin.Watch().value("TABLE_ID").toInt(), TABLE);
    }
};

QTEST_GUILESS_MAIN(TestStandinLeaving)
#include "tst_standinleaving.moc"
