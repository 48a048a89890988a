/*
 * Feeds the lobby presenter lists of joined tournaments and checks which connections it opens,
 * adopts, moves or drops, with local test servers counting what arrives. A reply to command 38
 * goes in directly or over a lobby connection; for a running tournament with an address the
 * presenter opens a connection and asks command 25 on it, or takes over the one a window
 * registered. Server moves (80) and table starts (28) come back over that connection and reach the
 * presenter, and a start may go on to a recording view. Tests that need a kept connection must get
 * through StartTournament before their server sends anything.
 */
#include "LobbyTestSupport.h"
#include "PingBarrier.h"
#include "TestPeer.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

using LobbyTest::Message;
typedef GameLobbyPresenter::LobbyTimer LobbyTimer;
typedef QList<int> Ids;

namespace
{
// One JOINED_CONTEST entry; a port of -1 stands for the port of the test's
// tournament server.
QVariantMap Joined(int contestId, int status, const QString &host = QStringLiteral("127.0.0.1"), int port = -1)
{
    return QVariantMap{{"CONTEST_ID", contestId}, {"HOST", host}, {"PORT", port}, {"CONTEST_STATUS", status}};
}

// The data rows are written before a server has a port, so -1 is replaced here, once the port is
// known. With serverPort 40123, Joined(9, 3) goes out with PORT 40123, while an explicit 0 stays 0
// and keeps its meaning of no usable port. The list is taken by value, so the row's own data keeps
// its -1 and can be sent a second time.
boost::shared_ptr<BaseResponse> JoinedReply(QVariantList entries, int serverPort)
{
    for (QVariant &entry : entries) {
        QVariantMap map = entry.toMap();
        if (map.value("PORT").toInt() == -1)
            map["PORT"] = serverPort;
        // toMap gave a copy, so the changed map has to be stored back for the reply to carry the
        // port.
        entry = map;
    }
    return Message(38, {{"JOINED_CONTEST", entries}});
}

// Body of a table start for tournament 9. Category 0 leaves GAME_CATEGORY out altogether, which is
// how the row without a category is made. The one player is the session's own, at seat 4, and his
// balance has a fraction so that tableStart can see what becomes of it.
QVariantMap StartBody(int category, bool firstTime)
{
    QVariantMap body{{"TABLE_ID", 31}, {"CONTEST_ID", 9}, {"CONTEST_NAME", "Sunday final"},
                     {"GAME_TABLE_BET_LOW", 50}, {"GAME_TABLE_BET_HIGH", 100}, {"IP", "127.0.0.1"},
                     {"PORT", 7100}, {"GAME_CAPACITY", 1}, {"GAME_LIMIT_TYPE", 2},
                     {"CONTEST_FIRST_TIME", firstTime},
                     {"PLAYERS_STATUS", QVariantList{QVariantMap{{"PLAYER_ID", LobbyTest::PLAYER_ID},
                                                                 {"USERNAME", "lina"}, {"BALANCE", 1500.9},
                                                                 {"SEAT_NO", 4}}}}};
    if (category != 0)
        body["GAME_CATEGORY"] = category;
    return body;
}
}

class TestLobbyContestConnections : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void joinedTournaments_data();
    void joinedTournaments();
    void joinedRepliesArriveOnTheLobbyConnectionAndArePinged();
    void windowConnection_data();
    void windowConnection();
    void registeringWindowConnections();
    void serverMove_data();
    void serverMove();
    void tableStart_data();
    void tableStart();

private:
    // A presenter holding a tournament connection for 9 to server, connected
    // and asked for the tournament once.
    static bool StartTournament(const boost::shared_ptr<GameLobbyPresenter> &presenter, TestPeer &server);
};

void TestLobbyContestConnections::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // The interval is set on the class and not on one connection, so once for the whole run is
    // enough.
    Connection::SetReconnectInterval(50);
}

void TestLobbyContestConnections::init()
{
    // Qt Test calls this before each data row as well, so a row does not start from the session
    // the row before it left.
    LobbyTest::ResetSession();
}

// Starts the server itself, so the caller passes a peer that is not listening yet. The joined list
// names tournament 9 with status 3, and the presenter answers by connecting and sending command
// 25. False means that the server could not listen, no connection was kept, or the request did not
// come in time. On success the server has already received that command, which later counts must
// allow for.
bool TestLobbyContestConnections::StartTournament(const boost::shared_ptr<GameLobbyPresenter> &presenter,
                                                  TestPeer &server)
{
    if (!server.listen())
        return false;
    presenter->OnDataRetrievedMyContest(JoinedReply({Joined(9, 3)}, server.port()));
    const boost::shared_ptr<Connection> connection = presenter->GetContestConnection(9);
    // The order matters: a missing connection ends the check before it is used, and the wait runs
    // events until the request is in, after which the connection must know itself connected.
    return connection && server.waitForCommand(25) && connection->IsConnected();
}

