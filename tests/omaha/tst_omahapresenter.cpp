// The Omaha table presenter: the table presenter with the Omaha variant.
// Only Omaha tables are joined, four hole cards are dealt and shown, bets and
// raises have pot-limit ceilings, the texts have the Omaha context, and a
// whole hand runs over the test peer.

#include "OmahaGameTablePresenter.h"
#include "OmahaVariant.h"
#include "TableTestSupport.h"

#include <QTranslator>
#include <QtTest>

#include <limits>

using namespace TableTest;

namespace {
// The category figure a table must carry for the Omaha presenter to join it; variantFigures()
// checks that OmahaVariant reports the same number.
const int OMAHA = 2;

// Builds the body of a turn message for my player in seat 3. The fields in more are inserted last
// and QVariantMap::insert() replaces an existing key, so a caller can add CALL_AMOUNT or
// RAISE_AMOUNT and can also override a default: {"BET_AMOUNT", 20} takes the place of the 0.
QVariantMap Instruction(const QVariantList &actions, qint64 chips, const QVariantMap &more = QVariantMap())
{
    QVariantMap body{{"PLAYER_ID", MY_ID}, {"SEAT_NO", 3}, {"AVAILABLE_ACTIONS", actions},
                     {"BALANCE", chips}, {"BET_AMOUNT", 0}};
    for (auto it = more.constBegin(); it != more.constEnd(); ++it)
        body.insert(it.key(), it.value());
    return body;
}

// One Omaha table with its recording view, the Omaha presenter and the test
// peer as its server, connected (its status request received).
struct OmahaBench : Bench
{
    // Hands the Omaha factory to the common bench, which calls it with a weak pointer to the
    // recording view. The result has to be checked with QVERIFY in the test itself, because a
    // QVERIFY in a helper would leave the helper and not the test.
    bool Start(int limitType = TableVariant::POT_LIMIT)
    {
        return StartWith([](const boost::weak_ptr<IGameTableView> &view) -> boost::shared_ptr<GameTablePresenter> {
            return CreateOmahaGameTablePresenter(view);
        }, OMAHA, limitType);
    }
};
}

// The tests call the presenter's message handlers directly with a built Message and compare what
// the recording view noted or what the peer received. wholeHandOverThePeer() is the exception:
// there the messages come through the connection, so the holding of later messages is tested as
// well.
class TestOmahaPresenter : public QObject
{
    Q_OBJECT

private:
    // One web server for the whole run. It is shared by all tests, so a route that a test adds has
    // to be taken out again.
    TestWebServer m_web;

private slots:
    void initTestCase() { SetUpProcess(m_web); }
    // Qt Test runs this before every test function and before every data row, so each row of the
    // tables below starts from a reset session.
    void init() { ResetSession(); }

