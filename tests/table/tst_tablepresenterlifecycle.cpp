// The table presenter's connection and lifecycle: binding to a table, the
// status request after every connect, pings, disconnects, table moves, the
// information tab, the background picture and destruction.

#include "TableTestSupport.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QtTest>

using namespace TableTest;

namespace {
// Texts of the messages that arrive while Capture is installed. setGameTable clears the list for
// each data row, so a refusal logged by one row is not counted in the next.
QStringList g_log;
// The handler that Capture displaced. It is needed twice: to pass messages on while capturing, and
// to put the old handler back afterwards.
QtMessageHandler g_previous = nullptr;

// Records the text and then forwards the message, so the test's normal output stays complete. The
// null check covers a message that comes in before qInstallMessageHandler has returned the old
// handler.
void Capture(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    g_log << text;
    if (g_previous)
        g_previous(type, context, text);
}

// Encodes a small picture in memory, so the background test needs no image file. The buffer must
// be open for writing before save(), and it writes straight into the byte array that is returned.
QByteArray PngBytes()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
}

// Each test drives a presenter against a local TestPeer for the table connection and a local web
// server for pages and pictures. A recording view turns the presenter's calls into strings, so
// tests can compare both what was shown and in which order. Tests either build the presenter
// themselves or let Bench do it.
class TestTablePresenterLifecycle : public QObject
{
    Q_OBJECT

private:
    // Shared by the whole class, so a route set in one test stays for the next ones unless it is
    // removed.
    TestWebServer m_web;

private slots:
    // The information page gets a route up front because a new presenter asks for it without being
    // told to. The short reconnect interval is set on the class, not on one connection, and keeps
    // the tests that wait for reconnects quick.
    void initTestCase()
    {
        SetUpProcess(m_web);
        m_web.route("/gamec/getinfo.do", TestWebServer::Reply::html("<p>news</p>"));
        Connection::SetReconnectInterval(50);
    }

    void init() { ResetSession(); }

