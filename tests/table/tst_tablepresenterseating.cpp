// The status snapshot, joining, leaving, adding chips, sitting out and the
// seat queries of the table presenter.

#include "TableTestSupport.h"

#include <QtTest>

using namespace TableTest;

// Feeds server messages straight into the presenter's handlers and compares three results: the
// calls recorded by the view, the state of the table, and the commands that reach the peer. Most
// tests start a Bench, seat players through a snapshot and then trigger a single event, so the
// recorded calls belong to that event.
class TestTablePresenterSeating : public QObject
{
    Q_OBJECT

private:
    // Serves the web requests that a presenter makes by itself. No test here looks at the answers.
    TestWebServer m_web;

private slots:
    void initTestCase() { SetUpProcess(m_web); }
    void init() { ResetSession(); }

    // Each row gives the hand's stage, extra fields for the player in seat 4, and the exact view
    // calls expected for that seat. The stage decides first: with an empty or unknown one, dealer,
    // bet and cards are left out even if the entry has them.
    void snapshotOfASeat_data()
    {
        QTest::addColumn<QString>("hand");
        QTest::addColumn<QVariantMap>("entry");
        QTest::addColumn<QStringList>("shown");

        // The blanks around the role are deliberate: the running-hand row still expects
        // SetDealer(4), so the text must be trimmed before it is compared.
        const QVariantMap dealerWithBet{{"PLAYER_ROLE", " Dealer "}, {"BET_AMOUNT", 40}};
        const QVariantMap cards{{"PLAYER_CARDS", QVariantList{CardEntry(1, 14), CardEntry(2, 13)}}};
        // The same two cards as above, but ACTION 5 marks the player as folded, which must hide
        // the cards although the entry lists them.
        const QVariantMap folded{{"ACTION", 5}, {"PLAYER_CARDS", QVariantList{CardEntry(1, 14), CardEntry(2, 13)}}};
        QTest::newRow("no hand: no dealer, bets or cards")
            << "" << dealerWithBet << QStringList{"SetPlayer(4,1001)"};
        QTest::newRow("unknown stage text") << "Nothing" << cards << QStringList{"SetPlayer(4,1001)"};
        // The entry has no cards, yet the player is in the hand, so card backs are shown.
        // PLAYER_IN_GAME 0 in a later row takes the backs away.
        QTest::newRow("running hand: dealer and bet")
            << "Flop" << dealerWithBet
            << QStringList{"SetPlayer(4,1001)", "SetDealer(4)", "UpdateBetAmount(4,40)", "ShowPlayerSmallCards(4)"};
        QTest::newRow("finished hand still shows") << "Finished" << cards
                                                   << QStringList{"SetPlayer(4,1001)", "ShowPlayerCards(4,[1:14,2:13])"};
        QTest::newRow("folded: neither cards nor backs") << "River" << folded << QStringList{"SetPlayer(4,1001)"};
        QTest::newRow("out of the hand: no backs")
            << "Turn" << QVariantMap{{"PLAYER_IN_GAME", 0}} << QStringList{"SetPlayer(4,1001)"};
        // Three cards arrive and the first two are shown; the third is dropped without rejecting
        // the others.
        QTest::newRow("more hole cards than Texas has")
            << "Turn" << QVariantMap{{"PLAYER_CARDS", QVariantList{CardEntry(1, 14), CardEntry(2, 13), CardEntry(3, 2)}}}
            << QStringList{"SetPlayer(4,1001)", "ShowPlayerCards(4,[1:14,2:13])"};
        // Being away does not depend on a hand: the stage is empty here and the seat is still
        // marked.
        QTest::newRow("away") << "" << QVariantMap{{"USER_STATUS", 2}}
                              << QStringList{"SetPlayer(4,1001)", "SetPlayerAway(4)"};
    }

