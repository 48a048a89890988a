/*
 * Drives Connection against a listening TestPeer that plays the server, and checks what comes out
 * as signals. QtTest calls init() and cleanup() around each test function and each data row, so a
 * test starts with a fresh peer and an open connection. A test then writes raw bytes or closes
 * sockets on the peer's side and spins the event loop until a signal spy or a lambda has seen the
 * outcome. Several tests send a good line last, because its arrival proves that whatever came
 * before it has been dealt with. The reconnect interval and the logging rules are global and
 * outlive a test that changes them.
 */
#include "BaseCommand.h"
#include "BaseResponse.h"
#include "ConfigStore.h"
#include "Connection.h"
#include "GameException.h"
#include "PeerCipher.h"
#include "TestPeer.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QStandardPaths>
#include <QThreadPool>
#include <QThread>
#include <QtTest>

namespace {

// Upper limit in milliseconds for the waits below. They end as soon as their condition holds, so
// the full time is spent when something has gone wrong.
const int WAIT = 5000;

// Every message logged while a LogRecorder lives; pool threads log too.
QMutex g_logMutex;
// Guarded by g_logMutex, except for the clear() in the LogRecorder constructor, which runs before
// RecordLog is installed.
QStringList g_log;
QtMessageHandler g_previousHandler = nullptr;

// Stores the message, then hands it on so that it still reaches the usual test output. The inner
// block releases the mutex first: QMutex is not recursive, so an earlier handler that logged
// something itself would block on its own thread.
void RecordLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker lock(&g_logMutex);
        g_log.append(message);
    }
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// Captures log text for the length of a scope. Use one at a time: a second one would get RecordLog
// back as the earlier handler, and RecordLog would then call itself without end.
struct LogRecorder
{
    LogRecorder()
    {
        g_log.clear();
        g_previousHandler = qInstallMessageHandler(RecordLog);
    }
    ~LogRecorder() { qInstallMessageHandler(g_previousHandler); }
    QString Text() const
    {
        QMutexLocker lock(&g_logMutex);
        return g_log.join('\n');
    }
};

// With the default id 36 the line comes out as SignalRefreshMoney, and N() reads the number back.
// A list of these numbers therefore shows both which lines came through and in what order.
QByteArray Line(int n, int id = 36)
{
    return TestPeer::plainLine(id, {{"N", n}});
}

// Pads the envelope to an exact length, to put it above the size at which a line goes to the
// thread pool. For length 5000 and id 2 the head takes 46 bytes and the tail 3, which leaves 4951
// times 'x'. The length must be larger than head and tail together, since the padding cannot
// shrink below nothing.
QByteArray EnvelopeOfLength(int length, int id)
{
    const QByteArray head = "{\"CMD_ID\":" + QByteArray::number(id) + ",\"CMD_STATUS\":1,\"CMD_BODY\":{\"PAD\":\"";
    const QByteArray tail = "\"}}";
    return head + QByteArray(length - head.size() - tail.size(), 'x') + tail;
}

// A body without N gives 0, so the tests number their lines from 1.
int N(const boost::shared_ptr<BaseResponse> &response)
{
    return response->GetBody().toMap().value("N").toInt();
}

} // namespace

class TestConnection : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void twoLinesInOneWrite();
    void splitLine_data();
    void splitLine();
    void blockHoldsFollowingLines();
    void malformedLineThenNext_data();
    void malformedLineThenNext();
    void receiverThrows();
    void largeLineParsedOnPool();
    void destroyedWhileLineOnPool();
    void sendsCommandLine();
    void sendWhileClosedIsDropped();
    void reconnectsAfterLoss();
    void reconnectCountAfterRefusals();
    void retryLimit_data();
    void retryLimit();
    void retriesPerOutage();
    void connectionLostSaysWhetherRetryFollows_data();
    void connectionLostSaysWhetherRetryFollows();
    void portOutsideRange_data();
    void portOutsideRange();
    void linesLoggedByIdAndLength_data();
    void linesLoggedByIdAndLength();
    void setMaxRetriesIgnoresNonPositive();
    void closeKeepsPendingReconnect();
    void overlongLineAborts_data();
    void overlongLineAborts();
    void fragmentDroppedOnReconnect();
    void connectTo();
    void createFromSettings_data();
    void createFromSettings();

private:
    boost::shared_ptr<Connection> OpenTo(TestPeer &peer);

    // Owned by the test object: made in init(), deleted in cleanup().
    TestPeer *m_peer = nullptr;
    // Null when OpenTo() failed and after destroyedWhileLineOnPool has let go of it. The reset()
    // in cleanup() is harmless then.
    boost::shared_ptr<Connection> m_connection;
};