    // A table is bound only if it is present and its category is 1. The refusals differ in one
    // point: a missing table is ignored silently, while a table of another category leaves a log
    // line.
    void setGameTable_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("bound");
        QTest::newRow("no table") << false << 1 << false;
        QTest::newRow("Omaha table") << true << 2 << false;
        QTest::newRow("unknown game") << true << 0 << false;
        QTest::newRow("Texas hold'em") << true << 1 << true;
    }

    // Checks both outcomes of binding. A refused table must leave the presenter without table or
    // connection; an accepted one must connect, send the status request and start the ping timer.
    void setGameTable()
    {
        QFETCH(bool, present);
        QFETCH(int, category);
        QFETCH(bool, bound);
        TestPeer peer;
        QVERIFY(peer.listen());
        boost::shared_ptr<RecordingTableView> view(new RecordingTableView);
        boost::shared_ptr<GameTablePresenter> presenter = CreateGameTablePresenter(view);
        g_log.clear();
        g_previous = qInstallMessageHandler(Capture);
        presenter->SetGameTable(present ? MakeTable(peer.port(), -1, category) : GameTablePtr());
        // The old handler goes back before the first check, because a failing QCOMPARE returns
        // from the function at once and would leave Capture installed.
        qInstallMessageHandler(g_previous);

        QCOMPARE(bool(presenter->GetGameTable()), bound);
        QCOMPARE(bool(presenter->GetConnection()), bound);
        const bool refusedLine = g_log.filter(" : Out SetGameTable not texas holdem").size() == 1;
        QCOMPARE(refusedLine, present && !bound);
        if (!bound) {
            // A connection attempt reaches the peer through the event loop, so the loop runs for
            // 100 ms before a count of zero means anything.
            QTest::qWait(100);
            QCOMPARE(peer.connectionCount(), 0);
            // Both calls normally send something. Without a connection they must simply do
            // nothing, and must not create one.
            presenter->OnPing();
            presenter->QuitGameTable(0);
            QCOMPARE(presenter->GetConnection(), boost::shared_ptr<Connection>());
            return;
        }
        QCOMPARE(presenter->GetConnection()->GetMaxRetries(), 100);
        QVERIFY(peer.waitForCommand(20));
        const QVariantMap body = peer.received(20).first().body;
        QCOMPARE(body.value("TABLE_ID").toInt(), TABLE_ID);
        QCOMPARE(body.value("PLAYER_ID").toLongLong(), MY_ID);
        QCOMPARE(body.value("CONTEST_ID").toInt(), -1);
        QCOMPARE(body.value("IS_CONTEST_TABLE").toInt(), 0);
        QVERIFY(presenter->IsCashTable());
        QVERIFY(presenter->IsTimerActive(GameTablePresenter::PingTimer));
        QCOMPARE(presenter->GetTimerInterval(GameTablePresenter::PingTimer), 60000);
        // The running timer is the one set: the first ping is a minute away.
        QVERIFY(presenter->GetTimerRemaining(GameTablePresenter::PingTimer) > 55000);
    }

    // A presenter without a table already refreshes its information tab, so that timer runs from
    // creation. The ping timer has its interval but stays idle until a table is bound.
    void timersKeepTheirIntervals()
    {
        boost::shared_ptr<RecordingTableView> view(new RecordingTableView);
        boost::shared_ptr<GameTablePresenter> presenter = CreateGameTablePresenter(view);
        QCOMPARE(presenter->GetTimerInterval(GameTablePresenter::HighlightTimer), 1000);
        QCOMPARE(presenter->GetTimerInterval(GameTablePresenter::PingTimer), 60000);
        QCOMPARE(presenter->GetTimerInterval(GameTablePresenter::ShowFinalTimer), 2000);
        QCOMPARE(presenter->GetTimerInterval(GameTablePresenter::ResetTableTimer), 5000);
        QCOMPARE(presenter->GetTimerInterval(GameTablePresenter::InfoTabTimer), 60000);
        QVERIFY(presenter->IsTimerActive(GameTablePresenter::InfoTabTimer));
        QVERIFY(presenter->GetTimerRemaining(GameTablePresenter::InfoTabTimer) > 55000);
        QVERIFY(!presenter->IsTimerActive(GameTablePresenter::PingTimer));
        QVERIFY(!presenter->IsTimerActive(GameTablePresenter::HighlightTimer));
        QCOMPARE(presenter->GetStatistics(), TableStatistics());
    }

    void reconnectAsksForTheStatusAgain()
    {
        Bench bench;
        QVERIFY(bench.Start());
        QVERIFY(bench.presenter->IsTimerActive(GameTablePresenter::PingTimer));
        // The time left before the loss is the yardstick for the last check. It can only shrink
        // while the timer runs on; a restart would lift it back to about 60000.
        const int phase = bench.presenter->GetTimerRemaining(GameTablePresenter::PingTimer);
        bench.Seat({Seat(3, 1001, 500)});
        bench.peer.closeAll();
        // The picture stays as it was until the snapshot after the reconnect.
        QTRY_VERIFY(bench.view->Count("ShowInformation(Network is disconnected, please wait for connected.,10000)") >= 1);
        QVERIFY(bench.At(3));
        QVERIFY(bench.view->Starting("ResetTable").isEmpty());
        QVERIFY(bench.peer.waitForCommand(20));
        // The loss has to clear this flag, even though a snapshot had been received before it.
        // Otherwise the state from before the break would count as current.
        QVERIFY(!bench.presenter->IsStatusReceived());
        // Client 1 follows client 0, the connection that was closed, so the request came over the
        // new connection.
        QCOMPARE(bench.peer.received(20).first().client, 1);
        // The ping timer runs on in its phase: not started again.
        QVERIFY(bench.presenter->GetTimerRemaining(GameTablePresenter::PingTimer) <= phase);
    }

    void connectionLostForGood()
    {
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, 1001, 500)});
        // Binding the table allows 100 retries; two are enough to reach the final loss quickly.
        bench.presenter->GetConnection()->SetMaxRetries(2);
        // Refusing has to start before the connections are closed, or the first retry could
        // succeed and the loss would never become final.
        bench.peer.refuse(true);
        bench.peer.closeAll();
        // Each failed attempt says a reconnect follows; the last one says the
        // table is lost, and that stays.
        const QString lost("ShowInformation(The connection to the table is lost.,-1)");
        QTRY_COMPARE(bench.view->Count(lost), 1);
        QCOMPARE(bench.view->Starting("ShowInformation").last(), lost);
        QVERIFY(bench.view->Count("ShowInformation(Network is disconnected, please wait for connected.,10000)") >= 1);
        // The table keeps its last picture.
        QVERIFY(bench.At(3));
        QVERIFY(bench.view->Starting("ResetTable").isEmpty());
        // A loss after which the connection tries again says nothing of its own.
        bench.view->Clear();
        // The argument says whether another attempt follows. With true the view must stay
        // untouched, since the disconnect message already covers that case.
        bench.presenter->OnSignalConnectionLost(true);
        QVERIFY(bench.view->calls.isEmpty());
    }

    void pingRepeatsAnUnansweredStatusRequest_data()
    {
        QTest::addColumn<bool>("snapshot");
        QTest::newRow("before the snapshot") << false;
        QTest::newRow("after the snapshot") << true;
    }

    // Waiting for the ping (40) first gives a repeated status request (20) time to show up.
    // Without a snapshot the request is sent again, so NothingSent(20) is false; after a snapshot
    // it is true.
    void pingRepeatsAnUnansweredStatusRequest()
    {
        QFETCH(bool, snapshot);
        Bench bench;
        QVERIFY(bench.Start());
        if (snapshot)
            bench.Seat({});
        bench.presenter->OnPing();
        QVERIFY(bench.peer.waitForCommand(40));
        QCOMPARE(bench.NothingSent(20), snapshot);
    }

    // Port 0 is a placeholder for the second peer's port, which is known only once it listens. So
    // the "refused" and "no host" rows carry a usable port and fail for the one reason they name.
    void tableMove_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("moves");
        QTest::newRow("refused") << 2 << "127.0.0.1" << 0 << false;
        QTest::newRow("port above 65535") << 1 << "127.0.0.1" << 70000 << false;
        QTest::newRow("no host") << 1 << "" << 0 << false;
        QTest::newRow("new server") << 1 << "127.0.0.1" << 0 << true;
    }

    void tableMove()
    {
        QFETCH(int, status);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(bool, moves);
        Bench bench;
        QVERIFY(bench.Start());
        TestPeer second;
        QVERIFY(second.listen());
        if (port == 0)
            port = second.port();
        bench.presenter->OnSignalGetAllocatedServer(Message(80, {{"HOST", host}, {"PORT", port}}, status));
        // The waiting text appears in all four rows, even when the move is refused, so it says
        // nothing about whether the connection changed.
        QCOMPARE(bench.view->calls, QStringList{"ShowInformation(Waiting for table merge info.,-1)"});
        if (!moves) {
            // The table keeps its connection (a refused address must not leave it without one).
            QVERIFY(bench.presenter->GetConnection()->IsConnected());
            QCOMPARE(bench.presenter->GetConnection()->GetPort(), bench.peer.port());
            return;
        }
        QVERIFY(second.waitForCommand(20));
        // The request still names the old table; the snapshot's id replaces it.
        QCOMPARE(second.received(20).first().body.value("TABLE_ID").toInt(), TABLE_ID);
        // The id changes only with the snapshot from the new server. Presenter, table and view
        // each hold it, so all three are compared with 77.
        QVariantMap snapshot = Snapshot({});
        snapshot["TABLE_ID"] = 77;
        bench.presenter->OnSignalGetGameStatusInfo(Message(20, snapshot));
        QCOMPARE(bench.presenter->GetTableId(), 77);
        QCOMPARE(bench.table->GetTableId(), 77);
        QCOMPARE(bench.view->tableId, 77L);
    }

    // Uses a server of its own, so its request and reply counts are not mixed with those of other
    // presenters. The address must be stored before the presenter is created, because creation
    // sends the first request.
    void informationTab()
    {
        TestWebServer web;
        QVERIFY(web.listen());
        ConfigStore::Instance().Set(WebPageUrls::SETTING_KEY, web.baseUrl());
        web.route("/gamec/getinfo.do", TestWebServer::Reply::html("<p>a longer first page</p>"));
        boost::shared_ptr<RecordingTableView> view(new RecordingTableView);
        boost::shared_ptr<GameTablePresenter> presenter = CreateGameTablePresenter(view);
        QTRY_COMPARE(view->infoHtml, QString("<p>a longer first page</p>"));

        // A shorter page replaces it whole; the text ends at a NUL byte.
        web.route("/gamec/getinfo.do", TestWebServer::Reply::html(QByteArray("<p>short</p>\0junk", 17)));
        // The reply is given an explicit length of 17: 12 bytes of markup, the NUL and 4 bytes
        // behind it. Without the length, the QByteArray would end at the NUL and the cut would go
        // untested.
        presenter->OnRefreshInfoTab();
        QTRY_COMPARE(view->infoHtml, QString("<p>short</p>"));

        // A failed request leaves the page shown before.
        view->Clear();
        web.route("/gamec/getinfo.do", TestWebServer::Reply::withStatus(500, "<p>error</p>"));
        presenter->OnRefreshInfoTab();
        // The request is pending as soon as the call returns. Waiting for that to end makes the
        // zero count below meaningful, as the error reply has been handled by then.
        QVERIFY(presenter->IsInfoRequestPending());
        QTRY_VERIFY(!presenter->IsInfoRequestPending());
        QCOMPARE(view->Count("SetInfoHtml"), 0);

        // A reply to a replaced request is not shown.
        TestWebServer::Reply slow = TestWebServer::Reply::html("<p>late</p>");
        slow.delayMs = 300;
        web.route("/gamec/getinfo.do", slow);
        QSignalSpy sent(&web, &TestWebServer::replySent);
        const int asked = web.requestCount("/gamec/getinfo.do");
        presenter->OnRefreshInfoTab();
        // The slow request must have reached the server before the route changes, or it would be
        // answered with the fresh page and no late reply would exist.
        QTRY_COMPARE(web.requestCount("/gamec/getinfo.do"), asked + 1);
        web.route("/gamec/getinfo.do", TestWebServer::Reply::html("<p>fresh</p>"));
        presenter->OnRefreshInfoTab();
        QTRY_COMPARE(view->infoHtml, QString("<p>fresh</p>"));
        const int shown = view->Count("SetInfoHtml");
        // The late answer has been sent; a page asked after it is the only
        // one shown since.
        QTRY_COMPARE(sent.count(), 2);
        web.route("/gamec/getinfo.do", TestWebServer::Reply::html("<p>after</p>"));
        presenter->OnRefreshInfoTab();
        QTRY_COMPARE(view->infoHtml, QString("<p>after</p>"));
        // One more than before means just the last page was added. Had the late page been shown as
        // well, the count would be shown + 2.
        QCOMPARE(view->Count("SetInfoHtml"), shown + 1);
        // An answer under another request id changes nothing.
        view->Clear();
        presenter->GetNewGameInfoFinished(-5, false);
        QVERIFY(view->calls.isEmpty());
        // Points the setting back at the shared server, since the local one goes away with this
        // function.
        ConfigStore::Instance().Set(WebPageUrls::SETTING_KEY, m_web.baseUrl());
    }

    // The contest id picks the folder: -1 leads to "texas", 77 to "77". The last row uses the cash
    // table's path but serves HTML.
    void tableBackground_data()
    {
        QTest::addColumn<int>("contestId");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("picture");
        QTest::newRow("cash table") << -1 << "/images/background/texas/background.jpg" << true;
        QTest::newRow("contest table") << 77 << "/images/background/77/background.jpg" << true;
        QTest::newRow("not a picture") << -1 << "/images/background/texas/background.jpg" << false;
    }

    void tableBackground()
    {
        QFETCH(int, contestId);
        QFETCH(QString, path);
        QFETCH(bool, picture);
        m_web.route(path, picture ? TestWebServer::Reply::bytes(PngBytes(), "image/png")
                                  : TestWebServer::Reply::html("<html>no</html>"));
        Bench bench;
        QVERIFY(bench.Start(contestId));
        bench.presenter->OnRefreshBackground();
        QVERIFY(bench.presenter->IsBackgroundDownloadPending());
        // The download must stop being pending whether or not the bytes are a picture; only then
        // can the background count be compared.
        QTRY_VERIFY(!bench.presenter->IsBackgroundDownloadPending());
        QVERIFY(m_web.requestCount(path) > 0);
        QCOMPARE(bench.view->backgrounds, picture ? 1 : 0);
        // A result with no pixmap, reported under id 0, must not count as a new background.
        bench.presenter->OnBackgroundImageDownloaded(0, boost::shared_ptr<QPixmap>());
        QCOMPARE(bench.view->backgrounds, picture ? 1 : 0);
        // The route is removed because the cash rows share a path and the server outlives the
        // test.
        m_web.unroute(path);
    }

    void destructionClosesTheConnection()
    {
        Bench bench;
        QVERIFY(bench.Start());
        bench.Seat({Seat(3, 1001, 500)});
        // Starts the highlight timer, so the presenter is destroyed while one of its timers is
        // running.
        bench.presenter->OnSignalGamePlayerAction(Message(7, {{"SEAT_NO", 3}, {"PLAYER_ID", 1001}}));
        QVERIFY(bench.presenter->IsTimerActive(GameTablePresenter::HighlightTimer));
        // This extra owner keeps the connection alive after the presenter is gone, so its state
        // can still be examined.
        const boost::shared_ptr<Connection> connection = bench.presenter->GetConnection();
        // The window goes first, then its presenter.
        const boost::weak_ptr<RecordingTableView> view = bench.view;
        // Weak pointers observe without owning. If they expire after the resets, nothing else,
        // such as a running timer, still holds the view or the presenter.
        const boost::weak_ptr<GameTablePresenter> presenter = bench.presenter;
        bench.view.reset();
        QVERIFY(view.expired());
        bench.presenter.reset();
        QVERIFY(presenter.expired());
        QVERIFY(!connection->IsConnected());
        // Nothing of the presenter is left to answer the connection: opened
        // again and handed a message, it sends nothing before a ping, and
        // nothing closes it.
        const int connections = bench.peer.connectionCount();
        bench.peer.clearReceived();
        QSignalSpy connected(connection.get(), &Connection::SignalConnected);
        connection->Open();
        QVERIFY(connected.wait());
        QVERIFY(bench.peer.waitForConnections(connections + 1));
        QSignalSpy quit(connection.get(), &Connection::SignalQuitGameTable);
        connection->DispatchResponse(Message(30, {{"SEAT_NO", 3}}));
        QCOMPARE(quit.count(), 1);
        // The peer gets commands in the order they were sent, so anything sent in answer to the
        // connect or the message would arrive before this ping. A total of one command is
        // therefore the ping alone.
        QVERIFY(PingBarrier(bench.peer, *connection));
        QCOMPARE(bench.peer.received().size(), 1);
        QVERIFY(connection->IsConnected());
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the generated moc code has to be included
// after it.
QTEST_MAIN(TestTablePresenterLifecycle)
#include "tst_tablepresenterlifecycle.moc"
