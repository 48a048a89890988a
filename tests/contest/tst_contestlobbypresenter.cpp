/*
 * Runs the tournament lobby's presenter against a local test peer and a view that records its
 * calls. Replies reach the presenter in two ways: over a real socket where delivery matters, or
 * straight into its slots where only the handling or the exact moment matters. Results are read
 * from the recorded calls, the commands the peer received and the presenter's timers. The
 * connection has to be set before the tournament, because SetContest without one starts nothing.
 */
#include "ContestLobbyPresenter.h"
#include "ContestTestSupport.h"
#include "IntervalTicks.h"
#include "RecordingContestLobbyView.h"
#include "PingBarrier.h"
#include "TestPeer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>
#include <functional>

using ContestTest::Message;

namespace
{
const int CONTEST = 88;

// Holds just enough fields for a tournament record; it has no table image, which
// detailTakesTheListedTableImage relies on.
QVariantMap DetailBody(int contestId)
{
    return QVariantMap{{"CONTEST_ID", contestId}, {"CONTEST_NAME", "Moon cup"}, {"CONTEST_TITLE", "a;b;c;d"},
                       {"CONTEST_PLAYER_ACTION", 1}};
}
}

class TestContestLobbyPresenter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void withoutConnectionNothingStarts();
    void firstRequest_data();
    void firstRequest();
    void requestsFollowTheLatestReply();
    void requestsComeAtTheirIntervals();
    void stoppedTimerRestartsWithAReply();
    void playersOfTheSelectedTable();
    void playersReply_data();
    void playersReply();
    void registrationReplies_data();
    void registrationReplies();
    void repliesAfterTheViewIsGone();
    void userRequests_data();
    void userRequests();
    void gameTableForWatching_data();
    void gameTableForWatching();
    void watchedTableAddress_data();
    void watchedTableAddress();
    void detailTakesTheListedTableImage_data();
    void detailTakesTheListedTableImage();
    void contestBeforeAndAfterTheFirstReply();

private:
    // Started on a connection to 127.0.0.2:7402, where nobody answers, for
    // the listed tournament as changed by listed.
    boost::shared_ptr<Connection> StartWithoutServer(const std::function<void(const ContestPtr &)> &listed)
    {
        const boost::shared_ptr<Connection> connection = Connection::CreateConnection("127.0.0.2", 7402);
        connection->SetMaxRetries(1);
        m_presenter->SetConnection(connection);
        const ContestPtr contest = ContestTest::ListedContest(CONTEST);
        // The change is applied before SetContest, so the presenter starts with the altered
        // record.
        listed(contest);
        m_presenter->SetContest(contest);
        return connection;
    }

    boost::shared_ptr<RecordingContestLobbyView> m_view;
    boost::shared_ptr<ContestLobbyPresenter> m_presenter;
};

void TestContestLobbyPresenter::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // The interval is static and so applies to every connection; it is set once, before the first
    // one is made.
    Connection::SetReconnectInterval(50);
}

void TestContestLobbyPresenter::init()
{
    // Requests carry the current player's id, so a player must be logged in before any of them is
    // sent.
    ContestTest::LogIn();
    m_view.reset(new RecordingContestLobbyView);
    // The presenter gets only a weak pointer: m_view is the owner, and a test can end the view's
    // life by resetting it.
    m_presenter = CreateContestLobbyPresenter(boost::weak_ptr<IContestLobbyView>(m_view));
}

