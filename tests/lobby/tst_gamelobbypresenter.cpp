/*
 * Runs a GameLobbyPresenter against local test servers and a recording view, and checks which
 * requests it sends, which replies it keeps and what it shows. Tests that need real traffic use
 * StartLobby, which joins a presenter to a TestPeer; the others hand Message objects straight to
 * the presenter's slots and read the calls noted by RecordingLobbyView. The session, the
 * ConfigStore and the reconnect interval of Connection are shared by the whole process. The first
 * two are reset before a test or data row runs, while a test that changes the interval has to put
 * it back to 50 itself.
 */
#include "ConfigStore.h"
#include "IntervalTicks.h"
#include "LobbyTestSupport.h"
#include "PingBarrier.h"
#include "TestPeer.h"
#include "TestWebServer.h"
#include "WebPageUrls.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

using LobbyTest::Message;
using LobbyTest::TableRow;
typedef GameLobbyPresenter::LobbyTimer LobbyTimer;

namespace
{
// Compared as a whole with what the presenter gives the view, so a change of its wording there has
// to be made here too.
const char *const NETWORK_MESSAGE = "The network is not stable, please check your network status.";
const char *const MAIL_PATH = "/gamec/mail/gettotal.do";

// A global because qInstallMessageHandler takes a plain function pointer, which can't carry
// captured state. It grows while CollectLog is installed, so it has to be cleared before a new
// collection starts.
QStringList g_log;
void CollectLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_log << message;
}

// Rows get the table ids 100, 101 and so on: a count of 2 gives tables 100 and 101, which
// incrementKeepsTheList relies on when it changes 101 and expects 100 untouched. A count of 0
// gives an empty list, not a missing one.
QVariantList TableRows(int category, int count)
{
    QVariantList rows;
    for (int i = 0; i < count; ++i)
        rows << TableRow(category, 100 + i);
    return rows;
}

// Contest ids start at 500, so a count of 2 gives 500 and 501. A list of one row therefore repeats
// the first id of a longer list, which lets it serve as an increment that adds nothing new.
QVariantList ContestRows(int count)
{
    QVariantList rows;
    for (int i = 0; i < count; ++i)
        rows << LobbyTest::ContestRow(500 + i);
    return rows;
}
}

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test of its own: it fills the table from which the slot of the same name is run once per row.
// initTestCase runs once at the start, init before each test and again before each data row.
class TestGameLobbyPresenter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void stateAtStart();
    void requestsComeAtTheirIntervals();
    void lobbyConnectionRetriedAHundredTimes();
    void listTickAsksForTheActiveTab_data();
    void listTickAsksForTheActiveTab();
    void fullListUntilCached_data();
    void fullListUntilCached();
    void tableListReplies_data();
    void tableListReplies();
    void incrementKeepsTheList_data();
    void incrementKeepsTheList();
    void repliesAfterTheViewIsGone();
    void tournamentLookUps_data();
    void tournamentLookUps();
    void joinedTournamentsMarkTheirRows();
    void playerFiguresAndServerClock();
    void refusedPlayerFiguresAreSkipped_data();
    void refusedPlayerFiguresAreSkipped();
    void playersOfTheSelectedTable_data();
    void playersOfTheSelectedTable();
    void lostPlayerListConnectionIsOpenedAgain_data();
    void lostPlayerListConnectionIsOpenedAgain();
    void selectionLooksInTheListOfItsGame_data();
    void selectionLooksInTheListOfItsGame();
    void mailCount_data();
    void mailCount();
    void supersededMailReplyIsIgnored();
    void lobbyNotification_data();
    void lobbyNotification();
    void forceShutDown_data();
    void forceShutDown();
    void lostConnectionShowsOneMessage();
    void givingUpReconnectingIsShownOnce();
    void credentialNeverLogged();

private:
    // Members are destroyed from the last to the first, so the client connection and the presenter
    // go before the peer they talk to. The view is a pointer of its own so that a test can reset
    // it alone and leave the presenter running without a window; this works as long as nothing
    // else owns the view.
    struct Lobby
    {
        TestPeer peer;
        boost::shared_ptr<RecordingLobbyView> view{new RecordingLobbyView};
        boost::shared_ptr<GameLobbyPresenter> presenter;
        boost::shared_ptr<Connection> connection;
    };
    // A presenter with its lobby connection to a fresh peer.
    static bool StartLobby(Lobby &lobby);
};

// Returns false on failure because QVERIFY ends a function without a value and can't stand in one
// that returns bool; callers wrap the call in QVERIFY. The peer listens before its port is read,
// and has taken the connection before the presenter receives it, so a test starts with the link up
// and can count later connections from 1.
bool TestGameLobbyPresenter::StartLobby(Lobby &lobby)
{
    if (!lobby.peer.listen())
        return false;
    lobby.presenter = LobbyTest::MakePresenter(lobby.view);
    lobby.connection = LobbyTest::ConnectTo(lobby.peer.port());
    if (!lobby.connection || !lobby.peer.waitForConnections(1))
        return false;
    lobby.presenter->SetConnection(lobby.connection);
    return true;
}

void TestGameLobbyPresenter::initTestCase()
{
    // Sends the QStandardPaths locations to test directories, so a run doesn't read or overwrite
    // the settings of the user who starts it.
    QStandardPaths::setTestModeEnabled(true);
    // Short, so that a reconnect happens well within the five seconds that the QTRY macros wait by
    // default. Tests that need another interval return to this value.
    Connection::SetReconnectInterval(50);
}

// Runs ahead of the test body, so a test with its own TestWebServer can replace the web address
// afterwards. The address set here is the one the rows of lobbyNotification are judged against.
void TestGameLobbyPresenter::init()
{
    LobbyTest::ResetSession();
    ConfigStore::Instance().Set(WebPageUrls::SETTING_KEY, QStringLiteral("http://www.karvemo.test"));
}

void TestGameLobbyPresenter::stateAtStart()
{
    Lobby lobby;
    QVERIFY(StartLobby(lobby));
    // The lookup is by name, as Qt does it when a signal's arguments are queued. A list type not
    // registered under this exact spelling could not be delivered through such a connection.
    QVERIFY(QMetaType::type("SharedGameTableListPtr") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("SharedContestListPtr") != QMetaType::UnknownType);
    QCOMPARE(lobby.presenter->GetSelectedTableId(), -1);
    QVERIFY(lobby.presenter->GetMyContestIds()->isEmpty());
    QVERIFY(lobby.presenter->GetMyContestConnections()->isEmpty());
    QVERIFY(lobby.presenter->GetWindowConnections()->isEmpty());
    // No timer fires at once: the ping sent now is the first command.
    QVERIFY(PingBarrier(lobby.peer, *lobby.connection));
    // A request sent at start would have travelled ahead of the ping on the same connection and
    // made the count 2.
    QCOMPARE(lobby.peer.received().size(), 1);
    QCOMPARE(lobby.view->calls, QStringList());
}

