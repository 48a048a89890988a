// The stand-in's tournaments from the registration to their winner: a
// sit-and-go that starts when full, the daily tournament when told to, over
// several tables with moves, rising blinds and a break; the start told on
// the player's tournament connection, the places told in the order players
// go out, the prizes, a qualifier's winner registered, the next round.
#include "StandinBench.h"
#include "StandinChaos.h"
#include "StandinTournaments.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QtTest>

#include <memory>
#include <numeric>

namespace
{
QVariantMap Body(const QVariantMap &message) { return StandinClient::Body(message); }

int SeatIn(const QVariantMap &start, qint64 playerId)
{
    for (const QVariant &e : start.value("PLAYERS_STATUS").toList()) {
        if (e.toMap().value("PLAYER_ID").toLongLong() == playerId)
            return e.toMap().value("SEAT_NO").toInt();
    }
    return 0;
}

// Every ms, the chips at all the tournament's tables are held against what
// its entrants were given; each moment they differ is kept.
class ChipWatch
{
public:
    ChipWatch(StandinTournaments &tournaments, int contestId, qint64 total)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, &tournaments, contestId, total]() {
            const StandinTournamentFloor *floor = tournaments.Floor(contestId);
            if (!floor)
                return;
            ++m_looks;
            if (floor->ChipsInPlay() != total)
                m_wrong.append(QString::number(floor->ChipsInPlay()));
        });
        m_timer.start(1);
    }
    int Looks() const { return m_looks; }
    QStringList Wrong() const { return m_wrong; }

private:
    QTimer m_timer;
    int m_looks = 0;
    QStringList m_wrong;
};
}

class TestStandinTournament : public QObject
{
    Q_OBJECT

private slots:
    void sitAndGoFromStartToEnd()
    {
        StandinBench bench;
        QVERIFY(bench.Start());
        const int tableId = StandinTournaments::TableIdFor(401);
        StandinPlayer lobby(bench, 10001, tableId);
        QVERIFY(lobby.Login("lin", "lin8888"));
        StandinClient &l = lobby.Client();
        const QVariantMap me{{"CONTEST_ID", 401}, {"PLAYER_ID", 10001}};
        QCOMPARE(Body(l.Ask(25, me)).value("CONTEST_PLAYER_ACTION").toInt(), 1);

        // The sixth entrant fills it: it starts, and the player hears where
        // his table is on the connection he registered on.
        QCOMPARE(Body(l.Ask(23, me)).value("CONTEST_REG_ERROR").toInt(), 0);
        QCOMPARE(bench.world.Money(10001), 125800LL - 55);
        const QVariantMap start = Body(lobby.Until(28));
        QCOMPARE(start.value("TABLE_ID").toInt(), tableId);
        QCOMPARE(start.value("CONTEST_ID").toInt(), 401);
        QCOMPARE(start.value("CONTEST_FIRST_TIME").toBool(), true);
        QCOMPARE(start.value("GAME_CATEGORY").toInt(), 1);
        QCOMPARE(start.value("PORT").toInt(), int(bench.server->Port()));
        const QVariantList entrants = start.value("PLAYERS_STATUS").toList();
        QCOMPARE(entrants.size(), 6);
        int mySeat = 0;
        for (const QVariant &e : entrants) {
            QCOMPARE(e.toMap().value("BALANCE").toLongLong(), 1500LL);
            if (e.toMap().value("PLAYER_ID").toLongLong() == 10001)
                mySeat = e.toMap().value("SEAT_NO").toInt();
        }
        QVERIFY(QList<int>({1, 2, 4, 6, 8, 9}).contains(mySeat));
        QCOMPARE(Body(l.Ask(25, me)).value("CONTEST_PLAYER_ACTION").toInt(), 3);
        // The scheduled tournament (registering) and this one (running).
        QMap<int, int> joined;
        for (const QVariant &row : Body(l.Ask(38, {{"PLAYER_ID", 10001}})).value("JOINED_CONTEST").toList())
            joined.insert(row.toMap().value("CONTEST_ID").toInt(), row.toMap().value("CONTEST_STATUS").toInt());
        QCOMPARE(joined, (QMap<int, int>{{301, 2}, {401, 3}}));
        QCOMPARE(Body(l.Ask(24, me)).value("CONTEST_WITHDRAW_CODE").toInt(), 1);
        // Asked to return, the server tells the table again.
        l.Send(41, me);
        QCOMPARE(Body(lobby.Until(28)).value("CONTEST_FIRST_TIME").toBool(), false);

        // At the table: already seated, nobody buys in.
        StandinTable &table = bench.Table(tableId);
        table.SetBotPolicy(&StandinBench::AllIn);
        StandinPlayer player(bench, 10001, tableId);
        QVERIFY(player.Client().Connected());
        player.SeatedAt(mySeat);
        player.Send(20, {{"CONTEST_ID", 401}, {"IS_CONTEST_TABLE", 1}});
        const QVariantMap status = Body(player.Until(20));
        QCOMPARE(status.value("CONTEST_ID").toInt(), 401);
        QCOMPARE(status.value("CONTEST_FINAL_TABLE").toInt(), 1);
        QCOMPARE(status.value("PLAYERS_STATUS").toList().size(), 6);
        player.Send(5);
        QCOMPARE(Body(player.Until(5)).value("PREREQUISITES").toMap().value("MAX_MONEY").toLongLong(), 0LL);

        // The player folds every hand until he is out or the last one left.
        QVariantMap result;
        QDeadlineTimer deadline(60000);
        while (result.isEmpty() && !deadline.hasExpired()) {
            const QVariantMap turn = Body(player.Until(7, "PLAYER_ID", 10001LL, false, 2000));
            if (!turn.isEmpty() && !StandinPlayer::IsForced(turn))
                player.Send(turn.value("CALL_AMOUNT").toLongLong() > 0 ? 15 : 14);
            const QList<QVariantMap> results = player.MessagesOf(37);
            if (!results.isEmpty())
                result = Body(results.first());
        }
        QVERIFY(!result.isEmpty());
        QCOMPARE(result.value("CONTEST_ID").toInt(), 401);
        QCOMPARE(result.value("PLAYER_ID").toLongLong(), 10001LL);
        const QString text = result.value("CONTEST_RESULT_INFO").toString();
        QVERIFY2(text.contains(QString::fromUtf8("六人坐满即玩")), qPrintable(text));
        // Places 1 and 2 are paid 65 and 35 of the pool of 300.
        const int place = QRegularExpression(QString::fromUtf8("第(\\d)名")).match(text).captured(1).toInt();
        QVERIFY(place >= 1 && place <= 6);
        const qint64 prize = place == 1 ? 195 : place == 2 ? 105 : 0;
        QCOMPARE(bench.world.Money(10001), 125800LL - 55 + prize);

        // Once over, the tournament opens its next round.
        QTRY_COMPARE_WITH_TIMEOUT(Body(l.Ask(25, me)).value("CONTEST_PLAYER_ACTION").toInt(), 1, 20000);
        QVERIFY(Body(l.Ask(25, me)).value("CONTEST_TITLE").toString().split(';').value(2).contains("5/6"));
    }

