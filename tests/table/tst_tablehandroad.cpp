// A whole hand at one table, as lines from the test peer: snapshot, seat,
// blinds, deal, my turn with its limits, actions, pots, show-down, winners
// and reset; and how the presenter holds the connection's reading for the
// window's animations.

#include "TableTestSupport.h"

#include <QtTest>

using namespace TableTest;

// Each test builds its own Bench, so table, view and connection start afresh; only the web server
// is shared. Where a line holds the reading, the test stands in for the window and calls
// UnblockPipeline itself.
class TestTableHandRoad : public QObject
{
    Q_OBJECT

private:
    TestWebServer m_web;

private slots:
    void initTestCase() { SetUpProcess(m_web); }
    // QtTest calls this before each test function, so no session state carries over from one to
    // the next.
    void init() { ResetSession(); }

    void wholeHand()
    {
        Bench bench;
        QVERIFY(bench.Start());
        TestPeer &peer = bench.peer;
        RecordingTableView &view = *bench.view;
        GameTablePresenter &presenter = *bench.presenter;
        const boost::shared_ptr<Connection> connection = presenter.GetConnection();

        // Watching: the snapshot shows one player; free seats become clickable.
        peer.send(20, Snapshot({Seat(5, 1005, 2000)}));
        QTRY_VERIFY(view.calls.contains("SetSeatsClickable(1)"));
        QVERIFY(view.calls.contains("SetPlayer(5,1005)"));

        // Sitting down after a buy-in.
        peer.onCommand(4, [](const QVariantMap &body) {
            // The answer echoes the seat and the money of the request, so the position 3 and the
            // balance 1000 checked below have travelled to the peer and back.
            return QVariantMap{{"PLAYER_ID", body.value("PLAYER_ID")}, {"USERNAME", "lina"},
                               {"SEAT_NO", body.value("SEAT_NO")}, {"MONEY_TAKEN", body.value("MONEY_TAKEN")},
                               {"GAME_RUNNING", 0}};
        });
        presenter.SitButtonClicked(3, 1000);
        QTRY_COMPARE(presenter.GetMyPosition(), 3);
        QCOMPARE(bench.At(3)->GetBalance(), 1000LL);

        // Dealer, blinds, antes and the deal come in one write; the deal holds
        // the rest until the window has dealt.
        view.Clear();
        QVariantList antes{QVariantMap{{"PLAYER_ID", MY_ID}, {"ANTE", 0}}, QVariantMap{{"PLAYER_ID", 1005}, {"ANTE", 0}}};
        // Kept in a variable because its size is compared with the held bytes below. The balance
        // of 1990 is seat 5's 2000 less the small blind of 10.
        const QByteArray seatFiveActs = TestPeer::plainLine(
            7, {{"PLAYER_ID", 1005}, {"SEAT_NO", 5}, {"AVAILABLE_ACTIONS", QVariantList{2, 3, 5}}, {"BALANCE", 1990},
                {"BET_AMOUNT", 10}});
        peer.sendRaw(TestPeer::plainLine(8, {{"DEALER_POSITION", 5}})
                     + TestPeer::plainLine(34, {{"PLAYER_ANTE", antes}})
                     + TestPeer::plainLine(9, {{"SEAT_NO", 5}, {"SMALL_BLIND_AMOUNT", 10}})
                     + TestPeer::plainLine(10, {{"SEAT_NO", 3}, {"BIG_BLIND_AMOUNT", 20}})
                     + TestPeer::plainLine(11, {{"CARD_TYPE", 0}, {"CARDS", QVariantList{CardEntry(1, 14), CardEntry(2, 14)}}})
                     + seatFiveActs);
        // Seeing the cards proves that the four lines before the deal were handled too, since they
        // came first in the same write.
        QTRY_VERIFY(view.calls.contains("SetPrivateCard(3,[1:14,2:14])"));
        // The instruction behind the deal has come and is held, unread.
        QTRY_COMPARE(connection->GetHeldBytes(), qint64(seatFiveActs.size()));
        QVERIFY(connection->IsPipelineBlocked());
        // The counter belongs to seat 5's turn, so it must not have been set while that line is
        // still held.
        QCOMPARE(view.Count("SetCounterNumber(15)"), 0);
        QCOMPARE(bench.At(3)->GetBetAmount(), 20LL);
        QCOMPARE(bench.At(5)->GetBetAmount(), 10LL);
        // Small blind 10 plus big blind 20; both antes are 0.
        QCOMPARE(bench.table->GetPotAmount(), 30LL);
        QCOMPARE(bench.table->GetGameState(), 4);
        QCOMPARE(presenter.GetStatistics().handsPlayed, 1);
        // The checks that follow do not wait: the held line is handled inside this call, before it
        // returns.
        presenter.UnblockPipeline();
        QVERIFY(view.calls.contains("SetCounterNumber(15)"));
        QVERIFY(view.calls.contains("ShowAutoCallAny(1,0,0)"));

        // Seat 5 calls; my turn with check or raise.
        view.Clear();
        // Seat 5's call of 10 brings its bet from 10 to 20, level with my big blind, which is why
        // my call amount is 0 further down.
        peer.sendRaw(TestPeer::plainLine(13, {{"PLAYER_ID", 1005}, {"CALL_AMOUNT", 10}})
                     + TestPeer::plainLine(7, {{"PLAYER_ID", MY_ID}, {"SEAT_NO", 3}, {"AVAILABLE_ACTIONS", QVariantList{4, 3, 5}},
                                               {"BALANCE", 980}, {"BET_AMOUNT", 20}, {"RAISE_AMOUNT", 20}}));
        QTRY_VERIFY(view.calls.contains("EnableCheckButton(1)"));
        QVERIFY(view.calls.contains("EnableRaiseButton(1,0)"));
        QVERIFY(view.calls.contains("EnableFoldButton(1)"));
        QCOMPARE(presenter.GetMinimumRaiseAmount(), 20LL);
        // The maximum is my whole remaining balance, 1000 less the big blind of 20; the minimum is
        // the RAISE_AMOUNT the turn line brought.
        QCOMPARE(presenter.GetMaximumRaiseAmount(), 980LL);
        QCOMPARE(presenter.GetMyCallAmount(), 0LL);
        presenter.RaiseAction(60);
        QVERIFY(peer.waitForCommand(16));
        QCOMPARE(peer.received(16).first().body.value("RAISE_AMOUNT").toLongLong(), 60LL);

        // The raise is announced, seat 5 calls, the round closes, the flop comes.
        view.Clear();
        // Each player has put in 20 before and 60 now, which makes the pot of 160. The pot line
        // starts the chip animation and holds the flop behind it.
        peer.sendRaw(TestPeer::plainLine(16, {{"PLAYER_ID", MY_ID}, {"RAISE_AMOUNT", 60}})
                     + TestPeer::plainLine(13, {{"PLAYER_ID", 1005}, {"CALL_AMOUNT", 60}})
                     + TestPeer::plainLine(21, {{"POT_AMOUNT", 160}, {"MAIN_POT_AMOUNT", 160}})
                     + TestPeer::plainLine(11, {{"CARD_TYPE", 1}, {"CARDS", CardRun(3, 2, 3)}}));
        QTRY_VERIFY(view.calls.contains("StartCollectChipAnimation"));
        QTRY_COMPARE(connection->GetHeldBytes(),
                     qint64(TestPeer::plainLine(11, {{"CARD_TYPE", 1}, {"CARDS", CardRun(3, 2, 3)}}).size()));
        QCOMPARE(view.Starting("SetFlopCards").size(), 0);
        // 980 less the raise of 60. The bet is back to 0 because the closed round has moved it
        // into the pot.
        QCOMPARE(bench.At(3)->GetBalance(), 920LL);
        QCOMPARE(bench.At(3)->GetBetAmount(), 0LL);
        QCOMPARE(presenter.GetPotAmount(0), 160LL);
        // Releases the flop, which is shown within this call and then holds the reading again for
        // its own animation, so a second release is needed.
        presenter.UnblockPipeline();
        QCOMPARE(view.Starting("SetFlopCards"), QStringList{"SetFlopCards([3:2,3:3,3:4])"});
        QVERIFY(connection->IsPipelineBlocked());
        presenter.UnblockPipeline();
        QCOMPARE(presenter.GetStatistics().flopsSeen, 1);
        // Seat 3 posted the big blind in this hand, but its flop is counted only as seen.
        QCOMPARE(presenter.GetStatistics().bigBlindFlops, 0);

        // From here the window ends its animations by itself.
        view.autoUnblock = true;
        // A full second leaves room for the check below that the winners are not yet shown; with a
        // very short wait the two would race.
        presenter.SetTimerInterval(GameTablePresenter::ShowFinalTimer, 1000);
        view.Clear();
        QVariantList finals{QVariantMap{{"PLAYER_ID", MY_ID}, {"CARDS", QVariantList{CardEntry(1, 14), CardEntry(2, 14)}}},
                            QVariantMap{{"PLAYER_ID", 1005}, {"CARDS", QVariantList{CardEntry(4, 9), CardEntry(4, 8)}}}};
        QVariantList winners{QVariantMap{{"PLAYER_ID", MY_ID}, {"RANK", 1}, {"CARD_POSITION", QVariantList{0, 1, 2, 5, 6}}}};
        // Turn, river, show-down, winners, the payment and the end of the hand go out in one
        // write, so the pauses between them come from the presenter and the view, not from the
        // peer.
        peer.sendRaw(TestPeer::plainLine(11, {{"CARD_TYPE", 2}, {"CARDS", CardRun(3, 5, 1)}})
                     + TestPeer::plainLine(11, {{"CARD_TYPE", 3}, {"CARDS", CardRun(3, 6, 1)}})
                     + TestPeer::plainLine(18, {{"FINAL_CARDS", finals}})
                     + TestPeer::plainLine(19, {{"WINNERS", winners}})
                     + TestPeer::plainLine(26, {{"PLAYER_ID", MY_ID}, {"SEAT_NO", 3}, {"WIN_AMOUNT", 160}, {"POT_TYPE", 0}})
                     + TestPeer::plainLine(33, {}));
        QTRY_VERIFY(view.calls.contains("ShowFinalPrivateCard(5,[4:9,4:8])"));
        // The show-down faces stay a while before the winners are read.
        QVERIFY(!view.calls.contains("SetWinnerPlayer(3)"));
        // The arguments are seat, amount won, new balance and pot type: 920 + 160 = 1080.
        QTRY_VERIFY(view.calls.contains("DispatchChipsToWinner(3,160,1080,0)"));
        QVERIFY(view.calls.contains("HighlightWinningCards(3,[0,1,2,5,6])"));
        QCOMPARE(bench.table->GetGameState(), 7);
        QCOMPARE(bench.At(3)->GetBalance(), 1080LL);
        QCOMPARE(presenter.GetPotAmount(0), 0LL);
        QCOMPARE(presenter.GetStatistics().showdowns, 1);
        QCOMPARE(presenter.GetStatistics().showdownWins, 1);

        // The end of the hand is answered after the wait.
        QVERIFY(peer.waitForCommand(46));
        QVERIFY(!connection->IsPipelineBlocked());
    }