void TestLobbyContestConnections::joinedTournaments_data()
{
    // "ids" is the list in the order the server sent it, while "connected" holds map keys and is
    // therefore ascending. The row with 9 and 3 running expects {9, 3} for the first and {3, 9}
    // for the second.
    QTest::addColumn<QVariantList>("entries");
    QTest::addColumn<Ids>("ids");
    QTest::addColumn<Ids>("connected");

    QTest::newRow("5 joined, 9 running") << QVariantList{Joined(5, 2), Joined(9, 3)} << Ids{5, 9} << Ids{9};
    QTest::newRow("two running") << QVariantList{Joined(9, 3), Joined(3, 3)} << Ids{9, 3} << Ids{3, 9};
    // A connection needs status 3, a host and a port other than 0. This row and the next two each
    // miss one of these, yet the tournament still appears among the ids.
    QTest::newRow("running without host") << QVariantList{Joined(9, 3, "")} << Ids{9} << Ids{};
    QTest::newRow("running on port 0") << QVariantList{Joined(9, 3, "127.0.0.1", 0)} << Ids{9} << Ids{};
    QTest::newRow("registered, not running") << QVariantList{Joined(9, 1)} << Ids{9} << Ids{};
    QTest::newRow("nothing joined") << QVariantList{} << Ids{} << Ids{};
}

void TestLobbyContestConnections::joinedTournaments()
{
    QFETCH(QVariantList, entries);
    QFETCH(Ids, ids);
    QFETCH(Ids, connected);

    TestPeer server;
    QVERIFY(server.listen());
    boost::shared_ptr<RecordingLobbyView> view(new RecordingLobbyView);
    const boost::shared_ptr<GameLobbyPresenter> presenter = LobbyTest::MakePresenter(view);
    const GameLobbyPresenter::ContestIdListPtr before = presenter->GetMyContestIds();
    QVERIFY(before && before->isEmpty());

    presenter->OnDataRetrievedMyContest(JoinedReply(entries, server.port()));
    QCOMPARE(presenter->GetMyContestIds()->toList(), ids);
    // The reply brings a new list object instead of changing the one handed out before. The row
    // with nothing joined shows it best: both lists are empty, and the pointers still differ.
    QVERIFY(presenter->GetMyContestIds() != before);
    QCOMPARE(presenter->GetMyContestConnections()->keys(), connected);
    QVERIFY(presenter->GetWindowConnections()->isEmpty());

    QVERIFY(server.waitForConnections(connected.size()));
    QVERIFY(server.waitForCommand(25, 5000, connected.size()));
    Ids asked;
    for (const TestPeer::Command &command : server.received(25)) {
        asked << command.body.value("CONTEST_ID").toInt();
        QCOMPARE(command.body.value("RANGE_SKIP").toInt(), 0);
        QCOMPARE(command.body.value("RANGE_COUNT").toInt(), -1);
        QCOMPARE(command.body.value("PLAYER_ID").toLongLong(), LobbyTest::PLAYER_ID);
    }
    // The requests travel on separate sockets and may arrive in either order, so they are sorted
    // to match the ascending keys.
    std::sort(asked.begin(), asked.end());
    QCOMPARE(asked, connected);
    // A copy of the map, so that the comparison after the second reply is made with the
    // connections as they stood here and not with the presenter's current map.
    QMap<int, boost::shared_ptr<Connection>> first = *presenter->GetMyContestConnections();
    for (int id : connected) {
        QCOMPARE(first.value(id)->GetContestTag(), id);
        QCOMPARE(first.value(id)->GetMaxRetries(), 100);
    }

    // The same reply again makes nothing new.
    presenter->OnDataRetrievedMyContest(JoinedReply(entries, server.port()));
    // Each connection goes on on its own socket: nothing reconnected.
    for (const boost::shared_ptr<Connection> &connection : first) {
        QVERIFY(connection->IsConnected());
        QVERIFY(PingBarrier(server, *connection));
    }
    QCOMPARE(server.connectionCount(), connected.size());
    QCOMPARE(*presenter->GetMyContestConnections(), first);
    // Looking up a tournament without connection adds nothing.
    QVERIFY(!presenter->GetContestConnection(77));
    // A lookup that inserted an empty entry for 77 would show here as one connection too many.
    QCOMPARE(presenter->GetMyContestConnections()->size(), connected.size());
}

