// Amounts of any size a server may send (-1, 2^53, 2^63 - 1, and 2^63,
// which arrives as -2^63) through the table presenter: blinds, antes, bets,
// calls, raises, wins and the pots they change never overflow; a figure
// beyond 64 bits stays at the nearest limit, and one below 0 moves no chips.

#include "TableTestSupport.h"

#include <QJsonDocument>
#include <QtTest>

#include <limits>

using namespace TableTest;

namespace {
const qint64 Max = std::numeric_limits<qint64>::max();
const qint64 Min = std::numeric_limits<qint64>::min();
// This one is large but far from the limits, so sums with it come out exact: 100 + 2^53 is
// 9007199254741092. Rows with Max instead show a sum held at the limit.
const qint64 Big = qint64(1) << 53;

// A message body as the line carries it, through the reader the connection
// uses, so that 2^63 arrives as it does from a server.
QVariantMap Body(const char *json)
{
    // No qint64 holds 2^63, so the rows that need it give it as JSON text and let the conversion
    // turn it into what the handlers see.
    return QJsonDocument::fromJson(json).toVariant().toMap();
}

// Wraps one entry as the sole element of the list a message carries under listKey, the shape in
// which mandatory blinds and antes arrive.
QVariantMap One(const char *listKey, const QVariantMap &entry)
{
    return QVariantMap{{listKey, QVariantList{entry}}};
}
}

// Each row builds its own Bench, seats the players from a snapshot, and then either hands one
// message straight to the presenter's handler or asks it for my call. The figures are read back
// from the seat, the table and the presenter, not from what the window was told.
class TestTablePresenterAmounts : public QObject
{
    Q_OBJECT

private:
    TestWebServer m_web;

private slots:
    void initTestCase() { SetUpProcess(m_web); }
    // QtTest runs this before each data row as well as before each plain test, so no row starts
    // from the session the previous one left.
    void init() { ResetSession(); }

    // Seat 4 (1004) has 1000 chips and a bet of 100, seat 5 (1005) 1000
    // chips; the pot holds 150. One message, then the seat's figures, the
    // table's pot and the main pot. A negative blind, ante, bet, call, raise
    // or win moves no chips.
    void amounts_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QVariantMap>("body");
        QTest::addColumn<qint64>("chips");
        QTest::addColumn<qint64>("bet");
        QTest::addColumn<qint64>("pot");
        QTest::addColumn<qint64>("mainPot");
        const qint64 top = Q_INT64_C(9223372036854775807);
        // 1000 chips less 2^63 - 1.
        const qint64 owed = Q_INT64_C(-9223372036854774807);