// Runs on the presenter's own intervals in real time, so it takes about half a minute. Three
// servers note when requests arrive, and the arrival times are judged only after the wait is over.
// Lists, joined tournaments and figures come to the lobby's peer, player lists to the table's
// server, pings to the tournament's server and the mail count to the web server.
void TestGameLobbyPresenter::requestsComeAtTheirIntervals()
{
    TestPeer tableServer;
    TestPeer contestServer;
    TestWebServer web;
    QVERIFY(tableServer.listen() && contestServer.listen() && web.listen());
    ConfigStore::Instance().Set(WebPageUrls::SETTING_KEY, web.baseUrl());
    web.route(MAIL_PATH, TestWebServer::Reply::json("{\"totalCount\":0}"));
    Lobby lobby;
    // Without an active tab a list tick asks for the joined tournaments alone, and no table list
    // request would be there to time.
    lobby.view->texasTab = true;
    QVERIFY(StartLobby(lobby));
    // The timers started with the presenter, a moment before.
    QElapsedTimer clock;
    // Arrival times count from here, slightly after the timers began, so a tick shows up a little
    // earlier than its exact multiple of the interval.
    clock.start();
    QMap<QString, QList<qint64>> came;
    connect(&lobby.peer, &TestPeer::commandReceived, this, [&](int id, const QVariantMap &) {
        // The list asked for in full until a full list came, then its changes.
        if (id == 2 || id == 47)
            came["Texas list"] << clock.elapsed();
        else if (id == 38)
            came["joined tournaments"] << clock.elapsed();
        else if (id == 43)
            came["player's figures"] << clock.elapsed();
    });
    connect(&tableServer, &TestPeer::commandReceived, this, [&](int id, const QVariantMap &) {
        if (id == 32)
            came["players at the table"] << clock.elapsed();
    });
    connect(&contestServer, &TestPeer::commandReceived, this, [&](int id, const QVariantMap &) {
        if (id == 40)
            came["tournament ping"] << clock.elapsed();
    });
    connect(&web, &TestWebServer::requestReceived, this, [&](const TestWebServer::Request &request) {
        if (request.path() == MAIL_PATH)
            came["mail count"] << clock.elapsed();
    });
    lobby.presenter->OnDataRetrieved(
        Message(2, {{"GAME_TYPE", 1}, {"GAME_TABLES", QVariantList{TableRow(1, 7, "127.0.0.1", tableServer.port())}}}));
    // The choice asks at once, the timer then on each tick.
    lobby.presenter->RetrievePlayersInTableAsync(7, 1);
    QVERIFY(tableServer.waitForCommand(32));
    // The request made by the choice itself is not on the timer's beat. Left in, it would pass for
    // the first of the nine ticks and push the others one place on.
    came.remove("players at the table");
    // The joined tournament names the contest server as its host and port, which gives the
    // presenter somewhere to send command 40. Without this row the tournament ping would have no
    // connection to come on.
    lobby.presenter->OnDataRetrievedMyContest(Message(
        38, {{"JOINED_CONTEST", QVariantList{QVariantMap{{"CONTEST_ID", 9}, {"CONTEST_STATUS", 3},
                                                           {"HOST", "127.0.0.1"}, {"PORT", contestServer.port()}}}}}));

    // What each timer asks for, its interval, and the ticks looked at.
    struct Expected
    {
        const char *request;
        int intervalMs;
        int ticks;
    };
    // The tick counts are chosen so that the requests finish at about the same time: 2 x 15000, 6
    // x 5000 and 1 x 30000 all end at 30000, and 9 x 3000 at 27000. The wait of 40000 leaves some
    // ten seconds for late ones. A new entry with a later end needs a longer wait.
    const Expected expected[] = {{"Texas list", 15000, 2},          {"joined tournaments", 15000, 2},
                                 {"players at the table", 3000, 9}, {"player's figures", 5000, 6},
                                 {"mail count", 30000, 1},          {"tournament ping", 15000, 2}};
    // Looks at the number of arrivals alone and leaves their times to the checks below. value()
    // gives an empty list for a request that has not come yet, without adding an entry to the map.
    const auto allCame = [&]() {
        for (const Expected &e : expected)
            if (came.value(e.request).size() < e.ticks)
                return false;
        return true;
    };
    // Waited for until the last of them is late; the checks tell which.
    if (!QTest::qWaitFor(allCame, 40000))
        qInfo("some requests did not come in time");
    for (const Expected &e : expected) {
        // An empty text means the ticks looked at were in time; otherwise the text says what was
        // wrong and becomes the failure message together with the request's name.
        const QString late = IntervalTicksOutOfTime(came.value(e.request), e.intervalMs, e.ticks);
        QVERIFY2(late.isEmpty(), qPrintable(QString("%1: %2").arg(e.request, late)));
    }
}

// Once lost, the lobby's connection is tried again a hundred times, and then
// no more.
void TestGameLobbyPresenter::lobbyConnectionRetriedAHundredTimes()
{
    Lobby lobby;
    QVERIFY(StartLobby(lobby));
    // A failed QVERIFY leaves the function at once, so the interval is restored by a destructor.
    // Otherwise the tests after this one would run with an interval of 1.
    struct RestoreInterval
    {
        ~RestoreInterval() { Connection::SetReconnectInterval(50); }
    } restore;
    Connection::SetReconnectInterval(1);
    // Every attempt is let in and closed at once: each is one loss more.
    connect(&lobby.peer, &TestPeer::clientConnected, &lobby.peer, [&lobby]() { lobby.peer.closeAll(); });
    // Set up before the connection is cut, so that the signal can't be missed. The handler above
    // stays active for the whole wait and closes the retries as they come in.
    QSignalSpy gaveUp(lobby.connection.get(), &Connection::SignalReconnectedFail);
    lobby.peer.closeAll();
    // The count of attempts has to run on through connections that were accepted and then dropped.
    // If an accepted one started the count anew, the connection would go on retrying and this wait
    // would run out.
    QVERIFY(gaveUp.wait(30000));
    QVERIFY(!lobby.connection->IsRetryPending());
    // The first connection and the hundred attempts after its loss.
    QCOMPARE(lobby.peer.connectionsUntilNow(), 101);
}

// The ids are the commands expected in one tick, in order and up to 38, which closes it. The rows
// with several tabs set fix the precedence: Texas, then mtt, then sng, then Omaha. With mtt, sng
// and omaha all true, for example, the tick asks for command 22 with game type 3. A gameType of 0
// marks the row that has no list request to check.
void TestGameLobbyPresenter::listTickAsksForTheActiveTab_data()
{
    QTest::addColumn<bool>("texas");
    QTest::addColumn<bool>("mtt");
    QTest::addColumn<bool>("sng");
    QTest::addColumn<bool>("omaha");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<int>("gameType");

    QTest::newRow("texas") << true << false << false << false << QList<int>{2, 38} << 1;
    QTest::newRow("mtt") << false << true << false << false << QList<int>{22, 38} << 3;
    QTest::newRow("sng") << false << false << true << false << QList<int>{22, 38} << 4;
    QTest::newRow("omaha") << false << false << false << true << QList<int>{2, 38} << 2;
    QTest::newRow("no tab: joined tournaments only") << false << false << false << false << QList<int>{38} << 0;
    QTest::newRow("texas before mtt") << true << true << false << false << QList<int>{2, 38} << 1;
    QTest::newRow("mtt before sng") << false << true << true << true << QList<int>{22, 38} << 3;
    QTest::newRow("sng before omaha") << false << false << true << true << QList<int>{22, 38} << 4;
}

void TestGameLobbyPresenter::listTickAsksForTheActiveTab()
{
    QFETCH(bool, texas);
    QFETCH(bool, mtt);
    QFETCH(bool, sng);
    QFETCH(bool, omaha);
    QFETCH(QList<int>, ids);
    QFETCH(int, gameType);

    Lobby lobby;
    QVERIFY(StartLobby(lobby));
    lobby.view->texasTab = texas;
    lobby.view->contestTab = mtt;
    lobby.view->sngTab = sng;
    lobby.view->omahaTab = omaha;
    // Set after the tab flags, so that the first tick already sees them. At this interval several
    // ticks may reach the peer before the test looks, which is why the loop below stops at the
    // first 38 and judges one tick alone.
    lobby.presenter->SetTimerInterval(LobbyTimer::List, 20);
    QVERIFY(lobby.peer.waitForCommand(38));

    QList<int> sent;
    QList<TestPeer::Command> commands;
    for (const TestPeer::Command &command : lobby.peer.received()) {
        sent << command.id;
        commands << command;
        if (command.id == 38)
            break;
    }
    QCOMPARE(sent, ids);
    QCOMPARE(commands.last().body.value("PLAYER_ID").toLongLong(), LobbyTest::PLAYER_ID);
    // In these rows the list request is the first command of the tick. Tournament lists, types 3
    // and 4, are told apart by their search condition, while table lists carry a RANGE_COUNT of
    // -1.
    if (gameType != 0) {
        const QVariantMap body = commands.first().body;
        QCOMPARE(body.value("GAME_TYPE").toInt(), gameType);
        QCOMPARE(body.value("PLAYER_ID").toLongLong(), LobbyTest::PLAYER_ID);
        if (gameType >= 3)
            QCOMPARE(body.value("CONTEST_SEARCH_CONDITION").toString(),
                     QString(gameType == 4 ? "isSNG=1" : "isSNG=0"));
        else
            QCOMPARE(body.value("RANGE_COUNT").toInt(), -1);
    }
}

