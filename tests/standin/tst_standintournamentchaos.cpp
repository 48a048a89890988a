// The daily tournament played to its end while the test's players do what
// players do: drop their connections in the middle of a hand, come back
// late or not at all, act out of turn, send junk, let their time run out,
// log in twice, quit during a move or a break. On a driven clock, every
// move from the seed, with the stand-in's own pauses and the ledger checked
// after every event. At the end one player holds every chip, the places
// 45 to 1 are given once each, every player of the test has been told his
// place once and his prize has reached his account, and a new player can
// still log in.
#include "StandinBench.h"
#include "StandinChaos.h"
#include "StandinTournaments.h"

#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace
{
const int DAILY = StandinWorld::DAILY_TOURNAMENT;
const qint64 kEntry = 110;

// A player of the test: a connection to the tournament (the lobby's, on
// which he logs in) and one to his table, as the client keeps them; each
// may be gone.
class Entrant
{
public:
    Entrant(ChaosBench &bench, qint64 id, const QString &name, const QString &password)
        : m_bench(bench)
        , m_id(id)
        , m_name(name)
        , m_password(password)
    {
    }

    qint64 Id() const { return m_id; }
    const QString &Name() const { return m_name; }
    bool HasTurn() const { return !m_turn.isEmpty(); }
    int TableId() const { return m_tableId; }
    bool AtTable() const { return m_table && m_table->Open(); }
    bool InLobby() const { return m_lobby && m_lobby->Open(); }
    // The results he was told on his table connections, one a message,
    // and those that came on his tournament connections, where the client
    // does not show them.
    const QStringList &Results() const { return m_results; }
    const QStringList &ResultsInLobby() const { return m_resultsInLobby; }

    // A new tournament connection, logged in, that asks for the tournament
    // as the client does. The stand-in drops the login before it; one that
    // was no login (it followed him to a new server) he closes himself.
    void Login()
    {
        std::unique_ptr<ChaosLine> before = std::move(m_lobby);
        m_lobby.reset(new ChaosLine(m_bench.Wire()));
        m_bench.Step(QStringLiteral("%1 logs in on client %2").arg(m_name).arg(m_lobby->Client()));
        m_lobby->LogIn(m_name, m_password);
        if (before && before->Open())
            Drop(before);
        Lobby(25, {{"RANGE_SKIP", 0}, {"RANGE_COUNT", -1}});
    }
    void Lobby(int id, const QVariantMap &more = QVariantMap())
    {
        Send(m_lobby.get(), id, StandinClient::Merged({{"CONTEST_ID", DAILY}, {"PLAYER_ID", m_id}}, more));
    }
    // A new connection to his table, asking for its status; the one before
    // it, if any, closed, as a table window that connects again closes it.
    void OpenTable()
    {
        if (m_tableId == 0)
            return;
        Drop(m_table);
        m_table.reset(new ChaosLine(m_bench.Wire()));
        m_bench.Step(QStringLiteral("%1 opens table %2 on client %3").arg(m_name).arg(m_tableId).arg(m_table->Client()));
        Table(20, {{"IS_CONTEST_TABLE", 1}});
    }
    void Table(int id, const QVariantMap &more = QVariantMap())
    {
        Send(m_table.get(), id, StandinClient::Merged({{"TABLE_ID", m_tableId}, {"PLAYER_ID", m_id}, {"CONTEST_ID", DAILY}}, more));
    }
    void DropTable() { Drop(m_table); }
    void DropLobby() { Drop(m_lobby); }
    // A line that is no message, or a message that makes no sense.
    void Junk(QRandomGenerator &dice)
    {
        ChaosLine *line = dice.bounded(2) ? m_table.get() : m_lobby.get();
        const int id = dice.bounded(4) == 0 ? -1 : dice.bounded(120);
        // A table command among the junk makes a tournament connection one
        // of the table's, as far as the stand-in can tell.
        if (line)
            m_junked.insert(line->Client());
        Send(line, id, {{"PLAYER_ID", dice.bounded(3) == 0 ? m_id + 1 : m_id}, {"TABLE_ID", m_tableId + dice.bounded(3) - 1},
                        {"CONTEST_ID", DAILY}, {"SEAT_NO", dice.bounded(12) - 1}, {"CALL_AMOUNT", dice.bounded(5000) - 100}});
    }

    // Reads both connections and answers what the client answers by itself,
    // mostly; follows him to a new table as the client does.
    void Read(QRandomGenerator &dice)
    {
        if (m_lobby) {
            const int client = m_lobby->Client();
            for (const StandinWire::Message &m : m_lobby->Take())
                FromLobby(m, client, dice);
        }
        if (m_table) {
            for (const StandinWire::Message &m : m_table->Take())
                FromTable(m, dice);
        }
    }

    // Does what the player would on his turn, within the rules or not.
    void Act(QRandomGenerator &dice)
    {
        const QPair<int, QVariantMap> action = ChaosTurn(m_turn, dice);
        m_turn.clear();
        Table(action.first, action.second);
    }

private:
    void Send(ChaosLine *line, int id, const QVariantMap &body)
    {
        if (line)
            line->SendAs(m_bench, m_name, id, body);
    }
    void Drop(std::unique_ptr<ChaosLine> &line)
    {
        if (!line)
            return;
        // What came before it went is his, a result as well.
        for (const StandinWire::Message &m : line->Take()) {
            if (m.id == 37)
                Told(m, &line == &m_lobby, line->Client());
        }
        m_bench.Step(QStringLiteral("%1 drops client %2").arg(m_name).arg(line->Client()));
        line->Close();
        line.reset();
        if (&line == &m_table)
            m_turn.clear();
    }
    void Told(const StandinWire::Message &m, bool lobbyLine, int client)
    {
        if (m.body.value("PLAYER_ID").toLongLong() != m_id)
            return;
        const bool inLobby = lobbyLine && !m_junked.contains(client);
        QStringList &results = inLobby ? m_resultsInLobby : m_results;
        results.append(m.body.value("CONTEST_RESULT_INFO").toString());
        m_bench.Step(QStringLiteral("%1 is told%2: %3").arg(m_name, inLobby ? QStringLiteral(" in the lobby") : QString(),
                                                           results.last()));
    }
    void FromLobby(const StandinWire::Message &m, int client, QRandomGenerator &dice)
    {
        if (m.id == 28) {
            m_tableId = m.body.value("TABLE_ID").toInt();
            m_bench.Step(QStringLiteral("%1 is seated at table %2").arg(m_name).arg(m_tableId));
            // The client opens the table, or brings forward the one open;
            // now and then he comes late.
            if (!AtTable() && dice.bounded(4) != 0)
                OpenTable();
        } else if (m.id == 80 && m.status == 1) {
            // The tournament's connection follows him to the new server.
            Drop(m_lobby);
            m_lobby.reset(new ChaosLine(m_bench.Wire()));
            Lobby(25, {{"RANGE_SKIP", 0}, {"RANGE_COUNT", -1}});
        } else if (m.id == 37) {
            Told(m, true, client);
        }
    }
    void FromTable(const StandinWire::Message &m, QRandomGenerator &dice)
    {
        const bool mine = m.body.value("PLAYER_ID").toLongLong() == m_id;
        const bool answers = dice.bounded(10) != 0;
        switch (m.id) {
        case 7:
            if (mine && StandinPlayer::IsForced(m.body)) {
                const QVariantList actions = m.body.value("AVAILABLE_ACTIONS").toList();
                if (answers)
                    Table(actions.contains(9) ? 8 : actions.contains(7) ? 9 : 10);
            } else {
                m_turn = mine ? m.body : QVariantMap();
            }
            break;
        case 20:
            m_tableId = m.body.value("TABLE_ID").toInt();
            m_seated = false;
            for (const QVariant &p : m.body.value("PLAYERS_STATUS").toList())
                m_seated = m_seated || p.toMap().value("PLAYER_ID").toLongLong() == m_id;
            break;
        case 33:
            if (m_seated && answers)
                Table(46);
            break;
        case 37:
            Told(m, false, 0);
            break;
        case 80:
            // Moved: the table window connects again, with the table it knew.
            Drop(m_table);
            OpenTable();
            break;
        default:
            break;
        }
    }

    ChaosBench &m_bench;
    qint64 m_id;
    QString m_name;
    QString m_password;
    std::unique_ptr<ChaosLine> m_lobby;
    std::unique_ptr<ChaosLine> m_table;
    int m_tableId = 0;
    bool m_seated = false;
    QVariantMap m_turn;
    QStringList m_results;
    QStringList m_resultsInLobby;
    QSet<int> m_junked;   // connections the player sent junk on
};

int PlaceIn(const QString &result)
{
    static const QRegularExpression place(QString::fromUtf8("第(\\d+)名"));
    return place.match(result).captured(1).toInt();
}
}