    void onlyOmahaTablesAreJoined_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("joined");
        QTest::newRow("Texas hold'em") << 1 << false;
        QTest::newRow("Omaha") << 2 << true;
        QTest::newRow("unknown") << 0 << false;
    }

    // The presenter is given a table of each category. When it refuses one, it must keep neither
    // the connection nor the table, and the peer must not see a status request.
    void onlyOmahaTablesAreJoined()
    {
        QFETCH(int, category);
        QFETCH(bool, joined);
        TestPeer peer;
        QVERIFY(peer.listen());
        // The presenter gets a weak pointer, so this local is what keeps the view alive for the
        // length of the test.
        boost::shared_ptr<RecordingTableView> view(new RecordingTableView);
        boost::shared_ptr<OmahaGameTablePresenter> presenter =
            CreateOmahaGameTablePresenter(boost::weak_ptr<IGameTableView>(view));
        presenter->SetGameTable(MakeTable(peer.port(), -1, category));
        QCOMPARE(bool(presenter->GetConnection()), joined);
        QCOMPARE(bool(presenter->GetGameTable()), joined);
        // Command 20 is the status request. A joined table may take up to five seconds to send it;
        // for a refused one the wait is expected to run out, and 200 ms keeps those rows short.
        QCOMPARE(peer.waitForCommand(20, joined ? 5000 : 200), joined);
    }

    // The nine card positions are the four hole cards and the five board cards, numbered 0 to 8.
    // The translation context has to match the context name in the translation file, or the texts
    // would stay in the source language.
    void variantFigures()
    {
        const OmahaVariant &omaha = OmahaVariant::Instance();
        QCOMPARE(omaha.GetGameCategory(), 2);
        QCOMPARE(omaha.GetHoleCardCount(), 4);
        QCOMPARE(omaha.GetCardPositionCount(), 9);
        QCOMPARE(QString(omaha.GetTranslationContext()), QString("OmahaGameTablePresenter"));
    }

    // The rows differ in how many cards the message carries. Fewer than four are passed on without
    // filling up; from five cards, 1:2 to 1:6, the last one is cut off.
    void fourHoleCards_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("dealt");
        QTest::newRow("four") << 4 << "SetPrivateCard(3,[1:2,1:3,1:4,1:5])";
        QTest::newRow("two") << 2 << "SetPrivateCard(3,[1:2,1:3])";
        QTest::newRow("a fifth is dropped") << 5 << "SetPrivateCard(3,[1:2,1:3,1:4,1:5])";
    }

    void fourHoleCards()
    {
        QFETCH(int, count);
        QFETCH(QString, dealt);
        OmahaBench bench;
        QVERIFY(bench.Start());
        // My player sits in seat 3, which is where the presenter has to send the private cards.
        bench.Seat({Seat(3, MY_ID, 1000), Seat(5, 1005, 1000)}, "Preflop");
        bench.presenter->OnSignalGameDispatchCards(Message(11, {{"CARD_TYPE", 0}, {"CARDS", CardRun(1, 2, count)}}));
        // The comparison is with a list of one entry, so a second SetPrivateCard call would fail
        // the test as well as a wrong one.
        QCOMPARE(bench.view->Starting("SetPrivateCard"), QStringList{dealt});
        // A deal blocks the connection until the window reports that it has finished. The
        // recording view plays no animation, so the test releases the block itself.
        bench.presenter->UnblockPipeline();
    }

    // Two ways for four cards to become visible. In the snapshot, a seat with PLAYER_CARDS gets
    // faces and a seat without them gets small backs; at the show-down the cards come with a
    // player's id, and the presenter has to find the seat: 1005 sits in seat 5.
    void fourCardsShownFromTheSnapshotAndTheShowDown()
    {
        OmahaBench bench;
        QVERIFY(bench.Start());
        bench.presenter->OnSignalGetGameStatusInfo(Message(
            20, Snapshot({Seat(3, MY_ID, 1000, {{"PLAYER_CARDS", CardRun(2, 9, 4)}}), Seat(5, 1005, 1000)}, "Flop")));
        QVERIFY(bench.view->calls.contains("ShowPlayerCards(3,[2:9,2:10,2:11,2:12])"));
        QVERIFY(bench.view->calls.contains("ShowPlayerSmallCards(5)"));
        bench.view->Clear();
        QVariantList finals{QVariantMap{{"PLAYER_ID", 1005}, {"CARDS", CardRun(4, 2, 4)}}};
        bench.presenter->OnSignalGameShowFinal(Message(18, {{"FINAL_CARDS", finals}}));
        QVERIFY(bench.view->calls.contains("ShowFinalPrivateCard(5,[4:2,4:3,4:4,4:5])"));
    }

    void winningCardsReachTheFourthHoleCardAndTheBoard()
    {
        OmahaBench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, MY_ID, 1000), Seat(5, 1005, 1000)}, "River");
        // Positions 0-3 are the seat's hole cards, 4-8 the board; 9 is no card,
        // which the window skips: the list goes to it as sent.
        QVariantList winners{QVariantMap{{"PLAYER_ID", MY_ID}, {"RANK", 1},
                                         {"CARD_POSITION", QVariantList{0, 3, 4, 8, 9}}}};
        // The winner message names the cards and the money message follows it. The highlight is
        // checked after both, so the test does not settle which of the two handlers calls the
        // view.
        bench.presenter->OnSignalGameSetWinner(Message(19, {{"WINNERS", winners}}));
        bench.presenter->OnSignalWinMoney(Message(26, {{"PLAYER_ID", MY_ID}, {"SEAT_NO", 3}, {"WIN_AMOUNT", 300}}));
        QVERIFY(bench.view->calls.contains("HighlightWinningCards(3,[0,3,4,8,9])"));
    }

    // Columns in order: limit type, phase, my chips, pot, call, minimum raise, then the expected
    // minimum bet, maximum bet and maximum raise. At pot limit a bet is bounded by the pot, a
    // raise by twice the call plus the pot, and both by my chips.
    void ceilings_data()
    {
        QTest::addColumn<int>("limitType");
        QTest::addColumn<QString>("hand");
        QTest::addColumn<qint64>("chips");
        QTest::addColumn<qint64>("pot");
        QTest::addColumn<qint64>("call");
        QTest::addColumn<qint64>("raise");
        QTest::addColumn<qint64>("minBet");
        QTest::addColumn<qint64>("maxBet");
        QTest::addColumn<qint64>("maxRaise");
        // The bet may reach the pot, 300. The raise may reach 2 * 50 + 300 = 400. Both are under
        // the 1000 chips, so the chips do not matter here.
        QTest::newRow("pot limit") << 3 << "Flop" << qint64(1000) << qint64(300) << qint64(50) << qint64(40)
                                   << qint64(20) << qint64(300) << qint64(400);
        // The same pot and call, but 250 chips: they are below both 300 and 400, so both ceilings
        // become 250.
        QTest::newRow("pot limit, short of the raise") << 3 << "Flop" << qint64(250) << qint64(300) << qint64(50)
                                                       << qint64(40) << qint64(20) << qint64(250) << qint64(250);
        // Without a call the two pot-limit ceilings are equal, 2 * 0 + 300 = 300, and 120 chips
        // cut both to 120.
        QTest::newRow("pot limit, short of the pot") << 3 << "Flop" << qint64(120) << qint64(300) << qint64(0)
                                                     << qint64(40) << qint64(20) << qint64(120) << qint64(120);
        QTest::newRow("pot limit, empty pot, no call") << 3 << "Preflop" << qint64(1000) << qint64(0) << qint64(0)
                                                       << qint64(20) << qint64(20) << qint64(0) << qint64(0);
        // The minimum bet is still 20 on the turn, unlike in the limit row below, where it is 40.
        // The ceilings are 500 for the bet and 2 * 100 + 500 = 700 for the raise.
        QTest::newRow("pot limit, turn keeps the big blind") << 3 << "Turn" << qint64(1000) << qint64(500)
                                                             << qint64(100) << qint64(100) << qint64(20)
                                                             << qint64(500) << qint64(700);
        // The same figures as the first row at limit type 2: the pot drops out and my 1000 chips
        // are the ceiling for both.
        QTest::newRow("no limit") << 2 << "Flop" << qint64(1000) << qint64(300) << qint64(50) << qint64(40)
                                  << qint64(20) << qint64(1000) << qint64(1000);
        // At limit type 1 the sizes are fixed: minimum and maximum bet are both 40, and the
        // maximum raise equals the minimum raise of 40.
        QTest::newRow("limit, turn") << 1 << "Turn" << qint64(1000) << qint64(300) << qint64(0) << qint64(40)
                                     << qint64(40) << qint64(40) << qint64(40);
        // With 30 chips both bet figures come down from 40 to 30, while the maximum raise stays at
        // the announced 40.
        QTest::newRow("limit, river, few chips") << 1 << "River" << qint64(30) << qint64(300) << qint64(0)
                                                 << qint64(40) << qint64(30) << qint64(30) << qint64(40);
        // 2 * call + pot beyond 64 bits: the pot limit is as high as it goes.
        QTest::newRow("pot limit, call of 2^62 on a pot of 2^63 - 1")
            << 3 << "Flop" << std::numeric_limits<qint64>::max() << std::numeric_limits<qint64>::max()
            << (qint64(1) << 62) << qint64(40) << qint64(20) << std::numeric_limits<qint64>::max()
            << std::numeric_limits<qint64>::max();
        // A limit type that is none of the three gives ceilings of zero, although there are chips,
        // a pot and a call.
        QTest::newRow("unknown limit type") << 0 << "Turn" << qint64(1000) << qint64(300) << qint64(50)
                                            << qint64(40) << qint64(40) << qint64(0) << qint64(0);
    }

    void ceilings()
    {
        QFETCH(int, limitType);
        QFETCH(QString, hand);
        QFETCH(qint64, chips);
        QFETCH(qint64, pot);
        QFETCH(qint64, call);
        QFETCH(qint64, raise);
        QFETCH(qint64, minBet);
        QFETCH(qint64, maxBet);
        QFETCH(qint64, maxRaise);
        OmahaBench bench;
        QVERIFY(bench.Start(limitType));
        // The other player has 1000 chips in every row. The ceilings do not depend on them: in the
        // 2^62 row the expected figures are far above 1000.
        bench.Seat({Seat(3, MY_ID, chips), Seat(5, 1005, 1000)}, hand,
                   {{"GAME_LIMIT_TYPE", limitType}, {"POT_AMOUNT", pot}});
        // The snapshot is given the phase by name; the table's state is then set to the matching
        // number, 4 for pre-flop up to 7 for the river. The two must agree, because the limit rows
        // expect the bet size of a late street.
        const int state = hand == "Preflop" ? 4 : hand == "Flop" ? 5 : hand == "Turn" ? 6 : 7;
        bench.table->SetGameState(state);
        // Without a call the message carries no CALL_AMOUNT at all, so in those rows
        // GetMyCallAmount() has to give 0 for a missing field. With a call, action 2 stands in the
        // list in place of action 1.
        QVariantList actions{1, 3, 5};
        QVariantMap more{{"RAISE_AMOUNT", raise}};
        if (call > 0) {
            actions = {2, 3, 5};
            more.insert("CALL_AMOUNT", call);
        }
        bench.presenter->OnSignalGamePlayerAction(Message(7, Instruction(actions, chips, more)));
        QCOMPARE(bench.presenter->GetMyCallAmount(), call);
        QCOMPARE(bench.presenter->GetMinimumBetAmount(), minBet);
        QCOMPARE(bench.presenter->GetMaximumBetAmount(), maxBet);
        QCOMPARE(bench.presenter->GetMinimumRaiseAmount(), raise);
        QCOMPARE(bench.presenter->GetMaximumRaiseAmount(), maxRaise);
    }

    // The ceiling must be worked out from the table's present pot and not from the one in the
    // snapshot. The bet of 100 lifts the pot from 100 to 200, so the raise may reach 2 * 100 + 200
    // = 400; with the old pot it would be 300.
    void potLimitFollowsThePotAsItGrows()
    {
        OmahaBench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, MY_ID, 5000), Seat(5, 1005, 5000)}, "Flop", {{"GAME_LIMIT_TYPE", 3}, {"POT_AMOUNT", 100}});
        bench.table->SetGameState(5);
        bench.presenter->OnSignalGameBet(Message(12, {{"PLAYER_ID", 1005}, {"BET_AMOUNT", 100}}));
        bench.presenter->OnSignalGamePlayerAction(
            Message(7, Instruction({2, 3, 5}, 5000, {{"CALL_AMOUNT", 100}, {"RAISE_AMOUNT", 200}})));
        QCOMPARE(bench.table->GetPotAmount(), 200LL);
        QCOMPARE(bench.presenter->GetMaximumRaiseAmount(), 400LL);
    }

    // Both kinds of call go out as command 13 and differ in the amount alone: all 735 chips or the
    // 50 to call. The raises of 40 and 400 are the two ends of the permitted range and must both
    // be sent.
    void actionsSent_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("amount");
        QTest::newRow("call all-in takes all the chips") << "call all-in" << 13 << "CALL_AMOUNT" << qint64(735);
        QTest::newRow("call") << "call" << 13 << "CALL_AMOUNT" << qint64(50);
        QTest::newRow("raise at the minimum") << "raise 40" << 16 << "RAISE_AMOUNT" << qint64(40);
        QTest::newRow("raise at the pot ceiling") << "raise 400" << 16 << "RAISE_AMOUNT" << qint64(400);
    }

    void actionsSent()
    {
        QFETCH(QString, action);
        QFETCH(int, id);
        QFETCH(QString, key);
        QFETCH(qint64, amount);
        OmahaBench bench;
        QVERIFY(bench.Start());
        // These figures set the range for the raise rows: the minimum is the announced 40, the
        // ceiling 2 * 50 + 300 = 400, and 735 chips do not lower it.
        bench.Seat({Seat(3, MY_ID, 735), Seat(5, 1005, 1000)}, "Flop", {{"GAME_LIMIT_TYPE", 3}, {"POT_AMOUNT", 300}});
        bench.presenter->OnSignalGamePlayerAction(
            Message(7, Instruction({2, 3, 5}, 735, {{"CALL_AMOUNT", 50}, {"RAISE_AMOUNT", 40}})));
        // A raise row carries its amount behind the space: section(' ', 1) of "raise 400" is
        // "400".
        if (action == "call all-in")
            bench.presenter->CallAction(true);
        else if (action == "call")
            bench.presenter->CallAction(false);
        else
            bench.presenter->RaiseAction(action.section(' ', 1).toLongLong());
        // The wait comes first because first() below must not be called on an empty list.
        QVERIFY(bench.peer.waitForCommand(id, 2000));
        QCOMPARE(bench.peer.received(id).first().body.value(key).toLongLong(), amount);
    }

    void raiseBelowTheMinimumIsNotSent()
    {
        OmahaBench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, MY_ID, 735), Seat(5, 1005, 1000)}, "Flop", {{"GAME_LIMIT_TYPE", 3}, {"POT_AMOUNT", 300}});
        bench.presenter->OnSignalGamePlayerAction(
            Message(7, Instruction({2, 3, 5}, 735, {{"CALL_AMOUNT", 50}, {"RAISE_AMOUNT", 40}})));
        // One below the announced minimum of 40. The presenter drops the raise itself instead of
        // leaving the refusal to the server.
        bench.presenter->RaiseAction(39);
        QVERIFY(bench.NothingSent(16));
    }

    void raiseAboveThePotLimitIsNotSent()
    {
        OmahaBench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, MY_ID, 735), Seat(5, 1005, 1000)}, "Flop", {{"GAME_LIMIT_TYPE", 3}, {"POT_AMOUNT", 300}});
        bench.presenter->OnSignalGamePlayerAction(
            Message(7, Instruction({2, 3, 5}, 735, {{"CALL_AMOUNT", 50}, {"RAISE_AMOUNT", 40}})));
        // Twice the call and the pot: 400.
        QCOMPARE(bench.presenter->GetMaximumRaiseAmount(), 400LL);
        // The order makes the check sound: 401 goes first, so if it were sent it would reach the
        // peer before the 400, and the peer would hold two commands 16 instead of one. It also
        // shows that a refused raise leaves my turn open for another try.
        bench.presenter->RaiseAction(401);
        bench.presenter->RaiseAction(400);
        QVERIFY(bench.peer.waitForCommand(16, 2000));
        QCOMPARE(bench.peer.received(16).size(), 1);
        QCOMPARE(bench.peer.received(16).first().body.value("RAISE_AMOUNT").toLongLong(), 400LL);
    }

    void antesCountInThePotLimit()
    {
        OmahaBench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, MY_ID, 1000), Seat(5, 1005, 1000)}, "Preflop", {{"GAME_LIMIT_TYPE", 3}});
        // The snapshot gives no pot, so the pot is built from the antes alone: 25 + 25 = 50. The
        // turn message then states 975 chips, my 1000 less my ante, and the maximum bet is the
        // lower of 975 and 50.
        QVariantList antes{QVariantMap{{"PLAYER_ID", MY_ID}, {"ANTE", 25}}, QVariantMap{{"PLAYER_ID", 1005}, {"ANTE", 25}}};
        bench.presenter->OnSignalPlayerAnte(Message(34, {{"PLAYER_ANTE", antes}}));
        bench.presenter->OnSignalGamePlayerAction(Message(7, Instruction({1, 4, 5}, 975)));
        // The pot holds the two antes; a bet reaches at most the pot.
        QCOMPARE(bench.presenter->GetGameTable()->GetPotAmount(), 50LL);
        QCOMPARE(bench.presenter->GetMaximumBetAmount(), 50LL);
        QVERIFY(bench.view->calls.contains("SetPotAmount(50)"));
    }

    // The expected text is a whole recorded call with its arguments, so a right text with another
    // second argument fails too. The words are those of the Chinese translation.
    void textsHaveTheOmahaContext_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("shown");
        QTest::newRow("disconnected")
            << "disconnected" << QString::fromUtf8("ShowInformation(网络已断开，请等待重新连接。,10000)");
        QTest::newRow("join refused") << "join refused" << QString::fromUtf8("ShowErrorMessage(加入牌桌时出错。)");
        QTest::newRow("table merge") << "merge" << QString::fromUtf8("ShowInformation(正在等待并桌信息。,-1)");
        QTest::newRow("connection lost") << "lost" << QString::fromUtf8("ShowInformation(与牌桌的连接已断开。,-1)");
    }

    void textsHaveTheOmahaContext()
    {
        QFETCH(QString, event);
        QFETCH(QString, shown);
        QTranslator translator;
        // The folder with the translation comes from the environment. If the file cannot be loaded
        // the test ends here, before anything is installed in the application.
        QVERIFY(translator.load("texaspoker_zh", qEnvironmentVariable("KARVEMO_PROGRAM_DIR")));
        // The Omaha texts are found under the Omaha presenter's own name.
        QCOMPARE(translator.translate("OmahaGameTablePresenter", "Error when join table."),
                 QString::fromUtf8("加入牌桌时出错。"));
        QCoreApplication::installTranslator(&translator);
        OmahaBench bench;
        // The result is kept in a variable and not checked at once, because a failing QVERIFY
        // returns immediately and would skip the line that removes the translator.
        const bool started = bench.Start();
        if (started) {
            if (event == "disconnected")
                bench.presenter->OnSignalDisconnected();
            else if (event == "lost")
                bench.presenter->OnSignalConnectionLost(false);
            else if (event == "join refused")
                bench.presenter->OnSignalJoinGameTable(Message(4, {}, 2));
            else
                bench.presenter->OnSignalGetAllocatedServer(Message(80, {}, 0));
        }
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(started);
        // On failure the message lists all recorded calls, which shows whether the text was
        // untranslated or the call missing.
        QVERIFY2(bench.view->calls.contains(shown), qPrintable(bench.view->calls.join(" ")));
    }

    void cashTableBackgroundFromTheOmahaFolder()
    {
        const QString path = QStringLiteral("/images/background/omaha/background.jpg");
        // The route has to exist before the refresh asks for the picture. The reply is not an
        // image; what counts is the path that was requested, with the omaha folder in it.
        m_web.route(path, TestWebServer::Reply::html("<html>no</html>"));
        OmahaBench bench;
        QVERIFY(bench.Start());
        bench.presenter->OnRefreshBackground();
        QVERIFY(m_web.waitForRequest(path));
        m_web.unroute(path);
    }

    void wholeHandOverThePeer()
    {
        OmahaBench bench;
        QVERIFY(bench.Start());
        TestPeer &peer = bench.peer;
        RecordingTableView &view = *bench.view;
        GameTablePresenter &presenter = *bench.presenter;
        // Kept for the whole hand to look at the block and at the bytes that have arrived but are
        // not yet read.
        const boost::shared_ptr<Connection> connection = presenter.GetConnection();

        peer.send(20, Snapshot({Seat(5, 1005, 2000)}, QString(), {{"GAME_LIMIT_TYPE", 3}}));
        QTRY_VERIFY(view.calls.contains("SetSeatsClickable(1)"));
        peer.onCommand(4, [](const QVariantMap &body) {
            return QVariantMap{{"PLAYER_ID", body.value("PLAYER_ID")}, {"USERNAME", "lina"},
                               {"SEAT_NO", body.value("SEAT_NO")}, {"MONEY_TAKEN", body.value("MONEY_TAKEN")},
                               {"GAME_RUNNING", 0}};
        });
        presenter.SitButtonClicked(3, 1000);
        QTRY_COMPARE(presenter.GetMyPosition(), 3);

        // Dealer, blinds and four hole cards in one write; the deal holds the
        // rest until the window has dealt.
        view.Clear();
        peer.sendRaw(TestPeer::plainLine(8, {{"DEALER_POSITION", 5}})
                     + TestPeer::plainLine(9, {{"SEAT_NO", 5}, {"SMALL_BLIND_AMOUNT", 10}})
                     + TestPeer::plainLine(10, {{"SEAT_NO", 3}, {"BIG_BLIND_AMOUNT", 20}})
                     + TestPeer::plainLine(11, {{"CARD_TYPE", 0}, {"CARDS", CardRun(1, 10, 4)}})
                     + TestPeer::plainLine(13, {{"PLAYER_ID", 1005}, {"CALL_AMOUNT", 10}}));
        QTRY_VERIFY(view.calls.contains("SetPrivateCard(3,[1:10,1:11,1:12,1:13])"));
        // The call behind the deal has come and is held, unread.
        QTRY_COMPARE(connection->GetHeldBytes(),
                     qint64(TestPeer::plainLine(13, {{"PLAYER_ID", 1005}, {"CALL_AMOUNT", 10}}).size()));
        QVERIFY(connection->IsPipelineBlocked());
        QCOMPARE(bench.table->GetPotAmount(), 30LL);
        presenter.UnblockPipeline();
        QTRY_COMPARE(bench.table->GetPotAmount(), 40LL);

        // My turn pre-flop at the pot-limit table: raise up to twice the call plus the pot.
        peer.send(7, Instruction({3, 4, 5}, 980, {{"BET_AMOUNT", 20}, {"RAISE_AMOUNT", 20}}));
        QTRY_VERIFY(presenter.IsMyTurn());
        QCOMPARE(presenter.GetMaximumRaiseAmount(), 40LL);
        presenter.RaiseAction(40);
        QVERIFY(peer.waitForCommand(16, 2000));
        QCOMPARE(peer.received(16).first().body.value("RAISE_AMOUNT").toLongLong(), 40LL);

        // The flop holds the connection until its animation ends.
        view.Clear();
        peer.sendRaw(TestPeer::plainLine(16, {{"PLAYER_ID", MY_ID}, {"RAISE_AMOUNT", 40}})
                     + TestPeer::plainLine(11, {{"CARD_TYPE", 1}, {"CARDS", CardRun(3, 2, 3)}})
                     + TestPeer::plainLine(14, {{"PLAYER_ID", 1005}}));
        QTRY_VERIFY(view.calls.contains("SetFlopCards([3:2,3:3,3:4])"));
        QTRY_COMPARE(connection->GetHeldBytes(), qint64(TestPeer::plainLine(14, {{"PLAYER_ID", 1005}}).size()));
        QVERIFY(connection->IsPipelineBlocked());
        // Checked while the connection is still blocked: the other player's check must not be
        // shown before the flop has ended.
        QVERIFY(!view.calls.contains("SetCheckPlayer(5)"));
        presenter.UnblockPipeline();
        QTRY_VERIFY(view.calls.contains("SetCheckPlayer(5)"));
    }
};

// Provides main() with an application and an event loop for the network. The class with Q_OBJECT
// is defined in a .cpp file, so its moc file has to be included below it.
QTEST_MAIN(TestOmahaPresenter)
#include "tst_omahapresenter.moc"
