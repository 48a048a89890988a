// The course of a hand at the table presenter: dealer, blinds, antes, dealt
// cards, announced actions, pots, show-down, winnings, the end of the hand
// and the contest notices.

#include "TableTestSupport.h"

#include <QtTest>

using namespace TableTest;

namespace {
// Makes the card list of a message from number pairs. The recording window writes such a pair as
// first:second, so {1, 14} is expected back as 1:14.
QVariantList Cards(const QList<QPair<int, int>> &cards)
{
    QVariantList list;
    for (const auto &c : cards)
        list << CardEntry(c.first, c.second);
    return list;
}
}

// Most tests seat players through a snapshot, hand messages to the presenter's handlers and
// compare the whole list of window calls, so the order of the calls counts as much as their
// arguments. Seats, table, statistics and sent messages are checked beside it. Seating leaves the
// recorded list empty, which tests that compare without clearing rely on.
class TestTablePresenterHand : public QObject
{
    Q_OBJECT

private:
    // A member, so that the one web server handed to SetUpProcess lives as long as all the tests
    // of the class.
    TestWebServer m_web;

private slots:
    void initTestCase() { SetUpProcess(m_web); }
    // Runs before each data row too, so a row does not depend on the session of the row before it.
    void init() { ResetSession(); }

    void dealerAndHandsLines_data()
    {
        QTest::addColumn<bool>("seated");
        QTest::addColumn<int>("dealer");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("dealerSeat");
        // Every new hand first clears what the last one left.
        const QStringList cleared{"ClearLastHand", "ClearPlayerBetAmount", "SetPotAmount(0)"};
        // The hand begins in two parts: what the last hand left is cleared and the start is
        // announced whatever the message says, but the dealer button moves when the position is a
        // seat of the table.
        QTest::newRow("watcher") << false << 5
                                 << cleared + QStringList{"ClearDealer", "SetDealer(5)",
                                                          "AppendHandsMessage(******Game Started******)"}
                                 << 5;
        // The seated rows add a line with my position and chips. Both positions fit 10 less the
        // seat number: 10 - 3 = 7 here and 10 - 9 = 1 in the next row.
        QTest::newRow("seat 3 of nine")
            << true << 5
            << cleared + QStringList{"ClearDealer", "SetDealer(5)", "AppendHandsMessage(******Game Started******)",
                                     "AppendHandsMessage(You sit at position 7, have 1500 chip.)"}
            << 5;
        QTest::newRow("seat 9 of nine")
            << true << 5
            << cleared + QStringList{"ClearDealer", "SetDealer(5)", "AppendHandsMessage(******Game Started******)",
                                     "AppendHandsMessage(You sit at position 1, have 1500 chip.)"}
            << 5;
        // Position 0 names no seat: there is neither ClearDealer nor SetDealer, and the dealer
        // stays in seat 2, where the test put him first. Position 12 is treated the same way.
        QTest::newRow("no dealer position")
            << false << 0 << cleared + QStringList{"AppendHandsMessage(******Game Started******)"} << 2;
        QTest::newRow("dealer outside the table")
            << false << 12 << cleared + QStringList{"AppendHandsMessage(******Game Started******)"} << 2;
    }

    void dealerAndHandsLines()
    {
        QFETCH(bool, seated);
        QFETCH(int, dealer);
        QFETCH(QStringList, shown);
        QFETCH(int, dealerSeat);
        // My seat is read from the row's name. A row renamed so that it no longer contains "seat
        // 9" puts me in seat 3 and changes the expected position.
        const int mySeat = QString(QTest::currentDataTag()).contains("seat 9") ? 9 : 3;
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat(seated ? QVariantList{Seat(mySeat, MY_ID, 1500), Seat(5, 1005, 100)} : QVariantList{Seat(5, 1005, 100)});
        // Gives the table an earlier dealer in seat 2, so that a refused position can be told from
        // one that resets the dealer. The calls this message makes are then dropped.
        bench.presenter->OnSignalGameAssignDealer(Message(8, {{"DEALER_POSITION", 2}}));
        bench.view->Clear();
        bench.presenter->OnSignalGameAssignDealer(Message(8, {{"DEALER_POSITION", dealer}}));
        QCOMPARE(bench.view->calls, shown);
        QCOMPARE(bench.presenter->GetDealerPosition(), dealerSeat);
    }

    void blinds_data()
    {
        QTest::addColumn<bool>("big");
        QTest::addColumn<qint64>("chips");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<bool>("allIn");
        QTest::newRow("small blind") << false << qint64(500) << qint64(10) << qint64(490) << false;
        QTest::newRow("big blind") << true << qint64(500) << qint64(20) << qint64(480) << false;
        // Of 6 chips a blind of 10 leaves 0, not -4, and the seat is all in.
        QTest::newRow("blind larger than the chips") << false << qint64(6) << qint64(10) << qint64(0) << true;
        // Paying the last chip is enough to be all in, even though the blind is covered in full.
        QTest::newRow("blind of exactly the chips") << true << qint64(20) << qint64(20) << qint64(0) << true;
    }