// nextId is the list request expected on the second tick. Once rows are held the presenter asks
// for changes, 47 for tables and 48 for tournaments. An empty full list doesn't count as held, so
// 2 or 22 is asked for again.
void TestGameLobbyPresenter::fullListUntilCached_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("nextId");

    QTest::newRow("texas with rows") << "texas" << 2 << 47;
    QTest::newRow("texas without rows") << "texas" << 0 << 2;
    QTest::newRow("omaha with rows") << "omaha" << 1 << 47;
    QTest::newRow("mtt with rows") << "mtt" << 3 << 48;
    QTest::newRow("mtt without rows") << "mtt" << 0 << 22;
    QTest::newRow("sng with rows") << "sng" << 1 << 48;
}

void TestGameLobbyPresenter::fullListUntilCached()
{
    QFETCH(QString, kind);
    QFETCH(int, rows);
    QFETCH(int, nextId);

    Lobby lobby;
    QVERIFY(StartLobby(lobby));
    const bool table = kind == "texas" || kind == "omaha";
    // Both kinds of table share one full request and both kinds of tournament another; the reply's
    // GAME_TYPE or CONTEST_LIST_TYPE decides which of the presenter's lists it fills.
    const int fullId = table ? 2 : 22;
    lobby.view->texasTab = kind == "texas";
    lobby.view->omahaTab = kind == "omaha";
    lobby.view->contestTab = kind == "mtt";
    lobby.view->sngTab = kind == "sng";
    if (table) {
        const int type = kind == "texas" ? 1 : 2;
        lobby.peer.reply(2, 1, {{"GAME_TYPE", type}, {"GAME_TABLES", TableRows(type, rows)}});
        // The increment names table 100, which a full list with rows already has. It changes that
        // row and adds none, so the sizes checked at the end stay those of the full list.
        lobby.peer.reply(47, 1, {{"GAME_TYPE", type}, {"GAME_TABLES", QVariantList{TableRow(type, 100)}}});
    } else {
        const bool isSng = kind == "sng";
        lobby.peer.reply(22, 1, {{"CONTEST_LIST_TYPE", isSng}, {"CONTEST_LIST", ContestRows(rows)}});
        lobby.peer.reply(48, 1, {{"CONTEST_LIST_TYPE", isSng}, {"CONTEST_LIST", ContestRows(1)}});
    }
    const QString populate = kind == "texas" ? "PopulateGameTableView"
        : kind == "omaha"                    ? "PopulateOmahaGameTableView"
        : kind == "mtt"                      ? "PopulateContestsView"
                                             : "PopulateSngContestsView";

    lobby.presenter->OnRefreshGameOrContestList();
    QVERIFY(lobby.peer.waitForCommand(fullId));
    // The second tick must wait until the first reply has been taken in and shown. Sent earlier,
    // it would find no list held and ask for the full one again whatever the number of rows.
    QTRY_COMPARE(lobby.view->Count(populate), 1);
    lobby.presenter->OnRefreshGameOrContestList();
    // Command 38 is the last one of a tick, so its second arrival shows that both list requests
    // are in. The ticks are called by hand, well before the list timer's own first one at 15000.
    QVERIFY(lobby.peer.waitForCommand(38, 5000, 2));

    QList<int> listRequests;
    for (const TestPeer::Command &command : lobby.peer.received()) {
        if (command.id != 38)
            listRequests << command.id;
    }
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(listRequests, (QList<int>{fullId, nextId}));

    // The view got the list the presenter now holds.
    QTRY_COMPARE(lobby.view->Count(populate), 2);
    // First the size of the list shown after the full reply, then that the view's latest list is
    // the very object the presenter holds. Shared pointers compare by address, so an equal copy
    // would not pass.
    if (kind == "texas") {
        QCOMPARE(lobby.view->texasLists.first()->size(), rows);
        QCOMPARE(lobby.view->texasLists.last(), lobby.presenter->GetTexasTableList());
    } else if (kind == "omaha") {
        QCOMPARE(lobby.view->omahaLists.first()->size(), rows);
        QCOMPARE(lobby.view->omahaLists.last(), lobby.presenter->GetOmahaTableList());
    } else if (kind == "mtt") {
        QCOMPARE(lobby.view->contestLists.first()->size(), rows);
        QCOMPARE(lobby.view->contestLists.last(), lobby.presenter->GetContestList());
    } else {
        QCOMPARE(lobby.view->sngLists.first()->size(), rows);
        QCOMPARE(lobby.view->sngLists.last(), lobby.presenter->GetSngContestList());
    }
}

// An empty populate name means the reply is dropped: the view hears nothing and neither table list
// is set. For full lists this goes for game types 3 and 5 and for a reply without a game type,
// although these replies do carry rows.
void TestGameLobbyPresenter::tableListReplies_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QVariantMap>("body");
    QTest::addColumn<QString>("populate");
    QTest::addColumn<int>("size");

    QTest::newRow("full texas") << 2 << QVariantMap{{"GAME_TYPE", 1}, {"GAME_TABLES", TableRows(1, 2)}}
                                << "PopulateGameTableView" << 2;
    QTest::newRow("full omaha") << 2 << QVariantMap{{"GAME_TYPE", 2}, {"GAME_TABLES", TableRows(2, 1)}}
                                << "PopulateOmahaGameTableView" << 1;
    QTest::newRow("full, game type 5") << 2 << QVariantMap{{"GAME_TYPE", 5}, {"GAME_TABLES", TableRows(16, 1)}}
                                       << "" << 0;
    QTest::newRow("full, game type 3") << 2 << QVariantMap{{"GAME_TYPE", 3}, {"GAME_TABLES", TableRows(1, 1)}}
                                       << "" << 0;
    QTest::newRow("full without game type") << 2 << QVariantMap{{"GAME_TABLES", TableRows(1, 1)}} << "" << 0;
    // With no list held, an increment has nothing to change.
    QTest::newRow("increment texas without rows") << 47 << QVariantMap{{"GAME_TYPE", 1}} << "" << 0;
    QTest::newRow("increment omaha, nothing cached") << 47
        << QVariantMap{{"GAME_TYPE", 2}, {"GAME_TABLES", TableRows(2, 2)}} << "" << 0;
    QTest::newRow("increment, game type 5") << 47 << QVariantMap{{"GAME_TYPE", 5}, {"GAME_TABLES", TableRows(16, 1)}}
                                            << "" << 0;
}

void TestGameLobbyPresenter::tableListReplies()
{
    QFETCH(int, id);
    QFETCH(QVariantMap, body);
    QFETCH(QString, populate);
    QFETCH(int, size);

    boost::shared_ptr<RecordingLobbyView> view(new RecordingLobbyView);
    const boost::shared_ptr<GameLobbyPresenter> presenter = LobbyTest::MakePresenter(view);
    // No connection is involved here, so the test itself picks the slot that belongs to the
    // command id: 2 is a full list, 47 an increment.
    if (id == 2)
        presenter->OnDataRetrieved(Message(id, body));
    else
        presenter->OnDataRetrievedInc(Message(id, body));

    if (populate.isEmpty()) {
        QCOMPARE(view->calls, QStringList());
        // Both pointers have to be null, not just point to empty lists, since a dropped reply must
        // not create a list.
        QVERIFY(!presenter->GetTexasTableList());
        QVERIFY(!presenter->GetOmahaTableList());
        return;
    }
    QCOMPARE(view->calls, QStringList{populate});
    const GameTableListPtr shown = populate == "PopulateGameTableView" ? view->texasLists.first()
                                                                       : view->omahaLists.first();
    const GameTableListPtr held = populate == "PopulateGameTableView" ? presenter->GetTexasTableList()
                                                                      : presenter->GetOmahaTableList();
    QVERIFY(shown);
    QCOMPARE(shown->size(), size);
    QCOMPARE(shown, held);
}