void TestContestLobbyPresenter::withoutConnectionNothingStarts()
{
    m_presenter->SetContest(ContestTest::ListedContest(CONTEST));
    QVERIFY(!m_presenter->GetContestInfoTimer());
    QVERIFY(!m_presenter->GetPlayersTimer());
    // The tournament passed without a connection is not taken over, so the id stays 0.
    QCOMPARE(m_presenter->GetContestId(), 0);

    // An empty tournament on a connection starts nothing either.
    TestPeer server;
    QVERIFY(server.listen());
    const boost::shared_ptr<Connection> connection = ContestTest::ConnectTo(server.port());
    QVERIFY(connection);
    m_presenter->SetConnection(connection);
    m_presenter->SetContest(ContestPtr());
    QVERIFY(!m_presenter->GetPlayersTimer());
    // The barrier comes before the count, so that a request sent by mistake would have reached the
    // peer by then.
    QVERIFY(PingBarrier(server, *connection));
    QCOMPARE(server.received().size(), 1);
    QVERIFY(m_view->calls.isEmpty());
}

void TestContestLobbyPresenter::firstRequest_data()
{
    QTest::addColumn<bool>("alreadyConnected");
    QTest::newRow("shared, connected") << true;
    QTest::newRow("new, connects later") << false;
}

// Covers both moments at which the first request can go out: at once on an open connection, or
// later when a new connection comes up. In both rows exactly one request must arrive.
void TestContestLobbyPresenter::firstRequest()
{
    QFETCH(bool, alreadyConnected);
    TestPeer server;
    QVERIFY(server.listen());
    boost::shared_ptr<Connection> connection;
    if (alreadyConnected) {
        connection = ContestTest::ConnectTo(server.port());
        QVERIFY(connection);
    } else {
        // Unlike ConnectTo, this does not open the connection; the test leaves that to the
        // presenter.
        connection = Connection::CreateConnection("127.0.0.1", server.port());
    }
    m_presenter->SetConnection(connection);
    QCOMPARE(m_presenter->GetConnection(), connection);
    m_presenter->SetContest(ContestTest::ListedContest(CONTEST));

    // No event loop has run since SetContest, so the new connection is still down here, and its
    // request can only be sent once it is up.
    QVERIFY(connection->IsConnected() == alreadyConnected);
    QVERIFY(server.waitForCommand(25));
    QVERIFY(PingBarrier(server, *connection));
    // Two requests would mean that the connected case and the later connecting both sent one.
    QCOMPARE(server.received(25).size(), 1);
    const QVariantMap body = server.received(25).first().body;
    QCOMPARE(body.value("CONTEST_ID").toInt(), CONTEST);
    QCOMPARE(body.value("PLAYER_ID").toLongLong(), ContestTest::PLAYER_ID);
    QCOMPARE(body.value("RANGE_SKIP").toInt(), 0);
    QCOMPARE(body.value("RANGE_COUNT").toInt(), -1);
    QVERIFY(m_presenter->GetPlayersTimer()->isActive());
    // No reply yet: the tournament-record timer waits for the first one.
    QVERIFY(!m_presenter->GetContestInfoTimer()->isActive());
}