void TestConnection::initTestCase()
{
    // Moves the QStandardPaths locations to separate test folders, so that nothing stored through
    // them lands among the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    // Short enough for several reconnections in a row to fit well inside WAIT. It applies to
    // connections of all the tests that follow.
    Connection::SetReconnectInterval(50);
}

void TestConnection::init()
{
    m_peer = new TestPeer();
    QVERIFY(m_peer->listen());
    m_connection = OpenTo(*m_peer);
    QVERIFY(m_connection);
}

void TestConnection::cleanup()
{
    // The connection goes first. If the peer were deleted while the connection lived, the
    // connection would see a loss and begin to reconnect to a port that is no longer served.
    m_connection.reset();
    delete m_peer;
    m_peer = nullptr;
}

// Returns an open connection, or null on a timeout. The failure is passed back because QVERIFY
// works by a plain return and cannot be used in a function with a result; init() does the check.
boost::shared_ptr<Connection> TestConnection::OpenTo(TestPeer &peer)
{
    boost::shared_ptr<Connection> connection = Connection::CreateConnection(peer.host(), peer.port());
    // The spy has to exist before Open(), or a quick connection could be missed.
    QSignalSpy connected(connection.get(), &Connection::SignalConnected);
    connection->Open();
    // Both ends are waited for. A TCP client can be connected before the server has accepted it,
    // and until then the peer has no socket to write to or to close.
    if (!connected.wait(WAIT) || !peer.waitForConnections(1))
        return boost::shared_ptr<Connection>();
    return connection;
}

void TestConnection::twoLinesInOneWrite()
{
    QList<int> order;
    connect(m_connection.get(), &Connection::SignalRefreshMoney, this,
            [&order](boost::shared_ptr<BaseResponse> r) { order.append(N(r)); });
    QSignalSpy login(m_connection.get(), &Connection::SignalLogin);
    // The line with id 1 sits between two money lines, so by the time the third number is in,
    // SignalLogin must have fired as well. That is why its count needs no wait of its own.
    m_peer->sendRaw(Line(1) + Line(2) + TestPeer::plainLine(1, {}) + Line(3));
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 3, WAIT);
    QCOMPARE(order, (QList<int>{1, 2, 3}));
    QCOMPARE(login.count(), 1);
}

void TestConnection::splitLine_data()
{
    QTest::addColumn<QList<int>>("cuts");
    QTest::addColumn<bool>("crlf");

    // Cuts are byte offsets into the line as sent. With crlf the line is one byte longer, "\r" at
    // size - 1 and "\n" at size, so a cut at size leaves the "\r" in the first piece and the "\n"
    // alone in the second.
    const int size = Line(7).size();
    QTest::newRow("middle") << QList<int>{size / 2} << false;
    QTest::newRow("before the line end") << QList<int>{size - 1} << false;
    QTest::newRow("between cr and lf") << QList<int>{size} << true;
    QTest::newRow("three pieces") << QList<int>{3, size / 2} << true;
}

void TestConnection::splitLine()
{
    QFETCH(QList<int>, cuts);
    QFETCH(bool, crlf);

    QSignalSpy spy(m_connection.get(), &Connection::SignalRefreshMoney);
    QByteArray line = Line(7);
    if (crlf)
        line.replace("\n", "\r\n");
    // Each piece but the last arrives alone and yields nothing.
    int start = 0;
    // For the cuts {3, size / 2} the pieces are [0, 3), [3, size / 2) and, after the loop, the
    // rest.
    for (int cut : cuts) {
        m_peer->sendRaw(line.mid(start, cut - start));
        start = cut;
        // Gives the piece time to arrive on its own. Without the pause the pieces could be joined
        // in one read and the test would no longer cover a split line.
        QTest::qWait(40);
        QCOMPARE(spy.count(), 0);
    }
    m_peer->sendRaw(line.mid(start));
    QVERIFY(spy.wait(WAIT));
    // A line sent after it arrives after anything the pieces could still yield.
    QSignalSpy after(m_connection.get(), &Connection::SignalLogin);
    m_peer->sendRaw(TestPeer::plainLine(1, {}));
    QVERIFY(after.wait(WAIT));
    // Still one: neither the last piece nor a leftover "\r" produced a second response.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(N(spy.at(0).at(0).value<boost::shared_ptr<BaseResponse>>()), 7);
}

