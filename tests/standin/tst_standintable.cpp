// The stand-in's tables as a client meets them over the wire: the buy-in,
// whole hands with real rankings, pots and side pots, pot limits, the end
// of a hand and the status after it, refills, sitting out, newcomers, chat.
#include "StandinBench.h"
#include "StandinCards.h"
#include "StandinChaos.h"

#include <QtTest>

#include <memory>

namespace
{
typedef QMap<int, qint64> SeatChips;   // chips by seat
QVariantMap Body(const QVariantMap &message) { return StandinClient::Body(message); }
StandinCards Cards(const char *text) { return StandinCardText::ParseList(QString::fromLatin1(text)); }

qint64 Sum(const QList<QVariantMap> &messages, int potType)
{
    qint64 sum = 0;
    for (const QVariantMap &m : messages) {
        if (potType == -2 || Body(m).value("POT_TYPE").toInt() == potType)
            sum += Body(m).value("WIN_AMOUNT").toLongLong();
    }
    return sum;
}

// The instructions of a hand by street: 0 before the flop, 1 flop, 2 turn, 3 river.
QMap<int, QList<int>> TurnsByStreet(const QList<QVariantMap> &messages)
{
    QMap<int, QList<int>> turns;
    int street = 0;
    for (const QVariantMap &m : messages) {
        const int id = m.value("CMD_ID").toInt();
        if (id == 11 && Body(m).value("CARD_TYPE").toInt() >= 1)
            street = Body(m).value("CARD_TYPE").toInt();
        if (id == 7 && !StandinPlayer::IsForced(Body(m)))
            turns[street].append(Body(m).value("SEAT_NO").toInt());
    }
    return turns;
}

// Moves the driven clock on until done holds, at most ms, and calls again
// every 500 ms from now on, the first time at once; whether done holds.
template <typename Done, typename Again>
bool Pester(ChaosBench &bench, Done done, Again again, qint64 ms)
{
    const qint64 until = bench.clock.Now() + ms;
    qint64 next = bench.clock.Now();
    while (!done() && bench.Holds() && bench.clock.Now() < until) {
        const qint64 due = bench.clock.NextDue();
        if (due >= 0 && due <= next) {
            bench.clock.RunNext();
            continue;
        }
        bench.clock.Advance(next - bench.clock.Now());
        again();
        next += 500;
    }
    return done();
}

bool IsTurnOf(const StandinWire::Message &m, qint64 playerId)
{
    return m.id == 7 && m.body.value("PLAYER_ID").toLongLong() == playerId && !StandinPlayer::IsForced(m.body);
}

// chen, logged in on the line, watches table 101.
void WatchAt101(ChaosLine &line)
{
    line.LogIn("chen", "chen6666");
    line.Send(20, {{"TABLE_ID", 101}, {"PLAYER_ID", 10002}, {"CONTEST_ID", -1}});
}

// lin, logged in on the line, sits down at seat 9 of table 101 with 300.
void SitAt101(ChaosLine &line)
{
    line.LogIn("lin", "lin8888");
    line.Send(4, {{"TABLE_ID", 101}, {"PLAYER_ID", 10001}, {"CONTEST_ID", -1}, {"SEAT_NO", 9}, {"MONEY_TAKEN", 300}});
}
}

class TestStandinTable : public QObject
{
    Q_OBJECT

    // lin at seat 5 of the held table 103 (stand-in players at seats 1 and
    // 2) with 5000 chips; then the table deals.
    static bool SeatLin(StandinBench &bench, StandinPlayer &lin)
    {
        if (!lin.Login("lin", "lin8888") || lin.Join(5, 5000).value("CMD_STATUS").toInt() != 1)
            return false;
        lin.Forget();
        bench.Table(103).SetHeld(false);
        return true;
    }

private slots:
    // BALANCE is the chips already at the table (0 before sitting down),
    // USER_MONEY what the account holds; the limits are for the chips at
    // the table after the buy-in.
    void buyInLimits()
    {
        StandinBench bench;
        QVERIFY(bench.Start());
        bench.Table(103).SetHeld(true);
        StandinPlayer lin(bench, 10001, 103);
        QVERIFY(lin.Login("lin", "lin8888"));
        lin.Send(5);
        QVariantMap limits = Body(lin.Until(5)).value("PREREQUISITES").toMap();
        // A deep table: 100 to 300 big blinds of 50.
        QCOMPARE(limits.value("MIN_MONEY").toLongLong(), 5000LL);
        QCOMPARE(limits.value("MAX_MONEY").toLongLong(), 15000LL);
        QCOMPARE(limits.value("USER_MONEY").toLongLong(), 125800LL);
        QCOMPARE(limits.value("BALANCE").toLongLong(), 0LL);
        QCOMPARE(lin.Join(5, 6000).value("CMD_STATUS").toInt(), 1);
        lin.Send(5);
        limits = Body(lin.Until(5)).value("PREREQUISITES").toMap();
        QCOMPARE(limits.value("BALANCE").toLongLong(), 6000LL);
        QCOMPARE(limits.value("USER_MONEY").toLongLong(), 119800LL);
        QCOMPARE(bench.world.Money(10001), 119800LL);
    }