// counts holds the player counts of tables 100 and 101 after the increment; 3 is what the rows
// start with. A row counts by its own GAME_CATEGORY as well: in a Texas reply, rows of category 16
// or 2 for table 101 leave its count at 3, while one of category 1 makes it 8.
void TestGameLobbyPresenter::incrementKeepsTheList_data()
{
    QTest::addColumn<int>("gameType");
    QTest::addColumn<QVariantList>("rows");
    QTest::addColumn<QList<int>>("counts");

    const QVariantMap row101{{"GAME_CATEGORY", 1}, {"TABLE_ID", 101}, {"PLAYER_COUNT", 8}};
    const QVariantMap omahaRow{{"GAME_CATEGORY", 2}, {"TABLE_ID", 101}, {"PLAYER_COUNT", 8}};
    const QVariantMap otherGame{{"GAME_CATEGORY", 16}, {"TABLE_ID", 101}, {"PLAYER_COUNT", 8}};
    QTest::newRow("texas, no rows") << 1 << QVariantList{} << QList<int>{3, 3};
    QTest::newRow("texas, a changed count") << 1 << QVariantList{row101} << QList<int>{3, 8};
    QTest::newRow("texas, rows of another game") << 1 << QVariantList{otherGame} << QList<int>{3, 3};
    QTest::newRow("texas, omaha rows") << 1 << QVariantList{omahaRow} << QList<int>{3, 3};
    QTest::newRow("omaha, no rows") << 2 << QVariantList{} << QList<int>{3, 3};
    QTest::newRow("omaha, a changed count") << 2 << QVariantList{omahaRow} << QList<int>{3, 8};
}

void TestGameLobbyPresenter::incrementKeepsTheList()
{
    QFETCH(int, gameType);
    QFETCH(QVariantList, rows);
    QFETCH(QList<int>, counts);

    boost::shared_ptr<RecordingLobbyView> view(new RecordingLobbyView);
    const boost::shared_ptr<GameLobbyPresenter> presenter = LobbyTest::MakePresenter(view);
    presenter->OnDataRetrieved(Message(2, {{"GAME_TYPE", gameType}, {"GAME_TABLES", TableRows(gameType, 2)}}));
    const GameTableListPtr full = gameType == 1 ? presenter->GetTexasTableList() : presenter->GetOmahaTableList();
    QCOMPARE(full->size(), 2);

    presenter->OnDataRetrievedInc(Message(47, {{"GAME_TYPE", gameType}, {"GAME_TABLES", rows}}));
    const GameTableListPtr held = gameType == 1 ? presenter->GetTexasTableList() : presenter->GetOmahaTableList();
    // An increment is worked into the existing list object, so whoever keeps a pointer to the list
    // sees the change. For the same reason the counts are read after the increment: the first list
    // shown and the last are one object.
    QCOMPARE(held, full);
    const QList<GameTableListPtr> shown = gameType == 1 ? view->texasLists : view->omahaLists;
    // One showing for the full list and one for the increment, even where the increment has no
    // rows or only rows of another game.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.last(), full);
    QList<int> seen;
    for (const GameTablePtr &table : *shown.last())
        seen << table->GetPlayerCount();
    QCOMPARE(seen, counts);
    // The table that the increment didn't mention must still be found by its id and keep its name.
    QVERIFY(presenter->GetGameTable(100, gameType));
    QCOMPARE(presenter->GetGameTable(100, gameType)->GetTableName(), QString("t100"));
}

void TestGameLobbyPresenter::repliesAfterTheViewIsGone()
{
    Lobby lobby;
    QVERIFY(StartLobby(lobby));
    lobby.view->texasTab = true;
    // Drops the test's reference, which stands for the window being closed while the presenter and
    // its connection live on.
    lobby.view.reset();

    // A tick sends nothing; the player figures are asked for all the same.
    lobby.presenter->OnRefreshGameOrContestList();
    lobby.presenter->OnRefreshPlayerInfo();
    QVERIFY(lobby.peer.waitForCommand(43));
    QVERIFY(PingBarrier(lobby.peer, *lobby.connection));
    // Command 43 and the barrier's ping. The list tick was called first, so a list request or a 38
    // from it would have arrived before them and raised the count.
    QCOMPARE(lobby.peer.received().size(), 2);

    // Table lists are not read at all.
    lobby.presenter->OnDataRetrieved(Message(2, {{"GAME_TYPE", 1}, {"GAME_TABLES", TableRows(1, 2)}}));
    QVERIFY(!lobby.presenter->GetTexasTableList());
    QVERIFY(!SessionData::Instance().HasTexasTableList());

    // Tournament lists are read and kept.
    lobby.presenter->OnDataRetrievedContests(
        Message(22, {{"CONTEST_LIST_TYPE", false}, {"CONTEST_LIST", ContestRows(2)}}));
    lobby.presenter->OnDataRetrievedContests(
        Message(22, {{"CONTEST_LIST_TYPE", true}, {"CONTEST_LIST", ContestRows(3)}}));
    QCOMPARE(lobby.presenter->GetContestList()->size(), 2);
    QCOMPARE(lobby.presenter->GetSngContestList()->size(), 3);
    QVERIFY(SessionData::Instance().HasContestList());
    QCOMPARE(lobby.presenter->GetContest(501)->GetContestName(), QString("c501"));

    // The remaining slots skip the window without failing.
    lobby.presenter->OnSignalRefreshPlayerInfo(Message(43, {{"SERVER_TIME", "1:02"}}));
    lobby.presenter->OnSignalLobbyNotification(Message(81, {{"NOTIFICATION_TYPE", 0}, {"COMMON_MSG", "x"}}));
    lobby.presenter->OnSignalGetPlayersInTable(Message(32, {{"TABLE_ID", 1}}));
    lobby.presenter->OnSignalDisconnected();
    lobby.presenter->OnSignalReconnectedFail();
}

// The tournament of an id: the first of the scheduled list, else the first
// of the sit-and-go list, looked up in the rows the lists came with.
void TestGameLobbyPresenter::tournamentLookUps_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("scheduled") << 1 << "mtt first";
    QTest::newRow("in both: the scheduled one") << 2 << "mtt 2";
    QTest::newRow("sit-and-go") << 3 << "sng 3";
    QTest::newRow("listed twice: the first") << 4 << "sng first";
    QTest::newRow("listed nowhere") << 9 << "";
}

// The scheduled list gets the ids 1, 2, 1 and the sit-and-go list 2, 3, 4, 4, so that there is an
// id repeated within each list and one shared by both. Id 2 has to give the scheduled name
// although the sit-and-go list came later.
void TestGameLobbyPresenter::tournamentLookUps()
{
    QFETCH(int, id);
    const boost::shared_ptr<RecordingLobbyView> view(new RecordingLobbyView);
    const boost::shared_ptr<GameLobbyPresenter> presenter = LobbyTest::MakePresenter(view);
    auto row = [](int contestId, const QString &name) {
        QVariantMap row = LobbyTest::ContestRow(contestId);
        row.insert("CONTEST_NAME", name);
        return row;
    };
    presenter->OnDataRetrievedContests(Message(
        22, {{"CONTEST_LIST_TYPE", false},
             {"CONTEST_LIST", QVariantList{row(1, "mtt first"), row(2, "mtt 2"), row(1, "mtt again")}}}));
    presenter->OnDataRetrievedContests(Message(
        22, {{"CONTEST_LIST_TYPE", true},
             {"CONTEST_LIST", QVariantList{row(2, "sng 2"), row(3, "sng 3"), row(4, "sng first"), row(4, "sng last")}}}));
    const ContestPtr contest = presenter->GetContest(id);
    // QTEST compares with the name column of the current data row. An id found nowhere gives a
    // null contest, which is turned into an empty text to match that row.
    QTEST(contest ? contest->GetContestName() : QString(), "name");
    // The rows show the last of an id.
    const ContestListRows::Ptr rows = presenter->GetContestRows(true);
    // The lookup and the shown rows treat a repeated id differently. For 4, GetContest gives "sng
    // first", but the single place the row model keeps for that key shows "sng last".
    QCOMPARE(rows->Rows().At(rows->Rows().PlaceOf(LobbyRowsModel::KeyOfRow{4, 0})).texts[0], QString("sng last"));
}