void TestConnection::blockHoldsFollowingLines()
{
    QList<int> order;
    // The lambda takes a plain pointer. A shared pointer stored in the connection's own signal
    // would keep the connection alive for good, and cleanup() could not end it.
    Connection *connection = m_connection.get();
    connect(connection, &Connection::SignalRefreshMoney, this, [&order, connection](boost::shared_ptr<BaseResponse> r) {
        order.append(N(r));
        // Blocks from inside the receiver, so the pipeline is closed before the second line of the
        // same write is looked at. The later numbers do not block again, which lets the unblock
        // run through to the end.
        if (N(r) == 1)
            connection->OnSignalBlockConnectionPipeline();
    });
    m_peer->sendRaw(Line(1) + Line(2) + Line(3));
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 1, WAIT);
    // The two lines behind it have come and are held, unread.
    QTRY_COMPARE_WITH_TIMEOUT(connection->GetHeldBytes(), qint64(Line(2).size() + Line(3).size()), WAIT);
    QCOMPARE(order, QList<int>{1});
    QVERIFY(connection->IsPipelineBlocked());

    // Lines that arrive meanwhile wait as well.
    m_peer->sendRaw(Line(4));
    QTRY_COMPARE_WITH_TIMEOUT(connection->GetHeldBytes(), qint64(Line(2).size() + Line(3).size() + Line(4).size()), WAIT);
    QCOMPARE(order.size(), 1);

    // The unblock processes everything waiting before it returns, in order.
    connection->OnSignalUnblockConnectionPipeline();
    // Compared without a wait: spinning the event loop here would also accept an unblock that
    // merely scheduled the work.
    QCOMPARE(order, (QList<int>{1, 2, 3, 4}));
}

void TestConnection::malformedLineThenNext_data()
{
    QTest::addColumn<QByteArray>("bad");
    QTest::newRow("garbage") << QByteArray("#not a line#\n");
    // Deciphers well but ends in the middle of the object, so it fails one step later than the
    // garbage row, in the JSON parser.
    QTest::newRow("not JSON") << PeerCipher::PlainLine("{\"CMD_ID\":");
    QTest::newRow("bad header") << QByteArray("!!1!1!QWERTY\n");
    QTest::newRow("empty") << QByteArray("\r\n");
    // The object is never closed; 12 characters and 5000 spaces make it long enough to be parsed
    // on the pool, where the failure has to be handled away from the connection's own thread.
    QTest::newRow("large, fails on the pool") << PeerCipher::CompressedLine("{\"CMD_ID\":2," + QByteArray(5000, ' '));
}

void TestConnection::malformedLineThenNext()
{
    QFETCH(QByteArray, bad);
    QList<int> order;
    connect(m_connection.get(), &Connection::SignalRefreshMoney, this,
            [&order](boost::shared_ptr<BaseResponse> r) { order.append(N(r)); });
    QSignalSpy lost(m_connection.get(), &Connection::SignalDisconnected);
    // The bad line is enclosed by good ones. A parser that lost its place would swallow Line(2),
    // and one that gave up on the socket would show in the spy on SignalDisconnected. Compare
    // overlongLineAborts, where dropping the socket is the expected answer.
    m_peer->sendRaw(Line(1) + bad + Line(2));
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 2, WAIT);
    QCOMPARE(order, (QList<int>{1, 2}));
    QCOMPARE(lost.count(), 0);
    QVERIFY(m_connection->IsConnected());
}

void TestConnection::receiverThrows()
{
    QList<int> order;
    connect(m_connection.get(), &Connection::SignalRefreshMoney, this, [&order](boost::shared_ptr<BaseResponse> r) {
        order.append(N(r));
        if (N(r) == 1)
            throw GameException(GameException::UNKNOWN_ERROR);
    });
    m_peer->sendRaw(Line(1) + Line(2));
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 2, WAIT);
    QCOMPARE(order, (QList<int>{1, 2}));

    // The same for a response that comes from the pool.
    bool poolDelivered = false;
    connect(m_connection.get(), &Connection::SignalGetGameTableList, this, [&poolDelivered](boost::shared_ptr<BaseResponse>) {
        poolDelivered = true;
        throw GameException(GameException::UNKNOWN_ERROR);
    });
    m_peer->sendRaw(PeerCipher::CompressedLine(EnvelopeOfLength(5000, 2)) + Line(3));
    // Two separate waits, because the pooled response and the small line behind it may arrive in
    // either order.
    QTRY_VERIFY_WITH_TIMEOUT(poolDelivered, WAIT);
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 3, WAIT);
}