    // The counterpart of the other tests: here a flop must be shown without stopping the line that
    // follows it.
    void linesParsedOnThePoolDoNotHold()
    {
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(5, 1005, 2000)});
        const boost::shared_ptr<Connection> connection = bench.presenter->GetConnection();
        // A long message is parsed on the thread pool and may be overtaken:
        // its animation must not hold the lines behind it.
        const QVariantMap flop{{"CARD_TYPE", 1}, {"CARDS", CardRun(3, 2, 3)}, {"PADDING", QString(4000, QLatin1Char('x'))}};
        bench.peer.sendRaw(TestPeer::compressedLine(11, flop)
                           + TestPeer::plainLine(14, {{"PLAYER_ID", 1005}}));
        // The two calls are awaited separately and their order is not compared, since either line
        // may be handled first.
        QTRY_VERIFY(bench.view->calls.contains("SetFlopCards([3:2,3:3,3:4])"));
        QTRY_VERIFY(bench.view->calls.contains("SetCheckPlayer(5)"));
        // The test never calls UnblockPipeline, so a hold set by the flop would still show here.
        QVERIFY(!connection->IsPipelineBlocked());
    }

    void blockedLinesWaitInArrivalOrder()
    {
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(4, 1004, 1000), Seat(5, 1005, 1000)});
        const boost::shared_ptr<Connection> connection = bench.presenter->GetConnection();
        const QByteArray held = TestPeer::plainLine(14, {{"PLAYER_ID", 1004}}) + TestPeer::plainLine(15, {{"PLAYER_ID", 1005}});
        // Even a pot of 0 starts the chip animation and holds the reading, so this line serves as
        // a plain way to block the two behind it.
        bench.peer.sendRaw(TestPeer::plainLine(21, {{"POT_AMOUNT", 0}, {"MAIN_POT_AMOUNT", 0}}) + held);
        QTRY_VERIFY(bench.view->calls.contains("StartCollectChipAnimation"));
        // Waits until both lines have arrived complete; only then does the missing check call
        // below prove that they were held and not merely late.
        QTRY_COMPARE(connection->GetHeldBytes(), qint64(held.size()));
        QVERIFY(connection->IsPipelineBlocked());
        QVERIFY(bench.view->Starting("SetCheckPlayer").isEmpty());
        bench.presenter->UnblockPipeline();
        const QStringList &calls = bench.view->calls;
        // indexOf gives -1 for a missing call, which would pass the comparison below, so the
        // check's presence is tested first. A missing fold fails there by itself, as no index is
        // below -1.
        QVERIFY(calls.indexOf("SetCheckPlayer(4)") >= 0);
        QVERIFY(calls.indexOf("SetCheckPlayer(4)") < calls.indexOf("SetFoldPlayer(5)"));
    }
};

QTEST_MAIN(TestTableHandRoad)
#include "tst_tablehandroad.moc"