void TestContestLobbyPresenter::requestsFollowTheLatestReply()
{
    TestPeer server;
    QVERIFY(server.listen());
    // The first interval belongs to the record timer, as the check for 400 below shows; a short
    // one keeps the test quick.
    m_presenter->SetIntervals(400, 0);
    const boost::shared_ptr<Connection> connection = ContestTest::ConnectTo(server.port());
    QVERIFY(connection);
    m_presenter->SetConnection(connection);
    m_presenter->SetContest(ContestTest::ListedContest(CONTEST));
    QVERIFY(server.waitForCommand(25));
    // Until the first reply nothing repeats the request.
    QVERIFY(!m_presenter->GetContestInfoTimer()->isActive());
    // Lets anything already sent arrive before the requests are counted.
    QVERIFY(PingBarrier(server, *connection));
    QCOMPARE(server.received(25).size(), 1);

    server.send(25, DetailBody(CONTEST));
    QTRY_COMPARE_WITH_TIMEOUT(m_view->calls, QStringList{"UpdateContestInfo 88"}, 3000);
    QVERIFY(m_presenter->GetContestInfoTimer()->isActive());
    QCOMPARE(m_presenter->GetContestInfoTimer()->interval(), 400);
    QCOMPARE(m_presenter->GetContest()->GetContestName(), QString("Moon cup"));

    // Without further replies the request repeats at every interval.
    QVERIFY(server.waitForCommand(25, 3000, 2));
    // The last argument is the total number of requests to wait for, counting the first one, so 2
    // and 3 stand for the first two repeats.
    QVERIFY(server.waitForCommand(25, 3000, 3));

    // A reply late in an interval restarts it: the next request follows a
    // whole interval after the reply, not what was left of the old one.
    QTRY_VERIFY(m_presenter->GetContestInfoTimer()->remainingTime() < 200);
    // Counted after the wait above, so that only requests following the next reply add to it.
    const int before = server.received(25).size();
    // The slot is called directly so that the moment of the reply is known exactly; sent through
    // the peer, it would arrive after an unknown delay.
    m_presenter->OnContestInfoRetrieved(Message(25, DetailBody(CONTEST)));
    QElapsedTimer sinceReply;
    sinceReply.start();
    // Less than 200 ms were left just before, so a value above 350 shows that the timer began
    // again at 400. The 50 ms between allow for timer inaccuracy.
    QVERIFY(m_presenter->GetContestInfoTimer()->remainingTime() > 350);
    QVERIFY(server.waitForCommand(25, 3000, before + 1));
    QVERIFY2(sinceReply.elapsed() >= 350, qPrintable(QString::number(sinceReply.elapsed())));
    QCOMPARE(server.received(25).size(), before + 1);
    // Two replies give two updates of the view; the repeated requests add none.
    QCOMPARE(m_view->calls.size(), 2);
}

// The chosen table's players are asked for every 3 s from the start, the
// tournament's record 5 s after each reply.
void TestContestLobbyPresenter::requestsComeAtTheirIntervals()
{
    TestPeer server;
    QVERIFY(server.listen());
    const boost::shared_ptr<Connection> connection = ContestTest::ConnectTo(server.port());
    QVERIFY(connection);
    m_presenter->SetConnection(connection);
    m_presenter->SetContest(ContestTest::ListedContest(CONTEST));
    // Started right after SetContest, because the players timer runs from there.
    QElapsedTimer sinceStart;
    sinceStart.start();
    // Chosen before the first tick, so that the tick at about 3000 ms already sends a request.
    m_presenter->SetSelectedTableId(7);
    QVERIFY(server.waitForCommand(25));
    QElapsedTimer sinceReply;
    QList<qint64> players;
    QList<qint64> records;
    // Connected only after the first record request has arrived; otherwise that one would be
    // counted as a repeat and timed by a clock not yet started.
    connect(&server, &TestPeer::commandReceived, this, [&](int id, const QVariantMap &) {
        if (id == 32)
            players << sinceStart.elapsed();
        else if (id == 25)
            records << sinceReply.elapsed();
    });
    server.send(25, DetailBody(CONTEST));
    QTRY_COMPARE(m_view->calls.size(), 1);
    // The view's update shows that the reply has been handled, so the 5 s are measured from here.
    sinceReply.start();
    // Players requests are due at about 3000 and 6000 ms and the record request about 5000 ms
    // after the reply, well within the limit. Running out of time only logs a line; the checks
    // below decide and can say which request was late.
    if (!QTest::qWaitFor([&]() { return players.size() >= 2 && !records.isEmpty(); }, 15000))
        qInfo("some requests did not come in time");
    // The helper returns an empty text when the times fit, otherwise a description that becomes
    // the failure message.
    const QString playersLate = IntervalTicksOutOfTime(players, 3000, 2);
    QVERIFY2(playersLate.isEmpty(), qPrintable(playersLate));
    const QString recordLate = IntervalTicksOutOfTime(records, 5000, 1);
    QVERIFY2(recordLate.isEmpty(), qPrintable(recordLate));
}