    // Two players out in one hand: the one who began it with fewer chips
    // goes out first and places lower.
    void twoOutInOneHandPlaceByTheChipsTheyBeganWith()
    {
        StandinBench bench;
        QVERIFY(bench.Start());
        const int tableId = StandinTournaments::TableIdFor(401);
        StandinPlayer lobby(bench, 10001, tableId);
        QVERIFY(lobby.Login("lin", "lin8888"));
        QCOMPARE(Body(lobby.Client().Ask(23, {{"CONTEST_ID", 401}, {"PLAYER_ID", 10001}})).value("CONTEST_REG_ERROR").toInt(), 0);
        const QVariantMap start = Body(lobby.Until(28));
        const int mySeat = SeatIn(start, 10001);
        StandinTable &table = bench.Held(tableId, &StandinBench::AllIn);
        // The same 9000 chips as six players of 1500, spread out; seat
        // 9's holder wins everything the others put in.
        const QList<int> seats{1, 2, 4, 6, 8, 9};
        QMap<int, qint64> chips{{1, 500}, {2, 1000}, {4, 2000}, {6, 1500}, {8, 1000}, {9, 3000}};
        const int winner = mySeat == 9 ? 1 : 9;
        if (mySeat == 9)
            std::swap(chips[1], chips[9]);
        chips.insert(mySeat, chips.value(mySeat));
        for (const int seat : seats)
            table.SetChips(seat, chips.value(seat));
        StandinTable::StackedHand hand;
        const QStringList holes{"2c 3d", "4c 5d", "6c 7d", "8c 9h", "2h 3s", "4h 5s"};
        for (int i = 0; i < seats.size(); ++i)
            hand.hole.insert(seats.at(i), StandinCardText::ParseList(holes.at(i)));
        hand.hole.insert(winner, StandinCardText::ParseList("As Ah"));
        hand.board = StandinCardText::ParseList("Ad Ac Kh Qs Jd");
        table.StackNextHand(hand);
        QMap<qint64, qint64> began;
        for (const StandinTable::SeatView &s : table.Seated())
            began.insert(s.id, s.chips);

        StandinPlayer player(bench, 10001, tableId);
        QVERIFY(player.Client().Connected());
        player.SeatedAt(mySeat);
        player.Send(20, {{"CONTEST_ID", 401}, {"IS_CONTEST_TABLE", 1}});
        player.Until(20);
        table.SetHeld(false);
        // I fold: the four others who shove lose to the aces.
        const QVariantMap turn = player.MyTurn();
        QVERIFY(!turn.isEmpty());
        player.Send(15);
        QTRY_COMPARE_WITH_TIMEOUT(table.Seated().size(), 2, 10000);
        QMap<int, qint64> places;   // place -> player
        for (const QVariant &row : Body(lobby.Client().Ask(25, {{"CONTEST_ID", 401}, {"PLAYER_ID", 10001}}))
                                       .value("CONTEST_REGISTERS").toList()) {
            if (row.toMap().value("RANK").toInt() > 2)
                places.insert(row.toMap().value("RANK").toInt(), row.toMap().value("PLAYER_ID").toLongLong());
        }
        QCOMPARE(places.keys(), (QList<int>{3, 4, 5, 6}));
        // Lower places began with fewer chips.
        for (int place = 3; place < 6; ++place)
            QVERIFY2(began.value(places.value(place)) >= began.value(places.value(place + 1)),
                     qPrintable(QString("place %1 began with %2, place %3 with %4")
                                    .arg(place).arg(began.value(places.value(place)))
                                    .arg(place + 1).arg(began.value(places.value(place + 1)))));
    }