void TestConnection::largeLineParsedOnPool()
{
    QList<QByteArray> order;
    QThread *guiThread = QThread::currentThread();
    QList<QThread *> threads;
    // Notes for each response whether it may block the pipeline and which thread emitted it. A
    // response that came by way of the pool answers false to CanBlockPipeline(): it is out of step
    // with the lines around it.
    auto record = [&](const QByteArray &name, const boost::shared_ptr<BaseResponse> &r) {
        order.append(name + (r->CanBlockPipeline() ? "" : " (pool)"));
        threads.append(QThread::currentThread());
    };
    // A direct connection runs the lambda in the emitting thread. The default kind would queue a
    // signal from a pool thread over to this one, and the thread check below would pass for any
    // sender.
    connect(m_connection.get(), &Connection::SignalGetGameTableList, this,
            [&](boost::shared_ptr<BaseResponse> r) { record("tables", r); }, Qt::DirectConnection);
    connect(m_connection.get(), &Connection::SignalRefreshMoney, this,
            [&](boost::shared_ptr<BaseResponse> r) { record("money", r); }, Qt::DirectConnection);

    m_peer->sendRaw(PeerCipher::CompressedLine(EnvelopeOfLength(50000, 2)) + Line(1));
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 2, WAIT);
    // The small line after it is not held up by the large one.
    QCOMPARE(order, (QList<QByteArray>{"money", "tables (pool)"}));
    // Parsing is moved to the pool, but both signals are emitted in the thread the connection
    // lives in, so receivers need no locking.
    QCOMPARE(threads, (QList<QThread *>{guiThread, guiThread}));
}

void TestConnection::destroyedWhileLineOnPool()
{
    bool delivered = false;
    connect(m_connection.get(), &Connection::SignalGetGameTableList, this,
            [&delivered](boost::shared_ptr<BaseResponse>) { delivered = true; });
    // The receiver of the small line lets go of the connection while the
    // large line before it is still on the pool.
    connect(m_connection.get(), &Connection::SignalRefreshMoney, this,
            [this](boost::shared_ptr<BaseResponse>) { m_connection.reset(); });
    // Much larger than in the other tests, to keep the pool busy while the small line is read and
    // its receiver runs.
    m_peer->sendRaw(PeerCipher::CompressedLine(EnvelopeOfLength(400000, 2)) + Line(1));
    QTRY_VERIFY_WITH_TIMEOUT(!m_connection, WAIT);
    // The large line has been read on the pool and its result handed back.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(WAIT));
    // Delivers what the pool thread has posted. Without this step the flag could stay false merely
    // because the event had not been processed yet.
    QCoreApplication::sendPostedEvents();
    QVERIFY(!delivered);
    // Letting go of the connection also closes its socket, even with a line still in work.
    QTRY_COMPARE_WITH_TIMEOUT(m_peer->clientCount(), 0, WAIT);
}

void TestConnection::sendsCommandLine()
{
    boost::shared_ptr<BaseCommand> command(new BaseCommand(29));
    // This is 2^53 + 1, the first whole number a double cannot hold. If the id passed through a
    // double on its way, it would come out as 9007199254740992.
    command->SetPlayerId(Q_INT64_C(9007199254740993));
    command->SetValue("CHAT_MSG", QString::fromUtf8("\xe4\xbd\xa0\xe5\xa5\xbd"));
    // A value set by the caller is overwritten when the command is sent, as the checks on
    // MAC_ADDRESS below show.
    command->SetValue("MAC_ADDRESS", QStringLiteral("stale"));
    m_connection->SendCommandAsync(command);
    // Sent twice to show that a command object can be used again; its body has already been filled
    // in by the first send.
    m_connection->SendCommandAsync(command);
    QVERIFY(m_peer->waitForCommand(29, WAIT, 2));

    const TestPeer::Command received = m_peer->received(29).at(0);
    QVERIFY(received.line.endsWith("\r\n"));
    // One line end and no more: a line feed inside the text would split the command in two for the
    // receiver.
    QCOMPARE(received.line.count('\n'), 1);
    // The peer's own deciphering, against the text written out; the MAC
    // address is the machine's.
    const QByteArray mac = received.body.value("MAC_ADDRESS").toString().toLatin1();
    QCOMPARE(received.json, "{ \"CMD_BODY\" : { \"CASINO_ID\" : 0, \"CHAT_MSG\" : \"\\u4f60\\u597d\", \"MAC_ADDRESS\" : \""
                                + mac + "\", \"PLAYER_ID\" : 9007199254740993 }, \"CMD_ID\" : 29, \"CMD_STATUS\" : 1, \"CMD_TYPE\" : 1 }");
    QCOMPARE(received.line, PeerCipher::Encipher(received.json) + "\r\n");
    QCOMPARE(received.type, 1);
    QCOMPARE(received.status, 1);
    QCOMPARE(received.body.value("PLAYER_ID").toLongLong(), Q_INT64_C(9007199254740993));
    QCOMPARE(received.body.value("CASINO_ID").toInt(), 0);
    // The type is checked too, because toString() would also turn a number into text.
    QVERIFY(received.body.value("MAC_ADDRESS").type() == QVariant::String);
    QVERIFY(received.body.value("MAC_ADDRESS").toString() != "stale");
    QVERIFY(received.json.contains("\"CHAT_MSG\" : \"\\u4f60\\u597d\""));
}