void TestContestLobbyPresenter::stoppedTimerRestartsWithAReply()
{
    TestPeer server;
    QVERIFY(server.listen());
    m_presenter->SetConnection(ContestTest::ConnectTo(server.port()));
    m_presenter->SetContest(ContestTest::ListedContest(CONTEST));
    m_presenter->OnContestInfoRetrieved(Message(25, DetailBody(CONTEST)));
    QVERIFY(m_presenter->GetContestInfoTimer()->isActive());
    // Stopping lasts only until the next reply, which starts the timer again even though nobody
    // asked for it. Code that stops the timer for good must also keep replies away.
    m_presenter->StopContestInfoTimer();
    QVERIFY(!m_presenter->GetContestInfoTimer()->isActive());
    // The players timer runs on after the window closed.
    QVERIFY(m_presenter->GetPlayersTimer()->isActive());
    m_presenter->OnContestInfoRetrieved(Message(25, DetailBody(CONTEST)));
    QVERIFY(m_presenter->GetContestInfoTimer()->isActive());
}

void TestContestLobbyPresenter::playersOfTheSelectedTable()
{
    TestPeer server;
    QVERIFY(server.listen());
    // The second interval belongs to the players timer.
    m_presenter->SetIntervals(0, 100);
    const boost::shared_ptr<Connection> connection = ContestTest::ConnectTo(server.port());
    QVERIFY(connection);
    m_presenter->SetConnection(connection);
    m_presenter->SetContest(ContestTest::ListedContest(CONTEST));
    // -1 stands for no chosen table.
    QCOMPARE(m_presenter->GetSelectedTableId(), -1);
    // Counting the timer's ticks proves that it did fire, so the missing requests come from the
    // missing choice and not from a timer that stood still.
    QSignalSpy ticks(m_presenter->GetPlayersTimer().get(), &QTimer::timeout);
    QTRY_VERIFY(ticks.count() >= 3);
    QVERIFY(PingBarrier(server, *connection));
    QVERIFY(server.received(32).isEmpty());

    m_presenter->SetSelectedTableId(7);
    // Waiting for two requests shows that they go on with the ticks and are not sent just once on
    // selection.
    QVERIFY(server.waitForCommand(32, 3000, 2));
    for (const TestPeer::Command &command : server.received(32)) {
        QCOMPARE(command.body.value("TABLE_ID").toInt(), 7);
        QCOMPARE(command.body.value("CONTEST_ID").toInt(), CONTEST);
        QCOMPARE(command.body.value("PLAYER_ID").toLongLong(), ContestTest::PLAYER_ID);
    }
}

void TestContestLobbyPresenter::playersReply_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QVariantMap>("body");
    QTest::addColumn<QStringList>("expected");
    // The id 9000000001 and the chips 4000000000 do not fit in 32 bits and must come through
    // unchanged. CHIP_COUNT appears as the player's balance in the recorded line.
    QTest::newRow("two players") << 7
                                 << QVariantMap{{"TABLE_ID", 7}, {"CONTEST_ID", CONTEST},
                                                {"PLAYER_LIST", QVariantList{
                                                     QVariantMap{{"PLAYER_ID", 9000000001LL}, {"USERNICK", "An"}, {"CHIP_COUNT", 1500}},
                                                     QVariantMap{{"PLAYER_ID", 2}, {"USERNICK", "Bo"}, {"CHIP_COUNT", 4000000000LL}}}}}
                                 << QStringList{"Players 7 [9000000001:An:1500,2:Bo:4000000000]"};
    // A reply without PLAYER_LIST still reaches the view, as an empty list, so that players shown
    // earlier disappear.
    QTest::newRow("selected table, nobody") << 12 << QVariantMap{{"TABLE_ID", 12}} << QStringList{"Players 12 []"};
    // A late answer for the table chosen before keeps the list of the one chosen now.
    QTest::newRow("another table") << 7
                                   << QVariantMap{{"TABLE_ID", 12},
                                                  {"PLAYER_LIST", QVariantList{QVariantMap{{"PLAYER_ID", 2}, {"USERNICK", "Bo"}}}}}
                                   << QStringList();
    QTest::newRow("no table selected") << -1 << QVariantMap{{"TABLE_ID", 7}} << QStringList();
    // Without TABLE_ID the reply cannot be matched to the chosen table and is dropped, even though
    // it has a list.
    QTest::newRow("no table id") << 7 << QVariantMap{{"PLAYER_LIST", QVariantList()}} << QStringList();
}