void TestLobbyContestConnections::joinedRepliesArriveOnTheLobbyConnectionAndArePinged()
{
    // Three peers keep the traffic apart: the first answers the lobby's request for joined
    // tournaments, the second is the server of tournament 9, and the third serves the connection
    // that a window registers for tournament 12.
    TestPeer lobbyServer;
    TestPeer server;
    TestPeer windowServer;
    QVERIFY(lobbyServer.listen() && server.listen() && windowServer.listen());
    // Laid down before the lobby connects, so that the first request for the list already finds
    // its answer.
    lobbyServer.reply(38, 1, {{"JOINED_CONTEST", QVariantList{Joined(9, 3, "127.0.0.1", server.port())}}});
    boost::shared_ptr<RecordingLobbyView> view(new RecordingLobbyView);
    const boost::shared_ptr<GameLobbyPresenter> presenter = LobbyTest::MakePresenter(view);
    const boost::shared_ptr<Connection> lobby = LobbyTest::ConnectTo(lobbyServer.port());
    QVERIFY(lobby);
    presenter->SetConnection(lobby);
    // A tournament window's own connection is heard but not pinged.
    const boost::shared_ptr<Connection> windowOnly = LobbyTest::ConnectTo(windowServer.port());
    QVERIFY(windowOnly);
    presenter->AddContestConnection(12, windowOnly);

    QCOMPARE(presenter->GetTimerInterval(LobbyTimer::Ping), 15000);
    // Both timers are shortened because the default ping interval of 15000 is longer than the 5000
    // allowed below for two pings. The list timer makes the lobby ask for the joined tournaments,
    // and the answer gives the ping timer a connection to ping.
    presenter->SetTimerInterval(LobbyTimer::List, 30);
    presenter->SetTimerInterval(LobbyTimer::Ping, 30);
    // Waiting for a second ping shows that the timer repeats, and gives a ping wrongly sent to the
    // window's connection a whole round to show up. The list may have come several times by then,
    // and still there must be one socket and one command 25.
    QVERIFY(server.waitForCommand(40, 5000, 2));
    QCOMPARE(presenter->GetMyContestIds()->toList(), Ids{9});
    QCOMPARE(server.connectionCount(), 1);
    QCOMPARE(server.received(25).size(), 1);
    QCOMPARE(windowServer.received(40).size(), 0);
}

void TestLobbyContestConnections::windowConnection_data()
{
    // The last two columns are totals, the window's own connection included. In the first row the
    // 1 comes from opening the window's connection, and the reply adds nothing. In the third the
    // window leaves it closed, and the same 1 comes from the reply.
    QTest::addColumn<bool>("openFirst");
    QTest::addColumn<QString>("listedOn");
    QTest::addColumn<int>("connectionsToFirst");
    QTest::addColumn<int>("connectionsToSecond");

    QTest::newRow("connected, same server: kept") << true << "first" << 1 << 0;
    QTest::newRow("connected, another server: moved") << true << "second" << 1 << 1;
    QTest::newRow("not connected: connected") << false << "first" << 1 << 0;
    QTest::newRow("listed without host: left alone") << true << "nowhere" << 1 << 0;
}