void TestConnection::sendWhileClosedIsDropped()
{
    boost::shared_ptr<BaseCommand> command(new BaseCommand(40));
    m_connection->Close();
    QVERIFY(!m_connection->IsConnected());
    m_connection->SendCommandAsync(command);

    // This one is never opened, and sending on it must not open it.
    const boost::shared_ptr<Connection> never = Connection::CreateConnection(m_peer->host(), m_peer->port());
    never->SendCommandAsync(command);
    // The closed connection has ended at the peer after all it sent, and the
    // other never connected.
    QVERIFY(m_peer->waitForClosed(0));
    QCOMPARE(m_peer->connectionsUntilNow(), 1);
    QVERIFY(m_peer->received().isEmpty());
    // Sending writes MAC_ADDRESS into the command's body. Its absence shows that both calls
    // returned before they touched the command.
    QVERIFY(!command->GetBody().contains("MAC_ADDRESS"));
}

void TestConnection::reconnectsAfterLoss()
{
    QSignalSpy lost(m_connection.get(), &Connection::SignalDisconnected);
    QSignalSpy connected(m_connection.get(), &Connection::SignalConnected);
    QSignalSpy reconnected(m_connection.get(), &Connection::SignalReconnected);
    m_peer->closeAll();
    QVERIFY(reconnected.wait(WAIT));
    QCOMPARE(lost.count(), 1);
    // The spy was made after init() had connected, so this is the reconnection alone.
    QCOMPARE(connected.count(), 1);
    // The signal carries the number of the attempt that got through, here the first after the
    // loss.
    QCOMPARE(reconnected.at(0).at(0).value<long>(), 1L);
    QVERIFY(m_peer->waitForConnections(2));

    // A first connection carries 0.
    const boost::shared_ptr<Connection> fresh = Connection::CreateConnection(m_peer->host(), m_peer->port());
    QSignalSpy first(fresh.get(), &Connection::SignalReconnected);
    fresh->Open();
    QVERIFY(first.wait(WAIT));
    QCOMPARE(first.at(0).at(0).value<long>(), 0L);

    // The regained connection carries lines again.
    QSignalSpy money(m_connection.get(), &Connection::SignalRefreshMoney);
    m_peer->sendRaw(Line(5));
    QVERIFY(money.wait(WAIT));
}

void TestConnection::reconnectCountAfterRefusals()
{
    // High enough that the limit plays no part in this test.
    m_connection->SetMaxRetries(100);
    QSignalSpy lost(m_connection.get(), &Connection::SignalDisconnected);
    QSignalSpy reconnected(m_connection.get(), &Connection::SignalReconnected);
    // The loss and two refused attempts; the port opens again as the second
    // refusal is told, so the third attempt gets through whatever the load.
    QObject reopening;
    connect(m_connection.get(), &Connection::SignalDisconnected, &reopening, [&] {
        // The spy was connected first, so its count already includes the signal being handled. The
        // loss makes 1, the refused first attempt 2 and the refused second attempt 3; the port
        // then opens and attempt 3 reports 3.
        if (lost.count() == 3)
            m_peer->refuse(false);
    });
    // Refuse before closing, so that the first retry cannot slip in.
    m_peer->refuse(true);
    m_peer->closeAll();
    QVERIFY(reconnected.wait(WAIT));
    QCOMPARE(lost.count(), 3);
    QCOMPARE(reconnected.at(0).at(0).value<long>(), 3L);
}

void TestConnection::retryLimit_data()
{
    QTest::addColumn<int>("maxRetries");
    QTest::newRow("1") << 1;
    QTest::newRow("3") << 3;
}

// A server that takes the connection and drops it before a single line has
// come through: the attempts add up to the limit, then the connection gives up.
void TestConnection::retryLimit()
{
    QFETCH(int, maxRetries);
    m_connection->SetMaxRetries(maxRetries);
    QSignalSpy lost(m_connection.get(), &Connection::SignalDisconnected);
    QSignalSpy failed(m_connection.get(), &Connection::SignalReconnectedFail);
    QSignalSpy reconnected(m_connection.get(), &Connection::SignalReconnected);

    // With a limit of 3 the losses 1, 2 and 3 are each followed by a reconnection that carries the
    // same number. The fourth loss, after the loop, finds no retry left and ends in
    // SignalReconnectedFail.
    for (int loss = 1; loss <= maxRetries; ++loss) {
        m_peer->closeAll();
        QVERIFY(reconnected.wait(WAIT));
        QCOMPARE(reconnected.last().at(0).value<long>(), long(loss));
    }
    QCOMPARE(failed.count(), 0);
    m_peer->closeAll();
    QVERIFY(failed.wait(WAIT));
    QCOMPARE(lost.count(), maxRetries + 1);
    // The count returns to 0 on giving up, which is what lets the later Open() have the full
    // number of retries again.
    QCOMPARE(m_connection->GetRetryCount(), 0);
    QVERIFY(!m_connection->IsRetryPending());
    QCOMPARE(reconnected.count(), maxRetries);
    QVERIFY(!m_connection->IsConnected());

    // Refused attempts count the same way; Open starts afresh.
    m_peer->refuse(true);
    m_connection->Open();
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 2, WAIT);
    // The second round adds the refused Open() itself and its refused retries. With a limit of 3
    // that is 4 more, so 8 in all.
    QCOMPARE(lost.count(), 2 * (maxRetries + 1));
}