    // The daily tournament told to start: filled to 45 by the stand-in's
    // players at five tables; levels rise, a break holds every table, the
    // player is moved when his table breaks and keeps his chips, the last
    // table is the final table, everybody is told his place in turn, and
    // the registers rank them so; the chips never change in sum.
    void scheduledTournamentToItsWinner()
    {
        StandinBench bench;
        QVERIFY(bench.Start());
        StandinTournaments &tournaments = bench.server->Tournaments();
        StandinTournaments::Pace pace;
        pace.levelMs = 2000;
        pace.breakEvery = 2;
        pace.breakMs = 1500;
        tournaments.SetScheduledPace(pace);
        StandinPlayer lobby(bench, 10002, 0);
        QVERIFY(lobby.Login("chen", "chen6666"));
        const QVariantMap me{{"CONTEST_ID", 301}, {"PLAYER_ID", 10002}};
        QCOMPARE(Body(lobby.Client().Ask(23, me)).value("CONTEST_REG_ERROR").toInt(), 0);
        QCOMPARE(bench.world.Money(10002), 14321LL - 110);
        tournaments.ScheduleStart(100);
        const QVariantMap start = Body(lobby.Until(28));
        QCOMPARE(start.value("CONTEST_ID").toInt(), 301);
        const int firstTable = start.value("TABLE_ID").toInt();
        const StandinTournamentFloor *floor = tournaments.Floor(301);
        QVERIFY(floor);
        QCOMPARE(floor->Tables().size(), 5);
        QCOMPARE(floor->Players().size(), StandinTournaments::SCHEDULED_FIELD);
        ChipWatch watch(tournaments, 301, 1500LL * StandinTournaments::SCHEDULED_FIELD);
        lobby.Client().Send(25, me);
        const QVariantMap detail = Body(lobby.Until(25));
        QCOMPARE(detail.value("CONTEST_REGISTERS").toList().size(), StandinTournaments::SCHEDULED_FIELD);
        QCOMPARE(detail.value("CONTEST_TABLES").toList().size(), 5);
        QVERIFY(!detail.contains("CONTEST_SATELLITE_LIST"));
        // Another table of the tournament can be watched.
        for (const StandinTable *table : floor->Tables()) {
            if (table->Id() == firstTable)
                continue;
            StandinPlayer watcher(bench, 10002, table->Id());
            QVERIFY(watcher.Client().Connected());
            watcher.Send(20, {{"CONTEST_ID", 301}, {"IS_CONTEST_TABLE", 0}});
            QCOMPARE(Body(watcher.Until(20)).value("TABLE_ID").toInt(), table->Id());
            break;
        }
        // My table's players shove, the others call: mine breaks first.
        for (StandinTable *table : floor->Tables())
            table->SetBotPolicy(table->Id() == firstTable ? &StandinBench::AllIn : &StandinBench::Passive);

        std::unique_ptr<StandinPlayer> player(new StandinPlayer(bench, 10002, firstTable));
        QVERIFY(player->Client().Connected());
        player->SeatedAt(SeatIn(start, 10002));
        player->Send(20, {{"CONTEST_ID", 301}, {"IS_CONTEST_TABLE", 1}});
        QElapsedTimer clock;
        clock.start();
        QStringList blinds;
        qint64 breakAt = -1;
        int movedTo = 0;
        qint64 chipsWhenMoved = -1;
        bool finalSeen = false, notFinalSeen = false;
        QString result;
        QDeadlineTimer deadline(120000);
        while (result.isEmpty() && !deadline.hasExpired()) {
            const int from = player->Messages().size();
            // I fold until the final table, where I call whatever comes.
            const QVariantMap turn = Body(player->Until(7, "PLAYER_ID", 10002LL, false, 100));
            const qint64 toCall = turn.value("CALL_AMOUNT").toLongLong();
            if (!turn.isEmpty() && !StandinPlayer::IsForced(turn))
                player->Send(toCall == 0 ? 14 : finalSeen ? 13 : 15, {{"CALL_AMOUNT", toCall}});
            bool moved = false;
            for (int i = from; i < player->Messages().size(); ++i) {
                const QVariantMap &m = player->Messages().at(i);
                const QVariantMap body = Body(m);
                switch (m.value("CMD_ID").toInt()) {
                case 50: blinds.append(body.value("ADD_BLIND").toString()); break;
                case 49:
                    QCOMPARE(body.value("BREAKING_TYPE").toInt(), 1);
                    if (breakAt < 0)
                        breakAt = clock.elapsed();
                    break;
                case 20:
                    if (body.value("CONTEST_FINAL_TABLE").toInt() == 1) {
                        finalSeen = true;
                        QCOMPARE(floor->Tables().size(), 1);
                    } else {
                        notFinalSeen = true;
                    }
                    break;
                case 37: result = body.value("CONTEST_RESULT_INFO").toString(); break;
                case 80:
                    QCOMPARE(m.value("CMD_STATUS").toInt(), 1);
                    QCOMPARE(body.value("HOST").toString(), QString("127.0.0.1"));
                    QCOMPARE(body.value("PORT").toInt(), int(bench.server->Port()));
                    moved = true;
                    break;
                default: break;
                }
            }
            if (moved) {
                // As the client: a new connection, the status asked with
                // the table it knew.
                const int knew = movedTo ? movedTo : firstTable;
                chipsWhenMoved = floor->TableOf(10002)->ChipsOf(10002);
                player.reset(new StandinPlayer(bench, 10002, knew));
                QVERIFY(player->Client().Connected());
                player->Send(20, {{"CONTEST_ID", 301}, {"IS_CONTEST_TABLE", 1}});
                const QVariantMap status = Body(player->Until(20));
                // He may come back to a table he left, when the one he was
                // sent to is broken.
                movedTo = status.value("TABLE_ID").toInt();
                QVERIFY(movedTo > 0);
                for (const QVariant &p : status.value("PLAYERS_STATUS").toList()) {
                    if (p.toMap().value("PLAYER_ID").toLongLong() == 10002) {
                        player->SeatedAt(p.toMap().value("SEAT_NO").toInt());
                        QCOMPARE(p.toMap().value("BALANCE").toLongLong(), chipsWhenMoved);
                    }
                }
                QVERIFY(player->Seat() > 0);
                // The lobby's tournament connection is sent after him.
                const QVariantMap follow = lobby.Until(80);
                QCOMPARE(Body(follow).value("PORT").toInt(), int(bench.server->Port()));
                // Now everybody shoves, and it ends soon.
                for (StandinTable *table : floor->Tables())
                    table->SetBotPolicy(&StandinBench::AllIn);
            }
        }
        QVERIFY2(!result.isEmpty(), qPrintable(player->Dump().right(3000)));
        QVERIFY2(blinds.contains("20/40"), qPrintable(blinds.join(", ")));
        QVERIFY(movedTo > 0);
        QVERIFY(notFinalSeen);
        // The break is told at his table; what it holds, breakHoldsEveryTable shows.
        QVERIFY(breakAt >= 0);

        // To the end; then the places, the registers and the prizes.
        QTRY_VERIFY_WITH_TIMEOUT(!tournaments.IsRunning(301), 60000);
        QVERIFY2(watch.Wrong().isEmpty(), qPrintable(watch.Wrong().mid(0, 10).join(", ")));
        QVERIFY(watch.Looks() > 100);
        lobby.Client().Send(25, me);
        const QVariantList registers = Body(lobby.Until(25)).value("CONTEST_REGISTERS").toList();
        QCOMPARE(registers.size(), StandinTournaments::SCHEDULED_FIELD);
        int myPlace = 0;
        for (int i = 0; i < registers.size(); ++i) {
            const QVariantMap row = registers.at(i).toMap();
            QCOMPARE(row.value("RANK").toInt(), i + 1);
            if (row.value("PLAYER_ID").toLongLong() == 10002)
                myPlace = i + 1;
            QCOMPARE(row.value("CHIP_COUNT").toString(), QString(i == 0 ? QString::number(1500 * 45) : "0"));
        }
        QVERIFY2(result.contains(QString::fromUtf8("第%1名").arg(myPlace)), qPrintable(result));
        const qint64 prize = myPlace == 1 ? 9000 : myPlace == 2 ? 5400 : myPlace == 3 ? 3600 : 0;
        QCOMPARE(bench.world.Money(10002), 14321LL - 110 + prize);
    }