// The player's tournaments mark their open rows as joined; when they
// change, the lists are shown again, and an increment's changes are read.
void TestGameLobbyPresenter::joinedTournamentsMarkTheirRows()
{
    const boost::shared_ptr<RecordingLobbyView> view(new RecordingLobbyView);
    const boost::shared_ptr<GameLobbyPresenter> presenter = LobbyTest::MakePresenter(view);
    // Fetches the rows anew on each call and looks up the place by key, so a check sees the state
    // after the latest message. The status is the fourth text of a row.
    auto status = [&](int id) {
        const ContestListRows::Ptr rows = presenter->GetContestRows(false);
        return rows->Rows().At(rows->Rows().PlaceOf(LobbyRowsModel::KeyOfRow{id, 0})).texts[3];
    };
    QVariantMap open = LobbyTest::ContestRow(5);
    // The status arrives as a number and a text joined by a colon, and the row shows the text
    // after it. The same form is used for "3:soon" below.
    open.insert("CONTEST_STATUS", "2:open");
    presenter->OnDataRetrievedContests(
        Message(22, {{"CONTEST_LIST_TYPE", false}, {"CONTEST_LIST", QVariantList{open, LobbyTest::ContestRow(6)}}}));
    QCOMPARE(view->Count("PopulateContestsView"), 1);
    QCOMPARE(status(5), QString("open"));

    const QVariantMap joined{{"JOINED_CONTEST", QVariantList{QVariantMap{{"CONTEST_ID", 5}, {"CONTEST_STATUS", 2}},
                                                              QVariantMap{{"CONTEST_ID", 6}, {"CONTEST_STATUS", 2}}}}};
    presenter->OnDataRetrievedMyContest(Message(38, joined));
    QCOMPARE(view->Count("PopulateContestsView"), 2);
    QCOMPARE(view->contestLists.last(), presenter->GetContestList());
    QCOMPARE(status(5), QString("joined"));
    // Only an open one says so.
    QCOMPARE(status(6), QString("open"));
    // The same joined tournaments a second time change nothing, so the list is not shown again and
    // the count stays at 2.
    presenter->OnDataRetrievedMyContest(Message(38, joined));
    QCOMPARE(view->Count("PopulateContestsView"), 2);

    presenter->OnDataRetrievedContestsInc(Message(
        48, {{"CONTEST_LIST_TYPE", false},
             {"CONTEST_LIST", QVariantList{QVariantMap{{"CONTEST_ID", 5}, {"CONTEST_STATUS", "3:soon"},
                                                       {"CONTEST_REGISTER_COUNT", 9}}}}}));
    QCOMPARE(status(5), QString("soon"));
    // An empty list takes the joined marks away. The showings add up to 4: the full list, the
    // first joined set, the increment and this change. Row 5 keeps "soon", as it had lost its
    // joined mark when the increment moved it out of the open status.
    presenter->OnDataRetrievedMyContest(Message(38, {{"JOINED_CONTEST", QVariantList()}}));
    QCOMPARE(view->Count("PopulateContestsView"), 4);
    QCOMPARE(status(5), QString("soon"));
}

void TestGameLobbyPresenter::playerFiguresAndServerClock()
{
    Lobby lobby;
    QVERIFY(StartLobby(lobby));
    lobby.peer.reply(43, 1,
                     {{"PLAYER_ID", LobbyTest::PLAYER_ID}, {"USER_MONEY", 1500.7}, {"USER_LEVEL", 3},
                      {"SERVER_TIME", "21:05"}});
    // Further ticks may follow before the checks run, so these look at the first calls and the
    // first values instead of the totals.
    lobby.presenter->SetTimerInterval(LobbyTimer::PlayerInfo, 20);

    QTRY_VERIFY(!lobby.view->serverTimes.isEmpty());
    QCOMPARE(lobby.peer.received(43).first().body.value("PLAYER_ID").toLongLong(), LobbyTest::PLAYER_ID);
    QCOMPARE(lobby.view->calls.mid(0, 2), (QStringList{"RefreshPlayerInfo", "SetServerTime"}));
    QCOMPARE(lobby.view->serverTimes.first(), QString("21:05"));
    const PlayerPtr figures = lobby.view->playerInfos.first();
    // Money with a fraction is cut and not rounded: 1500.7 becomes 1500, where rounding would give
    // 1501.
    QCOMPARE(figures->GetUserMoney(), qint64(1500));
    QCOMPARE(figures->GetUserLevel(), 3);
    // The figures go to the view in a Player object of their own. The session's current player is
    // left as it was, with money 0, so code that reads the session doesn't see these figures.
    QVERIFY(figures != SessionData::Instance().GetCurrentPlayer());
    QCOMPARE(SessionData::Instance().GetCurrentPlayer()->GetUserMoney(), qint64(0));
}

// Only status 1 lets a reply through. With another status the clock is skipped as well as the
// figures, although the body holds a SERVER_TIME.
void TestGameLobbyPresenter::refusedPlayerFiguresAreSkipped_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("shown");
    QTest::newRow("status 1") << 1 << true;
    QTest::newRow("status 0") << 0 << false;
    QTest::newRow("status 2") << 2 << false;
}

void TestGameLobbyPresenter::refusedPlayerFiguresAreSkipped()
{
    QFETCH(int, status);
    QFETCH(bool, shown);
    boost::shared_ptr<RecordingLobbyView> view(new RecordingLobbyView);
    const boost::shared_ptr<GameLobbyPresenter> presenter = LobbyTest::MakePresenter(view);
    presenter->OnSignalRefreshPlayerInfo(
        Message(43, {{"PLAYER_ID", LobbyTest::PLAYER_ID}, {"USER_MONEY", 900}, {"SERVER_TIME", "10:20"}}, status));
    const QStringList expected = shown ? QStringList{"RefreshPlayerInfo", "SetServerTime"} : QStringList();
    QCOMPARE(view->calls, expected);
}

void TestGameLobbyPresenter::playersOfTheSelectedTable_data()
{
    // Steps: "s<id>" selects a Texas hold'em table, "o<id>" an Omaha one, "t"
    // is a tick of the player-list timer. After each step: the number of
    // player-list connections made so far, and of player-list requests the
    // table server has received.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("connections");
    QTest::addColumn<QList<int>>("requests");
    QTest::addColumn<int>("lastTable");

    // Id -1 stands for no selection: the step "s-1" is cut after its first letter and read as -1.
    // Neither this nor an unknown table opens a connection, and a tick after it sends nothing.
    QTest::newRow("nothing selected") << QStringList{"s-1", "t"} << QList<int>{0, 0} << QList<int>{0, 0} << -1;
    QTest::newRow("table in neither list") << QStringList{"s99", "t"} << QList<int>{0, 0} << QList<int>{0, 0} << -1;
    QTest::newRow("select 12") << QStringList{"s12"} << QList<int>{1} << QList<int>{1} << 12;
    QTest::newRow("each tick asks again on the same connection")
        << QStringList{"s12", "t", "t", "t"} << QList<int>{1, 1, 1, 1} << QList<int>{1, 2, 3, 4} << 12;
    QTest::newRow("12 after 7") << QStringList{"s7", "s12", "t", "t"} << QList<int>{1, 2, 2, 2}
                                << QList<int>{1, 2, 3, 4} << 12;
    QTest::newRow("12 again keeps the connection")
        << QStringList{"s12", "s12", "t", "t"} << QList<int>{1, 1, 1, 1} << QList<int>{1, 2, 3, 4} << 12;
    // Going back to a table opens a new connection, as the earlier one is not kept. Here 7 makes
    // the first, 12 the second, 12 again and the tick use the second, and 7 makes a third. A
    // request goes out on each of the six steps, hence 1 to 6.
    QTest::newRow("7 again") << QStringList{"s7", "s12", "s12", "t", "s7", "t"} << QList<int>{1, 2, 2, 2, 3, 3}
                             << QList<int>{1, 2, 3, 4, 5, 6} << 7;
    QTest::newRow("omaha table") << QStringList{"o30", "t"} << QList<int>{1, 1} << QList<int>{1, 2} << 30;
    // Table 12 is in the Texas list, but the search for an Omaha table looks in the Omaha list
    // alone and finds nothing.
    QTest::newRow("omaha table in the texas list") << QStringList{"o12", "t"} << QList<int>{0, 0} << QList<int>{0, 0}
                                                   << -1;
}