// Once a line has come through a regained connection, the next loss is a new
// outage with all its retries: a long-lived connection never wears them out.
void TestConnection::retriesPerOutage()
{
    m_connection->SetMaxRetries(2);
    QSignalSpy failed(m_connection.get(), &Connection::SignalReconnectedFail);
    QSignalSpy reconnected(m_connection.get(), &Connection::SignalReconnected);
    QSignalSpy money(m_connection.get(), &Connection::SignalRefreshMoney);
    // Eight losses against a limit of 2: without a reset between outages the connection would give
    // up at the third one.
    for (int outage = 1; outage <= 4; ++outage) {
        // Two losses in a row: the second reconnection carries the count of
        // this outage only.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            m_peer->closeAll();
            QVERIFY(reconnected.wait(WAIT));
            QCOMPARE(reconnected.last().at(0).value<long>(), long(attempt));
        }
        // One connection from init() and two for each outage, so 3 after the first and 9 after the
        // fourth. The peer must have accepted the newest one before it can send the line on it.
        QVERIFY(m_peer->waitForConnections(1 + 2 * outage));
        m_peer->sendRaw(Line(outage));
        QVERIFY(money.wait(WAIT));
        QCOMPARE(m_connection->GetRetryCount(), 0);
    }
    QCOMPARE(failed.count(), 0);
}

void TestConnection::connectionLostSaysWhetherRetryFollows_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("retryFollows");
    QTest::newRow("lost, retries left") << "lost" << QStringList{"disconnected", "lost"} << true;
    QTest::newRow("lost, retries used up") << "used up" << QStringList{"disconnected", "failed", "lost"} << false;
    // An unknown host ends without a retry and without "failed", since no limit was reached.
    QTest::newRow("unknown host") << "unknown host" << QStringList{"disconnected", "lost"} << false;
}

void TestConnection::connectionLostSaysWhetherRetryFollows()
{
    QFETCH(QString, cause);
    QFETCH(QStringList, expected);
    QFETCH(bool, retryFollows);

    boost::shared_ptr<Connection> connection = m_connection;
    if (cause == "unknown host")
        connection = Connection::CreateConnection("no such host.invalid", m_peer->port());
    connection->SetMaxRetries(1);
    if (cause == "used up") {
        // The one retry goes to a server that drops the connection at once.
        QSignalSpy reconnected(connection.get(), &Connection::SignalReconnected);
        // Uses up the single retry. The receivers below are connected afterwards, so this loss
        // does not show in their lists.
        m_peer->closeAll();
        QVERIFY(reconnected.wait(WAIT));
    }

    QStringList order;
    QList<bool> retries;
    QList<bool> pendingWhenLost;
    connect(connection.get(), &Connection::SignalDisconnected, this, [&order]() { order << "disconnected"; });
    connect(connection.get(), &Connection::SignalReconnectedFail, this, [&order]() { order << "failed"; });
    Connection *raw = connection.get();
    connect(raw, &Connection::SignalConnectionLost, this, [&order, &retries, &pendingWhenLost, raw](bool retry) {
        order << "lost";
        retries << retry;
        // Read inside the receiver, because soon afterwards the retry has run and is no longer
        // pending.
        pendingWhenLost << raw->IsRetryPending();
    });
    if (cause == "unknown host")
        connection->Open();
    else
        m_peer->closeAll();
    // Longer than WAIT, as looking up an unknown host can take the system a while.
    QTRY_COMPARE_WITH_TIMEOUT(retries.size(), 1, 20000);
    QCOMPARE(order, expected);
    QCOMPARE(retries.at(0), retryFollows);
    QCOMPARE(pendingWhenLost.at(0), retryFollows);
    // The lambdas refer to locals of this function and the connection outlives them.
    connection->disconnect(this);
    if (retryFollows) {
        QSignalSpy connected(connection.get(), &Connection::SignalConnected);
        QVERIFY(connected.wait(WAIT));
    }
}

void TestConnection::portOutsideRange_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("port");
    // Narrowed to 16 bits, the first would reach the test server.
    QTest::newRow("the peer's port + 65536") << 65536 << 0;
    QTest::newRow("70000") << 0 << 70000;
    QTest::newRow("-1") << 0 << -1;
    QTest::newRow("65536") << 0 << 65536;
}