    // Asked during a hand in which players have gone all in, or after a hand
    // that left players with nothing, the tournament lobby's registers and
    // tables and the players of the table agree with each other: every
    // player listed holds chips, the table's most and fewest are its
    // players' and the chips add up to what the entrants were given.
    void listsDuringAHandAgree_data()
    {
        QTest::addColumn<bool>("handOver");
        QTest::newRow("players all in") << false;
        QTest::newRow("players left with nothing") << true;
    }
    void listsDuringAHandAgree()
    {
        QFETCH(bool, handOver);
        ChaosBench bench(7);
        ChaosLine lobby(bench.Wire());
        lobby.LogIn("lin", "lin8888");
        const QVariantMap me{{"CONTEST_ID", 401}, {"PLAYER_ID", 10001}};
        lobby.Send(23, me);
        QVERIFY(bench.RunUntil([&]() { return bench.server->Tournaments().IsRunning(401); }, 1000));
        const int tableId = StandinTournaments::TableIdFor(401);
        StandinTable &table = *bench.server->Table(tableId);
        table.SetBotPolicy(&StandinBench::AllIn);
        ChaosLine at(bench.Wire());
        at.Send(20, {{"TABLE_ID", tableId}, {"PLAYER_ID", 10001}, {"CONTEST_ID", 401}, {"IS_CONTEST_TABLE", 1}});
        // My turn, after the stand-in's players before me have shoved.
        const int mySeat = table.SeatOf(10001);
        auto allIn = [&]() {
            for (const StandinTable::SeatView &s : table.Seated()) {
                if (s.chips == 0)
                    return true;
            }
            return false;
        };
        // I do not answer the end of the hand: the table waits for me.
        if (handOver)
            CHAOS_VERIFY(bench.RunUntil([&]() { return !table.HandRunning() && !table.BetweenHands() && allIn(); }, 600000),
                         bench, "no hand that leaves a player with nothing");
        else
            CHAOS_VERIFY(bench.RunUntil([&]() { return table.ActingSeat() == mySeat && allIn(); }, 60000), bench,
                         "no hand with a player all in before my turn");
        lobby.Take();
        lobby.Send(25, me);
        lobby.Send(32, {{"TABLE_ID", tableId}, {"PLAYER_ID", 10001}, {"CONTEST_ID", 401}});
        const QList<StandinWire::Message> replies = lobby.Take();
        QCOMPARE(replies.size(), 2);
        const QVariantMap detail = replies.at(0).body;
        qint64 registered = 0;
        for (const QVariant &row : detail.value("CONTEST_REGISTERS").toList())
            registered += row.toMap().value("CHIP_COUNT").toString().toLongLong();
        QCOMPARE(registered, 6 * 1500LL);
        const QVariantMap row = detail.value("CONTEST_TABLES").toList().value(0).toMap();
        QList<qint64> chips;
        for (const QVariant &p : replies.at(1).body.value("PLAYER_LIST").toList())
            chips.append(p.toMap().value("CHIP_COUNT").toLongLong());
        std::sort(chips.begin(), chips.end());
        QCOMPARE(row.value("PLAYER_COUNT").toInt(), chips.size());
        QVERIFY2(chips.first() > 0, qPrintable(QString("a player is listed with %1 chips").arg(chips.first())));
        QCOMPARE(row.value("MIN_CHIP_COUNT").toLongLong(), chips.first());
        QCOMPARE(row.value("MAX_CHIP_COUNT").toLongLong(), chips.last());
        QCOMPARE(std::accumulate(chips.begin(), chips.end(), 0LL), 6 * 1500LL);
        CHAOS_VERIFY(bench.Holds(), bench, "the ledger breaks");
    }