void TestContestLobbyPresenter::playersReply()
{
    QFETCH(int, selected);
    QFETCH(QVariantMap, body);
    QFETCH(QStringList, expected);
    // Neither a connection nor a tournament is set: the selected id alone decides whether a reply
    // is shown.
    m_presenter->SetSelectedTableId(selected);
    m_presenter->OnGetPlayersInTable(Message(32, body));
    QCOMPARE(m_view->calls, expected);
}

void TestContestLobbyPresenter::registrationReplies_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QVariantMap>("body");
    QTest::addColumn<QStringList>("expected");
    // The recorded calls are compared in order, so the buttons must change before the result text
    // is shown.
    const QStringList joined{"Withdraw 1", "Register 0", "Return 0"};
    const QStringList withdrawn{"Withdraw 0", "Register 1", "Return 0"};
    QTest::newRow("join 0") << 23 << QVariantMap{{"CONTEST_REG_ERROR", 0}, {"CONTEST_REGISTER_RESULT", "ok"}}
                            << joined + QStringList{"JoinResult [ok]"};
    QTest::newRow("join 0, no text") << 23 << QVariantMap{{"CONTEST_REG_ERROR", 0}} << joined + QStringList{"JoinResult []"};
    // A code other than 0 is a refusal: the text is shown and the buttons stay as they were.
    QTest::newRow("join refused 3") << 23 << QVariantMap{{"CONTEST_REG_ERROR", 3}, {"CONTEST_REGISTER_RESULT", "full"}}
                                    << QStringList{"JoinResult [full]"};
    // A missing code must not pass for success. Converting an absent QVariant to a number gives 0,
    // so the presenter has to tell absent from zero or the buttons would switch here.
    QTest::newRow("join without code") << 23 << QVariantMap{{"CONTEST_REGISTER_RESULT", "?"}} << QStringList{"JoinResult [?]"};
    // The key is present but its value is null, which also counts as no success.
    QTest::newRow("join null code") << 23 << QVariantMap{{"CONTEST_REG_ERROR", QVariant()}} << QStringList{"JoinResult []"};
    QTest::newRow("withdraw 0") << 24 << QVariantMap{{"CONTEST_WITHDRAW_CODE", 0}, {"CONTEST_WITHDRAW_RESULT", "bye"}}
                                << withdrawn + QStringList{"WithdrawResult [bye]"};
    QTest::newRow("withdraw refused 2") << 24 << QVariantMap{{"CONTEST_WITHDRAW_CODE", 2}, {"CONTEST_WITHDRAW_RESULT", "late"}}
                                        << QStringList{"WithdrawResult [late]"};
    QTest::newRow("withdraw without code") << 24 << QVariantMap{{"CONTEST_WITHDRAW_RESULT", "bye"}}
                                           << QStringList{"WithdrawResult [bye]"};
}

void TestContestLobbyPresenter::registrationReplies()
{
    QFETCH(int, id);
    QFETCH(QVariantMap, body);
    QFETCH(QStringList, expected);
    // Through the connection's signal, as the server's line arrives.
    TestPeer server;
    QVERIFY(server.listen());
    m_presenter->SetConnection(ContestTest::ConnectTo(server.port()));
    m_presenter->SetContest(ContestTest::ListedContest(CONTEST));
    // The arrival of the first request shows that the connection is up before the peer sends its
    // reply.
    QVERIFY(server.waitForCommand(25));
    server.send(id, body);
    // The comparison is repeated until all the expected calls are there, as they follow after the
    // socket's data has been read.
    QTRY_COMPARE_WITH_TIMEOUT(m_view->calls, expected, 3000);
}