    // Cuts the calls for one seat out of the whole rebuild. They start at SetPlayer and end before
    // ResetEmptySeats, which follows the last seat.
    void snapshotOfASeat()
    {
        QFETCH(QString, hand);
        QFETCH(QVariantMap, entry);
        QFETCH(QStringList, shown);
        Bench bench;
        QVERIFY(bench.Start());
        bench.presenter->OnSignalGetGameStatusInfo(Message(20, Snapshot({Seat(4, 1001, 700, entry)}, hand)));
        const QStringList &calls = bench.view->calls;
        const int from = calls.indexOf("SetPlayer(4,1001)");
        const int to = calls.indexOf("ResetEmptySeats");
        // Greater than zero, not just found: the table is reset before a player is put on it, so
        // SetPlayer cannot be the first call.
        QVERIFY(from > 0);
        QCOMPARE(calls.mid(from, to - from), shown);
        QCOMPARE(bench.At(4)->GetBalance(), 700LL);
        // Player 1001 is not me, so my position stays 0, the value for not being seated.
        QCOMPARE(bench.table->GetMyPosition(), 0);
    }

    // A second snapshot replaces the first one completely. Seat 2 was taken before and is missing
    // now, so it must end up empty; seat 12 is outside the table and must be skipped without
    // stopping seat 7 behind it.
    void snapshotRebuildsTheTable()
    {
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(2, 1002, 100)});
        // These fields are laid over the standard snapshot. The pot of 900 and the side pool of
        // 200 come back as two calls, the total alone and then the total with its side pools.
        QVariantMap more{{"POT_AMOUNT", 900}, {"SIDE_POOL_LIST", QVariantList{QVariantMap{{"SIDE_AMOUNT", 200}}}},
                         {"CARDS", QVariantList{CardEntry(1, 2), CardEntry(1, 3), CardEntry(1, 4)}}, {"GAME_LIMIT_TYPE", 1},
                         {"GAME_TABLE_BET_LOW", 50}, {"GAME_TABLE_BET_HIGH", 100}};
        bench.presenter->OnSignalGetGameStatusInfo(
            Message(20, Snapshot({Seat(3, MY_ID, 1500), Seat(12, 1009, 5), Seat(7, 1007, 800)}, "", more)));
        // The full list is compared, so order counts. The reset comes first, my boxes are settled
        // before the players are seated, and the seats become clickable last, when the table is
        // complete.
        const QStringList expected{"ResetTable", "SetTableId(5)", "ShowIAmBack(0)", "ShowSitOutNextHand(0)",
                                   "SetSitOutNextHand(0)", "SetPlayer(3,4242)", "SetPlayer(7,1007)",
                                   "ResetEmptySeats", "SetPotAmount(900)", "SetPotAmount(900,[200],0)",
                                   "SetTableSN(SN1)", "SetHandNumber(H1)", "SetTableName(Harbour)",
                                   "SetPublicCards([1:2,1:3,1:4])", "LoadTableInfoPage(5,-1)",
                                   "SetSeatsClickable(1)"};
        QCOMPARE(bench.view->calls, expected);
        QVERIFY(!bench.At(2));
        QCOMPARE(bench.table->GetMyPosition(), 3);
        QCOMPARE(bench.table->GetPotAmount(), 900LL);
        QCOMPARE(bench.table->GetBetLow(), 50);
        QCOMPARE(bench.table->GetBetHigh(), 100);
        QCOMPARE(bench.table->GetGameLimitType(), 1);
        QVERIFY(bench.presenter->IsStatusReceived());
        QVERIFY(bench.presenter->IsMySeat(3));
    }

    // A snapshot that has me away must tick the sit-out box and show the way back before my seat
    // is drawn. Ticking it is a change like a click, so request 83 goes out as well.
    void myAwayEntry()
    {
        Bench bench;
        QVERIFY(bench.Start());
        bench.presenter->OnSignalGetGameStatusInfo(
            Message(20, Snapshot({Seat(3, MY_ID, 1500, {{"USER_STATUS", 2}})})));
        const QStringList &calls = bench.view->calls;
        const int from = calls.indexOf("ShowIAmBack(1)");
        QVERIFY(from > 0);
        QCOMPARE(calls.mid(from, 6), (QStringList{"ShowIAmBack(1)", "ShowSitOutNextHand(1)", "ShowWaitForBlind(0)",
                                                  "SetSitOutNextHand(1)", "SetPlayer(3,4242)", "SetPlayerAway(3)"}));
        // The sit-out box changed, so the window tells the server.
        QCOMPARE(bench.Sent(83).size(), 1);
    }

    // However I leave my seat, away or not, sitting again starts as a
    // newcomer's seat does: no back-to-game goes out for a tick left from
    // before.
    void leavingPutsAwayMySeatsBoxes_data()
    {
        // The three ways out take different paths: my own quit, the server's reply for my seat,
        // and a snapshot that no longer lists me. They must leave the boxes in the same state.
        QTest::addColumn<QString>("leaving");
        QTest::newRow("I quit") << "quit";
        QTest::newRow("the server's quit for my seat") << "quit reply";
        QTest::newRow("a snapshot without me") << "snapshot";
    }
    // Starts with me seated and away, leaves in one of the three ways, then sits me down again as
    // a playing guest. The box must be cleared on leaving, not on the return.
    void leavingPutsAwayMySeatsBoxes()
    {
        QFETCH(QString, leaving);
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, MY_ID, 100, {{"USER_STATUS", 2}}), Seat(7, 1007, 100)});
        // Confirms the starting point; with an unticked box, the checks below would pass without
        // anything having been reset.
        QVERIFY(bench.view->sitOutNextHand);
        if (leaving == "quit")
            bench.presenter->QuitGameTable(1);
        else if (leaving == "quit reply")
            bench.presenter->OnSignalQuitGameTable(Message(30, {{"SEAT_NO", 3}}));
        else
            bench.presenter->OnSignalGetGameStatusInfo(Message(20, Snapshot({Seat(7, 1007, 100)}, "Preflop")));
        QCOMPARE(bench.presenter->GetMyPosition(), 0);
        QVERIFY(!bench.view->sitOutNextHand);
        const QStringList &calls = bench.view->calls;
        // Looks for the reset anywhere, because each way of leaving records different calls before
        // it. From there the next three calls must follow directly.
        const int from = calls.indexOf("ResetSitOutNextHand");
        QVERIFY2(from >= 0, qPrintable(calls.join(' ')));
        QCOMPARE(calls.mid(from, 4), (QStringList{"ResetSitOutNextHand", "ShowSitOutNextHand(0)", "ShowIAmBack(0)",
                                                  "ShowWaitForBlind(0)"}));
        bench.presenter->OnSignalGetGameStatusInfo(
            Message(20, Snapshot({Seat(3, MY_ID, 500), Seat(7, 1007, 100)}, "Preflop")));
        // Unticking a box that is still ticked would send back-to-game (82). Because it was
        // cleared on leaving, the new snapshot changes nothing and no request is sent.
        QVERIFY(bench.NothingSent(82));
    }

    // A snapshot the server sent before it took my last away or back
    // request shows my old state; until the request is answered my choice
    // stands and nothing goes out to turn it round. Once answered, the
    // snapshot counts again.
    void snapshotBeforeMyAwayRequestIsAnswered_data()
    {
        QTest::addColumn<bool>("awayBefore");
        QTest::newRow("back to game, snapshot still has me away") << true;
        QTest::newRow("sitting out, snapshot still has me playing") << false;
    }
    // Runs the same story in both directions. The snapshot is sent twice with the same old status:
    // first while my request is open, when it must be ignored for the box, then after the answer,
    // when it must win.
    void snapshotBeforeMyAwayRequestIsAnswered()
    {
        QFETCH(bool, awayBefore);
        const int request = awayBefore ? 82 : 83;
        const int turnedRound = awayBefore ? 83 : 82;
        const QVariantMap myStatus{{"USER_STATUS", awayBefore ? 2 : 0}};
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, MY_ID, 100, myStatus), Seat(7, 1007, 100)});
        // Seated away, the box was ticked and told the server, who agreed.
        if (awayBefore)
            QCOMPARE(bench.Sent(83).size(), 1);
        // Answers the request that seating me away has sent, so no request is open when my own
        // choice starts. In the other row it must leave the box unticked.
        bench.presenter->OnSignalPlayerTempAway(Message(83, {}));
        // Drops the earlier 83, so the counts below include just what follows from here on.
        bench.peer.clearReceived();
        QCOMPARE(bench.view->sitOutNextHand, awayBefore);

        // My choice: the box changes and the request goes out.
        bench.view->SetSitOutNextHand(!awayBefore);
        QCOMPARE(bench.Sent(request).size(), 1);
        bench.view->Clear();
        bench.presenter->OnSignalGetGameStatusInfo(
            Message(20, Snapshot({Seat(3, MY_ID, 100, myStatus), Seat(7, 1007, 100)}, "Preflop")));
        // The box keeps my choice although the snapshot says the opposite.
        QCOMPARE(bench.view->sitOutNextHand, !awayBefore);
        QVERIFY(!bench.view->calls.contains("ShowIAmBack(1)"));
        QVERIFY(bench.NothingSent(turnedRound));

        // Answered: a snapshot that still disagrees is the server's word.
        if (awayBefore)
            bench.presenter->OnSignalPlayerBackToGame(Message(82, {}));
        else
            bench.presenter->OnSignalPlayerTempAway(Message(83, {}));
        bench.presenter->OnSignalGetGameStatusInfo(
            Message(20, Snapshot({Seat(3, MY_ID, 100, myStatus), Seat(7, 1007, 100)}, "Preflop")));
        QCOMPARE(bench.view->sitOutNextHand, awayBefore);
        // Following the server turns the box round, and that change sends the opposite request
        // once, just as a click would.
        QCOMPARE(bench.Sent(turnedRound).size(), 1);
    }

    // A cash table loads its page by table id and passes -1 as contest; a contest table does the
    // reverse. The final-table flag changes the title but not the page.
    void titleAndInformationPage_data()
    {
        QTest::addColumn<int>("contestId");
        QTest::addColumn<int>("finalTable");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("page");
        QTest::newRow("cash table") << -1 << 0 << "Harbour" << "LoadTableInfoPage(9,-1)";
        QTest::newRow("contest table") << 77 << 0 << "Harbour" << "LoadTableInfoPage(-1,77)";
        QTest::newRow("final table") << 77 << 1 << "Harbour(final table)" << "LoadTableInfoPage(-1,77)";
    }

    void titleAndInformationPage()
    {
        QFETCH(int, contestId);
        QFETCH(int, finalTable);
        QFETCH(QString, title);
        QFETCH(QString, page);
        Bench bench;
        QVERIFY(bench.Start(contestId));
        QVariantMap snapshot = Snapshot({}, "", {{"CONTEST_FINAL_TABLE", finalTable}, {"CONTEST_ID", contestId}});
        // An id other than the one the bench started with shows that the page is loaded for the
        // table named in the snapshot.
        snapshot["TABLE_ID"] = 9;
        bench.presenter->OnSignalGetGameStatusInfo(Message(20, snapshot));
        QCOMPARE(bench.view->Starting("SetTableName"), QStringList{"SetTableName(" + title + ")"});
        QCOMPARE(bench.view->Starting("LoadTableInfoPage"), QStringList{page});
    }

    // The window can go before its presenter. A snapshot arriving then sets the received flag but
    // leaves the seats alone: the player in seat 2 stays and seat 5 is not filled.
    void snapshotWithoutWindowOnlyMarksTheStatus()
    {
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(2, 1002, 100)});
        bench.view.reset();
        bench.presenter->OnSignalGetGameStatusInfo(Message(20, Snapshot({Seat(5, 1005, 100)})));
        QVERIFY(bench.presenter->IsStatusReceived());
        QVERIFY(bench.At(2));
        QVERIFY(!bench.At(5));
    }

    // Waiting for the blind is offered only to me and only during a hand: player 1001 joins a
    // running hand too, but gets SetPlayer alone. Seat 10 is outside the table, so an accepted
    // reply for it changes nothing and shows no error.
    void join_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("playerId");
        QTest::addColumn<int>("seat");
        QTest::addColumn<int>("running");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("mySeat");
        QTest::newRow("refused") << 2 << MY_ID << 4 << 0
                                 << QStringList{"ShowErrorMessage(Error when join table.)"} << 0;
        QTest::newRow("another player") << 1 << qint64(1001) << 4 << 1 << QStringList{"SetPlayer(4,1001)"} << 0;
        QTest::newRow("me, between hands") << 1 << MY_ID << 4 << 0 << QStringList{"SetPlayer(4,4242)"} << 4;
        QTest::newRow("me, during a hand") << 1 << MY_ID << 4 << 1
                                           << QStringList{"SetPlayer(4,4242)", "ShowWaitForBlind(1)"} << 4;
        QTest::newRow("seat outside the table") << 1 << MY_ID << 10 << 0 << QStringList{} << 0;
    }

    // Starts from an empty table, so a position or a player found afterwards can only come from
    // the join reply.
    void join()
    {
        QFETCH(int, status);
        QFETCH(qint64, playerId);
        QFETCH(int, seat);
        QFETCH(int, running);
        QFETCH(QStringList, shown);
        QFETCH(int, mySeat);
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({});
        bench.presenter->OnSignalJoinGameTable(Message(
            4, {{"PLAYER_ID", playerId}, {"USERNAME", "u"}, {"SEAT_NO", seat}, {"MONEY_TAKEN", 1500},
                {"GAME_RUNNING", running}},
            status));
        QCOMPARE(bench.view->calls, shown);
        QCOMPARE(bench.table->GetMyPosition(), mySeat);
        // Rows that are refused or name a seat outside the table seat nobody, so there is no
        // player whose balance could be read.
        if (!shown.isEmpty() && status == 1)
            QCOMPARE(bench.At(seat)->GetBalance(), 1500LL);
    }

    // A click only asks. The view must stay unchanged, because the seat is filled when the
    // server's reply arrives and not before.
    void sitButtonSendsTheJoin()
    {
        Bench bench;
        QVERIFY(bench.Start());
        bench.presenter->SitButtonClicked(6, 2000);
        const QVariantMap body = bench.Sent(4).first().body;
        QCOMPARE(body.value("TABLE_ID").toInt(), TABLE_ID);
        QCOMPARE(body.value("SEAT_NO").toInt(), 6);
        QCOMPARE(body.value("MONEY_TAKEN").toLongLong(), 2000LL);
        QCOMPARE(body.value("PLAYER_ID").toLongLong(), MY_ID);
        QVERIFY(bench.view->calls.isEmpty());
    }

    // Seats 0 and 11 are outside the table and are ignored. Another player's seat is cleared
    // without touching my boxes.
    void quitReply_data()
    {
        QTest::addColumn<int>("seat");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("mySeat");
        QTest::newRow("seat 0") << 0 << QStringList{} << 3;
        QTest::newRow("seat outside the table") << 11 << QStringList{} << 3;
        QTest::newRow("another player") << 7 << QStringList{"ClearPlayerSeat(7)", "RemovePlayer(7)"} << 3;
        // Nothing of a seated player's boxes stays for a seat I left.
        QTest::newRow("my seat is no longer mine")
            << 3 << QStringList{"ClearPlayerSeat(3)", "RemovePlayer(3)", "ResetSitOutNextHand", "ShowSitOutNextHand(0)", "ShowIAmBack(0)", "ShowWaitForBlind(0)"} << 0;
    }

    void quitReply()
    {
        QFETCH(int, seat);
        QFETCH(QStringList, shown);
        QFETCH(int, mySeat);
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, MY_ID, 100), Seat(7, 1007, 100)});
        bench.presenter->OnSignalQuitGameTable(Message(30, {{"SEAT_NO", seat}}));
        QCOMPARE(bench.view->calls, shown);
        QCOMPARE(bench.table->GetMyPosition(), mySeat);
        // Seat 7 becomes empty only in the row whose reply names it; in the others its player must
        // still be there.
        QCOMPARE(bool(bench.At(7)), seat != 7);
    }

    // A spectator's quit still goes to the server but has nothing to clear on screen. The reason
    // is sent along, and reason 1 also adds a chat line after the seat has been cleared.
    void quitGameTable_data()
    {
        QTest::addColumn<bool>("seated");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("watching, window closed") << false << 0 << QStringList{};
        const QStringList leftSeat{"ClearPlayerSeat(3)",    "RemovePlayer(3)", "ResetSitOutNextHand",
                                   "ShowSitOutNextHand(0)", "ShowIAmBack(0)",  "ShowWaitForBlind(0)"};
        QTest::newRow("seated, window closed") << true << 0 << leftSeat;
        // Leaving by itself, the table says why.
        QTest::newRow("seated, refill cancelled")
            << true << 1 << leftSeat + QStringList{"AppendChatMessage(You did not buy in again, so you left your seat.)"};
    }

    void quitGameTable()
    {
        QFETCH(bool, seated);
        QFETCH(int, reason);
        QFETCH(QStringList, shown);
        Bench bench;
        QVERIFY(bench.Start(77));
        bench.Seat(seated ? QVariantList{Seat(3, MY_ID, 100)} : QVariantList{}, "", {{"CONTEST_ID", 77}});
        bench.presenter->QuitGameTable(reason);
        // Sent for a spectator too, and with the contest's id and flag, since the bench was
        // started for contest 77.
        const QVariantMap body = bench.Sent(30).first().body;
        QCOMPARE(body.value("QUIT_REASON").toInt(), reason);
        QCOMPARE(body.value("CONTEST_ID").toInt(), 77);
        QCOMPARE(body.value("IS_CONTEST_TABLE").toInt(), 1);
        QCOMPARE(bench.view->calls, shown);
        QVERIFY(!bench.presenter->IsPlayerInTable(MY_ID));
        // A player who takes the seat afterwards is not me.
        QCOMPARE(bench.presenter->GetMyPosition(), 0);
        // With no seat there is no bet to match, so the amount is 0 and not taken from whoever
        // sits in seat 3 next.
        QCOMPARE(bench.presenter->GetMyCallAmount(), 0LL);
    }

    // The amount in the reply is the new balance, not an addition: 100 chips become 900, not 1000.
    // If someone else is seated, a hand may be running, so the balance stays at 100 and a notice
    // is shown.
    void refill_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QVariantList>("seats");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<qint64>("chips");
        QTest::newRow("refused") << 2 << QVariantList{Seat(3, MY_ID, 100)}
                                 << QStringList{"ShowErrorMessage(Bad input.)"} << qint64(100);
        QTest::newRow("alone at the table") << 1 << QVariantList{Seat(3, MY_ID, 100)}
                                            << QStringList{"UpdatePlayerBalance(3,900)"} << qint64(900);
        QTest::newRow("a hand may be running")
            << 1 << QVariantList{Seat(3, MY_ID, 100), Seat(5, 1005, 100)}
            << QStringList{"ShowInfoMessage(Your money will be added in next round.)"} << qint64(100);
    }

    // Goes through the refill in order: the server says my chips are gone, the dialog opens, then
    // the reply to the refill arrives.
    void refill()
    {
        QFETCH(int, status);
        QFETCH(QVariantList, seats);
        QFETCH(QStringList, shown);
        QFETCH(qint64, chips);
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat(seats);
        bench.presenter->OnSignalRenewMoney(Message(35, {}));
        bench.presenter->OnSignalRefreshMoney(Message(36, {{"MONEY_TAKEN", 900}}, status));
        // The chat line and the dialog come from the first message and are the same in each row;
        // what the refill reply adds depends on its status and on the seats.
        QCOMPARE(bench.view->calls,
                 QStringList({"AppendChatMessage(You have no chips left, so you sit out; buy in again to play on.)",
                              "ShowRenewMoneyDialog"})
                     + shown);
        QCOMPARE(bench.At(3)->GetBalance(), chips);
        // Sends the amount as USER_MONEY. The request is checked in each row, so an earlier
        // refusal must not block a new attempt.
        bench.presenter->RenewMoney(900);
        QCOMPARE(bench.Sent(36).first().body.value("USER_MONEY").toLongLong(), 900LL);
    }

    // Status 1 is acceptance; 0 and 2 are both treated as refusals. Coming back out of the hand at
    // a cash table offers the wait for the blind, while a contest table just hides the back
    // button.
    void awayAndBack_data()
    {
        QTest::addColumn<int>("contestId");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("inGame");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("away refused") << -1 << 83 << 0 << 0
                                      << QStringList{"ShowErrorMessage(Error when changing to away status.)"};
        QTest::newRow("away accepted") << -1 << 83 << 1 << 0 << QStringList{};
        QTest::newRow("back refused") << -1 << 82 << 2 << 0
                                      << QStringList{"ShowErrorMessage(Error when return back to game.)"};
        QTest::newRow("back at a cash table, out of the hand")
            << -1 << 82 << 1 << 0 << QStringList{"ShowWaitForBlind(1)", "ShowIAmBack(0)"};
        // Already in the hand at a cash table, there is no blind to wait for, so the accepted
        // reply adds no view call.
        QTest::newRow("back at a cash table, in the hand") << -1 << 82 << 1 << 1 << QStringList{};
        QTest::newRow("back at a contest table") << 77 << 82 << 1 << 1 << QStringList{"ShowIAmBack(0)"};
    }

    void awayAndBack()
    {
        QFETCH(int, contestId);
        QFETCH(int, command);
        QFETCH(int, status);
        QFETCH(int, inGame);
        QFETCH(QStringList, shown);
        Bench bench;
        QVERIFY(bench.Start(contestId));
        bench.Seat({Seat(3, MY_ID, 100, {{"PLAYER_IN_GAME", inGame}})});
        // Passes the reply to the handler for its command. It is called without a request from me
        // before it, so the calls recorded are the handler's own.
        if (command == 83)
            bench.presenter->OnSignalPlayerTempAway(Message(83, {}, status));
        else
            bench.presenter->OnSignalPlayerBackToGame(Message(82, {}, status));
        QCOMPARE(bench.view->calls, shown);
    }

    // No one is seated here: these commands go out on the connection without checking for a seat.
    void commandsOfTheSeat()
    {
        Bench bench;
        QVERIFY(bench.Start());
        bench.presenter->TempAway();
        bench.presenter->BackToGame();
        bench.presenter->SetWaitForBlind(true);
        bench.presenter->SetWaitForBlind(false);
        QCOMPARE(bench.Sent(83).first().body.value("TABLE_ID").toInt(), TABLE_ID);
        QCOMPARE(bench.Sent(82).first().body.value("CONTEST_ID").toInt(), -1);
        // Waits for two commands of the same kind, because the second may arrive later than the
        // first. Their order must match the calls: 1 for true, then 0 for false.
        const QList<TestPeer::Command> waits = bench.Sent(44, 2);
        QCOMPARE(waits.size(), 2);
        QCOMPARE(waits.at(0).body.value("WAIT_FOR_BLIND").toInt(), 1);
        QCOMPARE(waits.at(1).body.value("WAIT_FOR_BLIND").toInt(), 0);
    }

    // Taken and in the hand are separate: seat 5 has a player who is out of the hand. Numbers
    // outside the table, including 0 and -1, must answer false rather than reach for a seat that
    // does not exist.
    void seatQueries_data()
    {
        QTest::addColumn<int>("seat");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("inGame");
        QTest::addColumn<bool>("mine");
        QTest::newRow("0") << 0 << false << false << false;
        QTest::newRow("my seat") << 3 << true << true << true;
        QTest::newRow("out of the hand") << 5 << true << false << false;
        QTest::newRow("free") << 6 << false << false << false;
        QTest::newRow("10") << 10 << false << false << false;
        QTest::newRow("-1") << -1 << false << false << false;
    }

    void seatQueries()
    {
        QFETCH(int, seat);
        QFETCH(bool, taken);
        QFETCH(bool, inGame);
        QFETCH(bool, mine);
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, MY_ID, 100), Seat(5, 1005, 100, {{"PLAYER_IN_GAME", 0}})});
        QCOMPARE(bench.presenter->IsSeatTaken(seat), taken);
        QCOMPARE(bench.presenter->IsPlayerInGame(seat), inGame);
        QCOMPARE(bench.presenter->IsMySeat(seat), mine);
        // This query goes by player id, not by seat, and player 1005 counts as at the table
        // although out of the hand.
        QVERIFY(bench.presenter->IsPlayerInTable(1005));
        QVERIFY(!bench.presenter->IsPlayerInTable(1006));
        QCOMPARE(bench.presenter->GetMyPosition(), 3);
    }
};

// Creates main() for this class; the moc code is included behind it because the class is defined
// in this .cpp file.
QTEST_MAIN(TestTablePresenterSeating)
#include "tst_tablepresenterseating.moc"