void TestGameLobbyPresenter::playersOfTheSelectedTable()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, connections);
    QFETCH(QList<int>, requests);
    QFETCH(int, lastTable);

    TestPeer tableServer;
    QVERIFY(tableServer.listen());
    // Sends the ids back as they were asked, so the call noted by the view shows which table the
    // request was for.
    tableServer.onCommand(32, [](const QVariantMap &body) {
        return QVariantMap{{"TABLE_ID", body.value("TABLE_ID")},
                           {"CONTEST_ID", body.value("CONTEST_ID")},
                           {"PLAYER_LIST", QVariantList{QVariantMap{{"PLAYER_ID", 77}, {"USERNICK", "Mei"},
                                                                    {"USER_GEOIP", "Hangzhou"},
                                                                    {"CHIP_COUNT", 2500}}}}};
    });
    boost::shared_ptr<RecordingLobbyView> view(new RecordingLobbyView);
    const boost::shared_ptr<GameLobbyPresenter> presenter = LobbyTest::MakePresenter(view);
    const int port = tableServer.port();
    presenter->OnDataRetrieved(Message(
        2, {{"GAME_TYPE", 1},
            {"GAME_TABLES", QVariantList{TableRow(1, 7, "127.0.0.1", port), TableRow(1, 12, "127.0.0.1", port)}}}));
    presenter->OnDataRetrieved(
        Message(2, {{"GAME_TYPE", 2}, {"GAME_TABLES", QVariantList{TableRow(2, 30, "127.0.0.1", port)}}}));

    QList<Connection *> made;
    for (int i = 0; i < steps.size(); ++i) {
        const QString step = steps[i];
        if (step == "t")
            presenter->OnRefreshPlayersInTable();
        else
            presenter->RetrievePlayersInTableAsync(step.mid(1).toInt(), step.startsWith('o') ? 2 : 1);
        Connection *current = presenter->GetPlayerListConnection().get();
        if (current && !made.contains(current))
            made << current;
        // Checked without waiting, because the presenter makes its connection object during the
        // step itself. The request and its answer go over the network, so they are waited for.
        QVERIFY2(made.size() == connections[i], qPrintable(step));
        // Each request is answered before the next step, so that a tick finds
        // the connection up.
        QTRY_VERIFY2(tableServer.received(32).size() == requests[i], qPrintable(step));
        QTRY_VERIFY2(view->playersInTable.size() == requests[i], qPrintable(step));
    }
    QTRY_COMPARE(tableServer.connectionCount(), connections.last());
    if (lastTable == -1) {
        QVERIFY(!presenter->GetPlayerListConnection());
        QCOMPARE(view->Count("ShowPlayersInTable"), 0);
        return;
    }
    // The player list gets one retry, against a hundred for the lobby's connection. More are not
    // needed, since a later tick opens a new connection once this one has given up.
    QCOMPARE(presenter->GetPlayerListConnection()->GetMaxRetries(), 1);
    // One more tick: every request sent before it has arrived with it.
    presenter->OnRefreshPlayersInTable();
    QTRY_COMPARE(view->playersInTable.size(), requests.last() + 1);
    QCOMPARE(tableServer.received(32).size(), requests.last() + 1);
    const TestPeer::Command asked = tableServer.received(32).last();
    QCOMPARE(asked.body.value("TABLE_ID").toInt(), lastTable);
    // A table chosen from the lobby belongs to no tournament and is asked for with contest id -1.
    // The server echoes it, so the view gets -1 too.
    QCOMPARE(asked.body.value("CONTEST_ID").toInt(), -1);
    const RecordingLobbyView::PlayersCall shown = view->playersInTable.last();
    QCOMPARE(shown.tableId, long(lastTable));
    QCOMPARE(shown.contestId, -1L);
    QCOMPARE(shown.players->size(), 1);
    QCOMPARE(shown.players->first()->GetUserNick(), QString("Mei"));
    QCOMPARE(shown.players->first()->GetBalance(), qint64(2500));
}

void TestGameLobbyPresenter::lostPlayerListConnectionIsOpenedAgain_data()
{
    QTest::addColumn<bool>("givesUp");
    QTest::newRow("while its own retry is pending") << false;
    QTest::newRow("once it has given up") << true;
}

void TestGameLobbyPresenter::lostPlayerListConnectionIsOpenedAgain()
{
    QFETCH(bool, givesUp);
    TestPeer tableServer;
    QVERIFY(tableServer.listen());
    tableServer.onCommand(32, [](const QVariantMap &body) {
        return QVariantMap{{"TABLE_ID", body.value("TABLE_ID")}, {"CONTEST_ID", -1}, {"PLAYER_LIST", QVariantList{}}};
    });
    boost::shared_ptr<RecordingLobbyView> view(new RecordingLobbyView);
    const boost::shared_ptr<GameLobbyPresenter> presenter = LobbyTest::MakePresenter(view);
    presenter->OnDataRetrieved(Message(
        2, {{"GAME_TYPE", 1}, {"GAME_TABLES", QVariantList{TableRow(1, 12, "127.0.0.1", tableServer.port())}}}));
    presenter->RetrievePlayersInTableAsync(12, 1);
    QVERIFY(tableServer.waitForCommand(32));
    const boost::shared_ptr<Connection> first = presenter->GetPlayerListConnection();
    // The signal's argument tells the two cases apart: true while the connection still means to
    // retry, false once it has given up.
    QSignalSpy lost(first.get(), &Connection::SignalConnectionLost);

    // The server goes away; its retry is refused too, or not yet due.
    if (!givesUp)
        Connection::SetReconnectInterval(60000);
    // Refusing starts before the connections are closed. The other way round, a quick retry could
    // be let in between and the connection would be up again.
    tableServer.refuse(true);
    tableServer.closeAll();
    if (givesUp)
        QTRY_VERIFY(!lost.isEmpty() && !lost.last().at(0).toBool());
    else
        QTRY_VERIFY(!lost.isEmpty() && lost.last().at(0).toBool());
    // A tick leaves a connection with a pending retry alone, because opening another would give
    // two for the same table. One that has given up is replaced in this call.
    presenter->OnRefreshPlayersInTable();
    Connection::SetReconnectInterval(50);
    if (!givesUp) {
        QCOMPARE(presenter->GetPlayerListConnection(), first);
        return;
    }
    const boost::shared_ptr<Connection> second = presenter->GetPlayerListConnection();
    QVERIFY(second != first);
    tableServer.refuse(false);
    // The second player list request in all: the one from the choice went over the first
    // connection, this one over its replacement.
    QVERIFY(tableServer.waitForCommand(32, 5000, 2));
    QTRY_COMPARE(view->playersInTable.size(), 2);

    // Up again: the next tick asks on it without a new connection.
    presenter->OnRefreshPlayersInTable();
    QVERIFY(tableServer.waitForCommand(32, 5000, 3));
    QCOMPARE(presenter->GetPlayerListConnection(), second);
}

void TestGameLobbyPresenter::selectionLooksInTheListOfItsGame_data()
{
    QTest::addColumn<int>("gameType");
    QTest::newRow("texas") << 1;
    QTest::newRow("omaha") << 2;
}

void TestGameLobbyPresenter::selectionLooksInTheListOfItsGame()
{
    QFETCH(int, gameType);
    // Table 7 is in both lists, on two servers.
    TestPeer texasServer, omahaServer;
    QVERIFY(texasServer.listen());
    QVERIFY(omahaServer.listen());
    boost::shared_ptr<RecordingLobbyView> view(new RecordingLobbyView);
    const boost::shared_ptr<GameLobbyPresenter> presenter = LobbyTest::MakePresenter(view);
    presenter->OnDataRetrieved(Message(
        2, {{"GAME_TYPE", 1}, {"GAME_TABLES", QVariantList{TableRow(1, 7, "127.0.0.1", texasServer.port())}}}));
    presenter->OnDataRetrieved(Message(
        2, {{"GAME_TYPE", 2}, {"GAME_TABLES", QVariantList{TableRow(2, 7, "127.0.0.1", omahaServer.port())}}}));

    // The game type has to decide which list is searched. A presenter that went by the table id
    // alone would reach the same server in both data rows, and one of them would fail.
    presenter->RetrievePlayersInTableAsync(7, gameType);
    TestPeer &chosen = gameType == 1 ? texasServer : omahaServer;
    QVERIFY(chosen.waitForCommand(32));
    QCOMPARE(presenter->GetPlayerListConnection()->GetPort(), chosen.port());
    QCOMPARE((gameType == 1 ? omahaServer : texasServer).connectionCount(), 0);
}