        QTest::newRow("small blind of -1") << 9 << QVariantMap{{"SEAT_NO", 4}, {"SMALL_BLIND_AMOUNT", -1}}
                                           << qint64(1000) << qint64(100) << qint64(150) << qint64(0);
        QTest::newRow("small blind of 2^63, read as -2^63")
            << 9 << Body(R"({"SEAT_NO": 4, "SMALL_BLIND_AMOUNT": 9223372036854775808})") << qint64(1000)
            << qint64(100) << qint64(150) << qint64(0);
        // A blind takes no more chips than the seat has, so 1000 chips end at 0, while the bet
        // (100 + 2^53) and the pot (150 + 2^53) take the whole amount.
        QTest::newRow("big blind of 2^53") << 10 << QVariantMap{{"SEAT_NO", 4}, {"BIG_BLIND_AMOUNT", Big}}
                                           << qint64(0) << Q_INT64_C(9007199254741092)
                                           << Q_INT64_C(9007199254741142) << qint64(0);
        QTest::newRow("big blind of 2^63 - 1")
            << 10 << QVariantMap{{"SEAT_NO", 4}, {"BIG_BLIND_AMOUNT", Max}} << qint64(0) << top << top << qint64(0);
        // Unlike the big blind above, a mandatory blind is not limited to the chips: the balance
        // goes below 0, to 1000 less 2^63 - 1. Bet and pot would pass the limit and stay at it.
        QTest::newRow("mandatory blind of 2^63 - 1")
            << 45 << One("BLIND_LIST", {{"PLAYER_ID", 1004}, {"BIG_BLIND_AMOUNT", Max}}) << owed << top << top
            << qint64(0);
        QTest::newRow("mandatory blind of -2^63")
            << 45 << One("BLIND_LIST", {{"PLAYER_ID", 1004}, {"BIG_BLIND_AMOUNT", Min}}) << qint64(1000)
            << qint64(100) << qint64(150) << qint64(0);
        // The first ante already brings the pot from 150 to the limit, and the second must leave
        // it there instead of wrapping round. Antes are not part of the bet, which stays 100.
        QTest::newRow("antes of 2^63 - 1 from two seats")
            << 34
            << QVariantMap{{"PLAYER_ANTE",
                            QVariantList{QVariantMap{{"PLAYER_ID", 1004}, {"ANTE", Max}, {"ANTE_STATUS", false}},
                                         QVariantMap{{"PLAYER_ID", 1005}, {"ANTE", Max}, {"ANTE_STATUS", false}}}}}
            << owed << qint64(100) << top << qint64(0);
        QTest::newRow("antes of -2^63") << 34 << One("PLAYER_ANTE", {{"PLAYER_ID", 1004}, {"ANTE", Min}})
                                        << qint64(1000) << qint64(100) << qint64(150) << qint64(0);
        QTest::newRow("call of -1") << 13 << QVariantMap{{"PLAYER_ID", 1004}, {"CALL_AMOUNT", -1}} << qint64(1000)
                                    << qint64(100) << qint64(150) << qint64(0);
        QTest::newRow("call of 2^63 - 1") << 13 << QVariantMap{{"PLAYER_ID", 1004}, {"CALL_AMOUNT", Max}} << owed
                                          << top << top << qint64(0);
        QTest::newRow("call of 2^63, read as -2^63")
            << 13 << Body(R"({"PLAYER_ID": 1004, "CALL_AMOUNT": 9223372036854775808})") << qint64(1000)
            << qint64(100) << qint64(150) << qint64(0);
        QTest::newRow("bet of 2^63 - 1") << 12 << QVariantMap{{"PLAYER_ID", 1004}, {"BET_AMOUNT", Max}} << owed
                                         << top << top << qint64(0);
        // A bet is the seat's whole bet of the round: one below 0 is none.
        QTest::newRow("bet of -2^63") << 12 << QVariantMap{{"PLAYER_ID", 1004}, {"BET_AMOUNT", Min}} << qint64(1000)
                                      << qint64(0) << qint64(150) << qint64(0);
        QTest::newRow("raise of 2^63 - 1") << 16 << QVariantMap{{"PLAYER_ID", 1004}, {"RAISE_AMOUNT", Max}} << owed
                                           << top << top << qint64(0);
        QTest::newRow("raise of -2^63") << 16 << QVariantMap{{"PLAYER_ID", 1004}, {"RAISE_AMOUNT", Min}}
                                        << qint64(1000) << qint64(100) << qint64(150) << qint64(0);
        // The table's pot has just 150 to give, so it ends at 0 while the winner is paid in full.
        // The main pot, 0 from the start, does not go below 0 either.
        QTest::newRow("win of 2^53")
            << 26 << QVariantMap{{"PLAYER_ID", 1004}, {"SEAT_NO", 4}, {"WIN_AMOUNT", Big}, {"POT_TYPE", 0}}
            << Q_INT64_C(9007199254741992) << qint64(100) << qint64(0) << qint64(0);
        QTest::newRow("win of 2^63 - 1")
            << 26 << QVariantMap{{"PLAYER_ID", 1004}, {"SEAT_NO", 4}, {"WIN_AMOUNT", Max}, {"POT_TYPE", 0}} << top
            << qint64(100) << qint64(0) << qint64(0);
        QTest::newRow("win of -2^63")
            << 26 << QVariantMap{{"PLAYER_ID", 1004}, {"SEAT_NO", 4}, {"WIN_AMOUNT", Min}, {"POT_TYPE", 0}}
            << qint64(1000) << qint64(100) << qint64(150) << qint64(0);
    }

    void amounts()
    {
        QFETCH(int, id);
        QFETCH(QVariantMap, body);
        QFETCH(qint64, chips);
        QFETCH(qint64, bet);
        QFETCH(qint64, pot);
        QFETCH(qint64, mainPot);
        Bench bench;
        QVERIFY(bench.Start());
        bench.view->autoUnblock = true;
        bench.Seat({Seat(4, 1004, 1000, {{"BET_AMOUNT", 100}}), Seat(5, 1005, 1000)}, "Flop", {{"POT_AMOUNT", 150}});
        const boost::shared_ptr<BaseResponse> message = Message(id, body);
        switch (id) {
        case 9: bench.presenter->OnSignalGameSmallBlind(message); break;
        case 10: bench.presenter->OnSignalGameBigBlind(message); break;
        case 12: bench.presenter->OnSignalGameBet(message); break;
        case 13: bench.presenter->OnSignalGameCall(message); break;
        case 16: bench.presenter->OnSignalGameRaise(message); break;
        case 26: bench.presenter->OnSignalWinMoney(message); break;
        case 34: bench.presenter->OnSignalPlayerAnte(message); break;
        case 45: bench.presenter->OnSignalMandatoryBlind(message); break;
        // Rows with a negative amount mostly expect the figures of the snapshot, so a message that
        // reached no handler would look like a pass. An id without a case therefore fails.
        default: QFAIL("no such message in this test");
        }
        QCOMPARE(bench.At(4)->GetBalance(), chips);
        QCOMPARE(bench.At(4)->GetBetAmount(), bet);
        QCOMPARE(bench.table->GetPotAmount(), pot);
        // Pot 0 is the main pot. It is kept apart from the table's pot: the snapshot's 150 shows
        // in the table's pot alone, and blinds, bets and calls leave this one at 0.
        QCOMPARE(bench.presenter->GetPotAmount(0), mainPot);
    }

    // The call the player is offered from such bets, at a limit table and
    // at a no-limit one, where a call reaches at least the big blind of 20.
    void calls_data()
    {
        QTest::addColumn<int>("limitType");
        QTest::addColumn<qint64>("myBet");
        QTest::addColumn<qint64>("otherBet");
        QTest::addColumn<qint64>("call");
        QTest::newRow("limit") << 1 << qint64(20) << qint64(60) << qint64(40);
        // The difference 60 + 2^63 does not fit 64 bits. Held at the limit and then cut to my 1000
        // chips, it gives 1000; wrapped round, it would be negative.
        QTest::newRow("limit, my bet of -2^63") << 1 << Min << qint64(60) << qint64(1000);
        QTest::newRow("limit, a bet of 2^63 - 1") << 1 << qint64(20) << Max << qint64(1000);
        // The other bet is 8 and mine is 0, but the call is raised from 8 to the big blind of 20.
        QTest::newRow("no limit, short all-in bet") << 2 << qint64(0) << qint64(8) << qint64(20);
        QTest::newRow("no limit, short all-in bet over my bet of -2^63") << 2 << Min << qint64(8) << qint64(1000);
    }

    void calls()
    {
        QFETCH(int, limitType);
        QFETCH(qint64, myBet);
        QFETCH(qint64, otherBet);
        QFETCH(qint64, call);
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, MY_ID, 1000, {{"BET_AMOUNT", myBet}}), Seat(5, 1005, 1000, {{"BET_AMOUNT", otherBet}})},
                   "Turn", {{"GAME_LIMIT_TYPE", limitType}});
        bench.table->SetGameLimitType(limitType);
        QCOMPARE(bench.presenter->GetMyCallAmount(), call);
    }
};

QTEST_MAIN(TestTablePresenterAmounts)
#include "tst_tablepresenteramounts.moc"