    // A player out of a sit-and-go while none of his connections is there
    // is told his place when he is back, on the first connection to a
    // table of the tournament he speaks on, and only there: his tournament
    // connection, which shows no such notice, does not use it up, whether
    // it speaks before his table or after.
    void placeToldWhenBack_data()
    {
        QTest::addColumn<bool>("lobbyFirst");
        QTest::newRow("his table speaks first") << false;
        QTest::newRow("his tournament connection speaks first") << true;
    }
    void placeToldWhenBack()
    {
        QFETCH(bool, lobbyFirst);
        ChaosBench bench(11);
        const QVariantMap me{{"CONTEST_ID", 401}, {"PLAYER_ID", 10001}};
        const int tableId = StandinTournaments::TableIdFor(401);
        const QVariantMap status{{"TABLE_ID", tableId}, {"PLAYER_ID", 10001}, {"CONTEST_ID", 401}, {"IS_CONTEST_TABLE", 1}};
        {
            ChaosLine lobby(bench.Wire());
            lobby.LogIn("lin", "lin8888");
            lobby.Send(23, me);
            QVERIFY(bench.RunUntil([&]() { return bench.server->Tournaments().IsRunning(401); }, 1000));
            lobby.Close();
        }
        // Few chips, all in with his first blind, and gone.
        StandinTable &table = *bench.server->Table(tableId);
        const int mySeat = table.SeatOf(10001);
        const int other = mySeat == 1 ? 2 : 1;
        table.SetChips(mySeat, 15);
        table.SetChips(other, 1500 + 1485);
        table.SetBotPolicy(&StandinBench::AllIn);
        CHAOS_VERIFY(bench.RunUntil([&]() { return table.SeatOf(10001) == 0; }, 600000), bench, "he is not out");

        auto results = [](ChaosLine &line) {
            QStringList told;
            for (const StandinWire::Message &m : line.Take()) {
                if (m.id == 37 && m.body.value("PLAYER_ID").toLongLong() == 10001)
                    told.append(m.body.value("CONTEST_RESULT_INFO").toString());
            }
            return told;
        };
        ChaosLine lobby(bench.Wire());
        ChaosLine back(bench.Wire());
        lobby.LogIn("lin", "lin8888");
        if (lobbyFirst) {
            lobby.Send(25, me);
            bench.clock.Advance(10);
            QCOMPARE(results(lobby), QStringList());
        }
        back.Send(20, status);
        bench.clock.Advance(10);
        const QStringList told = results(back);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains(QString::fromUtf8("六人坐满即玩")) && told.first().contains(QString::fromUtf8("名")),
                 qPrintable(told.first()));
        // Told once: neither his table, nor another table connection, nor
        // the tournament's hears it again.
        ChaosLine again(bench.Wire());
        lobby.Send(25, me);
        back.Send(20, status);
        again.Send(20, status);
        bench.clock.Advance(10);
        QCOMPARE(results(lobby), QStringList());
        QCOMPARE(results(back), QStringList());
        QCOMPARE(results(again), QStringList());
        CHAOS_VERIFY(bench.Holds(), bench, "the ledger breaks");
    }

    // A break holds every table of the daily tournament: the hand under way
    // is played to its end, none is dealt until the break is over, not even
    // one that was due when the break began, and then the tables deal again.
    void breakHoldsEveryTable_data()
    {
        QTest::addColumn<int>("nextHandMs");
        QTest::newRow("the next hand at once") << 1;
        QTest::newRow("the next hand after the stand-in's pause") << StandinTable::Timing().nextHandMs;
    }
    void breakHoldsEveryTable()
    {
        QFETCH(int, nextHandMs);
        ChaosBench bench(9);
        StandinTable::Timing timing = StandinBench::Timing();
        timing.nextHandMs = nextHandMs;
        bench.server->SetTableTiming(timing);
        StandinTournaments &tournaments = bench.server->Tournaments();
        StandinTournaments::Pace pace;
        pace.levelMs = 20000;
        pace.breakEvery = 1;
        pace.breakMs = 15000;
        tournaments.SetScheduledPace(pace);
        tournaments.ScheduleStart(0);
        QVERIFY(bench.RunUntil([&]() { return tournaments.IsRunning(301); }, 100));
        ChaosLine chen(bench.Wire());
        chen.LogIn("chen", "chen6666");
        struct Watch
        {
            const StandinTable *table = nullptr;
            std::unique_ptr<ChaosLine> line;
            qint64 breakAt = -1;
            qint64 dealtInBreak = -1;
            qint64 dealtAfter = -1;
        };
        std::vector<Watch> tables;
        for (const StandinTable *table : tournaments.Floor(301)->Tables()) {
            tables.emplace_back();
            tables.back().table = table;
            tables.back().line.reset(new ChaosLine(bench.Wire()));
            tables.back().line->Send(20, {{"TABLE_ID", table->Id()}, {"PLAYER_ID", 10002}, {"CONTEST_ID", 301},
                                          {"IS_CONTEST_TABLE", 0}});
        }
        // Every message with the time it is sent, until each table has
        // dealt after the break or been broken.
        auto look = [&]() {
            bool done = true;
            for (Watch &w : tables) {
                for (const StandinWire::Message &m : w.line->Take()) {
                    const qint64 now = bench.clock.Now();
                    if (m.id == 49 && w.breakAt < 0)
                        w.breakAt = now;
                    else if (m.id == 8 && w.breakAt >= 0 && now < w.breakAt + pace.breakMs && w.dealtInBreak < 0)
                        w.dealtInBreak = now;
                    else if (m.id == 8 && w.breakAt >= 0 && now >= w.breakAt + pace.breakMs && w.dealtAfter < 0)
                        w.dealtAfter = now;
                }
                done = done && (w.table->Seated().isEmpty() || w.dealtAfter >= 0);
            }
            return done;
        };
        CHAOS_VERIFY(bench.RunUntil(look, 120000), bench, "a table does not deal after the break");
        int dealtAfter = 0;
        for (const Watch &w : tables) {
            CHAOS_VERIFY(w.dealtInBreak < 0, bench, QStringLiteral("dealt %1 ms into the break").arg(w.dealtInBreak - w.breakAt));
            dealtAfter += w.dealtAfter >= 0 ? 1 : 0;
        }
        // A table may have been broken meanwhile, not all of them.
        QVERIFY2(dealtAfter >= 1, qPrintable(QString("%1 of %2 tables deal after the break").arg(dealtAfter).arg(tables.size())));
        CHAOS_VERIFY(bench.Holds(), bench, "the ledger breaks");
    }

    // What the lobby's list, the tournament lobby and its rules say of the
    // daily tournament agree: the prize pool and its places, the start time
    // once it is told to start, its qualifier both ways.
    void dailyTournamentDataAgrees()
    {
        StandinBench bench;
        QVERIFY(bench.Start());
        const QString before = QDateTime::currentDateTime().addSecs(3600).toString("MM-dd HH:mm");
        bench.server->Tournaments().ScheduleStart(3600 * 1000);
        StandinPlayer lobby(bench, 10002, 0);
        QVERIFY(lobby.Login("chen", "chen6666"));
        QVariantMap row;
        for (const QVariant &r : Body(lobby.Client().Ask(22, {{"CONTEST_IS_SNG", false}, {"PLAYER_ID", 10002}}))
                                     .value("CONTEST_LIST").toList()) {
            if (r.toMap().value("CONTEST_ID").toInt() == 301)
                row = r.toMap();
        }
        QVERIFY(!row.isEmpty());
        QCOMPARE(row.value("CONTEST_HAS_SUBCONTEST").toBool(), true);
        const QVariantMap detail = Body(lobby.Client().Ask(25, {{"CONTEST_ID", 301}, {"PLAYER_ID", 10002}}));
        qint64 places = 0;
        for (const QString &line : detail.value("CONTEST_PRIZE").toString().split(';', Qt::SkipEmptyParts))
            places += line.section(' ', -1).toLongLong();
        QCOMPARE(places, row.value("CONTEST_TOTAL_PRIZE_NUM").toLongLong());
        QCOMPARE(row.value("CONTEST_TOTAL_PRIZE").toString(), QString::number(places));
        const QString startTime = row.value("CONTEST_START_TIME").toString();
        // The minute may turn while it is asked.
        QVERIFY2(startTime == before || startTime == QDateTime::currentDateTime().addSecs(3600).toString("MM-dd HH:mm"),
                 qPrintable(startTime));
        QVERIFY(detail.value("CONTEST_DETAIL").toString().contains(startTime));
        QVERIFY(detail.value("CONTEST_TITLE").toString().contains(startTime));
        const QVariantMap qualifier = detail.value("CONTEST_SATELLITE_LIST").toList().value(0).toMap();
        QVERIFY(qualifier.value("CONTEST_NAME").toString().contains(QString::fromUtf8("资格赛")));
        const QVariantMap rules = Body(lobby.Client().Ask(25, {{"CONTEST_ID", qualifier.value("CONTEST_ID")}, {"PLAYER_ID", 10002}}));
        QVERIFY(rules.value("CONTEST_PRIZE").toString().contains(detail.value("CONTEST_NAME").toString()));
        // The qualifier is of the kind the sit-and-go list's qualifying filter
        // shows (2), there and in the satellite list; the others are normal (1).
        QCOMPARE(qualifier.value("CONTEST_TYPE").toString(), QString("2"));
        QMap<int, QString> kinds;
        for (const QVariant &r : Body(lobby.Client().Ask(22, {{"CONTEST_IS_SNG", true}, {"PLAYER_ID", 10002}}))
                                     .value("CONTEST_LIST").toList())
            kinds.insert(r.toMap().value("CONTEST_ID").toInt(), r.toMap().value("CONTEST_TYPE").toString());
        QCOMPARE(kinds, (QMap<int, QString>{{401, "1"}, {402, "1"}, {403, "2"}}));
    }

    // The stand-in's players of the daily tournament are told apart by
    // their names: no two at one table, nor in the tournament, share one.
    void namesAreDistinct()
    {
        ChaosBench bench(5);
        StandinTournaments &tournaments = bench.server->Tournaments();
        tournaments.ScheduleStart(0);
        QVERIFY(bench.RunUntil([&]() { return tournaments.IsRunning(301); }, 100));
        QSet<QString> all;
        for (const StandinTable *table : tournaments.Floor(301)->Tables()) {
            QSet<QString> here;
            for (const StandinTable::SeatView &s : table->Seated()) {
                QVERIFY2(!here.contains(s.nick), qPrintable(QString("%1 twice at table %2").arg(s.nick).arg(table->Id())));
                here.insert(s.nick);
                all.insert(s.nick);
            }
        }
        QCOMPARE(all.size(), StandinTournaments::SCHEDULED_FIELD);
    }

    // The qualifier is listed with the daily tournament while it takes
    // registrations; its winner is registered there, his entry paid.
    void qualifierWinnerIsRegistered()
    {
        StandinBench bench;
        QVERIFY(bench.Start());
        StandinPlayer lobby(bench, 10002, 0);
        QVERIFY(lobby.Login("chen", "chen6666"));
        const QVariantMap daily = Body(lobby.Client().Ask(25, {{"CONTEST_ID", 301}, {"PLAYER_ID", 10002}}));
        const QVariantList satellites = daily.value("CONTEST_SATELLITE_LIST").toList();
        QCOMPARE(satellites.size(), 1);
        QCOMPARE(satellites.first().toMap().value("CONTEST_ID").toInt(), 403);
        QCOMPARE(daily.value("CONTEST_PLAYER_ACTION").toInt(), 1);
        QCOMPARE(Body(lobby.Client().Ask(23, {{"CONTEST_ID", 403}, {"PLAYER_ID", 10002}})).value("CONTEST_REG_ERROR").toInt(), 0);
        const QVariantMap start = Body(lobby.Until(28));
        const int tableId = start.value("TABLE_ID").toInt();
        StandinTable &table = bench.Held(tableId, &StandinBench::AllIn);
        const int mySeat = SeatIn(start, 10002);
        StandinTable::StackedHand hand;
        hand.hole.insert(mySeat, StandinCardText::ParseList("As Ah"));
        hand.hole.insert(mySeat == 2 ? 8 : 2, StandinCardText::ParseList("7c 2d"));
        hand.board = StandinCardText::ParseList("Ad Kc 9h 5s 3d");
        table.StackNextHand(hand);
        StandinPlayer player(bench, 10002, tableId);
        QVERIFY(player.Client().Connected());
        player.SeatedAt(mySeat);
        player.Send(20, {{"CONTEST_ID", 403}, {"IS_CONTEST_TABLE", 1}});
        player.Until(20);
        table.SetHeld(false);
        const QVariantMap turn = player.MyTurn();
        QVERIFY(!turn.isEmpty());
        player.Send(13, {{"CALL_AMOUNT", turn.value("CALL_AMOUNT")}});
        const QString text = Body(player.Until(37)).value("CONTEST_RESULT_INFO").toString();
        QVERIFY2(text.contains(QString::fromUtf8("第1名")) && text.contains(QString::fromUtf8("每日锦标赛")), qPrintable(text));
        // Registered without paying again: only the qualifier's 55 is gone.
        QCOMPARE(bench.world.Money(10002), 14321LL - 55);
        QCOMPARE(Body(lobby.Client().Ask(25, {{"CONTEST_ID", 301}, {"PLAYER_ID", 10002}})).value("CONTEST_PLAYER_ACTION").toInt(), 2);
    }
};

QTEST_GUILESS_MAIN(TestStandinTournament)
#include "tst_standintournament.moc"