// An empty counts list means the view isn't told anything, which differs from being told 0. A JSON
// object without totalCount gives 0, while text that isn't a JSON object, an empty body, an error
// status, a redirect or a time-out leaves the number shown before as it is.
void TestGameLobbyPresenter::mailCount_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QList<int>>("counts");

    QTest::newRow("count 3") << 200 << QByteArray("{\"totalCount\":3}") << false << QList<int>{3};
    QTest::newRow("count as text") << 200 << QByteArray("{\"totalCount\":\"4\"}") << false << QList<int>{4};
    QTest::newRow("no totalCount") << 200 << QByteArray("{\"unread\":3}") << false << QList<int>{0};
    QTest::newRow("not JSON") << 200 << QByteArray("<html>busy</html>") << false << QList<int>{};
    QTest::newRow("JSON array") << 200 << QByteArray("[3]") << false << QList<int>{};
    QTest::newRow("empty body") << 200 << QByteArray() << false << QList<int>{};
    QTest::newRow("server error") << 500 << QByteArray("{\"totalCount\":5}") << false << QList<int>{};
    QTest::newRow("not found") << 404 << QByteArray("{\"totalCount\":5}") << false << QList<int>{};
    QTest::newRow("redirect not followed") << 302 << QByteArray("{\"totalCount\":6}") << false << QList<int>{};
    QTest::newRow("no answer: time-out") << 200 << QByteArray() << true << QList<int>{};
}

void TestGameLobbyPresenter::mailCount()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, silent);
    QFETCH(QList<int>, counts);

    TestWebServer web;
    QVERIFY(web.listen());
    ConfigStore::Instance().Set(WebPageUrls::SETTING_KEY, web.baseUrl());
    TestWebServer::Reply reply = TestWebServer::Reply::json(body);
    reply.status = status;
    reply.silent = silent;
    if (status == 302)
        reply.headers << qMakePair(QByteArray("Location"), (web.baseUrl() + "/elsewhere").toUtf8());
    web.route(MAIL_PATH, reply);
    // The redirect target answers with 9 and the redirect itself carries 6, so if a count were
    // shown by mistake its value would tell where it came from.
    web.route("/elsewhere", TestWebServer::Reply::json("{\"totalCount\":9}"));

    boost::shared_ptr<RecordingLobbyView> view(new RecordingLobbyView);
    const boost::shared_ptr<GameLobbyPresenter> presenter = LobbyTest::MakePresenter(view);
    // Ends the row whose server stays silent after 300 ms, well before QTRY_VERIFY below stops
    // waiting.
    presenter->SetMailTransferTimeout(300);
    presenter->OnRefreshPlayerMail();
    QVERIFY(web.waitForRequest(MAIL_PATH));
    // The request stops being pending on failure as well. Waiting for that is what makes the check
    // for no count at all meaningful, since nothing can come in afterwards.
    QTRY_VERIFY(!presenter->IsMailRequestPending());

    QCOMPARE(view->mailCounts, counts);
    QCOMPARE(web.requestCount("/elsewhere"), 0);
    const TestWebServer::Request request = web.requests().first();
    QCOMPARE(request.method, QByteArray("GET"));
    // The query is decoded before it is compared, because the key may hold characters that are
    // escaped in an address.
    QCOMPARE(request.url.query(QUrl::FullyDecoded), "cid=" + SessionData::Instance().GetUserKey(true));
}

void TestGameLobbyPresenter::supersededMailReplyIsIgnored()
{
    TestWebServer web;
    QVERIFY(web.listen());
    ConfigStore::Instance().Set(WebPageUrls::SETTING_KEY, web.baseUrl());
    int served = 0;
    // The replies carry the number of the request they answer: 1, 2, then 3 from there on. The
    // first is held back for 300 ms, so that it is sent after the second has been shown.
    web.route(MAIL_PATH, [&served](const TestWebServer::Request &) {
        TestWebServer::Reply reply = TestWebServer::Reply::json(QByteArray("{\"totalCount\":")
                                                                + QByteArray::number(qMin(++served, 3)) + "}");
        if (served == 1)
            reply.delayMs = 300;
        return reply;
    });
    QSignalSpy sent(&web, &TestWebServer::replySent);
    boost::shared_ptr<RecordingLobbyView> view(new RecordingLobbyView);
    const boost::shared_ptr<GameLobbyPresenter> presenter = LobbyTest::MakePresenter(view);
    presenter->OnRefreshPlayerMail();
    QVERIFY(web.waitForRequest(MAIL_PATH));
    presenter->OnRefreshPlayerMail();
    QTRY_COMPARE(view->mailCounts, QList<int>{2});
    // Once the first reply is sent, a count asked after it is the next one shown.
    QTRY_COMPARE(sent.count(), 2);
    presenter->OnRefreshPlayerMail();
    QTRY_COMPARE(view->mailCounts.size(), 2);
    // The missing 1 is the point of the test. Had the late first reply been taken in, the counts
    // would read 2, 1, 3.
    QCOMPARE(view->mailCounts, (QList<int>{2, 3}));
}

// Type 1 carries the address of a page, shown if it belongs to the configured web host; types 0
// and 2 carry plain text that goes to the tables unchanged, even if it looks like an address. An
// empty operation means the view must not be called.
void TestGameLobbyPresenter::lobbyNotification_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("operation");

    QTest::newRow("page of the web host") << 1 << "http://www.karvemo.test/gamec/sysmsg.html?id=3"
                                          << "ShowSystemMessage";
    QTest::newRow("bare domain") << 1 << "http://karvemo.test/notice.html" << "ShowSystemMessage";
    QTest::newRow("host in capitals") << 1 << "http://WWW.KARVEMO.TEST/notice.html" << "ShowSystemMessage";
    QTest::newRow("default port written") << 1 << "http://www.karvemo.test:80/notice.html" << "ShowSystemMessage";
    // Another scheme or port of the web host's name is another program.
    QTest::newRow("https on the web host's name") << 1 << "https://www.karvemo.test/notice.html" << "";
    QTest::newRow("other port of the web host's name") << 1 << "http://www.karvemo.test:8080/notice.html" << "";
    QTest::newRow("other host") << 1 << "http://evil.example/notice.html" << "";
    QTest::newRow("look-alike host") << 1 << "http://www.karvemo.test.evil.example/" << "";
    // What stands before an @ in an address is user information and the real host follows it. A
    // check that compared only the start of the text would take this for the web host.
    QTest::newRow("web host as user name") << 1 << "http://www.karvemo.test@evil.example/" << "";
    // Browsers read a backslash in such an address as a slash while other parsers may not, so the
    // two can disagree about the host. It is therefore refused.
    QTest::newRow("backslash before the user name") << 1 << "http://www.karvemo.test\\@evil.example/" << "";
    QTest::newRow("user info on the web host") << 1 << "http://u:p@www.karvemo.test/" << "";
    QTest::newRow("script") << 1 << "javascript:alert(1)" << "";
    QTest::newRow("local file") << 1 << "file:///etc/passwd" << "";
    QTest::newRow("ftp on the web host") << 1 << "ftp://www.karvemo.test/notice.html" << "";
    QTest::newRow("no address") << 1 << "Maintenance tonight" << "";
    QTest::newRow("empty") << 1 << "" << "";
    QTest::newRow("type 0: text for the tables") << 0 << "Maintenance tonight" << "BroadcastTableMessage";
    QTest::newRow("type 2: text for the tables") << 2 << "http://evil.example/" << "BroadcastTableMessage";
}