void TestConnection::portOutsideRange()
{
    QFETCH(int, offset);
    QFETCH(int, port);
    // An offset of 0 means that the fixed port of the row is used.
    const int given = offset ? int(m_peer->port()) + offset : port;
    const boost::shared_ptr<Connection> connection = Connection::CreateConnection(m_peer->host(), given);
    QCOMPARE(int(connection->GetPort()), 0);
    QSignalSpy connected(connection.get(), &Connection::SignalConnected);
    QSignalSpy disconnected(connection.get(), &Connection::SignalDisconnected);
    QSignalSpy lost(connection.get(), &Connection::SignalConnectionLost);
    const int connectionsBefore = m_peer->connectionCount();
    connection->Open();
    QVERIFY(lost.wait(WAIT));
    // A port that cannot be used is final: one disconnect, no retry and no contact with the peer.
    QCOMPARE(lost.at(0).at(0).toBool(), false);
    QCOMPARE(disconnected.count(), 1);
    QCOMPARE(connected.count(), 0);
    QVERIFY(!connection->IsRetryPending());
    QCOMPARE(m_peer->connectionCount(), connectionsBefore);
}

void TestConnection::linesLoggedByIdAndLength_data()
{
    QTest::addColumn<bool>("wireLog");
    QTest::newRow("by default") << false;
    QTest::newRow("wire logging on") << true;
}

// Received and sent lines are as readable as plain text to anyone with the
// client's key: the log keeps their ids and lengths, and their text only when
// the wire logging category is switched on.
void TestConnection::linesLoggedByIdAndLength()
{
    QFETCH(bool, wireLog);
    const QString secret = QStringLiteral("whispered-at-the-table");
    const QByteArray plain = TestPeer::plainLine(29, {{"CHAT_MESSAGE", secret}});
    const QByteArray compressed = TestPeer::compressedLine(29, {{"CHAT_MESSAGE", secret}});
    QSignalSpy chat(m_connection.get(), &Connection::SignalChatMessage);

    if (wireLog)
        QLoggingCategory::setFilterRules(QStringLiteral("karvemo.protocol.wire.debug=true"));
    // Made after the filter rules are set, so it records under the setting of this row.
    LogRecorder log;
    m_peer->sendRaw(plain + compressed);
    QTRY_COMPARE_WITH_TIMEOUT(chat.count(), 2, WAIT);
    boost::shared_ptr<BaseCommand> command(new BaseCommand(29));
    command->SetValue("CHAT_MESSAGE", secret);
    m_connection->SendCommandAsync(command);
    QVERIFY(m_peer->waitForCommand(29));
    const QString text = log.Text();
    // Back to the default rules before the text is checked, because a failing check returns at
    // once and would leave wire logging on for later tests.
    QLoggingCategory::setFilterRules(QString());

    QVERIFY2(text.contains("message 29"), qPrintable(text));
    // The length in the message counts the line end as well.
    QVERIFY(text.contains(QString("a line of %1 characters").arg(plain.size())));
    // Asked for after the send, which completes the body; before that the text would differ from
    // the line sent.
    const QString sentLine = command->ToString();
    // Each comparison works both ways: the text must be there with wire logging on and must be
    // missing with it off.
    QCOMPARE(text.contains(QString::fromLatin1(plain.trimmed())), wireLog);
    QCOMPARE(text.contains(secret), wireLog);
    QCOMPARE(text.contains(sentLine), wireLog);
}

void TestConnection::setMaxRetriesIgnoresNonPositive()
{
    QCOMPARE(m_connection->GetMaxRetries(), 3);
    m_connection->SetMaxRetries(0);
    m_connection->SetMaxRetries(-4);
    QCOMPARE(m_connection->GetMaxRetries(), 3);
    m_connection->SetMaxRetries(100);
    QCOMPARE(m_connection->GetMaxRetries(), 100);
}

void TestConnection::closeKeepsPendingReconnect()
{
    // Longer than usual, so that Close() falls between the loss and the pending attempt.
    Connection::SetReconnectInterval(300);
    QSignalSpy lost(m_connection.get(), &Connection::SignalDisconnected);
    QSignalSpy connected(m_connection.get(), &Connection::SignalConnected);
    m_peer->closeAll();
    QVERIFY(lost.wait(WAIT));
    m_connection->Close();
    const bool again = connected.wait(WAIT);
    // Restored before the result is checked, since a failed check would skip it and slow down the
    // tests that follow.
    Connection::SetReconnectInterval(50);
    QVERIFY(again);
    QVERIFY(m_connection->IsConnected());
}