class TestStandinTournamentChaos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The stand-in's hashes in the same order in every run, so that a seed replays.
        qSetGlobalQHashSeed(0);
    }

    void dailyTournamentUnderChaos_data()
    {
        // 3796677525, 3393448012: a player whose table connection closes as
        // he goes out.
        ChaosBench::Seeds({1, 6, 45, 301, 2024, 3796677525u, 3393448012u});
    }

    void dailyTournamentUnderChaos()
    {
        QFETCH(quint32, seed);
        ChaosBench bench(seed);
        QRandomGenerator &dice = bench.dice;
        // The stand-in's own pace, as a player meets it.
        bench.server->SetTableTiming(StandinTable::Timing());
        StandinTournaments &tournaments = bench.server->Tournaments();
        for (const QString &name : {QStringLiteral("zhou"), QStringLiteral("wu"), QStringLiteral("zheng")})
            QVERIFY(bench.world.AddAccount(name, name + QStringLiteral("1"), QString()));
        std::vector<std::unique_ptr<Entrant>> entrants;
        entrants.emplace_back(new Entrant(bench, 10001, "lin", "lin8888"));
        entrants.emplace_back(new Entrant(bench, 10002, "chen", "chen6666"));
        for (const QString &name : {QStringLiteral("zhou"), QStringLiteral("wu"), QStringLiteral("zheng")})
            entrants.emplace_back(new Entrant(bench, bench.world.FindAccountByName(name)->id, name, name + QStringLiteral("1")));
        QMap<qint64, qint64> money;   // before the tournament, the entry paid
        for (auto &e : entrants) {
            e->Login();
            if (e->Id() != 10001)
                e->Lobby(23);
            e->Read(dice);
            money.insert(e->Id(), bench.world.Money(e->Id()));
        }
        // lin was registered before; the others paid their entries.
        QCOMPARE(money.value(10001), 125800LL);
        QCOMPARE(money.value(10002), 14321 - kEntry);
        QCOMPARE(money.value(entrants.back()->Id()), 10000 - kEntry);
        tournaments.ScheduleStart(1000);
        QVERIFY(bench.RunUntil([&]() { return tournaments.IsRunning(DAILY); }, 2000));

        int moves = 0;
        while (tournaments.IsRunning(DAILY) && bench.Holds() && moves < 200000 && bench.clock.Now() < 4 * 3600 * 1000) {
            ++moves;
            for (auto &e : entrants)
                e->Read(dice);
            // Mostly time goes by; now and then a player does something.
            if (dice.bounded(3) != 0) {
                if (dice.bounded(4) == 0)
                    bench.clock.Advance(dice.bounded(3000));
                else
                    bench.clock.RunNext();
                continue;
            }
            Entrant &e = *entrants.at(dice.bounded(int(entrants.size())));
            if (e.HasTurn() && dice.bounded(6) != 0) {
                // On his turn, he acts; or lets his time run out.
                if (dice.bounded(8) != 0)
                    e.Act(dice);
                continue;
            }
            switch (dice.bounded(16)) {
            case 0:
            case 1:
                e.DropTable();
                break;
            case 2:
                e.DropLobby();
                break;
            case 3:
            case 4:
                if (!e.AtTable())
                    e.OpenTable();
                break;
            case 5:
                if (!e.InLobby())
                    e.Login();
                break;
            case 6:
                // Logged in twice: the stand-in drops the first login.
                e.Login();
                break;
            case 7:
                e.Table(30, {{"QUIT_REASON", dice.bounded(2)}});
                break;
            case 8:
                e.Lobby(41);
                break;
            case 9:
                e.Lobby(25, {{"RANGE_SKIP", 0}, {"RANGE_COUNT", -1}});
                break;
            case 10:
                // Out of turn, or for the wrong table.
                e.Table(12 + dice.bounded(5), {{"BET_AMOUNT", dice.bounded(2000)}, {"CALL_AMOUNT", dice.bounded(2000)},
                                               {"RAISE_AMOUNT", dice.bounded(2000)}});
                break;
            case 11:
                e.Junk(dice);
                break;
            case 12:
                e.Table(83 - dice.bounded(2));
                break;
            default:
                break;
            }
        }
        CHAOS_VERIFY(bench.Holds(), bench, "the ledger breaks");
        CHAOS_VERIFY(!tournaments.IsRunning(DAILY), bench,
                     QStringLiteral("still running after %1 moves, %2 s").arg(moves).arg(bench.clock.Now() / 1000));
        bench.Step(QStringLiteral("over after %1 s").arg(bench.clock.Now() / 1000));

        // Everybody comes back to the tournament and to his table, or asks
        // for them again.
        for (auto &e : entrants) {
            e->Read(dice);
            if (e->InLobby())
                e->Lobby(25, {{"RANGE_SKIP", 0}, {"RANGE_COUNT", -1}});
            else
                e->Login();
            if (e->AtTable())
                e->Table(20, {{"IS_CONTEST_TABLE", 1}});
            else
                e->OpenTable();
        }
        bench.clock.Advance(100);
        for (auto &e : entrants)
            e->Read(dice);

        // One winner holds every chip; the places are 1 to 45, once each.
        const StandinTournamentFloor *floor = tournaments.Floor(DAILY);
        QVERIFY(floor);
        QList<StandinTable::SeatView> left;
        for (const StandinTable::SeatView &s : floor->Players()) {
            if (s.chips > 0)
                left.append(s);
        }
        CHAOS_VERIFY(left.size() == 1 && left.first().chips == 1500LL * StandinTournaments::SCHEDULED_FIELD, bench,
                     QStringLiteral("%1 players with chips left").arg(left.size()));
        ChaosLine asker(bench.Wire());
        asker.LogIn("lin", "lin8888");
        asker.Send(25, {{"CONTEST_ID", DAILY}, {"PLAYER_ID", 10001}});
        QVariantList registers;
        for (const StandinWire::Message &m : asker.Take()) {
            if (m.id == 25)
                registers = m.body.value("CONTEST_REGISTERS").toList();
        }
        QCOMPARE(registers.size(), StandinTournaments::SCHEDULED_FIELD);
        QMap<qint64, int> places;
        for (int i = 0; i < registers.size(); ++i) {
            const QVariantMap row = registers.at(i).toMap();
            QCOMPARE(row.value("RANK").toInt(), i + 1);
            places.insert(row.value("PLAYER_ID").toLongLong(), i + 1);
            QCOMPARE(row.value("CHIP_COUNT").toString(), QString::number(i == 0 ? 1500 * StandinTournaments::SCHEDULED_FIELD : 0));
        }
        QCOMPARE(places.size(), StandinTournaments::SCHEDULED_FIELD);
        QCOMPARE(places.value(left.first().id), 1);

        // Every player of the test was told his own place at a table, where
        // the client shows it, and paid. (Told on two connections of his at
        // the table at once, it is one telling.)
        for (auto &e : entrants) {
            const int place = places.value(e->Id());
            const QSet<QString> told(e->Results().begin(), e->Results().end());
            CHAOS_VERIFY(told.size() == 1 && PlaceIn(e->Results().first()) == place && e->ResultsInLobby().isEmpty(), bench,
                         QStringLiteral("%1, place %2, was told: %3; in the lobby: %4")
                             .arg(e->Name()).arg(place).arg(e->Results().join(" | "), e->ResultsInLobby().join(" | ")));
            const qint64 prize = place == 1 ? 9000 : place == 2 ? 5400 : place == 3 ? 3600 : 0;
            CHAOS_VERIFY(bench.world.Money(e->Id()) == money.value(e->Id()) + prize, bench,
                         QStringLiteral("%1, place %2, holds %3").arg(e->Name()).arg(place).arg(bench.world.Money(e->Id())));
        }

        // A new player can log in.
        QVERIFY(bench.world.AddAccount("newcomer", "new1", QString()));
        ChaosLine newcomer(bench.Wire());
        newcomer.LogIn("newcomer", "new1");
        const QList<StandinWire::Message> answer = newcomer.Take();
        QVERIFY(!answer.isEmpty());
        QCOMPARE(answer.first().status, 1);
        CHAOS_VERIFY(bench.Holds(), bench, "the ledger breaks");
    }
};

QTEST_GUILESS_MAIN(TestStandinTournamentChaos)
#include "tst_standintournamentchaos.moc"
