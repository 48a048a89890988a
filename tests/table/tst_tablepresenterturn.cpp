// The player's turn at the table presenter: action instructions, forced
// answers, the buttons offered, automatic actions, bet limits, the think-time
// countdown and extra think time.

#include "TableTestSupport.h"

#include <QtTest>

using namespace TableTest;

namespace {
// Builds the body of an action instruction with the defaults that most turns need: a balance of
// 1000 and nothing bet. The presenter takes these two figures over for the seat that acts, so a
// test that seats a player with other chips has to pass the same BALANCE in more.
QVariantMap Instruction(qint64 playerId, int seat, const QVariantList &actions, const QVariantMap &more = QVariantMap())
{
    QVariantMap body{{"PLAYER_ID", playerId}, {"SEAT_NO", seat}, {"AVAILABLE_ACTIONS", actions},
                     {"BALANCE", 1000}, {"BET_AMOUNT", 0}};
    // QVariantMap::insert replaces the value of an existing key, so entries in more win over the
    // defaults: {"BALANCE", 735} turns the 1000 into 735 and does not add a second entry.
    for (auto it = more.constBegin(); it != more.constEnd(); ++it)
        body.insert(it.key(), it.value());
    return body;
}
}

// The tests drive the real presenter between two recorders: bench.view keeps the calls made to the
// screen as strings, and bench.peer keeps the commands that reach the server side. A test builds
// its own Bench, seats the players, passes in an instruction with Act and compares both records.
// Many comparisons are on whole lists, so a new, dropped or reordered view call in the presenter
// fails them.
class TestTablePresenterTurn : public QObject
{
    Q_OBJECT

private:
    // Shared by the whole run: it is handed over once in initTestCase and lives as long as the
    // test object.
    TestWebServer m_web;

    // Calls the presenter's slot directly instead of sending the instruction over the connection,
    // so the view calls can be compared as soon as Act returns.
    static void Act(Bench &bench, const QVariantMap &instruction)
    {
        bench.presenter->OnSignalGamePlayerAction(Message(7, instruction));
    }

private slots:
    // Qt Test runs initTestCase once before the first test and init before each test function and
    // each of its data rows, so session state left by one row does not reach the next.
    void initTestCase() { SetUpProcess(m_web); }
    void init() { ResetSession(); }

    void anotherPlayersTurn_data()
    {
        QTest::addColumn<QVariantMap>("me");
        QTest::newRow("folded") << QVariantMap{{"ACTION", 5}};
        QTest::newRow("all in") << QVariantMap{{"BALANCE", 0}};
        QTest::newRow("out of the hand") << QVariantMap{{"PLAYER_IN_GAME", 0}};
    }