void TestConnection::overlongLineAborts_data()
{
    // In the first row no line end ever comes, so the connection must stop by the number of bytes
    // it holds. In the other two the header of a short line names 16777217, that is 2^24 + 1, once
    // in each size field, and must be refused on that number alone.
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("endless line") << QByteArray(Connection::MAX_LINE_BYTES + 1, 'Q');
    QTest::newRow("declared size too large") << "!16777217!20!20!" + PeerCipher::Encipher("{}") + "\n" + Line(9);
    QTest::newRow("compressed size too large") << "!20!16777217!20!" + PeerCipher::Encipher("{}") + "\n" + Line(9);
}

void TestConnection::overlongLineAborts()
{
    QFETCH(QByteArray, bytes);
    QSignalSpy lost(m_connection.get(), &Connection::SignalDisconnected);
    QSignalSpy reconnected(m_connection.get(), &Connection::SignalReconnected);
    QSignalSpy money(m_connection.get(), &Connection::SignalRefreshMoney);
    m_peer->sendRaw(bytes);
    QVERIFY(lost.wait(WAIT));
    // Unlike a malformed line, an overlong one costs the socket; the loss is then treated like any
    // other and the first retry gets through.
    QVERIFY(reconnected.wait(WAIT));
    QCOMPARE(reconnected.at(0).at(0).value<long>(), 1L);
    // Nothing after the refused line is taken from the dropped socket.
    QCOMPARE(money.count(), 0);

    m_peer->sendRaw(Line(3));
    QVERIFY(money.wait(WAIT));
}

void TestConnection::fragmentDroppedOnReconnect()
{
    QSignalSpy reconnected(m_connection.get(), &Connection::SignalReconnected);
    QSignalSpy money(m_connection.get(), &Connection::SignalRefreshMoney);
    const QByteArray line = Line(8);
    LogRecorder log;
    m_peer->sendRaw(line.left(10));
    // The connection holds the piece before it loses the socket.
    QTRY_VERIFY_WITH_TIMEOUT(log.Text().contains("incomplete line of 10 bytes"), WAIT);
    m_peer->closeAll();
    QVERIFY(reconnected.wait(WAIT));
    // If the ten old bytes were kept, they would be put in front of this line, and the result
    // could not be read.
    m_peer->sendRaw(line);
    QVERIFY(money.wait(WAIT));
    QCOMPARE(N(money.at(0).at(0).value<boost::shared_ptr<BaseResponse>>()), 8);
}

void TestConnection::connectTo()
{
    TestPeer other;
    QVERIFY(other.listen());
    // An empty host and ports outside 1 to 65535 are ignored as a whole: the old address stays and
    // the open connection is not disturbed.
    m_connection->ConnectTo(QString(), other.port());
    m_connection->ConnectTo(other.host(), 0);
    m_connection->ConnectTo(other.host(), 65536);
    QCOMPARE(m_connection->GetPort(), m_peer->port());
    QVERIFY(m_connection->IsConnected());

    QSignalSpy connected(m_connection.get(), &Connection::SignalConnected);
    m_connection->Close();
    // A valid address is taken over and opened in one step, with no call to Open().
    m_connection->ConnectTo(other.host(), other.port());
    QVERIFY(connected.wait(WAIT));
    QVERIFY(other.waitForConnections(1));
    QCOMPARE(m_connection->GetPort(), other.port());
}

void TestConnection::createFromSettings_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("fromSettings");

    QTest::newRow("both given") << "127.0.0.1" << 1 << false;
    // The settings replace host and port as a pair. In the row with no host the given port 1 is
    // not kept either, and the peer's port is expected.
    QTest::newRow("no host") << "" << 1 << true;
    QTest::newRow("no port") << "localhost" << 0 << true;
    QTest::newRow("neither") << "" << 0 << true;
}

void TestConnection::createFromSettings()
{
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(bool, fromSettings);

    ConfigStore &settings = ConfigStore::Instance();
    settings.Set("login-hostname", m_peer->host());
    settings.Set("login-port", QString::number(m_peer->port()));

    const boost::shared_ptr<Connection> connection = Connection::CreateConnection(host, port);
    QCOMPARE(connection->GetHost(), fromSettings ? m_peer->host() : host);
    QCOMPARE(int(connection->GetPort()), fromSettings ? int(m_peer->port()) : port);
    QVERIFY(!connection->IsConnected());
    // The given address is not opened, as no server of this test listens there.
    if (fromSettings) {
        QSignalSpy connected(connection.get(), &Connection::SignalConnected);
        connection->Open();
        QVERIFY(connected.wait(WAIT));
    }
}

// The generated .moc file is included because a class with Q_OBJECT is declared in this .cpp;
// without it the meta-object code would be missing at link time.
QTEST_GUILESS_MAIN(TestConnection)
#include "tst_connection.moc"