    void joinRefused_data()
    {
        QTest::addColumn<qint64>("player");
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("seat");
        QTest::addColumn<qint64>("money");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<int>("status");
        QTest::newRow("free seat") << qint64(10002) << 102 << 9 << qint64(2000) << true << 1;
        QTest::newRow("seat taken") << qint64(10002) << 102 << 1 << qint64(2000) << true << 2;
        // Five players sit at seats 1 to 5 of this one: every other seat is free.
        QTest::newRow("free seat 6 after five") << qint64(10001) << 101 << 6 << qint64(500) << true << 1;
        QTest::newRow("free seat 7 after five") << qint64(10001) << 101 << 7 << qint64(200) << true << 1;
        QTest::newRow("seat 5 of five taken") << qint64(10001) << 101 << 5 << qint64(500) << true << 2;
        QTest::newRow("no such seat at six") << qint64(10001) << 104 << 3 << qint64(10000) << true << 2;
        QTest::newRow("below the buy-in") << qint64(10002) << 102 << 9 << qint64(799) << true << 2;
        QTest::newRow("above the buy-in") << qint64(10002) << 102 << 9 << qint64(2001) << true << 2;
        QTest::newRow("more than the account") << qint64(10002) << 104 << 6 << qint64(14322) << true << 2;
        QTest::newRow("all the account") << qint64(10002) << 104 << 6 << qint64(14321) << true << 1;
        QTest::newRow("not logged in") << qint64(10002) << 102 << 9 << qint64(2000) << false << 2;
    }
    void joinRefused()
    {
        QFETCH(qint64, player);
        QFETCH(int, table);
        QFETCH(int, seat);
        QFETCH(qint64, money);
        QFETCH(bool, loggedIn);
        QFETCH(int, status);
        StandinBench bench;
        QVERIFY(bench.Start());
        bench.Table(table).SetHeld(true);
        StandinPlayer p(bench, player, table);
        if (loggedIn)
            QVERIFY(player == 10001 ? p.Login("lin", "lin8888") : p.Login("chen", "chen6666"));
        else
            QVERIFY(p.Client().Connected());
        const qint64 before = bench.world.Money(player);
        QCOMPARE(p.Join(seat, money).value("CMD_STATUS").toInt(), status);
        QCOMPARE(bench.world.Money(player), status == 1 ? before - money : before);
        QCOMPARE(bench.Table(table).SeatOf(player), status == 1 ? seat : 0);
    }

    // A hand from the deal to the next hand: the player answers the small
    // blind, the stand-in players act on every street, the best hand takes
    // the pot with the positions of its five cards, the status after the
    // reset clears the table and names the next hand.
    void wholeHand()
    {
        StandinBench bench;
        QVERIFY(bench.Start());
        StandinTable &table = bench.Held(103, &StandinBench::Passive);
        StandinTable::StackedHand hand;
        hand.hole = {{5, Cards("As Ah")}, {1, Cards("2c 7d")}, {2, Cards("3c 8d")}};
        hand.board = Cards("Ad Ac Ks 9h 4s");
        table.StackNextHand(hand);
        StandinPlayer lin(bench, 10001, 103);
        QVERIFY(SeatLin(bench, lin));

        QVariantMap turn = lin.MyTurn();
        QCOMPARE(turn.value("AVAILABLE_ACTIONS").toList(), QVariantList({2, 3, 5}));
        QCOMPARE(turn.value("CALL_AMOUNT").toLongLong(), 25LL);   // the small blind is in
        QCOMPARE(turn.value("RAISE_AMOUNT").toLongLong(), 75LL);
        QCOMPARE(turn.value("BALANCE").toLongLong(), 4975LL);
        QCOMPARE(turn.value("BET_AMOUNT").toLongLong(), 25LL);
        QList<int> ids;
        for (const QVariantMap &m : lin.Messages()) {
            if (m.value("CMD_ID").toInt() != 29)   // the hand's history lines
                ids.append(m.value("CMD_ID").toInt());
        }
        QCOMPARE(ids.mid(0, 6), QList<int>({8, 7, 9, 10, 34, 11}));
        QCOMPARE(Body(lin.MessagesOf(8).first()).value("DEALER_POSITION").toInt(), 1);
        QCOMPARE(Body(lin.MessagesOf(9).first()).value("SEAT_NO").toInt(), 5);
        QCOMPARE(Body(lin.MessagesOf(10).first()).value("SEAT_NO").toInt(), 2);
        const QVariantMap deal = Body(lin.MessagesOf(11).first());
        QCOMPARE(deal.value("CARD_TYPE").toInt(), 0);
        QCOMPARE(deal.value("CARDS").toList(), StandinCardText::ToWire(Cards("As Ah")));
        QCOMPARE(Body(lin.MessagesOf(34).first()).value("PLAYER_ANTE").toList().size(), 3);

        lin.Send(13, {{"CALL_AMOUNT", 25}});
        turn = lin.MyTurn();   // the flop: checks and bets offered
        QCOMPARE(turn.value("AVAILABLE_ACTIONS").toList(), QVariantList({1, 4, 5}));
        lin.Send(12, {{"BET_AMOUNT", 100}});
        turn = lin.MyTurn();
        lin.Send(14);
        turn = lin.MyTurn();
        lin.Send(12, {{"BET_AMOUNT", 200}});
        const QVariantMap winners = Body(lin.Until(19));
        const QList<QVariantMap> pots = lin.MessagesOf(21);
        QCOMPARE(pots.size(), 4);
        QCOMPARE(Body(pots.last()).value("POT_AMOUNT").toLongLong(), 1050LL);
        if (Body(lin.MessagesOf(18).last()).value("FINAL_CARDS").toList().size() != 3)
            qDebug().noquote() << lin.Dump();
        QCOMPARE(Body(lin.MessagesOf(18).last()).value("FINAL_CARDS").toList().size(), 3);
        const QVariantList list = winners.value("WINNERS").toList();
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first().toMap().value("PLAYER_ID").toLongLong(), 10001LL);
        QCOMPARE(list.first().toMap().value("RANK").toInt(), 1);
        QVariantList positions = list.first().toMap().value("CARD_POSITION").toList();
        std::sort(positions.begin(), positions.end(), [](const QVariant &a, const QVariant &b) { return a.toInt() < b.toInt(); });
        QCOMPARE(positions, QVariantList({0, 1, 2, 5, 6}));   // Ad Ac Ks, As Ah
        QVERIFY(!lin.Until(33).isEmpty());
        QCOMPARE(Sum(lin.MessagesOf(26), 0), 1050LL);
        QCOMPARE(lin.MessagesOf(26).size(), 1);

        // The hand's history: the player's own lines and the table's.
        QStringList mine, table_;
        for (const QVariantMap &m : lin.MessagesOf(29)) {
            const QVariantMap line = Body(m);
            QCOMPARE(line.value("CHAT_MSG_TYPE").toInt(), 2);
            if (line.value("PLAYER_ID").toLongLong() == 10001)
                mine.append(line.value("CHAT_MSG").toString());
            else if (line.value("PLAYER_ID").toLongLong() == 0)
                table_.append(line.value("CHAT_MSG").toString());
        }
        QVERIFY2(mine.contains(QString::fromUtf8("跟注 25")), qPrintable(mine.join('|')));
        QVERIFY2(mine.contains(QString::fromUtf8("下注 100")), qPrintable(mine.join('|')));
        QVERIFY2(mine.contains(QString::fromUtf8("赢得主池 1050")), qPrintable(mine.join('|')));
        QVERIFY2(table_.contains(QString::fromUtf8("翻牌：A♦ A♣ K♠")), qPrintable(table_.join('|')));