void TestGameLobbyPresenter::lobbyNotification()
{
    QFETCH(int, type);
    QFETCH(QString, message);
    QFETCH(QString, operation);

    boost::shared_ptr<RecordingLobbyView> view(new RecordingLobbyView);
    const boost::shared_ptr<GameLobbyPresenter> presenter = LobbyTest::MakePresenter(view);
    presenter->OnSignalLobbyNotification(Message(81, {{"NOTIFICATION_TYPE", type}, {"COMMON_MSG", message}}));

    if (operation.isEmpty()) {
        QCOMPARE(view->calls, QStringList());
        return;
    }
    QCOMPARE(view->calls, QStringList{operation});
    // The text must arrive exactly as sent. An address with its host in capitals is accepted, for
    // instance, but not rewritten in small letters.
    QCOMPARE(operation == "ShowSystemMessage" ? view->systemMessages.first() : view->tableMessages.first(), message);
}

void TestGameLobbyPresenter::forceShutDown_data()
{
    QTest::addColumn<bool>("windowThere");
    QTest::newRow("window there: connection closed first") << true;
    QTest::newRow("window gone: nothing") << false;
}

void TestGameLobbyPresenter::forceShutDown()
{
    QFETCH(bool, windowThere);

    Lobby lobby;
    QVERIFY(StartLobby(lobby));
    // Starts as true so that the check fails if the callback never runs. The callback reads the
    // connection's state at the moment the window is told, which shows that the connection was
    // closed before and not afterwards.
    bool connectedWhenShown = true;
    lobby.view->onForceShutDown = [&] { connectedWhenShown = lobby.connection->IsConnected(); };
    // This spy is connected after the presenter, and directly connected slots run in the order of
    // their connection. Once it counts 1, the presenter's own slot has finished and its effects
    // can be checked without further waiting.
    QSignalSpy shutDown(lobby.connection.get(), &Connection::SignalForceShutDown);
    if (!windowThere)
        lobby.view.reset();

    // A notice on the same connection shows that messages reach the slots.
    lobby.peer.send(81, {{"NOTIFICATION_TYPE", 0}, {"COMMON_MSG", "hello tables"}});
    // Sent on the same connection after the notice, so when 100 has been handled the notice has
    // been handled too.
    lobby.peer.send(100, {});
    // The presenter hears message 100 at once, on the connection's signal.
    QTRY_COMPARE(shutDown.count(), 1);
    if (windowThere) {
        QCOMPARE(lobby.view->Count("ShowForceShutDown"), 1);
        QVERIFY(!connectedWhenShown);
        QVERIFY(!lobby.connection->IsConnected());
        QCOMPARE(lobby.view->tableMessages, QStringList{"hello tables"});
    } else {
        // Without a window nobody could tell the player: the lobby stays on line.
        QVERIFY(lobby.connection->IsConnected());
        QCOMPARE(lobby.peer.connectionCount(), 1);
    }
}

void TestGameLobbyPresenter::lostConnectionShowsOneMessage()
{
    Lobby lobby;
    QVERIFY(StartLobby(lobby));
    lobby.peer.closeAll();
    QTRY_COMPARE(lobby.view->lobbyMessages, QStringList{NETWORK_MESSAGE});
    // The first connection and the one made after the loss. Waiting until the link is up again
    // makes the next close a loss of its own.
    QVERIFY(lobby.peer.waitForConnections(2));
    QTRY_VERIFY(lobby.connection->IsConnected());

    // A successful reconnect doesn't make the presenter ready to show the message again, so this
    // second loss has to pass without one.
    lobby.peer.closeAll();
    QVERIFY(lobby.peer.waitForConnections(3));
    QTRY_VERIFY(lobby.connection->IsConnected());
    // The loss was reported before the connection came back.
    QCOMPARE(lobby.view->lobbyMessages, QStringList{NETWORK_MESSAGE});
}

void TestGameLobbyPresenter::givingUpReconnectingIsShownOnce()
{
    Lobby lobby;
    QVERIFY(StartLobby(lobby));
    QCOMPARE(lobby.connection->GetMaxRetries(), 100);
    // The default of a hundred is checked just above; two attempts are enough here to get to the
    // point of giving up.
    lobby.connection->SetMaxRetries(2);
    QSignalSpy gaveUp(lobby.connection.get(), &Connection::SignalReconnectedFail);
    lobby.peer.refuse(true);
    lobby.peer.closeAll();

    QTRY_COMPARE(gaveUp.count(), 1);
    // Both messages have the same text: the first is for the loss, the second for giving up.
    QCOMPARE(lobby.view->lobbyMessages, (QStringList{NETWORK_MESSAGE, NETWORK_MESSAGE}));
    // Raises the signal a second time by hand. The view must keep its two messages, as giving up
    // has been shown already.
    emit lobby.connection->SignalReconnectedFail();
    QCOMPARE(lobby.view->lobbyMessages.size(), 2);
}

void TestGameLobbyPresenter::credentialNeverLogged()
{
    TestWebServer web;
    QVERIFY(web.listen());
    ConfigStore::Instance().Set(WebPageUrls::SETTING_KEY, web.baseUrl());
    int served = 0;
    web.route(MAIL_PATH, [&served](const TestWebServer::Request &) {
        // Odd requests succeed and even ones get a 404, so that whatever is logged on success and
        // on failure both ends up in the collected log.
        return ++served % 2 ? TestWebServer::Reply::json("{\"totalCount\":1}")
                            : TestWebServer::Reply::withStatus(404, "no such page");
    });
    const QString key = SessionData::Instance().GetUserKey(true);
    const QString plainKey = SessionData::Instance().GetUserKey(false);
    // Any text contains the empty text, so with an empty key the search at the end would report a
    // logged credential that isn't there.
    QVERIFY(!key.isEmpty());

    g_log.clear();
    // From here until the handler is put back nothing may return early. A failing QVERIFY would
    // leave CollectLog installed for the rest of the run, so results are kept in the two flags and
    // checked later.
    const QtMessageHandler previous = qInstallMessageHandler(CollectLog);
    // Checked once the log handler is back.
    bool mailAsked = false;
    bool mailAnswered = false;
    {
        // The presenter lives in an inner block so that it is destroyed while messages are still
        // collected, and anything it logs on its way out is searched as well.
        boost::shared_ptr<RecordingLobbyView> view(new RecordingLobbyView);
        const boost::shared_ptr<GameLobbyPresenter> presenter = LobbyTest::MakePresenter(view);
        presenter->SetTimerInterval(LobbyTimer::Mail, 60);
        // Four requests give two successes and two failures.
        mailAsked = QTest::qWaitFor([&] { return served >= 4; }, 5000);
        // Puts the next tick far off, so that the wait below is for the request now running and no
        // new one starts in the meantime.
        presenter->SetTimerInterval(LobbyTimer::Mail, 100000);
        mailAnswered = QTest::qWaitFor([&] { return !presenter->IsMailRequestPending(); }, 2000);
        // An address on another host is not shown but is logged, and this one carries the key in
        // its query. The log may name the host but not repeat the query.
        presenter->OnSignalLobbyNotification(
            Message(81, {{"NOTIFICATION_TYPE", 1}, {"COMMON_MSG", "http://evil.example/?cid=" + key}}));
    }
    qInstallMessageHandler(previous);

    QVERIFY(mailAsked);
    QVERIFY(mailAnswered);
    QVERIFY(served >= 4);
    const QString all = g_log.join('\n');
    // These two show that the mail request and the refused address were really logged. Without
    // them an empty log would pass the checks for the missing keys.
    QVERIFY(all.contains("gettotal.do"));
    QVERIFY(all.contains("evil.example"));
    QVERIFY2(!all.contains(key), "the credential was logged");
    // The session gives its key in two forms, and the log is searched for the second one as well,
    // because finding neither the encoded form nor the plain one is what the test is about.
    QVERIFY2(!all.contains(plainKey), "the plain user key was logged");
}

// Starts the tests with a QCoreApplication, so no display is needed. The moc file has to be
// included after the class, because the Q_OBJECT class is declared in this source file and not in
// a header.
QTEST_GUILESS_MAIN(TestGameLobbyPresenter)
#include "tst_gamelobbypresenter.moc"