void TestLobbyContestConnections::windowConnection()
{
    QFETCH(bool, openFirst);
    QFETCH(QString, listedOn);
    QFETCH(int, connectionsToFirst);
    QFETCH(int, connectionsToSecond);

    TestPeer first;
    TestPeer second;
    QVERIFY(first.listen() && second.listen());
    boost::shared_ptr<RecordingLobbyView> view(new RecordingLobbyView);
    const boost::shared_ptr<GameLobbyPresenter> presenter = LobbyTest::MakePresenter(view);
    const boost::shared_ptr<Connection> window = Connection::CreateConnection("127.0.0.1", first.port());
    if (openFirst) {
        window->Open();
        // The server accepting the socket and the client noticing it are separate moments, so both
        // are awaited before the presenter sees the connection.
        QVERIFY(first.waitForConnections(1));
        QTRY_VERIFY(window->IsConnected());
    }
    presenter->AddContestConnection(9, window);
    QCOMPARE(presenter->GetWindowConnections()->value(9), window);

    const QVariantMap entry = listedOn == "first" ? Joined(9, 3, "127.0.0.1", first.port())
        : listedOn == "second"                    ? Joined(9, 3, "127.0.0.1", second.port())
                                                  : Joined(9, 3, "", 0);
    // Every reply that lists the tournament as running does the same.
    for (int reply = 0; reply < 2; ++reply) {
        presenter->OnDataRetrievedMyContest(Message(38, {{"JOINED_CONTEST", QVariantList{entry}}}));
        // Connections begun by the reply come before one opened now.
        QCOMPARE(first.connectionsUntilNow(), connectionsToFirst);
        QCOMPARE(second.connectionsUntilNow(), connectionsToSecond);
    }
    QCOMPARE(presenter->GetWindowConnections()->value(9), window);
    if (listedOn == "nowhere") {
        QVERIFY(!presenter->GetContestConnection(9));
    } else {
        // The presenter adopts the very object the window registered: both lookups give the same
        // connection, and after a move it is this object's port that has changed.
        QCOMPARE(presenter->GetContestConnection(9), window);
        QTRY_VERIFY(window->IsConnected());
        QCOMPARE(int(window->GetPort()), listedOn == "first" ? int(first.port()) : int(second.port()));
    }
    // A window's connection carries no tournament tag: nothing is asked on it.
    QCOMPARE(first.received(25).size() + second.received(25).size(), 0);

    // The window closes; its connection stays with the running tournament.
    presenter->RemoveContestConnection(9);
    QVERIFY(presenter->GetWindowConnections()->isEmpty());
    // Window connections and tournament connections are kept separately, so removing one leaves
    // the other. In the row without a host the reply never tied the connection to tournament 9,
    // and null is the right answer.
    QCOMPARE(presenter->GetContestConnection(9), listedOn == "nowhere" ? boost::shared_ptr<Connection>() : window);
}

void TestLobbyContestConnections::registeringWindowConnections()
{
    boost::shared_ptr<RecordingLobbyView> view(new RecordingLobbyView);
    const boost::shared_ptr<GameLobbyPresenter> presenter = LobbyTest::MakePresenter(view);
    const boost::shared_ptr<Connection> a = Connection::CreateConnection("127.0.0.1", 1);
    const boost::shared_ptr<Connection> b = Connection::CreateConnection("127.0.0.1", 2);

    // Id 0 and an empty connection are both turned away without leaving an entry.
    presenter->AddContestConnection(0, a);
    presenter->AddContestConnection(4, boost::shared_ptr<Connection>());
    QVERIFY(presenter->GetWindowConnections()->isEmpty());
    presenter->AddContestConnection(4, a);
    // The first connection registered for an id stays; b is ignored while a is there.
    presenter->AddContestConnection(4, b);
    QCOMPARE(presenter->GetWindowConnections()->keys(), Ids{4});
    QCOMPARE(presenter->GetWindowConnections()->value(4), a);

    // Removing id 0 or an id that was never registered leaves the entry for 4 alone.
    presenter->RemoveContestConnection(0);
    presenter->RemoveContestConnection(5);
    QCOMPARE(presenter->GetWindowConnections()->size(), 1);
    presenter->RemoveContestConnection(4);
    QVERIFY(presenter->GetWindowConnections()->isEmpty());

    // A tournament that finished lets its connection go.
    TestPeer server;
    QVERIFY(StartTournament(presenter, server));
    // Id 0 names no tournament and must not touch the connection of 9.
    presenter->RemoveMyContestConnection(0);
    QVERIFY(presenter->GetContestConnection(9));
    presenter->RemoveMyContestConnection(9);
    QVERIFY(!presenter->GetContestConnection(9));
    QVERIFY(presenter->GetMyContestConnections()->isEmpty());
}

void TestLobbyContestConnections::serverMove_data()
{
    // A move takes both status 1 and an address. The second and third rows each lack one of the
    // two and stay on the first server.
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("withAddress");
    QTest::addColumn<bool>("moves");

    QTest::newRow("status 1: moves and asks again") << 1 << true << true;
    QTest::newRow("status 2: stays") << 2 << true << false;
    QTest::newRow("status 1 without address: stays connected") << 1 << false << false;
}