        // Every stand-in player had its turn on every street.
        const QMap<int, QList<int>> streets = TurnsByStreet(lin.Messages());
        for (int street = 0; street <= 3; ++street) {
            QVERIFY2(streets.value(street).contains(1) && streets.value(street).contains(2),
                     qPrintable(QString::number(street)));
        }

        // After the reset the status clears the table and names the next hand.
        const QVariantMap status = Body(lin.Until(20));
        QCOMPARE(status.value("HAND").toString(), QString("Finished"));
        QCOMPARE(status.value("HAND_NO").toString(), QString("2"));
        QCOMPARE(status.value("POT_AMOUNT").toLongLong(), 0LL);
        QVERIFY(status.value("CARDS").toList().isEmpty());
        for (const QVariant &p : status.value("PLAYERS_STATUS").toList()) {
            const QVariantMap player = p.toMap();
            QVERIFY(player.value("PLAYER_CARDS").toList().isEmpty());
            QCOMPARE(player.value("PLAYER_IN_GAME").toBool(), false);
            QCOMPARE(player.value("BET_AMOUNT").toLongLong(), 0LL);
            QCOMPARE(player.value("PLAYER_ROLE").toString(), QString());
            if (player.value("PLAYER_ID").toLongLong() == 10001)
                QCOMPARE(player.value("BALANCE").toLongLong(), 5000LL - 350 + 1050);
        }
        // The button moves on.
        QCOMPARE(Body(lin.Until(8)).value("DEALER_POSITION").toInt(), 5);
        QCOMPARE(table.HandNumber(), 2);
    }

    // Pot limit: a raise above the pot is refused and asked again; one at
    // the ceiling is taken. What nobody called goes back from no pot, and
    // the pots pay exactly what is in them.
    void potLimitOmaha()
    {
        StandinBench bench;
        QVERIFY(bench.Start());
        StandinTable &table = bench.Table(202);
        table.SetHeld(true);
        StandinPlayer lin(bench, 10001, 202);
        StandinPlayer chen(bench, 10002, 202);
        QVERIFY(lin.Login("lin", "lin8888"));
        QVERIFY(chen.Login("chen", "chen6666"));
        QCOMPARE(lin.Join(3, 800).value("CMD_STATUS").toInt(), 1);
        QCOMPARE(chen.Join(6, 800).value("CMD_STATUS").toInt(), 1);
        table.SetHeld(false);

        // Heads-up the dealer (seat 6) posts the small blind and acts first.
        QVariantMap turn = chen.MyTurn();
        QCOMPARE(turn.value("CALL_AMOUNT").toLongLong(), 10LL);
        QCOMPARE(Body(chen.MessagesOf(11).last()).value("CARDS").toList().size(), 4);
        chen.Forget();
        chen.Send(16, {{"RAISE_AMOUNT", 51}});    // the ceiling is 2 x 10 + 30 = 50
        turn = chen.MyTurn();
        QVERIFY(chen.MessagesOf(16).isEmpty());
        QCOMPARE(turn.value("SEAT_NO").toInt(), 6);
        chen.Send(16, {{"RAISE_AMOUNT", 50}});
        turn = lin.MyTurn();
        QCOMPARE(turn.value("CALL_AMOUNT").toLongLong(), 40LL);
        QCOMPARE(turn.value("RAISE_AMOUNT").toLongLong(), 80LL);
        QCOMPARE(Body(lin.MessagesOf(11).last()).value("CARDS").toList().size(), 4);
        lin.Send(16, {{"RAISE_AMOUNT", 161}});   // 2 x 40 + 80 = 160
        turn = lin.MyTurn();
        QCOMPARE(turn.value("SEAT_NO").toInt(), 3);
        lin.Send(16, {{"RAISE_AMOUNT", 160}});
        const QVariantMap raise = Body(chen.Until(16, "PLAYER_ID", 10001LL));
        QCOMPARE(raise.value("RAISE_AMOUNT").toLongLong(), 160LL);
        chen.MyTurn();
        chen.Send(15);
        QVERIFY(!lin.Until(33).isEmpty());
        QCOMPARE(Sum(lin.MessagesOf(26), -1), 120LL);   // 180 against 60
        QCOMPARE(Sum(lin.MessagesOf(26), 0), 120LL);
        QCOMPARE(Body(lin.MessagesOf(21).last()).value("POT_AMOUNT").toLongLong(), 120LL);
        QCOMPARE(table.ChipsOf(10001), 860LL);
        QCOMPARE(table.ChipsOf(10002), 740LL);
    }

    // All in for different stakes: the main pot for all three, a side pot
    // above the shortest stake, the rest given back. The best hand takes the
    // main pot, the second best the side pot; nobody all in is asked to act.
    void sidePots()
    {
        StandinBench bench;
        QVERIFY(bench.Start());
        StandinTable &table = bench.Held(103, &StandinBench::AllIn);
        table.SetChips(1, 300);
        table.SetChips(2, 600);
        StandinTable::StackedHand hand;
        hand.hole = {{1, Cards("Ks Kh")}, {2, Cards("Qs Qh")}, {5, Cards("7c 2d")}};
        hand.board = Cards("Qd Kd 3s 8h 9c");
        table.StackNextHand(hand);
        StandinPlayer lin(bench, 10001, 103);
        QVERIFY(SeatLin(bench, lin));

        const QVariantMap turn = lin.MyTurn();
        QCOMPARE(turn.value("CALL_AMOUNT").toLongLong(), 275LL);
        lin.Send(16, {{"RAISE_AMOUNT", turn.value("BALANCE")}});
        QVERIFY(!lin.Until(33).isEmpty());
        const QVariantMap pot = Body(lin.MessagesOf(21).first());
        QCOMPARE(pot.value("POT_AMOUNT").toLongLong(), 1500LL);
        QCOMPARE(pot.value("MAIN_POT_AMOUNT").toLongLong(), 900LL);
        QCOMPARE(pot.value("SIDE_POOL_LIST").toList(), QVariantList({QVariantMap{{"SIDE_AMOUNT", 600}}}));
        QCOMPARE(Sum(lin.MessagesOf(26), -1), 4400LL);
        QCOMPARE(Sum(lin.MessagesOf(26), 0), 900LL);
        QCOMPARE(Sum(lin.MessagesOf(26), 1), 600LL);
        QCOMPARE(Sum(lin.MessagesOf(26), -2), 5900LL);
        for (const QVariantMap &m : lin.MessagesOf(26)) {
            const QVariantMap b = Body(m);
            if (b.value("POT_TYPE").toInt() == 0)
                QCOMPARE(b.value("SEAT_NO").toInt(), 1);
            if (b.value("POT_TYPE").toInt() == 1)
                QCOMPARE(b.value("SEAT_NO").toInt(), 2);
        }
        const QVariantList winners = Body(lin.MessagesOf(19).last()).value("WINNERS").toList();
        QCOMPARE(winners.size(), 2);
        QCOMPARE(winners.at(0).toMap().value("RANK").toInt(), 1);
        QCOMPARE(winners.at(1).toMap().value("RANK").toInt(), 2);
        // One decision each before the flop, none after anybody is all in.
        QCOMPARE(TurnsByStreet(lin.Messages()).value(0), QList<int>({1, 5, 2}));
        for (int street = 1; street <= 3; ++street)
            QVERIFY(TurnsByStreet(lin.Messages()).value(street).isEmpty());
        QCOMPARE(table.ChipsOf(10001), 4400LL);
    }

    // Blinds and raises all in for less. Before the flop everybody still
    // calls the whole big blind, and the smallest raise goes on from it; a
    // raise all in for less than a whole raise makes the others match it
    // but opens the betting to nobody who has acted. Seat 1 deals, lin at
    // seat 5 posts the small blind (25), seat 2 the big blind (50); lin
    // calls whenever he is asked. An instruction reads "seat:call:raise",
    // "-" where no raise is offered, "*" where it is not looked at.
    void shortStacks_data()
    {
        QTest::addColumn<SeatChips>("chips");
        QTest::addColumn<QString>("policy");
        QTest::addColumn<QStringList>("instructions");
        QTest::addColumn<QList<qint64>>("pots");
        QTest::newRow("big blind all in for less") << SeatChips{{2, 30}} << "passive"
                                                   << QStringList{"1:50:100", "5:25:75"} << QList<qint64>{90, 40};
        QTest::newRow("big blind all in for less, the rest folded")
            << SeatChips{{2, 30}} << "1 folds" << QStringList{"1:50:100", "5:5:*"} << QList<qint64>{60};
        QTest::newRow("small blind all in for less") << SeatChips{{5, 10}} << "passive"
                                                     << QStringList{"1:50:100", "2:0:50"} << QList<qint64>{30, 80};
        QTest::newRow("all in for less than the call") << SeatChips{{1, 30}} << "1 shoves"
                                                       << QStringList{"1:30:-", "5:25:75", "2:0:50"}
                                                       << QList<qint64>{90, 40};
        QTest::newRow("raise all in for less") << SeatChips{{1, 70}} << "1 shoves"
                                               << QStringList{"1:50:-", "5:45:95", "2:20:70"} << QList<qint64>{210};
        QTest::newRow("raise all in for less reopens nothing")
            << SeatChips{{2, 80}} << "2 shoves" << QStringList{"1:50:100", "5:25:75", "2:0:-", "1:30:-", "5:30:-"}
            << QList<qint64>{240};
    }
    void shortStacks()
    {
        QFETCH(SeatChips, chips);
        QFETCH(QString, policy);
        QFETCH(QStringList, instructions);
        QFETCH(QList<qint64>, pots);
        const int bot = policy.section(' ', 0, 0).toInt();
        const QString verb = policy.section(' ', 1);
        StandinBench bench;
        QVERIFY(bench.Start());
        StandinTable &table = bench.Held(103, [bot, verb](const StandinTable::BotTurn &turn) {
            if (turn.seat == bot && verb == "folds")
                return StandinTable::BotChoice{5, 0};
            if (turn.seat == bot && verb == "shoves" && turn.chips > turn.toCall)
                return StandinTable::BotChoice{3, turn.chips};
            return StandinBench::Passive(turn);
        });
        StandinPlayer lin(bench, 10001, 103);
        QVERIFY(lin.Login("lin", "lin8888"));
        QCOMPARE(lin.Join(5, 5000).value("CMD_STATUS").toInt(), 1);
        for (auto it = chips.constBegin(); it != chips.constEnd(); ++it)
            table.SetChips(it.key(), it.value());
        lin.Forget();
        table.SetHeld(false);

        QStringList seen;
        QVariantMap pot;
        while (pot.isEmpty()) {
            const QVariantMap message = lin.UntilOneOf({7, 21});
            QVERIFY2(!message.isEmpty(), qPrintable(lin.Dump()));
            const QVariantMap body = Body(message);
            if (message.value("CMD_ID").toInt() == 21) {
                pot = body;
                break;
            }
            if (StandinPlayer::IsForced(body))
                continue;
            const bool raise = body.value("AVAILABLE_ACTIONS").toList().contains(3);
            const int at = seen.size();
            seen.append(QStringLiteral("%1:%2:%3")
                            .arg(body.value("SEAT_NO").toInt())
                            .arg(body.value("CALL_AMOUNT").toLongLong())
                            .arg(raise ? body.value("RAISE_AMOUNT").toString() : QStringLiteral("-")));
            if (instructions.value(at).endsWith(":*"))
                seen.last() = seen.last().section(':', 0, 1) + ":*";
            if (body.value("PLAYER_ID").toLongLong() == 10001)
                lin.Send(13, {{"CALL_AMOUNT", body.value("CALL_AMOUNT")}});
        }
        QCOMPARE(seen, instructions);
        QList<qint64> got{pot.value("MAIN_POT_AMOUNT").toLongLong()};
        for (const QVariant &side : pot.value("SIDE_POOL_LIST").toList())
            got.append(side.toMap().value("SIDE_AMOUNT").toLongLong());
        QCOMPARE(got, pots);
        qint64 total = 0;
        for (const qint64 amount : pots)
            total += amount;
        QCOMPARE(pot.value("POT_AMOUNT").toLongLong(), total);
    }

    // All the player's chips as a call (the client's raise button gone all
    // in sends that): a raise all in, which the others must answer; above
    // the pot limit it is refused.
    void allInByCall()
    {
        StandinBench bench;
        QVERIFY(bench.Start());
        StandinTable &table = bench.Held(103, &StandinBench::Passive);
        StandinPlayer lin(bench, 10001, 103);
        QVERIFY(lin.Login("lin", "lin8888"));
        QCOMPARE(lin.Join(5, 5000).value("CMD_STATUS").toInt(), 1);
        table.SetHeld(false);
        const QVariantMap turn = lin.MyTurn();
        QCOMPARE(turn.value("CALL_AMOUNT").toLongLong(), 25LL);
        lin.Send(13, {{"CALL_AMOUNT", 4975}});
        const QVariantMap call = Body(lin.Until(13, "PLAYER_ID", 10001LL));
        QCOMPARE(call.value("CALL_AMOUNT").toLongLong(), 4975LL);
        QCOMPARE(call.value("IS_ALL_IN").toInt(), 1);
        const QVariantMap next = Body(lin.Until(7, "SEAT_NO", 2));
        QCOMPARE(next.value("CALL_AMOUNT").toLongLong(), 4950LL);
    }
    void allInByCallOverThePotLimit()
    {
        StandinBench bench;
        QVERIFY(bench.Start());
        StandinTable &table = bench.Table(202);
        table.SetHeld(true);
        StandinPlayer lin(bench, 10001, 202);
        StandinPlayer chen(bench, 10002, 202);
        QVERIFY(lin.Login("lin", "lin8888"));
        QVERIFY(chen.Login("chen", "chen6666"));
        QCOMPARE(lin.Join(3, 800).value("CMD_STATUS").toInt(), 1);
        QCOMPARE(chen.Join(6, 800).value("CMD_STATUS").toInt(), 1);
        table.SetHeld(false);
        chen.MyTurn();
        chen.Forget();
        chen.Send(13, {{"CALL_AMOUNT", 790}});   // the ceiling is 50
        QCOMPARE(chen.MyTurn().value("SEAT_NO").toInt(), 6);
        QVERIFY(chen.MessagesOf(13).isEmpty());
        QCOMPARE(table.ChipsOf(10002), 790LL);
    }

    // A tie splits the pot; the chip that does not divide goes to the first
    // winner after the dealer.
    void splitPot()
    {
        StandinBench bench;
        QVERIFY(bench.Start());
        StandinTable &table = bench.Held(103, &StandinBench::Passive);
        StandinTable::StackedHand hand;
        hand.hole = {{1, Cards("2c 3d")}, {2, Cards("4c 5d")}, {5, Cards("6c 7d")}};
        hand.board = Cards("Ts Js Qs Ks As");
        table.StackNextHand(hand);
        StandinPlayer lin(bench, 10001, 103);
        QVERIFY(SeatLin(bench, lin));
        lin.MyTurn();
        lin.Send(15);
        QVERIFY(!lin.Until(33).isEmpty());
        const QList<QVariantMap> paid = lin.MessagesOf(26);
        QCOMPARE(paid.size(), 2);
        QCOMPARE(Body(paid.at(0)).value("SEAT_NO").toInt(), 2);
        QCOMPARE(Body(paid.at(0)).value("WIN_AMOUNT").toLongLong(), 63LL);
        QCOMPARE(Body(paid.at(1)).value("SEAT_NO").toInt(), 1);
        QCOMPARE(Body(paid.at(1)).value("WIN_AMOUNT").toLongLong(), 62LL);
        const QVariantList winners = Body(lin.MessagesOf(19).last()).value("WINNERS").toList();
        QCOMPARE(winners.size(), 2);
        QCOMPARE(winners.at(0).toMap().value("RANK").toInt(), 1);
        QCOMPARE(winners.at(1).toMap().value("RANK").toInt(), 1);
    }

    // A player who loses every chip is offered to buy in again once the
    // table's status is out; no hand asks him to act meanwhile. The refill
    // is checked against the limits and the account.
    void bustAndRefill()
    {
        StandinBench bench;
        QVERIFY(bench.Start());
        StandinTable &table = bench.Held(103, &StandinBench::AllIn);
        StandinTable::StackedHand hand;
        hand.hole = {{1, Cards("As Ah")}, {2, Cards("Ks Kh")}, {5, Cards("7c 2d")}};
        hand.board = Cards("Ad Kd 3s 8h 9c");
        table.StackNextHand(hand);
        StandinPlayer lin(bench, 10001, 103);
        QVERIFY(SeatLin(bench, lin));
        const QVariantMap turn = lin.MyTurn();
        lin.Send(13, {{"CALL_AMOUNT", turn.value("CALL_AMOUNT")}});
        QVERIFY(!lin.Until(33).isEmpty());
        QCOMPARE(table.ChipsOf(10001), 0LL);
        const int statusAt = lin.Messages().size();
        QVERIFY(!lin.Until(35).isEmpty());
        QVERIFY(!lin.MessagesOf(20).isEmpty());
        QVERIFY(lin.MessagesOf(20).size() >= 1 && lin.Messages().size() > statusAt);
        lin.Send(83);   // the refill dialog sits the player out
        QCOMPARE(lin.Until(83).value("CMD_STATUS").toInt(), 1);

        // The other two play on without him.
        lin.Forget();
        QVERIFY(!lin.Until(33).isEmpty());
        QVERIFY2(!lin.MessagesOf(7).isEmpty(), qPrintable(lin.Dump()));
        for (const QVariantMap &m : lin.MessagesOf(7))
            QVERIFY(Body(m).value("PLAYER_ID").toLongLong() != 10001);
        QVERIFY2(!lin.MessagesOf(11).isEmpty(), qPrintable(lin.Dump()));
        for (const QVariantMap &m : lin.MessagesOf(11))
            QVERIFY(Body(m).value("CARD_TYPE").toInt() != 0);

        lin.Send(36, {{"USER_MONEY", 4999}});
        QCOMPARE(lin.Until(36).value("CMD_STATUS").toInt(), 2);
        lin.Send(36, {{"USER_MONEY", 15001}});
        QCOMPARE(lin.Until(36).value("CMD_STATUS").toInt(), 2);
        lin.Send(36, {{"USER_MONEY", 5000}});
        const QVariantMap refill = lin.Until(36);
        QCOMPARE(refill.value("CMD_STATUS").toInt(), 1);
        QCOMPARE(Body(refill).value("MONEY_TAKEN").toLongLong(), 5000LL);
        QCOMPARE(bench.world.Money(10001), 125800LL - 10000);
        QCOMPARE(table.ChipsOf(10001), 5000LL);

        lin.Send(82);
        QCOMPARE(lin.Until(82).value("CMD_STATUS").toInt(), 1);
        QVERIFY(!lin.Until(11, "CARD_TYPE", 0).isEmpty());
    }

    // Chat goes to everybody at the table, the sender and the watchers
    // included, and to nobody else.
    void chatToEverybody()
    {
        StandinBench bench;
        QVERIFY(bench.Start());
        bench.Table(101).SetHeld(true);
        bench.Table(102).SetHeld(true);
        StandinPlayer lin(bench, 10001, 101);
        StandinPlayer chen(bench, 10002, 101);
        StandinPlayer elsewhere(bench, 10002, 102);
        QVERIFY(lin.Login("lin", "lin8888"));
        QVERIFY(chen.Login("chen", "chen6666"));
        QVERIFY(elsewhere.Client().Connected());
        QCOMPARE(lin.Join(6, 500).value("CMD_STATUS").toInt(), 1);
        chen.Watch();
        elsewhere.Watch();
        chen.Send(29, {{"CHAT_MSG", QString::fromUtf8("你好 /:05")}});
        for (StandinPlayer *p : {&lin, &chen}) {
            const QVariantMap chat = Body(p->Until(29));
            QCOMPARE(chat.value("CHAT_MSG").toString(), QString::fromUtf8("你好 /:05"));
            QCOMPARE(chat.value("CHAT_MSG_TYPE").toInt(), 1);
            QCOMPARE(chat.value("USERNICK").toString(), QString::fromUtf8("陈大力"));
            QCOMPARE(chat.value("PLAYER_ID").toLongLong(), 10002LL);
        }
        QVERIFY(elsewhere.Until(29, QString(), QVariant(), false, 300).isEmpty());
    }

    // A table of stand-in players plays as soon as somebody watches it; the
    // watcher sees the deal from outside and every player act.
    void watcherSeesStandinsPlay()
    {
        StandinBench bench;
        QVERIFY(bench.Start());
        StandinPlayer chen(bench, 10002, 101);
        QVERIFY(chen.Login("chen", "chen6666"));
        QCOMPARE(Body(chen.Until(8, QString(), QVariant(), false, 300)).size(), 0);
        chen.Watch();
        QVERIFY(!chen.Until(33).isEmpty());
        QVERIFY(!chen.MessagesOf(11).isEmpty());
        QCOMPARE(Body(chen.MessagesOf(11).first()).value("CARD_TYPE").toInt(), 4);
        QVERIFY(!chen.MessagesOf(7).isEmpty());
        QVERIFY(!chen.MessagesOf(26).isEmpty());
    }

    // Only a seated player owes the answer to the end of a hand: a table of
    // stand-in players goes on after its show-down pause however many watch
    // it, and waits for a seated player's answer up to its reset wait.
    void pauseAfterTheHand_data()
    {
        QTest::addColumn<int>("watchers");
        QTest::addColumn<int>("answerMs");     // the seated player's answer; -1 nobody seated, -2 never
        QTest::addColumn<qint64>("pauseMs");
        QTest::newRow("one watcher") << 1 << -1 << 2000LL;
        QTest::newRow("three watchers") << 3 << -1 << 2000LL;
        QTest::newRow("a seated player answers after a second") << 1 << 1000 << 1000LL;
        QTest::newRow("a seated player does not answer") << 1 << -2 << 8000LL;
    }
    void pauseAfterTheHand()
    {
        QFETCH(int, watchers);
        QFETCH(int, answerMs);
        QFETCH(qint64, pauseMs);
        ChaosBench bench(3);
        StandinTable &table = *bench.server->Table(101);
        StandinTable::Timing timing = table.GetTiming();
        timing.resetWaitMs = 8000;
        timing.showdownMs = 2000;
        table.SetTiming(timing);
        ChaosLine chen(bench.Wire());
        chen.LogIn("chen", "chen6666");
        std::vector<std::unique_ptr<ChaosLine>> lines;
        for (int i = 0; i < watchers; ++i) {
            lines.emplace_back(new ChaosLine(bench.Wire()));
            lines.back()->Send(20, {{"TABLE_ID", 101}, {"PLAYER_ID", 10002}, {"CONTEST_ID", -1}});
        }
        ChaosLine lin(bench.Wire());
        if (answerMs != -1) {
            SitAt101(lin);
            QCOMPARE(table.SeatOf(10001), 9);
        }
        // The end of a hand and the status that clears it, as a watcher sees them.
        auto seen = [&](int id) {
            bool found = false;
            for (const StandinWire::Message &m : lines.front()->Take())
                found = found || m.id == id;
            return found;
        };
        CHAOS_VERIFY(bench.RunUntil([&]() { return seen(33); }, 120000), bench, "no hand ends");
        const qint64 ended = bench.clock.Now();
        if (answerMs >= 0) {
            bench.clock.Advance(answerMs);
            lin.Send(46, {{"TABLE_ID", 101}, {"PLAYER_ID", 10001}, {"CONTEST_ID", -1}});
        }
        CHAOS_VERIFY(bench.RunUntil([&]() { return seen(20); }, 20000), bench, "no status after the hand");
        QCOMPARE(bench.clock.Now() - ended, pauseMs);
        CHAOS_VERIFY(bench.Holds(), bench, "the ledger breaks");
    }

    // What a client asks of a table or says at it between hands is no
    // event of the hand: whoever asks every 500 ms, the table deals its
    // next hand when its pause after the last one is over.
    void nextHandOnTime_data()
    {
        QTest::addColumn<bool>("seated");   // the one who asks sits at the table
        QTest::addColumn<int>("id");
        QTest::newRow("a watcher asks for the status") << false << 20;
        QTest::newRow("a seated player asks for the status") << true << 20;
        QTest::newRow("a seated player says he is back") << true << 82;
        QTest::newRow("a watcher asks who plays there") << false << 32;
        QTest::newRow("a watcher watches") << false << 31;
        QTest::newRow("a watcher chats") << false << 29;
    }
    void nextHandOnTime()
    {
        QFETCH(bool, seated);
        QFETCH(int, id);
        ChaosBench bench(5);
        StandinTable &table = *bench.server->Table(101);
        StandinTable::Timing timing = table.GetTiming();
        timing.nextHandMs = 1200;
        table.SetTiming(timing);
        ChaosLine chen(bench.Wire());
        WatchAt101(chen);
        CHAOS_VERIFY(bench.RunUntil([&]() { return table.HandRunning(); }, 5000), bench, "no hand is dealt");
        ChaosLine lin(bench.Wire());
        if (seated) {
            SitAt101(lin);
            QCOMPARE(table.SeatOf(10001), 9);
        }
        CHAOS_VERIFY(bench.RunUntil([&]() { return table.BetweenHands(); }, 120000), bench, "the hand does not end");
        QCOMPARE(table.HandNumber(), 1);
        const qint64 ended = bench.clock.Now();
        ChaosLine &asker = seated ? lin : chen;
        const QVariantMap body{{"TABLE_ID", 101}, {"PLAYER_ID", seated ? 10001 : 10002}, {"CONTEST_ID", -1},
                               {"CHAT_MSG", QString::fromUtf8("发牌吧")}};
        CHAOS_VERIFY(Pester(bench, [&]() { return table.HandNumber() == 2; }, [&]() { asker.Send(id, body); }, 20000),
                     bench, "the next hand is not dealt");
        QCOMPARE(bench.clock.Now() - ended, qint64(timing.nextHandMs));
        CHAOS_VERIFY(bench.Holds(), bench, "the ledger breaks");
    }

    // A refused action does not give the player his time again: sending
    // what he may not do, again and again, he is still acted for when his
    // time is up.
    void refusedActionsDoNotStopTheClock()
    {
        ChaosBench bench(5);
        StandinTable &table = *bench.server->Table(101);
        ChaosLine lin(bench.Wire());
        SitAt101(lin);
        QCOMPARE(table.SeatOf(10001), 9);
        qint64 turnAt = -1;
        qint64 actedAt = -1;
        auto look = [&]() {
            for (const StandinWire::Message &m : lin.Take()) {
                if (turnAt < 0 && IsTurnOf(m, 10001))
                    turnAt = bench.clock.Now();
                else if (turnAt >= 0 && (m.id == 14 || m.id == 15) && m.body.value("PLAYER_ID").toLongLong() == 10001)
                    actedAt = bench.clock.Now();
            }
            return actedAt >= 0;
        };
        CHAOS_VERIFY(bench.RunUntil([&]() { return look() || turnAt >= 0; }, 120000), bench, "it is never his turn");
        const QVariantMap nothing{{"TABLE_ID", 101}, {"PLAYER_ID", 10001}, {"CONTEST_ID", -1}, {"BET_AMOUNT", 0}};
        CHAOS_VERIFY(Pester(bench, look, [&]() { lin.Send(12, nothing); }, 60000), bench, "his turn does not end");
        QCOMPARE(actedAt - turnAt, qint64(table.GetTiming().turnMs));
        CHAOS_VERIFY(bench.Holds(), bench, "the ledger breaks");
    }

    // Sitting out: not dealt in from the next hand on; back: dealt in again.
    void awayAndBack()
    {
        StandinBench bench;
        QVERIFY(bench.Start());
        StandinTable &table = bench.Held(103, &StandinBench::Passive);
        StandinPlayer lin(bench, 10001, 103);
        QVERIFY(lin.Login("lin", "lin8888"));
        QCOMPARE(lin.Join(5, 5000).value("CMD_STATUS").toInt(), 1);
        table.SetHeld(false);
        QVERIFY(!lin.MyTurn().isEmpty());
        lin.Send(83);
        QCOMPARE(lin.Until(83).value("CMD_STATUS").toInt(), 1);
        lin.Send(15);
        QVERIFY(!lin.Until(20).isEmpty());
        lin.Forget();
        QVERIFY(!lin.Until(33).isEmpty());
        QVERIFY(!lin.MessagesOf(11).isEmpty());
        for (const QVariantMap &m : lin.MessagesOf(11))
            QVERIFY(Body(m).value("CARD_TYPE").toInt() != 0);
        const QVariantMap status = Body(lin.Until(20));
        int seen = 0;
        for (const QVariant &p : status.value("PLAYERS_STATUS").toList()) {
            if (p.toMap().value("PLAYER_ID").toLongLong() != 10001)
                continue;
            ++seen;
            QCOMPARE(p.toMap().value("USER_STATUS").toInt(), 2);
        }
        QCOMPARE(seen, 1);
        lin.Send(82);
        QCOMPARE(lin.Until(82).value("CMD_STATUS").toInt(), 1);
        QVERIFY(!lin.Until(11, "CARD_TYPE", 0).isEmpty());
    }

    // A player who sits down while a hand runs pays a big blind to be dealt
    // in, unless he waits for the big blind to come round to him.
    void newcomerBlind_data()
    {
        QTest::addColumn<bool>("waits");
        QTest::newRow("pays at once") << false;
        QTest::newRow("waits for the big blind") << true;
    }
    void newcomerBlind()
    {
        QFETCH(bool, waits);
        StandinBench bench;
        QVERIFY(bench.Start());
        StandinTable &table = bench.Held(103, &StandinBench::Passive);
        StandinPlayer lin(bench, 10001, 103);
        StandinPlayer chen(bench, 10002, 103);
        QVERIFY(lin.Login("lin", "lin8888"));
        QVERIFY(chen.Login("chen", "chen6666"));
        QCOMPARE(lin.Join(5, 5000).value("CMD_STATUS").toInt(), 1);
        table.SetHeld(false);
        QVERIFY(!lin.MyTurn().isEmpty());
        const QVariantMap join = chen.Join(7, 5000);
        QCOMPARE(join.value("CMD_STATUS").toInt(), 1);
        QCOMPARE(Body(join).value("GAME_RUNNING").toInt(), 1);
        // Joined during a hand he waits unless he unticks the box.
        if (!waits)
            chen.Send(44, {{"WAIT_FOR_BLIND", 0}});
        lin.Send(15);
        // Until chen is dealt in: in that hand he is the big blind, or he
        // paid one as a newcomer.
        chen.Forget();
        QVariantMap dealt;
        for (int hands = 0; hands < 6 && dealt.isEmpty(); ++hands) {
            chen.Forget();
            dealt = chen.Until(11, "CARD_TYPE", 0, false, 8000);
            if (dealt.isEmpty())
                continue;
        }
        QVERIFY(!dealt.isEmpty());
        const bool bigBlind = Body(chen.MessagesOf(10).last()).value("SEAT_NO").toInt() == 7;
        bool paid = false;
        for (const QVariantMap &m : chen.MessagesOf(45)) {
            for (const QVariant &entry : Body(m).value("BLIND_LIST").toList())
                paid = paid || entry.toMap().value("PLAYER_ID").toLongLong() == 10002;
        }
        if (waits)
            QVERIFY(bigBlind && !paid);
        else
            QVERIFY(bigBlind != paid);
    }

    // An action out of turn is not taken; a check while facing a bet is
    // refused and the player is asked again.
    void refusedActions()
    {
        StandinBench bench;
        QVERIFY(bench.Start());
        StandinTable &table = bench.Held(103, &StandinBench::Passive);
        StandinPlayer lin(bench, 10001, 103);
        QVERIFY(lin.Login("lin", "lin8888"));
        QCOMPARE(lin.Join(5, 5000).value("CMD_STATUS").toInt(), 1);
        lin.Send(15);   // nothing is dealt yet
        table.SetHeld(false);
        QVariantMap turn = lin.MyTurn();
        QVERIFY(turn.value("CALL_AMOUNT").toLongLong() > 0);
        lin.Forget();
        lin.Send(14);
        turn = lin.MyTurn();
        QCOMPARE(turn.value("SEAT_NO").toInt(), 5);
        QVERIFY(lin.MessagesOf(14).isEmpty());
        lin.Send(12, {{"BET_AMOUNT", 100}});   // a bet when there is one already
        turn = lin.MyTurn();
        QVERIFY(lin.MessagesOf(12).isEmpty());
        lin.Send(13, {{"CALL_AMOUNT", 25}});
        QCOMPARE(Body(lin.Until(13, "PLAYER_ID", 10001LL)).value("CALL_AMOUNT").toLongLong(), 25LL);
    }

    // A player whose connection goes is folded when it is his turn and
    // leaves the table after the hand with his chips back on the account.
    void playerGone()
    {
        StandinBench bench;
        QVERIFY(bench.Start());
        StandinTable &table = bench.Held(103, &StandinBench::Passive);
        auto lin = std::make_unique<StandinPlayer>(bench, 10001, 103);
        StandinPlayer chen(bench, 10002, 103);
        QVERIFY(lin->Login("lin", "lin8888"));
        QVERIFY(chen.Login("chen", "chen6666"));
        QCOMPARE(lin->Join(5, 5000).value("CMD_STATUS").toInt(), 1);
        chen.Watch();
        table.SetHeld(false);
        QVERIFY(!lin->MyTurn().isEmpty());
        lin.reset();
        QVERIFY(!Body(chen.Until(15, "PLAYER_ID", 10001LL)).isEmpty());
        QCOMPARE(Body(chen.Until(30)).value("SEAT_NO").toInt(), 5);
        QCOMPARE(table.SeatOf(10001), 0);
        QCOMPARE(bench.world.Money(10001), 125800LL - 25);
    }

    // A player who leaves the table on his turn and whose connection is
    // gone before the table has gone on folds once: the table does not act
    // for him again.
    void leavesOnHisTurn()
    {
        ChaosBench bench(5);
        StandinTable &table = *bench.server->Table(101);
        ChaosLine chen(bench.Wire());
        WatchAt101(chen);
        ChaosLine lin(bench.Wire());
        SitAt101(lin);
        CHAOS_VERIFY(bench.RunUntil([&]() { return table.ActingSeat() == 9; }, 120000), bench, "it is never his turn");
        chen.Take();
        // The table window closes: the quit, and the connection gone as the
        // event loop tells it, before the table's next step.
        table.Handle(lin.Client(), 10001, 30, {{"QUIT_REASON", 0}});
        table.ClientGone(lin.Client());
        lin.Close();
        CHAOS_VERIFY(bench.RunUntil([&]() { return table.BetweenHands(); }, 120000), bench, "the hand does not end");
        int folds = 0;
        int checks = 0;
        for (const StandinWire::Message &m : chen.Take()) {
            if (m.body.value("PLAYER_ID").toLongLong() == 10001) {
                folds += m.id == 15 ? 1 : 0;
                checks += m.id == 14 ? 1 : 0;
            }
        }
        QCOMPARE(folds, 1);
        QCOMPARE(checks, 0);
        QCOMPARE(table.SeatOf(10001), 0);
        CHAOS_VERIFY(bench.Holds(), bench, "the ledger breaks");
    }

    // Back on a new connection while it is his turn, a player asking for
    // the table is told again that it is his turn.
    void turnToldAgainOnANewConnection()
    {
        StandinBench bench;
        QVERIFY(bench.Start());
        bench.Held(103, &StandinBench::Passive);
        StandinPlayer lin(bench, 10001, 103);
        QVERIFY(SeatLin(bench, lin));
        const QVariantMap turn = lin.MyTurn();
        QVERIFY(!turn.isEmpty());
        StandinPlayer again(bench, 10001, 103);
        QVERIFY(again.Client().Connected());
        again.Send(20, {{"IS_CONTEST_TABLE", 0}});
        again.Until(20);
        const QVariantMap told = Body(again.Until(7, "PLAYER_ID", 10001LL, false, 2000));
        QCOMPARE(told.value("SEAT_NO").toInt(), 5);
        QCOMPARE(told.value("CALL_AMOUNT"), turn.value("CALL_AMOUNT"));
    }
};

QTEST_GUILESS_MAIN(TestStandinTable)
#include "tst_standintable.moc"