    // A seated player who can no longer act gets the counter and has the action buttons hidden,
    // but is offered no automatic-action boxes. Compare autoActionBoxesWhileOthersAct, where the
    // same instruction for a player still in the hand shows the boxes.
    void anotherPlayersTurn()
    {
        QFETCH(QVariantMap, me);
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, MY_ID, 1000, me), Seat(5, 1005, 1000, {{"BET_AMOUNT", 40}})});
        if (me.contains("ACTION"))
            bench.At(3)->SetFold(true);
        if (me.contains("BALANCE"))
            bench.At(3)->SetAllIn(true);
        Act(bench, Instruction(1005, 5, {1, 2, 5}));
        // The list is compared whole: seat 5 has bet 40, yet no ShowAuto call may follow.
        QCOMPARE(bench.view->calls, (QStringList{"SetCounterNumber(15)", "ShowActionButtons(0)"}));
        QVERIFY(!bench.presenter->IsMyTurn());
        QCOMPARE(bench.presenter->GetActingSeat(), 5);
        // The tick is called by hand, so the test does not depend on the timer. The highlight
        // appears with the first tick, not with the instruction itself.
        bench.presenter->OnHighlightCurrentPlayer();
        QCOMPARE(bench.view->calls.last(), QString("HighlightPlayer(5)"));
        // The next instruction takes the highlight off the former seat.
        bench.view->Clear();
        // The old highlight has to go before anything else is shown, hence the check on the first
        // call and not merely on its presence.
        Act(bench, Instruction(1005, 5, {5}));
        QCOMPARE(bench.view->calls.first(), QString("UnHighlightPlayer(5)"));
    }

    // Without a seat of mine there are no buttons to hide, so SetCounterNumber is the only view
    // call; a seated player would also get ShowActionButtons(0).
    void watcherOnlyFollowsTheCountdown()
    {
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(5, 1005, 1000)});
        Act(bench, Instruction(1005, 5, {5}));
        QCOMPARE(bench.view->calls, QStringList{"SetCounterNumber(15)"});
        QVERIFY(bench.presenter->IsTimerActive(GameTablePresenter::HighlightTimer));
        // A seat the table does not have is never highlighted.
        Act(bench, Instruction(1005, 14, {5}));
        // Seat 14 resets the acting seat to 0 and does not leave the former 5 in place, so a tick
        // cannot go on highlighting a player whose turn is over.
        QCOMPARE(bench.presenter->GetActingSeat(), 0);
    }

    // Codes 7, 8 and 9 are answered without asking the player. An empty key means that no amount
    // is compared, and empty statistics mean that SetStatistics must not be called at all.
    void forcedAnswers_data()
    {
        QTest::addColumn<QVariantList>("actions");
        QTest::addColumn<qint64>("chips");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("statistics");
        QTest::newRow("small blind") << QVariantList{7} << qint64(1000) << 9 << "SMALL_BLIND_AMOUNT" << qint64(10)
                                     << "SetStatistics(1,0,0,0,0,0,0,0,0)";
        // A blind is cut to what the player has: with 6 chips and a small blind of 10, the amount
        // sent is 6.
        QTest::newRow("small blind, short") << QVariantList{7} << qint64(6) << 9 << "SMALL_BLIND_AMOUNT"
                                            << qint64(6) << "SetStatistics(1,0,0,0,0,0,0,0,0)";
        QTest::newRow("big blind") << QVariantList{8} << qint64(1000) << 10 << "BIG_BLIND_AMOUNT" << qint64(20)
                                   << "SetStatistics(0,0,1,0,0,0,0,0,0)";
        QTest::newRow("dealer") << QVariantList{9} << qint64(1000) << 8 << "" << qint64(0) << "";
        // Code 7 stands between 5 and 2 to show that its place in the list does not matter: the
        // blind is answered and the codes beside it offer no buttons.
        QTest::newRow("blind before other codes") << QVariantList{5, 7, 2} << qint64(1000) << 9
                                                  << "SMALL_BLIND_AMOUNT" << qint64(10)
                                                  << "SetStatistics(1,0,0,0,0,0,0,0,0)";
    }

    void forcedAnswers()
    {
        QFETCH(QVariantList, actions);
        QFETCH(qint64, chips);
        QFETCH(int, command);
        QFETCH(QString, key);
        QFETCH(qint64, amount);
        QFETCH(QString, statistics);
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, MY_ID, chips)});
        // BALANCE repeats the seated chips; the default of 1000 would overwrite the 6 of the short
        // row and the blind would no longer be cut.
        Act(bench, Instruction(MY_ID, 3, actions, {{"BALANCE", chips}}));
        const QVariantMap body = bench.Sent(command).first().body;
        if (!key.isEmpty())
            QCOMPARE(body.value(key).toLongLong(), amount);
        QCOMPARE(body.value("TABLE_ID").toInt(), TABLE_ID);
        // No buttons, no counter; the countdown stopped at once.
        QCOMPARE(bench.view->Starting("Enable"), QStringList{});
        QCOMPARE(bench.view->Count("ShowCounter(1)"), 0);
        // Turns the single text into the list that Starting returns, so one comparison covers both
        // the exact call and its absence.
        const QStringList expectedStatistics = statistics.isEmpty() ? QStringList() : QStringList(statistics);
        QCOMPARE(bench.view->Starting("SetStatistics"), expectedStatistics);
        QVERIFY(!bench.presenter->IsTimerActive(GameTablePresenter::HighlightTimer));
        QVERIFY(bench.view->Starting("HighlightPlayer").isEmpty());
    }

    // Maps the action codes to buttons: 5 is fold, 2 call, 4 check, 1 bet and 3 raise. The second
    // argument of EnableCallButton and EnableRaiseButton is 1 when the button stands for going all
    // in.
    void buttonsOffered_data()
    {
        QTest::addColumn<QVariantList>("actions");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QStringList>("buttons");
        // Code 3 is missing, but with reason 2 the raise button is still offered, as an all in.
        // The next row has the same codes with reason 1 and gets no raise button, so it is the
        // reason that decides here.
        QTest::newRow("call, fold, cannot raise: raise as all in")
            << QVariantList{2, 5} << 2
            << QStringList{"EnableFoldButton(1)", "EnableCallButton(1,0)", "EnableRaiseButton(1,1)"};
        QTest::newRow("call and fold, other reason") << QVariantList{2, 5} << 1
                                                     << QStringList{"EnableFoldButton(1)", "EnableCallButton(1,0)"};
        // With check offered and neither bet nor raise, the raise button appears as all in even
        // for reason 0. Once code 1 is present, as in the next row, the bet button takes its
        // place.
        QTest::newRow("check and fold, no bet: raise as all in")
            << QVariantList{4, 5} << 0
            << QStringList{"EnableFoldButton(1)", "EnableCheckButton(1)", "EnableRaiseButton(1,1)"};
        QTest::newRow("bet, check, fold") << QVariantList{1, 4, 5} << 0
                                          << QStringList{"EnableFoldButton(1)", "EnableCheckButton(1)",
                                                         "EnableBetButton(1)"};
        QTest::newRow("call, raise, fold")
            << QVariantList{3, 2, 5} << 0
            << QStringList{"EnableFoldButton(1)", "EnableCallButton(1,0)", "EnableRaiseButton(1,0)"};
        QTest::newRow("raise without call") << QVariantList{3, 5} << 0
                                            << QStringList{"EnableFoldButton(1)", "EnableRaiseButton(1,0)"};
        // When fold is the only code left, the call button is added as an all in, so the player
        // can still stay in the hand.
        QTest::newRow("fold only: call as all in") << QVariantList{5} << 0
                                                   << QStringList{"EnableFoldButton(1)", "EnableCallButton(1,1)"};
        // Codes 6 and 11 drop out, which leaves 5 alone and so gives the same buttons as the row
        // before.
        QTest::newRow("unknown codes ignored") << QVariantList{6, 11, 5} << 0
                                               << QStringList{"EnableFoldButton(1)", "EnableCallButton(1,1)"};
    }

    void buttonsOffered()
    {
        QFETCH(QVariantList, actions);
        QFETCH(int, reason);
        QFETCH(QStringList, buttons);
        Bench bench;
        QVERIFY(bench.Start());
        // My seat starts with 900 chips and a bet of 10, on purpose unlike the 1000 and 0 that
        // Instruction carries. The two update calls expected below therefore prove that the
        // instruction's figures replace those of the seat.
        bench.Seat({Seat(3, MY_ID, 900, {{"BET_AMOUNT", 10}}), Seat(5, 1005, 1000)});
        // CALL_AMOUNT and RAISE_AMOUNT are sent in every row, also where call or raise is not
        // offered, so that the last two comparisons can show them being ignored.
        Act(bench, Instruction(MY_ID, 3, actions,
                               {{"CANNOT_RAISE_REASON", reason}, {"CALL_AMOUNT", 30}, {"RAISE_AMOUNT", 60}}));
        const bool call = actions.contains(2);
        QStringList expected{"SetCounterNumber(15)", "ShowAutoActionBox(0)", "UpdatePlayerBalance(3,1000)",
                             "UpdateBetAmount(3,0)"};
        // A call amount other than the one last shown unticks the call-amount box.
        if (call)
            expected << "ShowAutoCallBB(1,30,0,1)";
        // The automatic boxes are reset before the counter and the panel appear, and the buttons
        // are enabled last, after the panel is raised.
        expected << "ResetAutoActions" << "ShowCounter(1)" << "RaiseActionPanel(1)";
        QCOMPARE(bench.view->calls, expected + buttons);
        QVERIFY(bench.presenter->IsMyTurn());
        QCOMPARE(bench.At(3)->GetBalance(), 1000LL);
        QCOMPARE(bench.At(3)->GetBetAmount(), 0LL);
        // The 30 counts only when code 2 is offered, and the 60 below only with code 3; otherwise
        // both amounts are 0 although the instruction named them.
        QCOMPARE(bench.presenter->GetMyCallAmount(), call ? 30LL : 0LL);
        QCOMPARE(bench.presenter->GetMinimumRaiseAmount(), actions.contains(3) ? 60LL : 0LL);
    }

    // Checks which command each button sends and with what amount: 13 for call, 16 raise, 12 bet,
    // 14 check and 15 fold. Amounts below the minimum are dropped without a command.
    void actionCommands()
    {
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, MY_ID, 735), Seat(5, 1005, 1000)});
        Act(bench, Instruction(MY_ID, 3, {2, 3, 5}, {{"BALANCE", 735}, {"CALL_AMOUNT", 40}, {"RAISE_AMOUNT", 80}}));
        bench.view->Clear();
        bench.presenter->CallAction(false);
        // The flag true means all in: the command carries my whole balance of 735 and not the 40
        // needed to call.
        bench.presenter->CallAction(true);
        // One chip under the minimum raise of 80 is refused and exactly 80 is sent. The bets of 19
        // and 20 below test the same edge for the minimum bet of 20.
        bench.presenter->RaiseAction(79);
        bench.presenter->RaiseAction(80);
        bench.presenter->BetAction(19);
        bench.presenter->BetAction(20);
        bench.presenter->CheckAction();
        bench.presenter->FoldAction();
        const QList<TestPeer::Command> calls = bench.Sent(13, 2);
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls.at(0).body.value("CALL_AMOUNT").toLongLong(), 40LL);
        QCOMPARE(calls.at(1).body.value("CALL_AMOUNT").toLongLong(), 735LL);
        QCOMPARE(bench.Sent(16).size(), 1);
        QCOMPARE(bench.Sent(16).first().body.value("RAISE_AMOUNT").toLongLong(), 80LL);
        QCOMPARE(bench.Sent(12).size(), 1);
        QCOMPARE(bench.Sent(12).first().body.value("BET_AMOUNT").toLongLong(), 20LL);
        QCOMPARE(bench.Sent(14).size(), 1);
        // A table opened without a contest number sends -1 as CONTEST_ID.
        QCOMPARE(bench.Sent(15).first().body.value("CONTEST_ID").toInt(), -1);
        // Sending changes nothing on the table: the server's announcement does.
        QVERIFY(bench.view->calls.isEmpty());
    }

    // The ceiling is the highest amount that may still be sent, so it is both the expected maximum
    // and the edge value that the test tries out.
    void amountsAboveTheCeilingAreNotSent_data()
    {
        QTest::addColumn<int>("limitType");
        QTest::addColumn<bool>("bet");
        QTest::addColumn<qint64>("ceiling");
        // No limit: up to all my 735 chips; limit: the unit or the minimum raise.
        QTest::newRow("no-limit bet") << 2 << true << qint64(735);
        QTest::newRow("no-limit raise") << 2 << false << qint64(735);
        QTest::newRow("limit bet") << 1 << true << qint64(20);
        // In a limit game the highest raise equals the minimum raise of the instruction, here 80,
        // so exactly one amount is possible.
        QTest::newRow("limit raise") << 1 << false << qint64(80);
    }

    void amountsAboveTheCeilingAreNotSent()
    {
        QFETCH(int, limitType);
        QFETCH(bool, bet);
        QFETCH(qint64, ceiling);
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, MY_ID, 735), Seat(5, 1005, 1000)}, "Preflop", {{"GAME_LIMIT_TYPE", limitType}});
        // The first code is bet or call, so that the row for betting has a bet on offer and the
        // row for raising has a call to raise over.
        Act(bench, Instruction(MY_ID, 3, {bet ? 1 : 2, 3, 5}, {{"BALANCE", 735}, {"CALL_AMOUNT", 40}, {"RAISE_AMOUNT", 80}}));
        QCOMPARE(bet ? bench.presenter->GetMaximumBetAmount() : bench.presenter->GetMaximumRaiseAmount(), ceiling);
        bench.view->Clear();
        const int command = bet ? 12 : 16;
        const auto act = [&](qint64 amount) {
            if (bet)
                bench.presenter->BetAction(amount);
            else
                bench.presenter->RaiseAction(amount);
        };
        act(ceiling + 1);
        // 5000000000 does not fit in 32 bits; the amount has to stay a qint64 on its way to the
        // comparison.
        act(5000000000LL);
        // Nothing sent, nothing changed: the buttons stay as they were.
        QVERIFY(bench.NothingSent(command));
        QVERIFY(bench.view->calls.isEmpty());
        // The ceiling itself is allowed. That exactly one command is found afterwards also shows
        // that the two refused amounts did not arrive late.
        act(ceiling);
        const QList<TestPeer::Command> sent = bench.Sent(command);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().body.value(bet ? "BET_AMOUNT" : "RAISE_AMOUNT").toLongLong(), ceiling);
    }

    // Three different paths take my seat away; the text selects the branch in the test.
    void notMyTurnOnceMySeatIsGone_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("the server's quit reply") << "quit reply";
        QTest::newRow("a cancelled refill") << "refill cancelled";
        QTest::newRow("a snapshot without me") << "snapshot";
    }

    // Guards against a turn that outlives its seat: if the presenter went on believing that the
    // turn was mine, the countdown of the next player would check or fold in my name and make me
    // sit out.
    void notMyTurnOnceMySeatIsGone()
    {
        QFETCH(QString, how);
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, MY_ID, 1000), Seat(5, 1005, 1000), Seat(6, 1006, 1000)});
        // The last turn of the hand was mine.
        Act(bench, Instruction(MY_ID, 3, {4, 5}));
        QVERIFY(bench.presenter->IsMyTurn());
        // The announcement ends my turn in the regular way before the seat goes, unlike
        // leavingDuringMyTurnEndsIt, where the turn is still running.
        bench.presenter->OnSignalGameCheck(Message(14, {{"PLAYER_ID", MY_ID}}));
        if (how == "quit reply")
            bench.presenter->OnSignalQuitGameTable(Message(30, {{"SEAT_NO", 3}}));
        else if (how == "refill cancelled")
            bench.presenter->QuitGameTable(1);
        else
            bench.Seat({Seat(5, 1005, 1000), Seat(6, 1006, 1000)});
        QCOMPARE(bench.presenter->GetMyPosition(), 0);
        // Leaving may have sent commands and changed the view. Both records are emptied so that
        // what follows can only come from the other player's turn.
        bench.peer.clearReceived();
        bench.view->Clear();
        // Another player's turn runs out: it is none of mine.
        Act(bench, Instruction(1005, 5, {4, 5}));
        QVERIFY(!bench.presenter->IsMyTurn());
        // My own countdown would answer on the 16th tick, so 18 ticks go safely past that point.
        for (int tick = 1; tick <= 18; ++tick)
            bench.presenter->OnHighlightCurrentPlayer();
        // The single entry comes from the instruction itself; the ticks of another player's turn
        // do not move the counter.
        QCOMPARE(bench.view->Starting("SetCounterNumber"), QStringList{"SetCounterNumber(15)"});
        QVERIFY(!bench.view->calls.contains("SetSitOutNextHand(1)"));
        // Neither a check (14) nor a fold (15) may go out, nor the sit-out command (83) that a
        // time-out of mine sends along.
        QVERIFY(bench.NothingSent(14) && bench.NothingSent(15) && bench.NothingSent(83));
    }

    // Here no announcement closes the turn; cancelling the refill has to do it alone. Otherwise
    // the ticks would count down on screen and the 16th would send a check.
    void leavingDuringMyTurnEndsIt()
    {
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, MY_ID, 1000), Seat(5, 1005, 1000)});
        Act(bench, Instruction(MY_ID, 3, {4, 5}));
        // The refill the server asked for is cancelled while my turn runs.
        bench.presenter->QuitGameTable(1);
        // Cleared only after leaving, so that the empty counter list speaks for the ticks alone.
        bench.view->Clear();
        for (int tick = 1; tick <= 18; ++tick)
            bench.presenter->OnHighlightCurrentPlayer();
        QVERIFY(bench.view->Starting("SetCounterNumber").isEmpty());
        QVERIFY(bench.NothingSent(14) && bench.NothingSent(15));
    }

    // The boxes depend on whether there is something to call: then fold and call-amount are shown,
    // otherwise check/fold and check. Call-any is shown in both cases.
    void autoActionBoxesWhileOthersAct_data()
    {
        QTest::addColumn<qint64>("highestBet");
        QTest::addColumn<bool>("acted");
        QTest::addColumn<bool>("checkFoldTicked");
        QTest::addColumn<QStringList>("shown");
        // Check/fold is ticked while 40 has to be called. That box disappears and its tick moves
        // to the fold box, which is what the second 1 in ShowAutoFold(1,1,1) shows against the 0
        // of the next row.
        QTest::newRow("something to call, check/fold ticked")
            << qint64(40) << false << true
            << QStringList{"ShowAutoActionBox(1)", "ShowAutoFold(1,1,1)", "ShowAutoCallBB(1,40,0,1)",
                           "ShowAutoCallAny(1,0,0)", "ShowAutoCheckFold(0,0,1)", "ShowAutoCheck(0,0,1)"};
        QTest::newRow("something to call")
            << qint64(40) << false << false
            << QStringList{"ShowAutoActionBox(1)", "ShowAutoFold(1,0,0)", "ShowAutoCallBB(1,40,0,1)",
                           "ShowAutoCallAny(1,0,0)", "ShowAutoCheckFold(0,0,1)", "ShowAutoCheck(0,0,1)"};
        QTest::newRow("nothing to call")
            << qint64(0) << false << false
            << QStringList{"ShowAutoActionBox(1)", "ShowAutoFold(0,0,1)", "ShowAutoCallBB(0,0,0,1)",
                           "ShowAutoCallAny(1,0,0)", "ShowAutoCheckFold(1,0,0)", "ShowAutoCheck(1,0,0)"};
        QTest::newRow("nothing to call, acted already") << qint64(0) << true << false << QStringList{};
    }

    void autoActionBoxesWhileOthersAct()
    {
        QFETCH(qint64, highestBet);
        QFETCH(bool, acted);
        QFETCH(bool, checkFoldTicked);
        QFETCH(QStringList, shown);
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, MY_ID, 1000), Seat(5, 1005, 1000, {{"BET_AMOUNT", highestBet}})});
        bench.At(3)->SetActed(acted);
        // Set before the instruction, since the tick is moved to the fold box while the
        // instruction is handled.
        bench.view->autoCheckFold = checkFoldTicked;
        Act(bench, Instruction(1005, 5, {1, 2, 5}));
        QCOMPARE(bench.view->calls, (QStringList{"SetCounterNumber(15)", "ShowActionButtons(0)"} + shown));
        QCOMPARE(bench.presenter->GetAutoCallAmount(), highestBet);
    }

    // Follows the moved tick into my own turn: seat 5's bet of 60 makes checking impossible, so
    // check/fold has become fold, and my instruction is answered with command 15 before any button
    // is enabled.
    void checkFoldBecomesFoldAfterABet()
    {
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, MY_ID, 1000), Seat(5, 1005, 1000)});
        bench.view->autoCheckFold = true;
        bench.At(5)->SetBetAmount(60);
        Act(bench, Instruction(1005, 5, {1, 4, 5}));
        QVERIFY(bench.view->autoFold);
        QVERIFY(!bench.view->autoCheckFold);
        bench.view->Clear();
        Act(bench, Instruction(MY_ID, 3, {2, 3, 5}, {{"CALL_AMOUNT", 60}, {"RAISE_AMOUNT", 60}}));
        QCOMPARE(bench.Sent(15).size(), 1);
        QCOMPARE(bench.view->Starting("Enable"), QStringList{});
        // The tick is used up with the answer; if it stayed, it would fold my next turn too.
        QCOMPARE(bench.view->Count("ResetAutoActions"), 1);
    }

    // A tick on the call-amount box agrees to one amount only. It was set at 40, so when the bet
    // grows to 80 it must go, or the presenter would call 80 on a consent given for 40.
    void callAmountBoxLosesItsTickWhenTheAmountGrows()
    {
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, MY_ID, 1000), Seat(5, 1005, 1000, {{"BET_AMOUNT", 40}}), Seat(6, 1006, 1000)});
        Act(bench, Instruction(1005, 5, {1, 2, 5}));
        // Ticked after the first instruction, when the box shows 40. Ticking it earlier would lose
        // the tick at once, as the amount shown would change from 0 to 40.
        bench.view->autoCallBB = true;
        bench.At(6)->SetBetAmount(80);
        bench.view->Clear();
        Act(bench, Instruction(1006, 6, {2, 3, 5}));
        QVERIFY(bench.view->calls.contains("ShowAutoCallBB(1,80,0,1)"));
        QVERIFY(!bench.view->autoCallBB);
        bench.view->Clear();
        Act(bench, Instruction(MY_ID, 3, {2, 3, 5}, {{"CALL_AMOUNT", 80}, {"RAISE_AMOUNT", 80}}));
        // No automatic call goes out; instead the normal call button is offered, and the player
        // decides about the 80.
        QVERIFY(bench.NothingSent(13));
        QVERIFY(bench.view->calls.contains("EnableCallButton(1,0)"));
    }

    // One box is ticked in each row. Command 0 means that no automatic answer is sent and the
    // buttons appear; a callAmount of -1 means that no amount is compared.
    void autoActionOnMyTurn_data()
    {
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<QVariantList>("actions");
        QTest::addColumn<int>("command");
        QTest::addColumn<qint64>("callAmount");
        QTest::newRow("fold") << "fold" << QVariantList{2, 5} << 15 << qint64(-1);
        QTest::newRow("fold not offered: buttons") << "fold" << QVariantList{4, 1} << 0 << qint64(-1);
        QTest::newRow("check") << "check" << QVariantList{4, 5} << 14 << qint64(-1);
        // A ticked check that is not possible falls back to the buttons and does not turn into a
        // fold, unlike check/fold two rows below.
        QTest::newRow("check not offered: no other box examined") << "check" << QVariantList{2, 5} << 0 << qint64(-1);
        // Both 4 and 5 are on offer, so the row shows that checking is preferred to folding.
        QTest::newRow("check/fold checks") << "checkfold" << QVariantList{4, 5} << 14 << qint64(-1);
        QTest::newRow("check/fold folds") << "checkfold" << QVariantList{2, 5} << 15 << qint64(-1);
        QTest::newRow("call any calls") << "callany" << QVariantList{2, 5} << 13 << qint64(40);
        // Neither call nor check is offered, so call-any sends a call for the whole balance of
        // 1000, like the all-in call button of a fold-only turn.
        QTest::newRow("call any goes all in") << "callany" << QVariantList{5} << 13 << qint64(1000);
        // Call-any does not check by itself: where a check is free, the player gets the buttons.
        QTest::newRow("call any with check offered") << "callany" << QVariantList{4, 5} << 0 << qint64(-1);
        QTest::newRow("call amount, unchanged") << "callbb" << QVariantList{2, 5} << 13 << qint64(40);
    }

    void autoActionOnMyTurn()
    {
        QFETCH(QString, ticked);
        QFETCH(QVariantList, actions);
        QFETCH(int, command);
        QFETCH(qint64, callAmount);
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, MY_ID, 1000), Seat(5, 1005, 1000, {{"BET_AMOUNT", 40}})});
        // Another player's turn comes first so that the boxes are shown with 40 as the call
        // amount. Without it, my own instruction would be the first to show 40, and the change
        // would untick the call-amount box.
        Act(bench, Instruction(1005, 5, {2, 5}));
        // The ticks are set between the two instructions, because handling the first one may
        // change them.
        bench.view->autoFold = ticked == "fold";
        bench.view->autoCheck = ticked == "check";
        bench.view->autoCheckFold = ticked == "checkfold";
        bench.view->autoCallAny = ticked == "callany";
        bench.view->autoCallBB = ticked == "callbb";
        bench.view->Clear();
        // The call amount is 40 only if a call is on offer. For callbb that equals the amount last
        // shown, so the tick survives and the call is sent.
        Act(bench, Instruction(MY_ID, 3, actions, {{"CALL_AMOUNT", actions.contains(2) ? 40 : 0}}));
        if (command == 0) {
            QVERIFY(bench.view->calls.contains("ShowCounter(1)"));
            QVERIFY(bench.NothingSent(13) && bench.NothingSent(14) && bench.NothingSent(15));
            return;
        }
        const QList<TestPeer::Command> sent = bench.Sent(command);
        QCOMPARE(sent.size(), 1);
        if (callAmount >= 0)
            QCOMPARE(sent.first().body.value("CALL_AMOUNT").toLongLong(), callAmount);
        // The reset comes last, after the answer, so no tick is carried over into the next turn.
        QCOMPARE(bench.view->calls.last(), QString("ResetAutoActions"));
        QCOMPARE(bench.view->Count("ShowCounter(1)"), 0);
    }

    // No box is ticked in these rows; the sit-out mark alone makes the presenter answer. It checks
    // where that is possible and folds otherwise.
    void sittingOutAtATournamentTable_data()
    {
        QTest::addColumn<QVariantList>("actions");
        QTest::addColumn<int>("command");
        QTest::newRow("check") << QVariantList{4, 5} << 14;
        QTest::newRow("fold") << QVariantList{2, 5} << 15;
    }

    void sittingOutAtATournamentTable()
    {
        QFETCH(QVariantList, actions);
        QFETCH(int, command);
        Bench bench;
        // The contest number 77 is given both here and in the table data, which makes this a
        // tournament table.
        QVERIFY(bench.Start(77));
        bench.Seat({Seat(3, MY_ID, 1000), Seat(5, 1005, 1000)}, "Flop", {{"CONTEST_ID", 77}});
        bench.view->sitOutNextHand = true;
        Act(bench, Instruction(MY_ID, 3, actions, {{"CALL_AMOUNT", 20}}));
        QCOMPARE(bench.Sent(command).size(), 1);
        QCOMPARE(bench.view->Count("ShowCounter(1)"), 0);
        QCOMPARE(bench.view->Starting("Enable"), QStringList{});
    }

    // The columns are the limit type (1 limit, 2 no limit, 3 pot limit), the state of the hand, my
    // chips, the minimum raise of the instruction and the limits expected from them.
    void limits_data()
    {
        QTest::addColumn<int>("limitType");
        QTest::addColumn<int>("state");
        QTest::addColumn<qint64>("chips");
        QTest::addColumn<qint64>("raise");
        QTest::addColumn<qint64>("minBet");
        QTest::addColumn<qint64>("maxBet");
        QTest::addColumn<qint64>("maxRaise");
        QTest::newRow("limit, pre-flop") << 1 << 4 << qint64(1000) << qint64(20) << qint64(20) << qint64(20)
                                         << qint64(20);
        QTest::newRow("limit, turn") << 1 << 6 << qint64(1000) << qint64(40) << qint64(40) << qint64(40)
                                     << qint64(40);
        // With 30 chips and a unit of 40, the minimum and maximum bet both drop to 30, while the
        // maximum raise stays at the 40 of the instruction.
        QTest::newRow("limit, river, short") << 1 << 7 << qint64(30) << qint64(40) << qint64(30) << qint64(30)
                                             << qint64(40);
        // The minimum bet stays at 20 on the turn: only limit types other than 2 and 3 double the
        // unit there.
        QTest::newRow("no limit, turn") << 2 << 6 << qint64(1000) << qint64(40) << qint64(20) << qint64(1000)
                                        << qint64(1000);
        QTest::newRow("pot limit") << 3 << 5 << qint64(1000) << qint64(40) << qint64(20) << qint64(1000)
                                   << qint64(1000);
        // An unknown type takes the doubled unit for its minimum bet but gets a maximum of 0 for
        // both bet and raise.
        QTest::newRow("unknown limit type") << 0 << 6 << qint64(1000) << qint64(40) << qint64(40) << qint64(0)
                                            << qint64(0);
    }

    void limits()
    {
        QFETCH(int, limitType);
        QFETCH(int, state);
        QFETCH(qint64, chips);
        QFETCH(qint64, raise);
        QFETCH(qint64, minBet);
        QFETCH(qint64, maxBet);
        QFETCH(qint64, maxRaise);
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, MY_ID, chips), Seat(5, 1005, 1000)}, "Flop", {{"GAME_LIMIT_TYPE", limitType}});
        Act(bench, Instruction(MY_ID, 3, {1, 3, 5}, {{"BALANCE", chips}, {"RAISE_AMOUNT", raise}}));
        // The state is changed after the instruction was handled, so the getters must work out
        // their results when called and not keep figures from the start of the turn.
        bench.table->SetGameState(state);
        QCOMPARE(bench.presenter->GetRoundBetUnit(), (limitType != 2 && limitType != 3 && state >= 6) ? 40LL : 20LL);
        QCOMPARE(bench.presenter->GetMinimumBetAmount(), minBet);
        QCOMPARE(bench.presenter->GetMaximumBetAmount(), maxBet);
        QCOMPARE(bench.presenter->GetMinimumRaiseAmount(), raise);
        QCOMPARE(bench.presenter->GetMaximumRaiseAmount(), maxRaise);
    }

    // The call amount is worked out here from the bets on the table: the highest bet less my own,
    // capped by my chips.
    void callAmount_data()
    {
        QTest::addColumn<int>("limitType");
        QTest::addColumn<qint64>("highest");
        QTest::addColumn<qint64>("myBet");
        QTest::addColumn<qint64>("chips");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("nobody has bet") << 2 << qint64(0) << qint64(0) << qint64(1000) << qint64(0);
        // An all-in blind of 15 is below the big blind of 20. In a no-limit game the full 20 has
        // to be called, in the limit row below only the 15.
        QTest::newRow("short all-in blind, no limit") << 2 << qint64(15) << qint64(0) << qint64(1000) << qint64(20);
        QTest::newRow("short all-in blind, few chips") << 2 << qint64(15) << qint64(0) << qint64(12) << qint64(12);
        // My own 5 is taken off the full blind: 20 - 5 = 15, not 15 - 5 = 10.
        QTest::newRow("short all-in blind, pot limit") << 3 << qint64(15) << qint64(5) << qint64(1000) << qint64(15);
        QTest::newRow("short all-in blind, limit") << 1 << qint64(15) << qint64(0) << qint64(1000) << qint64(15);
        QTest::newRow("already matched") << 2 << qint64(40) << qint64(40) << qint64(1000) << qint64(0);
        QTest::newRow("difference") << 2 << qint64(100) << qint64(40) << qint64(1000) << qint64(60);
    }

    // No instruction is passed in, so GetMyCallAmount cannot fall back on a CALL_AMOUNT from the
    // server and has to use the seats.
    void callAmount()
    {
        QFETCH(int, limitType);
        QFETCH(qint64, highest);
        QFETCH(qint64, myBet);
        QFETCH(qint64, chips);
        QFETCH(qint64, expected);
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, MY_ID, chips, {{"BET_AMOUNT", myBet}}), Seat(5, 1005, 1000, {{"BET_AMOUNT", highest}})},
                   "Flop", {{"GAME_LIMIT_TYPE", limitType}});
        QCOMPARE(bench.presenter->GetMyCallAmount(), expected);
        QCOMPARE(bench.presenter->GetMyBetAmount(), myBet);
    }

    void countdownRunsOutOnMyTurn_data()
    {
        QTest::addColumn<QVariantList>("actions");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("done");
        QTest::newRow("check allowed") << QVariantList{4, 5} << 14 << "checked";
        QTest::newRow("check not allowed") << QVariantList{2, 5} << 15 << "folded";
    }

    void countdownRunsOutOnMyTurn()
    {
        QFETCH(QVariantList, actions);
        QFETCH(int, command);
        QFETCH(QString, done);
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, MY_ID, 1000), Seat(5, 1005, 1000)});
        Act(bench, Instruction(MY_ID, 3, actions, {{"CALL_AMOUNT", 20}}));
        // Drops the SetCounterNumber(15) of the instruction, so the list below holds only what the
        // ticks show.
        bench.view->Clear();
        for (int tick = 1; tick <= 15; ++tick)
            bench.presenter->OnHighlightCurrentPlayer();
        QStringList counter = bench.view->Starting("SetCounterNumber");
        QCOMPARE(counter.size(), 15);
        // A tick shows the seconds left and then takes one off. The first shows 15 and the
        // fifteenth shows 1, after which 0 are left but nothing has been sent yet.
        QCOMPARE(counter.first(), QString("SetCounterNumber(15)"));
        QCOMPARE(counter.last(), QString("SetCounterNumber(1)"));
        QVERIFY(bench.NothingSent(command));
        // The 16th tick answers, once for the instruction: later ticks
        // before the announcement send nothing more.
        for (int tick = 16; tick <= 20; ++tick)
            bench.presenter->OnHighlightCurrentPlayer();
        QCOMPARE(bench.SentUntilNow(command).size(), 1);
        QCOMPARE(bench.view->Count("SetSitOutNextHand(1)"), 1);
        QCOMPARE(bench.SentUntilNow(83).size(), 1);
        // The chat says why, once.
        QCOMPARE(bench.view->Starting("AppendChatMessage"),
                 QStringList{QString("AppendChatMessage(Your think time ran out: you %1, and you sit out from the "
                                     "next hand.)").arg(done)});
        // The next instruction of mine has its own time-out.
        Act(bench, Instruction(MY_ID, 3, actions, {{"CALL_AMOUNT", 20}}));
        for (int tick = 1; tick <= 18; ++tick)
            bench.presenter->OnHighlightCurrentPlayer();
        QCOMPARE(bench.SentUntilNow(command).size(), 2);
    }

    // The ticks highlight the acting seat 15 times and then stop, since nothing is left to count.
    // The server, not my presenter, deals with that player's time-out.
    void countdownOfAnotherPlayerDoesNotAnswer()
    {
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, MY_ID, 1000), Seat(5, 1005, 1000)});
        Act(bench, Instruction(1005, 5, {4, 5}));
        for (int tick = 1; tick <= 17; ++tick)
            bench.presenter->OnHighlightCurrentPlayer();
        QCOMPARE(bench.view->Starting("SetCounterNumber").size(), 1);
        QCOMPARE(bench.view->Count("HighlightPlayer(5)"), 15);
        QVERIFY(bench.NothingSent(14) && bench.NothingSent(15));
    }

    void countdownRunsOnItsTimer()
    {
        Bench bench;
        QVERIFY(bench.Start());
        // Shortened to 5 milliseconds before the instruction starts the countdown, so that 16
        // ticks take about 80 milliseconds instead of as many seconds.
        bench.presenter->SetTimerInterval(GameTablePresenter::HighlightTimer, 5);
        bench.Seat({Seat(3, MY_ID, 1000), Seat(5, 1005, 1000)});
        Act(bench, Instruction(MY_ID, 3, {4, 5}));
        // The 16th tick checks (and every tick after it, until the announcement).
        QVERIFY(!bench.Sent(14).isEmpty());
        // The announcement stops the countdown and unhighlights the seat.
        bench.presenter->OnSignalGameCheck(Message(14, {{"PLAYER_ID", MY_ID}}));
        QVERIFY(!bench.presenter->IsTimerActive(GameTablePresenter::HighlightTimer));
        // Takes the third and second calls from the end: the highlight must go before the check is
        // shown. The very last call is left out of the comparison.
        QCOMPARE(bench.view->calls.mid(bench.view->calls.size() - 3, 2),
                 (QStringList{"UnHighlightPlayer(3)", "SetCheckPlayer(3)"}));
        // The seconds go back to the full value, ready for the next turn.
        QCOMPARE(bench.presenter->GetThinkSecondsLeft(), GameTablePresenter::THINK_SECONDS);
    }

    // A grant adds 15 seconds to those left and performs a tick at once, so the new number is seen
    // without waiting for the timer.
    void extraThinkTime()
    {
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, MY_ID, 1000), Seat(5, 1005, 1000)});
        Act(bench, Instruction(MY_ID, 3, {4, 5}));
        for (int tick = 1; tick <= 10; ++tick)
            bench.presenter->OnHighlightCurrentPlayer();
        QCOMPARE(bench.presenter->GetThinkSecondsLeft(), 5);
        bench.presenter->RequestExtraThinkTime();
        QCOMPARE(bench.Sent(84).size(), 1);
        bench.view->Clear();
        // The result 2 stands for a refusal: neither the view nor the used mark may change, so the
        // player could still ask again.
        bench.presenter->OnGetExtraThinkTime(Message(84, {}, 2));
        QVERIFY(bench.view->calls.isEmpty());
        QVERIFY(!bench.presenter->IsExtraThinkTimeUsed());
        bench.presenter->OnGetExtraThinkTime(Message(84, {}));
        // 5 seconds left plus 15 make 20. The tick shows that 20 and takes one off, which leaves
        // the 19 checked next.
        QCOMPARE(bench.view->calls, (QStringList{"HighlightPlayer(3)", "SetCounterNumber(20)"}));
        QCOMPARE(bench.presenter->GetThinkSecondsLeft(), 19);
        QVERIFY(bench.presenter->IsExtraThinkTimeUsed());
        bench.presenter->OnGetExtraThinkTime(Message(84, {}));
        // A second grant counts from what is left: 19 + 15 = 34, less one for its tick, gives 33.
        QCOMPARE(bench.presenter->GetThinkSecondsLeft(), 33);
        // Once granted, it is not asked for again this turn.
        bench.presenter->RequestExtraThinkTime();
        QCOMPARE(bench.SentUntilNow(84).size(), 1);
        // Runs the 33 seconds down to 0, one tick short of the automatic answer.
        for (int tick = 0; tick < 33; ++tick)
            bench.presenter->OnHighlightCurrentPlayer();
        bench.view->Clear();
        bench.presenter->OnGetExtraThinkTime(Message(84, {}));
        // A grant that arrives after the time has run down adds nothing, so the countdown does not
        // start again.
        QCOMPARE(bench.presenter->GetThinkSecondsLeft(), 0);
    }
};

// Supplies main(), which creates the application object and runs the private slots as tests. The
// moc include after it is needed because a class with Q_OBJECT is defined in this .cpp and not in
// a header.
QTEST_MAIN(TestTablePresenterTurn)
#include "tst_tablepresenterturn.moc"