void TestLobbyContestConnections::serverMove()
{
    QFETCH(int, status);
    QFETCH(bool, withAddress);
    QFETCH(bool, moves);

    boost::shared_ptr<RecordingLobbyView> view(new RecordingLobbyView);
    const boost::shared_ptr<GameLobbyPresenter> presenter = LobbyTest::MakePresenter(view);
    TestPeer first;
    TestPeer second;
    // This peer listens by hand, since its port goes into the body below; StartTournament starts
    // the other one.
    QVERIFY(second.listen());
    QVERIFY(StartTournament(presenter, first));
    const boost::shared_ptr<Connection> connection = presenter->GetContestConnection(9);
    QSignalSpy moved(connection.get(), &Connection::SignalGetAllocatedServer);

    const QVariantMap body = withAddress ? QVariantMap{{"HOST", "127.0.0.1"}, {"PORT", int(second.port())}}
                                         : QVariantMap{{"HOST", ""}, {"PORT", 0}};
    first.send(80, body, status);
    // The spy tells when the message has arrived. Without it, the rows that stay could be checked
    // before the connection had read anything.
    QTRY_COMPARE(moved.count(), 1);
    if (moves) {
        // The tournament is asked for afresh on the new server, and the request still names 9, so
        // the connection keeps its tag through the move.
        QVERIFY(second.waitForCommand(25));
        QCOMPARE(second.received(25).first().body.value("CONTEST_ID").toInt(), 9);
        QCOMPARE(int(connection->GetPort()), int(second.port()));
    } else {
        // The connection stays on the first server: a ping reaches it there.
        QVERIFY(PingBarrier(first, *connection));
        QCOMPARE(second.connectionCount(), 0);
        QVERIFY(connection->IsConnected());
        QCOMPARE(int(connection->GetPort()), int(first.port()));
    }
    // A move changes the address inside the same Connection object, so whoever holds the pointer
    // goes along with it.
    QCOMPARE(presenter->GetContestConnection(9), connection);
}

void TestLobbyContestConnections::tableStart_data()
{
    // Categories 1 and 2 open a table; 16 and a missing category do not. "windowThere" false drops
    // the view before the start arrives.
    QTest::addColumn<int>("category");
    QTest::addColumn<bool>("firstTime");
    QTest::addColumn<bool>("windowThere");
    QTest::addColumn<bool>("opened");

    QTest::newRow("texas, first time") << 1 << true << true << true;
    QTest::newRow("omaha, again") << 2 << false << true << true;
    QTest::newRow("category 16: ignored") << 16 << true << true << false;
    QTest::newRow("no category: ignored") << 0 << true << true << false;
    QTest::newRow("window gone") << 1 << true << false << false;
}

void TestLobbyContestConnections::tableStart()
{
    QFETCH(int, category);
    QFETCH(bool, firstTime);
    QFETCH(bool, windowThere);
    QFETCH(bool, opened);

    boost::shared_ptr<RecordingLobbyView> view(new RecordingLobbyView);
    const boost::shared_ptr<GameLobbyPresenter> presenter = LobbyTest::MakePresenter(view);
    TestPeer server;
    QVERIFY(StartTournament(presenter, server));
    const boost::shared_ptr<Connection> connection = presenter->GetContestConnection(9);
    QSignalSpy started(connection.get(), &Connection::SignalContestStart);
    if (!windowThere)
        view.reset();

    // Baseline for the row whose window is gone. It already contains the command 25 from
    // StartTournament, so the ping sent later must make it exactly one more.
    const int asked = server.received().size();
    server.send(28, StartBody(category, firstTime));
    // Once the start is known to have arrived, an untouched view means that it was ignored and not
    // that it is still on its way.
    QTRY_COMPARE(started.count(), 1);
    QVERIFY(connection->IsConnected());
    if (!windowThere) {
        // Nobody is left to open the table: the tournament's connection stays
        // as it was, no window connection appears and nothing is asked of the
        // server (the ping behind the start is the next command it gets).
        QCOMPARE(presenter->GetContestConnection(9), connection);
        QVERIFY(presenter->GetWindowConnections()->isEmpty());
        presenter->OnPingContestConnections();
        QVERIFY(server.waitForCommand(40));
        QCOMPARE(server.received().size(), asked + 1);
        QCOMPARE(server.connectionCount(), 1);
        return;
    }
    if (!opened) {
        QCOMPARE(view->calls, QStringList());
        return;
    }
    QCOMPARE(view->calls, QStringList{"OpenContestGameTable"});
    const GameTablePtr table = view->contestTables.first().first;
    QCOMPARE(view->contestTables.first().second, firstTime);
    QVERIFY(table->IsContestTable());
    QCOMPARE(table->GetTableId(), 31);
    QCOMPARE(table->GetContestId(), 9);
    QCOMPARE(table->GetGameCategory(), category);
    // The seat comes from the PLAYERS_STATUS entry that carries the session's player id, here
    // SEAT_NO 4.
    QCOMPARE(table->GetMyPosition(), 4);
    // The fraction is cut off, not rounded: 1500.9 becomes 1500, where rounding would give 1501.
    QCOMPARE(table->GetPlayerByPosition(4)->GetBalance(), qint64(1500));
}

// The view is a recorder and no widget is made, so a program without a GUI is enough.
QTEST_GUILESS_MAIN(TestLobbyContestConnections)
#include "tst_lobbycontestconnections.moc"