void TestContestLobbyPresenter::repliesAfterTheViewIsGone()
{
    // The test held the only shared pointer, so the presenter's weak one has expired and each slot
    // below must do without a view.
    m_view.reset();
    m_presenter->OnJoinContest(Message(23, {{"CONTEST_REG_ERROR", 0}}));
    m_presenter->OnWithdrawContest(Message(24, {{"CONTEST_WITHDRAW_CODE", 0}}));
    m_presenter->OnGetPlayersInTable(Message(32, {{"TABLE_ID", 1}}));
    m_presenter->OnContestInfoRetrieved(Message(25, DetailBody(CONTEST)));
    // The record is still kept.
    QVERIFY(m_presenter->GetContest());
    QCOMPARE(m_presenter->GetContest()->GetContestId(), CONTEST);
}

void TestContestLobbyPresenter::userRequests_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("join") << 23;
    QTest::newRow("withdraw") << 24;
    QTest::newRow("return") << 41;
}

// Join, withdraw and return differ in the command id but carry the same two fields, so one check
// serves all three.
void TestContestLobbyPresenter::userRequests()
{
    QFETCH(int, id);
    TestPeer server;
    QVERIFY(server.listen());
    m_presenter->SetConnection(ContestTest::ConnectTo(server.port()));
    m_presenter->SetContest(ContestTest::ListedContest(CONTEST));
    if (id == 23)
        m_presenter->JoinContest();
    else if (id == 24)
        m_presenter->WithdrawContest();
    else
        m_presenter->ReturnContest();
    // The request is made before the connection's first exchange has been awaited, so the test
    // waits for its own command id among those that arrive.
    QVERIFY(server.waitForCommand(id));
    const QVariantMap body = server.received(id).first().body;
    QCOMPARE(body.value("CONTEST_ID").toInt(), CONTEST);
    QCOMPARE(body.value("PLAYER_ID").toLongLong(), ContestTest::PLAYER_ID);
}

void TestContestLobbyPresenter::gameTableForWatching_data()
{
    QTest::addColumn<int>("gameType");
    QTest::addColumn<bool>("made");
    QTest::newRow("texas") << 1 << true;
    QTest::newRow("omaha") << 2 << true;
    QTest::newRow("type 3") << 3 << false;
    // Only types 1 and 2 give a table; any other type in these rows gives a null pointer.
    QTest::newRow("type 0") << 0 << false;
}

void TestContestLobbyPresenter::gameTableForWatching()
{
    QFETCH(int, gameType);
    QFETCH(bool, made);
    // Before a tournament is set there is nothing to build a table from, so the result is null.
    QVERIFY(!m_presenter->GetGameTable(5));
    m_presenter->SetConnection(Connection::CreateConnection("127.0.0.1", 7301));
    m_presenter->GetConnection()->SetMaxRetries(1);
    // The game type is the only thing that varies between rows; the other values come from
    // ListedContest and are compared below.
    m_presenter->SetContest(ContestTest::ListedContest(CONTEST, gameType));
    const GameTablePtr table = m_presenter->GetGameTable(5);
    QCOMPARE(bool(table), made);
    // For a refused type the null pointer was the whole check, and the lines below would
    // dereference it.
    if (!table)
        return;
    QCOMPARE(table->GetGameCategory(), gameType);
    QVERIFY(table->IsContestTable());
    QCOMPARE(table->GetTableId(), 5);
    QCOMPARE(table->GetContestId(), CONTEST);
    // The table has no name of its own here and takes the tournament's, "Sunday" followed by the
    // id 88.
    QCOMPARE(table->GetTableName(), QString("Sunday 88"));
    QCOMPARE(table->GetGameLimitType(), 2);
    QCOMPARE(table->GetGameCapacity(), 2);
    QCOMPARE(table->GetIp(), QString("127.0.0.1"));
    QCOMPARE(table->GetPort(), 7301);
}