    void blinds()
    {
        QFETCH(bool, big);
        QFETCH(qint64, chips);
        QFETCH(qint64, amount);
        QFETCH(qint64, left);
        QFETCH(bool, allIn);
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(4, 1004, chips)}, "", {{"POT_AMOUNT", 100}});
        // The two blinds name the amount by different keys and have handlers of their own, but the
        // seat, the pot and the order of the window calls must come out alike.
        if (big)
            bench.presenter->OnSignalGameBigBlind(Message(10, {{"SEAT_NO", 4}, {"BIG_BLIND_AMOUNT", amount}}));
        else
            bench.presenter->OnSignalGameSmallBlind(Message(9, {{"SEAT_NO", 4}, {"SMALL_BLIND_AMOUNT", amount}}));
        const QString blind = QString(big ? "SetBigBlind(4,%1)" : "SetSmallBlind(4,%1)").arg(amount);
        // The pot grows by the announced blind, not by what the seat could pay: with 6 chips and a
        // blind of 10 it goes from 100 to 110.
        QCOMPARE(bench.view->calls, (QStringList{QString("UpdatePlayerBalance(4,%1)").arg(left), blind,
                                                 QString("SetPotAmount(%1)").arg(100 + amount)}));
        QCOMPARE(bench.At(4)->GetBalance(), left);
        // The message has no all-in flag here; the presenter concludes it from the balance that
        // reached 0.
        QCOMPARE(bench.At(4)->IsAllIn(), allIn);
        // The whole blind is the seat's bet, through the window's AddBetAmount.
        QCOMPARE(bench.At(4)->GetBetAmount(), amount);
        QCOMPARE(bench.table->GetPotAmount(), 100 + amount);
    }

    void blindForAnEmptySeatChangesNothing()
    {
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(4, 1004, 100)});
        // Seat 6 exists but nobody sits there, and seat 40 is beyond the table. Both must be
        // passed over before the pot is touched, or it would hold chips nobody paid.
        bench.presenter->OnSignalGameSmallBlind(Message(9, {{"SEAT_NO", 6}, {"SMALL_BLIND_AMOUNT", 10}}));
        bench.presenter->OnSignalGameBigBlind(Message(10, {{"SEAT_NO", 40}, {"BIG_BLIND_AMOUNT", 20}}));
        QVERIFY(bench.view->calls.isEmpty());
        QCOMPARE(bench.table->GetPotAmount(), 0LL);
    }

    void antes()
    {
        Bench bench;
        QVERIFY(bench.Start());
        // Both players start as not in the game, so that the checks below show the ante itself
        // dealing them in.
        bench.Seat({Seat(3, MY_ID, 500, {{"PLAYER_IN_GAME", 0}}), Seat(5, 1005, 30, {{"PLAYER_IN_GAME", 0}})});
        // Player 1009 has no seat and stands between two who have, so the loop must pass over the
        // entry and still reach the last one.
        QVariantList antes{QVariantMap{{"PLAYER_ID", MY_ID}, {"ANTE", 5}, {"ANTE_STATUS", false}},
                           QVariantMap{{"PLAYER_ID", 1009}, {"ANTE", 5}, {"ANTE_STATUS", false}},
                           QVariantMap{{"PLAYER_ID", 1005}, {"ANTE", 30}, {"ANTE_STATUS", true}}};
        bench.presenter->OnSignalPlayerAnte(Message(34, {{"PLAYER_ANTE", antes}}));
        // My own ante also clears the waiting notices and counts a hand played, the fifth figure
        // of the statistics; the ante of seat 5 does neither. The pot is shown once, after the
        // whole list: 5 + 30 = 35.
        QCOMPARE(bench.view->calls,
                 (QStringList{"ShowInformation(,-1)", "ShowWaitForBlind(0)", "ShowSitOutNextHand(1)",
                              "SetStatistics(0,0,0,0,1,0,0,0,0)", "UpdatePlayerBalance(3,495)",
                              "SetAllInPlayer(5)", "UpdatePlayerBalance(5,0)", "SetPotAmount(35)"}));
        // The antes are in the pot; the unseated player's is not.
        QCOMPARE(bench.table->GetPotAmount(), 35LL);
        QVERIFY(bench.At(3)->IsInGame());
        QVERIFY(bench.At(5)->IsInGame());
        // The ante status marks the seat on the window only.
        QVERIFY(!bench.At(5)->IsAllIn());
        QCOMPARE(bench.presenter->GetStatistics().handsPlayed, 1);
    }

    void mandatoryBlinds()
    {
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, 1003, 500), Seat(5, 1005, 300)}, "Preflop", {{"POT_AMOUNT", 30}});
        // A message without a list is a valid case and must leave the window alone.
        bench.presenter->OnSignalMandatoryBlind(Message(45, {}));
        QVERIFY(bench.view->calls.isEmpty());
        // The list names seat 5 before seat 3, with an unseated player in between.
        QVariantList list{QVariantMap{{"PLAYER_ID", 1005}, {"BIG_BLIND_AMOUNT", 20}},
                          QVariantMap{{"PLAYER_ID", 1077}, {"BIG_BLIND_AMOUNT", 20}},
                          QVariantMap{{"PLAYER_ID", 1003}, {"BIG_BLIND_AMOUNT", 20}}};
        bench.presenter->OnSignalMandatoryBlind(Message(45, {{"BLIND_LIST", list}}));
        // Seat 3 is served first although the list names it last, so the order does not follow the
        // message. Unlike with antes, the pot is shown after each player: 30 + 20 = 50, then 70.
        QCOMPARE(bench.view->calls,
                 (QStringList{"UpdateBetAmount(3,20)", "UpdatePlayerBalance(3,480)", "SetPotAmount(50)",
                              "UpdateBetAmount(5,20)", "UpdatePlayerBalance(5,280)", "SetPotAmount(70)"}));
    }

    // The card type picks both the window call and the state: 0 and 4 lead to state 4, 1 to 5, 2
    // to 6 and 3 to 7.
    void dealtCards_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("seated");
        QTest::addColumn<QVariantList>("cards");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("state");
        const QVariantList two = Cards({{1, 14}, {2, 13}});
        QTest::newRow("my hole cards") << 0 << true << two << QStringList{"SetPrivateCard(3,[1:14,2:13])"} << 4;
        // Cards beyond the number a street has are dropped from the end: the first two are kept
        // here, and the first one in the river row.
        QTest::newRow("too many hole cards")
            << 0 << true << Cards({{1, 14}, {2, 13}, {3, 12}}) << QStringList{"SetPrivateCard(3,[1:14,2:13])"} << 4;
        QTest::newRow("outside deal while dealt in") << 4 << true << QVariantList{} << QStringList{} << 4;
        // A watcher's window is told with seat 0 and no cards, which still counts as a card
        // animation and holds the connection.
        QTest::newRow("outside deal while watching") << 4 << false << QVariantList{}
                                                     << QStringList{"SetPrivateCard(0,[])"} << 4;
        QTest::newRow("flop") << 1 << true << Cards({{1, 2}, {1, 3}, {1, 4}})
                              << QStringList{"SetFlopCards([1:2,1:3,1:4])", "SetStatistics(0,0,0,0,0,1,0,0,0)"} << 5;
        QTest::newRow("turn") << 2 << false << Cards({{4, 9}}) << QStringList{"SetTurnCards([4:9])"} << 6;
        QTest::newRow("river with a card too many")
            << 3 << false << Cards({{4, 10}, {4, 11}}) << QStringList{"SetRiverCards([4:10])"} << 7;
        // An unknown type is ignored altogether: no call, no hold, and the state remains the 6 the
        // test set.
        QTest::newRow("unknown type") << 7 << true << two << QStringList{} << 6;
    }

    void dealtCards()
    {
        QFETCH(int, type);
        QFETCH(bool, seated);
        QFETCH(QVariantList, cards);
        QFETCH(QStringList, shown);
        QFETCH(int, state);
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat(seated ? QVariantList{Seat(3, MY_ID, 500), Seat(5, 1005, 100)} : QVariantList{Seat(5, 1005, 100)});
        // A known state before the deal, so that a message which leaves it alone can be told from
        // one that sets it.
        bench.table->SetGameState(6);
        bench.presenter->OnSignalGameDispatchCards(Message(11, {{"CARD_TYPE", type}, {"CARDS", cards}}));
        QCOMPARE(bench.view->calls, shown);
        QCOMPARE(bench.table->GetGameState(), state);
        // Each card animation holds the connection until the window ends it.
        QCOMPARE(bench.presenter->GetConnection()->IsPipelineBlocked(), !shown.isEmpty());
        // Stands in for the window reporting the end of its animation. In rows where nothing was
        // held, the call must do no harm.
        bench.presenter->UnblockPipeline();
        QVERIFY(!bench.presenter->GetConnection()->IsPipelineBlocked());
    }

    void poolParsedCardsDoNotBlock()
    {
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({});
        // The false at the end gives the message as one parsed on the thread pool. The window gets
        // the flop as usual, but the connection is not held for it, unlike the flop in dealtCards.
        bench.presenter->OnSignalGameDispatchCards(
            Message(11, {{"CARD_TYPE", 1}, {"CARDS", Cards({{1, 2}, {1, 3}, {1, 4}})}}, 1, false));
        QCOMPARE(bench.view->Count("SetFlopCards([1:2,1:3,1:4])"), 1);
        QVERIFY(!bench.presenter->GetConnection()->IsPipelineBlocked());
    }

    void flopStatistics_data()
    {
        QTest::addColumn<QVariantList>("actions");
        QTest::addColumn<int>("smallBlindFlops");
        QTest::addColumn<int>("bigBlindFlops");
        QTest::newRow("no blind") << QVariantList{} << 0 << 0;
        // Action 7 is the small blind and 8 the big one. Each expected 2 comes from the two flops
        // the test deals.
        QTest::newRow("small blind") << QVariantList{7} << 2 << 0;
        QTest::newRow("big blind") << QVariantList{8} << 0 << 2;
        // With both blinds on offer the flop counts for the small blind alone, not once for each.
        QTest::newRow("both") << QVariantList{7, 8} << 2 << 0;
    }

    void flopStatistics()
    {
        QFETCH(QVariantList, actions);
        QFETCH(int, smallBlindFlops);
        QFETCH(int, bigBlindFlops);
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, MY_ID, 500)});
        bench.presenter->OnSignalGamePlayerAction(
            Message(7, {{"SEAT_NO", 3}, {"PLAYER_ID", MY_ID}, {"AVAILABLE_ACTIONS", actions}, {"BALANCE", 500}}));
        const QVariantMap flop{{"CARD_TYPE", 1}, {"CARDS", Cards({{1, 2}, {1, 3}, {1, 4}})}};
        // Two hands without a snapshot between them: the blind counts twice.
        bench.presenter->OnSignalGameDispatchCards(Message(11, flop));
        bench.presenter->OnSignalGameDispatchCards(Message(11, flop));
        QCOMPARE(bench.presenter->GetStatistics().smallBlindFlops, smallBlindFlops);
        QCOMPARE(bench.presenter->GetStatistics().bigBlindFlops, bigBlindFlops);
        QCOMPARE(bench.presenter->GetStatistics().flopsSeen, 2);
    }

    void announcements_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QVariantMap>("body");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<qint64>("chips");
        QTest::addColumn<qint64>("bet");
        QTest::addColumn<bool>("allIn");
        QTest::addColumn<qint64>("pot");
        // Seat 4: 1000 chips, a bet of 100 in this round; pot 150.
        QTest::newRow("call") << 13 << QVariantMap{{"PLAYER_ID", 1004}, {"CALL_AMOUNT", 50}}
                              << QStringList{"SetCallPlayer(4)", "UpdateBetAmount(4,150)", "UpdatePlayerBalance(4,950)",
                                             "DisableActionButtons", "SetPotAmount(200)"}
                              << qint64(950) << qint64(150) << false << qint64(200);
        // The all-in flag decides the balance: 1000 - 900 would leave 100, but the seat ends at 0.
        // Bet and pot still grow by the 900 announced.
        QTest::newRow("call all in") << 13 << QVariantMap{{"PLAYER_ID", 1004}, {"CALL_AMOUNT", 900}, {"IS_ALL_IN", 1}}
                                     << QStringList{"SetAllInPlayer(4)", "UpdateBetAmount(4,1000)",
                                                    "UpdatePlayerBalance(4,0)", "DisableActionButtons",
                                                    "SetPotAmount(1050)"}
                                     << qint64(0) << qint64(1000) << true << qint64(1050);
        QTest::newRow("raise adds to the bet")
            << 16 << QVariantMap{{"PLAYER_ID", 1004}, {"RAISE_AMOUNT", 300}}
            << QStringList{"SetRaisePlayer(4)", "UpdateBetAmount(4,400)", "UpdatePlayerBalance(4,700)",
                           "DisableActionButtons", "SetPotAmount(450)"}
            << qint64(700) << qint64(400) << false << qint64(450);
        // The 60 becomes the whole bet in place of the 100, yet all of it is taken from the chips
        // (940) and added to the pot (210); nothing is set off against the earlier 100.
        QTest::newRow("bet replaces the bet")
            << 12 << QVariantMap{{"PLAYER_ID", 1004}, {"BET_AMOUNT", 60}}
            << QStringList{"SetBetPlayer(4)", "UpdateBetAmount(4,60)", "UpdatePlayerBalance(4,940)",
                           "DisableActionButtons", "SetPotAmount(210)"}
            << qint64(940) << qint64(60) << false << qint64(210);
        QTest::newRow("bet all in marks the player all in")
            << 12 << QVariantMap{{"PLAYER_ID", 1004}, {"BET_AMOUNT", 1000}, {"IS_ALL_IN", 1}}
            << QStringList{"SetAllInPlayer(4)", "UpdateBetAmount(4,1000)", "UpdatePlayerBalance(4,0)",
                           "DisableActionButtons", "SetPotAmount(1150)"}
            << qint64(0) << qint64(1000) << true << qint64(1150);
        QTest::newRow("check") << 14 << QVariantMap{{"PLAYER_ID", 1004}}
                               << QStringList{"SetCheckPlayer(4)", "DisableActionButtons"} << qint64(1000)
                               << qint64(100) << false << qint64(150);
        QTest::newRow("fold") << 15 << QVariantMap{{"PLAYER_ID", 1004}}
                              << QStringList{"SetFoldPlayer(4)", "DisableActionButtons"} << qint64(1000)
                              << qint64(100) << false << qint64(150);
        // A check from an unseated player marks nobody but still switches the action buttons off.
        // The next two rows differ: a call from an unseated player or from id 0 stops before the
        // window is told anything.
        QTest::newRow("check of somebody not seated")
            << 14 << QVariantMap{{"PLAYER_ID", 1099}} << QStringList{"DisableActionButtons"} << qint64(1000)
            << qint64(100) << false << qint64(150);
        QTest::newRow("call of somebody not seated")
            << 13 << QVariantMap{{"PLAYER_ID", 1099}, {"CALL_AMOUNT", 50}} << QStringList{} << qint64(1000)
            << qint64(100) << false << qint64(150);
        QTest::newRow("call with player id 0") << 13 << QVariantMap{{"PLAYER_ID", 0}, {"CALL_AMOUNT", 50}}
                                               << QStringList{} << qint64(1000) << qint64(100) << false
                                               << qint64(150);
    }

    void announcements()
    {
        QFETCH(int, id);
        QFETCH(QVariantMap, body);
        QFETCH(QStringList, shown);
        QFETCH(qint64, chips);
        QFETCH(qint64, bet);
        QFETCH(bool, allIn);
        QFETCH(qint64, pot);
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(4, 1004, 1000, {{"BET_AMOUNT", 100}})}, "Flop", {{"POT_AMOUNT", 150}});
        const boost::shared_ptr<BaseResponse> message = Message(id, body);
        switch (id) {
        case 12: bench.presenter->OnSignalGameBet(message); break;
        case 13: bench.presenter->OnSignalGameCall(message); break;
        case 14: bench.presenter->OnSignalGameCheck(message); break;
        case 15: bench.presenter->OnSignalGameFold(message); break;
        case 16: bench.presenter->OnSignalGameRaise(message); break;
        }
        QCOMPARE(bench.view->calls, shown);
        QCOMPARE(bench.At(4)->GetBalance(), chips);
        QCOMPARE(bench.At(4)->GetBetAmount(), bet);
        QCOMPARE(bench.At(4)->IsAllIn(), allIn);
        // Of the announcements here, a fold alone may set the fold mark, so the row's id is enough
        // to know what to expect.
        QCOMPARE(bench.At(4)->IsFold(), id == 15);
        QCOMPARE(bench.table->GetPotAmount(), pot);
    }

    void myAnnouncementMarksMeActed()
    {
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, MY_ID, 500), Seat(4, 1004, 500)});
        // Somebody else's check comes first, to show that the mark follows the player named in the
        // message and is not set by just any announcement.
        bench.presenter->OnSignalGameCheck(Message(14, {{"PLAYER_ID", 1004}}));
        QVERIFY(!bench.At(3)->HasActed());
        bench.presenter->OnSignalGameCheck(Message(14, {{"PLAYER_ID", MY_ID}}));
        QVERIFY(bench.At(3)->HasActed());
        bench.presenter->OnSignalGameCalculatePot(Message(21, {{"POT_AMOUNT", 0}, {"MAIN_POT_AMOUNT", 0}}));
        QVERIFY(!bench.At(3)->HasActed());
    }

    void potCalculation()
    {
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, 1003, 500, {{"BET_AMOUNT", 300}}), Seat(5, 1005, 0, {{"BET_AMOUNT", 200}})});
        // Two side pots, which with the main pot make up the total: 600 + 200 + 100 = 900.
        QVariantList sides{QVariantMap{{"SIDE_AMOUNT", 200}}, QVariantMap{{"SIDE_AMOUNT", 100}}};
        bench.presenter->OnSignalGameCalculatePot(
            Message(21, {{"POT_AMOUNT", 900}, {"MAIN_POT_AMOUNT", 600}, {"SIDE_POOL_LIST", sides}}));
        // The automatic actions are reset before the pots are shown, and the chip animation starts
        // last, when the window already has the new amounts.
        QCOMPARE(bench.view->calls, (QStringList{"ResetAutoActions", "SetPotAmount(900)",
                                                 "SetPotAmount(600,[200,100],1)", "StartCollectChipAnimation"}));
        QVERIFY(bench.presenter->GetConnection()->IsPipelineBlocked());
        // The bets now lie in the pot. If they stayed with the seats, they would count again in
        // the next round's calls.
        QCOMPARE(bench.At(3)->GetBetAmount(), 0LL);
        QCOMPARE(bench.At(5)->GetBetAmount(), 0LL);
        QCOMPARE(bench.table->GetPotAmount(), 900LL);
        QCOMPARE(bench.presenter->GetAutoCallAmount(), 0LL);

        // Index 0 is the main pot and the side pots follow in the order of the message. An index
        // outside them, on either side, reads as 0.
        QCOMPARE(bench.presenter->GetPotAmount(0), 600LL);
        QCOMPARE(bench.presenter->GetPotAmount(1), 200LL);
        QCOMPARE(bench.presenter->GetPotAmount(2), 100LL);
        QCOMPARE(bench.presenter->GetPotAmount(3), 0LL);
        QCOMPARE(bench.presenter->GetPotAmount(-1), 0LL);
        // Taking 250 out of a pot of 200 leaves 0, not -50.
        bench.presenter->SubtractPotAmount(1, 250);
        QCOMPARE(bench.presenter->GetPotAmount(1), 0LL);
        // Neither index names a pot, so both calls must leave the existing pots as they are.
        bench.presenter->SubtractPotAmount(3, 50);
        bench.presenter->SubtractPotAmount(-1, 50);
        QCOMPARE(bench.presenter->GetPotAmount(0), 600LL);
        QCOMPARE(bench.presenter->GetPotAmount(2), 100LL);
        bench.presenter->SubtractPotAmount(0, 100);
        QCOMPARE(bench.presenter->GetPotAmount(0), 500LL);
    }

    // The show-down counts among mine only when I take part in it.
    void showdown_data()
    {
        QTest::addColumn<qint64>("seatThree");
        QTest::addColumn<QVariantMap>("seatThreeState");
        QTest::addColumn<int>("showdowns");
        QTest::newRow("watching") << qint64(1003) << QVariantMap() << 0;
        QTest::newRow("in the show-down") << qint64(MY_ID) << QVariantMap() << 1;
        // The folded player's cards are still shown, as are those of the player not dealt in; just
        // the statistics leave the show-down out.
        QTest::newRow("folded") << qint64(MY_ID) << QVariantMap{{"ACTION", 5}} << 0;
        QTest::newRow("not dealt in") << qint64(MY_ID) << QVariantMap{{"PLAYER_IN_GAME", 0}} << 0;
    }

    void showdown()
    {
        QFETCH(qint64, seatThree);
        QFETCH(QVariantMap, seatThreeState);
        QFETCH(int, showdowns);
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, seatThree, 500, seatThreeState), Seat(5, 1005, 500)});
        // The folded row also sends the fold itself. The window calls this makes are cleared, so
        // that the list below holds the show-down alone.
        if (seatThreeState.contains("ACTION"))
            bench.presenter->OnSignalGameFold(Message(15, {{"PLAYER_ID", seatThree}}));
        bench.view->Clear();
        // Seat 3 sends three cards, of which the first two are shown, and player 1099 has no seat,
        // so his cards are not shown at all.
        QVariantList finals{QVariantMap{{"PLAYER_ID", 1005}, {"CARDS", Cards({{1, 14}, {1, 13}})}},
                            QVariantMap{{"PLAYER_ID", seatThree}, {"CARDS", Cards({{2, 9}, {2, 8}, {2, 7}})}},
                            QVariantMap{{"PLAYER_ID", 1099}, {"CARDS", Cards({{3, 9}, {3, 8}})}}};
        // Parsed on the thread pool, it blocks all the same.
        bench.presenter->OnSignalGameShowFinal(Message(18, {{"FINAL_CARDS", finals}}, 1, false));
        // The faces come in ascending player id.
        QStringList expected{"ShowFinalPrivateCard(3,[2:9,2:8])", "ShowFinalPrivateCard(5,[1:14,1:13])"};
        // The expected list is written for player 1003 in seat 3. With my own id there the order
        // depends on whether it is above 1005, and the two faces change places if it is.
        if (seatThree > 1005)
            expected.swapItemsAt(0, 1);
        if (showdowns)
            expected << "SetStatistics(0,0,0,0,0,0,0,1,0)";
        QCOMPARE(bench.view->calls, expected);
        QVERIFY(bench.presenter->GetConnection()->IsPipelineBlocked());
        QCOMPARE(bench.presenter->GetStatistics().showdowns, showdowns);
        // Its own timer releases the connection.
        QTRY_VERIFY(!bench.presenter->GetConnection()->IsPipelineBlocked());
    }

    void winCounts_data()
    {
        QTest::addColumn<bool>("showdown");
        QTest::addColumn<QVariantList>("winners");
        QTest::addColumn<int>("showdownWins");
        QTest::addColumn<int>("winsWithout");
        // Rank 1 alone counts as a win. Which of the two win counters goes up depends on whether a
        // show-down came before the winners.
        const QVariantMap meFirst{{"PLAYER_ID", MY_ID}, {"RANK", 1}};
        const QVariantMap meSecond{{"PLAYER_ID", MY_ID}, {"RANK", 2}};
        const QVariantMap other{{"PLAYER_ID", 1005}, {"RANK", 1}};
        QTest::newRow("after a show-down") << true << QVariantList{other, meFirst} << 1 << 0;
        QTest::newRow("without a show-down") << false << QVariantList{meFirst} << 0 << 1;
        QTest::newRow("second rank only") << true << QVariantList{other, meSecond} << 0 << 0;
        QTest::newRow("no winners") << true << QVariantList{} << 0 << 0;
    }

    void winCounts()
    {
        QFETCH(bool, showdown);
        QFETCH(QVariantList, winners);
        QFETCH(int, showdownWins);
        QFETCH(int, winsWithout);
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, MY_ID, 500), Seat(5, 1005, 500)});
        // Somebody is given the turn first, because the check after the winners wants the
        // highlight timer not running once the hand is decided.
        bench.presenter->OnSignalGamePlayerAction(Message(7, {{"SEAT_NO", 5}, {"PLAYER_ID", 1005}}));
        // The list of final cards is empty: the message itself marks the hand as having had a
        // show-down.
        if (showdown)
            bench.presenter->OnSignalGameShowFinal(Message(18, {{"FINAL_CARDS", QVariantList{}}}));
        bench.presenter->OnSignalGameSetWinner(Message(19, {{"WINNERS", winners}}));
        QVERIFY(!bench.presenter->IsTimerActive(GameTablePresenter::HighlightTimer));
        QCOMPARE(bench.presenter->GetStatistics().showdownWins, showdownWins);
        QCOMPARE(bench.presenter->GetStatistics().winsWithoutShowdown, winsWithout);
        // A snapshot ends the show-down of the hand.
        bench.Seat({Seat(3, MY_ID, 500)});
        bench.presenter->OnSignalGameSetWinner(Message(19, {{"WINNERS", QVariantList{QVariantMap{{"PLAYER_ID", MY_ID}, {"RANK", 1}}}}}));
        // The snapshot makes this second win one without a show-down in every row: the first row
        // goes from 0 to 1, the row without a show-down from 1 to 2.
        QCOMPARE(bench.presenter->GetStatistics().winsWithoutShowdown, winsWithout + 1);
    }

    void winnings()
    {
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, 1003, 100), Seat(5, 1005, 100)});
        // The table's pot of 900 is the figure to follow below. It goes 900, 500, 300, 300, 100
        // and 0 as the wins are paid out, while both players start with 100 chips.
        bench.presenter->OnSignalGameCalculatePot(Message(
            21, {{"POT_AMOUNT", 900}, {"MAIN_POT_AMOUNT", 600}, {"SIDE_POOL_LIST", QVariantList{QVariantMap{{"SIDE_AMOUNT", 300}}}}}));
        // Ends the hold of the chip collection, so that each hold seen later belongs to a win.
        bench.presenter->UnblockPipeline();
        // The winners message comes before any money and moves no chips. The presenter keeps the
        // card positions and uses them when a player is first paid.
        QVariantList winners{QVariantMap{{"PLAYER_ID", 1003}, {"RANK", 1}, {"CARD_POSITION", QVariantList{0, 1, 2, 5, 6}}},
                             QVariantMap{{"PLAYER_ID", 1005}, {"RANK", 2}, {"CARD_POSITION", QVariantList{3, 4, 9, 5, -1}}}};
        bench.presenter->OnSignalGameSetWinner(Message(19, {{"WINNERS", winners}}));
        bench.view->Clear();
        // Pays one win, checks that the connection is held for the chip animation, and releases it
        // as the window would, so that the next win starts without a hold.
        const auto win = [&](qint64 id, int seat, qint64 amount, int pot) {
            bench.presenter->OnSignalWinMoney(
                Message(26, {{"PLAYER_ID", id}, {"SEAT_NO", seat}, {"WIN_AMOUNT", amount}, {"POT_TYPE", pot}}));
            QVERIFY(bench.presenter->GetConnection()->IsPipelineBlocked());
            bench.presenter->UnblockPipeline();
        };
        win(1003, 3, 400, 0);
        // The pot is lowered first (900 - 400 = 500), then the winner and his cards are marked,
        // and the chips move last. The dispatch carries the seat, the amount, the new balance (100
        // + 400) and the pot.
        QCOMPARE(bench.view->calls,
                 (QStringList{"SetPotAmount(500)", "SetWinnerPlayer(3)", "ResetPlayerCardPositions",
                              "ResetPublicCardPositions", "HighlightWinningCards(3,[0,1,2,5,6])",
                              "DispatchChipsToWinner(3,400,500,0)"}));
        bench.view->Clear();
        // The same winner again: only the chips move.
        win(1003, 3, 200, 0);
        QCOMPARE(bench.view->calls, (QStringList{"SetPotAmount(300)", "DispatchChipsToWinner(3,200,700,0)"}));
        bench.view->Clear();
        // Out of no pot: the table's pot stays. The card positions go to the
        // window as sent: it raises the ones it knows.
        win(1005, 5, 50, -1);
        // The winner changes, so the marking is done again for seat 5: the old card positions are
        // reset before the new ones are raised.
        QCOMPARE(bench.view->calls,
                 (QStringList{"SetPotAmount(300)", "SetWinnerPlayer(5)", "ResetPlayerCardPositions",
                              "ResetPublicCardPositions", "HighlightWinningCards(5,[3,4,9,5,-1])",
                              "DispatchChipsToWinner(5,50,150,-1)"}));
        bench.view->Clear();
        // Back to the first winner: marked again. A pot the hand does not
        // have is still part of the table's pot and goes to the window as sent.
        win(1003, 0, 200, 7);
        // The message said seat 0, yet seat 3 is marked and paid: the player id finds the seat.
        // The table's pot goes from 300 to 100.
        QCOMPARE(bench.view->calls,
                 (QStringList{"SetPotAmount(100)", "SetWinnerPlayer(3)", "ResetPlayerCardPositions",
                              "ResetPublicCardPositions", "HighlightWinningCards(3,[0,1,2,5,6])",
                              "DispatchChipsToWinner(3,200,900,7)"}));
        QCOMPARE(bench.At(3)->GetBalance(), 900LL);
        bench.view->Clear();
        // More than the table holds: the pot shows 0, never less.
        win(1003, 3, 250, 0);
        // The pot had 100 left for a win of 250. The winner still gets all of it, 900 + 250 =
        // 1150.
        QCOMPARE(bench.view->calls, (QStringList{"SetPotAmount(0)", "DispatchChipsToWinner(3,250,1150,0)"}));
        QCOMPARE(bench.table->GetPotAmount(), 0LL);

        // Not seated: nothing at all.
        bench.view->Clear();
        // Seat 6 is given but the player is unknown, so no chips move and the connection must not
        // be held: no animation would come to release it.
        bench.presenter->OnSignalWinMoney(Message(26, {{"PLAYER_ID", 1099}, {"SEAT_NO", 6}, {"WIN_AMOUNT", 10}}));
        QVERIFY(bench.view->calls.isEmpty());
        QVERIFY(!bench.presenter->GetConnection()->IsPipelineBlocked());

        // After the reset no winner is kept: chips move, nobody is marked.
        bench.presenter->OnSignalResetTable(Message(33, {}));
        bench.view->Clear();
        bench.presenter->OnSignalWinMoney(Message(26, {{"PLAYER_ID", 1005}, {"SEAT_NO", 5}, {"WIN_AMOUNT", 10}, {"POT_TYPE", -1}}));
        // The balance goes on from the 150 of before, so the reset leaves the seat's chips alone.
        QCOMPARE(bench.view->calls, (QStringList{"SetPotAmount(0)", "DispatchChipsToWinner(5,10,160,-1)"}));
    }

    void resetIsAnsweredBySeatedPlayersOnly_data()
    {
        QTest::addColumn<bool>("seated");
        QTest::newRow("watching") << false;
        QTest::newRow("seated") << true;
    }

    void resetIsAnsweredBySeatedPlayersOnly()
    {
        QFETCH(bool, seated);
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat(seated ? QVariantList{Seat(3, MY_ID, 100)} : QVariantList{Seat(5, 1005, 100)});
        bench.presenter->OnSignalResetTable(Message(33, {}));
        QVERIFY(bench.presenter->IsTimerActive(GameTablePresenter::ResetTableTimer));
        QVERIFY(bench.view->calls.isEmpty());
        if (seated) {
            const QVariantMap body = bench.Sent(46).first().body;
            QCOMPARE(body.value("TABLE_ID").toInt(), TABLE_ID);
            QCOMPARE(body.value("PLAYER_ID").toLongLong(), MY_ID);
        } else {
            // The timer has to run out first. Checked earlier, a missing message 46 would not rule
            // out one sent when the timer ends.
            QTRY_VERIFY(!bench.presenter->IsTimerActive(GameTablePresenter::ResetTableTimer));
            QVERIFY(bench.NothingSent(46));
        }
    }

    void contestNotices_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QVariantMap>("body");
        QTest::addColumn<QString>("shown");
        // The breaking type picks the text: 1 is a break, 2 and 3 are a split, 4 is a cancelled
        // contest, and any other number clears the notice instead of being ignored.
        QTest::newRow("break") << 49 << QVariantMap{{"BREAKING_TYPE", 1}} << "ShowInformation(Breaking time.,-1)";
        QTest::newRow("split 2") << 49 << QVariantMap{{"BREAKING_TYPE", 2}} << "ShowInformation(Split time.,-1)";
        QTest::newRow("split 3") << 49 << QVariantMap{{"BREAKING_TYPE", 3}} << "ShowInformation(Split time.,-1)";
        QTest::newRow("cancelled") << 49 << QVariantMap{{"BREAKING_TYPE", 4}}
                                   << "ShowInformation(Contest canceled.,-1)";
        QTest::newRow("other break") << 49 << QVariantMap{{"BREAKING_TYPE", 5}} << "ShowInformation(,-1)";
        // This notice carries 10000 where the break notices carry -1, so a new case has to choose
        // which of the two it wants.
        QTest::newRow("blinds up") << 50 << QVariantMap{{"ADD_BLIND", "100/200"}}
                                   << "ShowInformation(Blind is increased to: 100/200,10000)";
        QTest::newRow("result") << 37 << QVariantMap{{"CONTEST_RESULT_INFO", "3rd"}} << "ShowContestFinished(3rd)";
        QTest::newRow("chat") << 29 << QVariantMap{{"CHAT_MSG_TYPE", 1}, {"CHAT_MSG", "hi"}}
                              << "AppendChatMessage(chat:hi)";
        // The type of the chat message picks the place: 1 goes to the chat, 2 to the hands lines,
        // and a type that is neither is dropped without a call.
        QTest::newRow("hands line") << 29 << QVariantMap{{"CHAT_MSG_TYPE", 2}, {"CHAT_MSG", "A wins"}}
                                    << "AppendHandsMessage(chat:A wins)";
        QTest::newRow("other chat") << 29 << QVariantMap{{"CHAT_MSG_TYPE", 3}, {"CHAT_MSG", "x"}} << "";
    }

    void contestNotices()
    {
        QFETCH(int, id);
        QFETCH(QVariantMap, body);
        QFETCH(QString, shown);
        Bench bench;
        QVERIFY(bench.Start(77));
        const boost::shared_ptr<BaseResponse> message = Message(id, body);
        switch (id) {
        case 29: bench.presenter->OnSignalChatMessage(message); break;
        case 37: bench.presenter->OnSignalContestResult(message); break;
        case 49: bench.presenter->OnSignalBreakingTime(message); break;
        case 50: bench.presenter->OnSignalAddBlind(message); break;
        }
        // An empty text in the row stands for no window call at all, not for a call with an empty
        // text.
        QCOMPARE(bench.view->calls, shown.isEmpty() ? QStringList{} : QStringList{shown});
    }

    void chatIsSent()
    {
        Bench bench;
        QVERIFY(bench.Start());
        // Characters outside Latin-1 and a piece of markup must reach the server exactly as typed.
        // Any escaping belongs to showing the text, not to sending it.
        bench.presenter->OnInputChatMessage(QStringLiteral("你好 <b>"));
        const QVariantMap body = bench.Sent(29).first().body;
        QCOMPARE(body.value("CHAT_MSG").toString(), QStringLiteral("你好 <b>"));
        // The bench was started without a contest, which goes out as -1 instead of leaving the key
        // away.
        QCOMPARE(body.value("CONTEST_ID").toInt(), -1);
    }

    void handWithoutWindow()
    {
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, 1003, 500), Seat(5, MY_ID, 500)});
        // From here on the presenter has no window. Each handler below would normally call it, and
        // must do its work on the seats and the table regardless.
        bench.view.reset();
        bench.presenter->OnSignalGameSmallBlind(Message(9, {{"SEAT_NO", 3}, {"SMALL_BLIND_AMOUNT", 10}}));
        bench.presenter->OnSignalGameDispatchCards(Message(11, {{"CARD_TYPE", 1}, {"CARDS", QVariantList{}}}));
        bench.presenter->OnSignalGameShowFinal(Message(18, {{"FINAL_CARDS", QVariantList{}}}));
        bench.presenter->OnSignalWinMoney(Message(26, {{"PLAYER_ID", 1003}, {"SEAT_NO", 3}, {"WIN_AMOUNT", 40}}));
        // The chips follow; nothing holds the connection.
        QCOMPARE(bench.At(3)->GetBalance(), 530LL);
        QCOMPARE(bench.table->GetGameState(), 5);
        QCOMPARE(bench.presenter->GetStatistics().showdowns, 1);
        // With no window there is no animation to end, so a hold taken here would stop the
        // connection for good.
        QVERIFY(!bench.presenter->GetConnection()->IsPipelineBlocked());
        bench.presenter->OnSignalResetTable(Message(33, {}));
        QCOMPARE(bench.Sent(46).size(), 1);
    }
};

QTEST_MAIN(TestTablePresenterHand)
#include "tst_tablepresenterhand.moc"