void TestContestLobbyPresenter::watchedTableAddress_data()
{
    QTest::addColumn<QString>("recordIp");
    QTest::addColumn<int>("recordPort");
    QTest::addColumn<QString>("movedTo");
    QTest::addColumn<QString>("expected");
    // The lobby's own connection runs to 127.0.0.2:7402.
    QTest::newRow("record of a new connection") << "127.0.0.2" << 7402 << QString() << "127.0.0.2:7402";
    // With no address in the record, the one of the lobby's connection is used.
    QTest::newRow("record without address, kept connection") << QString() << 0 << QString() << "127.0.0.2:7402";
    // An address without a port is not enough; the port 7402 then comes from the connection.
    QTest::newRow("record without port") << "127.0.0.2" << 0 << QString() << "127.0.0.2:7402";
    // The record still names the old server, yet the connection's new address wins, because a
    // table opened at the old one would miss the move.
    QTest::newRow("after a server move") << "127.0.0.2" << 7402 << "127.0.0.3:7503" << "127.0.0.3:7503";
    QTest::newRow("record without address, after a server move") << QString() << 0 << "127.0.0.3:7503"
                                                                  << "127.0.0.3:7503";
}

void TestContestLobbyPresenter::watchedTableAddress()
{
    QFETCH(QString, recordIp);
    QFETCH(int, recordPort);
    QFETCH(QString, movedTo);
    QFETCH(QString, expected);
    const boost::shared_ptr<Connection> connection = StartWithoutServer([&](const ContestPtr &contest) {
        contest->SetIp(recordIp);
        contest->SetPort(recordPort);
    });
    if (!movedTo.isEmpty())
        connection->ConnectTo(movedTo.section(':', 0, 0), movedTo.section(':', 1).toInt());
    const GameTablePtr table = m_presenter->GetGameTable(5);
    QVERIFY(table);
    QCOMPARE(table->GetIp() + ':' + QString::number(table->GetPort()), expected);
    // The login server is never the table's.
    QVERIFY(!table->GetIp().isEmpty());
    QVERIFY(table->GetPort() != 0);
}

void TestContestLobbyPresenter::detailTakesTheListedTableImage_data()
{
    QTest::addColumn<QString>("listed");
    QTest::newRow("from the list record") << "moon.png";
    QTest::newRow("none anywhere") << QString();
}

void TestContestLobbyPresenter::detailTakesTheListedTableImage()
{
    QFETCH(QString, listed);
    // The image is put on the listed record only, since the reply has none; the new record must
    // take it over.
    StartWithoutServer([&](const ContestPtr &contest) { contest->SetImageInTable(listed); });
    m_presenter->OnContestInfoRetrieved(Message(25, DetailBody(CONTEST)));
    QCOMPARE(m_presenter->GetContest()->GetImageInTable(), listed);
    // The view must be handed the very object the presenter keeps, image included.
    QCOMPARE(m_view->details.last(), m_presenter->GetContest());
}

void TestContestLobbyPresenter::contestBeforeAndAfterTheFirstReply()
{
    QVERIFY(!m_presenter->GetContest());
    // A reply is accepted even though neither a connection nor a tournament has been set.
    m_presenter->OnContestInfoRetrieved(Message(25, DetailBody(CONTEST)));
    const ContestPtr first = m_presenter->GetContest();
    QVERIFY(first);
    m_presenter->OnContestInfoRetrieved(Message(25, DetailBody(CONTEST)));
    // Each reply makes a new record instead of changing the old one. The pointer held in first
    // keeps the old object alive, so the new one cannot happen to have the same address.
    QVERIFY(m_presenter->GetContest() != first);
    QCOMPARE(m_view->details.size(), 2);
    QCOMPARE(m_view->details.last(), m_presenter->GetContest());
}

// No widgets are involved; a core application suffices for the event loop that the sockets and
// timers need.
QTEST_GUILESS_MAIN(TestContestLobbyPresenter)
#include "tst_contestlobbypresenter.moc"
