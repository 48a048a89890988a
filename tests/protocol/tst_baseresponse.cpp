/*
 * Checks how BaseResponse turns a received line into an envelope: which lines it accepts, which it
 * refuses with GameException, and when it leaves the work to a pool thread. A line is either
 * enciphered text or a compressed payload behind a header of numbers between "!" marks. After a
 * hand-off the response itself stays empty and the result arrives through a signal of the owning
 * Connection, so those tests watch a QSignalSpy while events run. The pool test also touches
 * process-wide state: the session's contest list, the preparer of GetContestInfoResponse and
 * g_preparedOn.
 */
#include "BaseResponse.h"
#include "Connection.h"
#include "GameException.h"
#include "GetContestInfoResponse.h"
#include "GetContestResponse.h"
#include "PeerCipher.h"
#include "TestPeer.h"

#include "SessionData.h"

#include <QtTest>

namespace {

// An envelope of exactly `length` characters.
// An envelope whose body has `members` members K0, K1, ..., then `extra`.
QByteArray ManyMembers(int members, const QByteArray &extra = QByteArray())
{
    QByteArray body;
    // Two members give {"K0":{"K0":0},"K1":{"K0":1}}. The inner K0 repeats a name from another
    // object, which is allowed, so a check for repeated names has to work per object. `extra` must
    // bring its own leading comma.
    for (int i = 0; i < members; ++i)
        body += (i ? ",\"K" : "\"K") + QByteArray::number(i) + "\":{\"K0\":" + QByteArray::number(i) + "}";
    return "{\"CMD_ID\":9,\"CMD_BODY\":{" + body + extra + "}}";
}

// Where the last record's window lists were made.
QAtomicPointer<QThread> g_preparedOn;

// Runs on whichever thread reads the record and notes that thread. The pointer is atomic because
// the test thread reads it afterwards.
boost::shared_ptr<const ContestPrepared> PrepareHere(const Contest &)
{
    g_preparedOn.storeRelease(QThread::currentThread());
    return boost::shared_ptr<const ContestPrepared>(new ContestPrepared);
}

// The padding fills what the wrapping leaves. With a one-digit id the wrapping takes 46 + 3
// characters, so a length of 2999 gets 2950 times "x"; a length below 49 cannot be met.
QByteArray EnvelopeOfLength(int length, int id = 2)
{
    const QByteArray head = "{\"CMD_ID\":" + QByteArray::number(id) + ",\"CMD_STATUS\":1,\"CMD_BODY\":{\"PAD\":\"";
    const QByteArray tail = "\"}}";
    return head + QByteArray(length - head.size() - tail.size(), 'x') + tail;
}

} // namespace

class TestBaseResponse : public QObject
{
    Q_OBJECT
private slots:
    void parses_data();
    void parses();
    void malformed_data();
    void malformed();
    void threadPoolRule_data();
    void threadPoolRule();
    void tournamentsReadOnThePool_data();
    void tournamentsReadOnThePool();
    void oversizedHeader_data();
    void oversizedHeader();
    void keepsReceivedText();
};

void TestBaseResponse::parses_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("status");
    QTest::addColumn<qint64>("playerId");

    // 2^53 + 1 again, here to prove that reading keeps 64-bit integers exact.
    const QVariantMap body{{"PLAYER_ID", Q_INT64_C(9007199254740993)}};
    const QByteArray plain = TestPeer::plainLine(36, body, 3);
    const QByteArray compressed = TestPeer::compressedLine(36, body, 3);
    QTest::newRow("plain") << plain << 36 << 3 << Q_INT64_C(9007199254740993);
    QTest::newRow("plain crlf") << QByteArray(plain).replace("\n", "\r\n") << 36 << 3 << Q_INT64_C(9007199254740993);
    QTest::newRow("compressed") << compressed << 36 << 3 << Q_INT64_C(9007199254740993);
    QTest::newRow("compressed crlf") << QByteArray(compressed).replace("\n", "\r\n") << 36 << 3
                                     << Q_INT64_C(9007199254740993);
    // A missing id or status reads as 0 and is no error. The same holds for the next row, where
    // the text is valid JSON but an array.
    QTest::newRow("no CMD_ID") << PeerCipher::PlainLine("{\"CMD_BODY\":{}}") << 0 << 0 << qint64(0);
    QTest::newRow("not an object") << PeerCipher::PlainLine("[1,2]") << 0 << 0 << qint64(0);
    // "A" occurs as a value, as a list element and as a name in several objects, and "\"A" is a
    // different name. No single object repeats a name, so the line must be accepted.
    QTest::newRow("same names in different objects")
        << PeerCipher::PlainLine("{\"CMD_ID\":9,\"CMD_BODY\":{\"A\":\"A\",\"B\":[\"A\",\"A\",{\"A\":1}],"
                                 "\"C\":{\"A\":{\"A\":2}},\"\\\"A\":3}}")
        << 9 << 0 << qint64(0);
    QTest::newRow("many members") << PeerCipher::PlainLine(ManyMembers(40)) << 9 << 0 << qint64(0);
    // The JSON object is 12 characters long, so keeping 12 drops "garbage" before the text is
    // parsed.
    QTest::newRow("kept characters cut trailing bytes")
        << PeerCipher::CompressedLine("{\"CMD_ID\":5}garbage", 12) << 5 << 0 << qint64(0);
}

void TestBaseResponse::parses()
{
    QFETCH(QByteArray, line);
    QFETCH(int, id);
    QFETCH(int, status);
    QFETCH(qint64, playerId);

    BaseResponse response;
    // False means the line was parsed here, in the calling thread, so the getters can be used at
    // once.
    QVERIFY(!response.Parse(QString::fromUtf8(line), false));
    QCOMPARE(response.GetCommandId(), id);
    QCOMPARE(response.GetCommandStatus(), status);
    // Without a PLAYER_ID, or without a body at all, the lookup gives 0, which is what those rows
    // expect.
    QCOMPARE(response.GetBody().toMap().value("PLAYER_ID").toLongLong(), playerId);
    QVERIFY(response.CanBlockPipeline());
}

void TestBaseResponse::malformed_data()
{
    QTest::addColumn<QByteArray>("line");

    // A payload that deciphers properly, so that the header rows below can fail on the header
    // alone. Its numbers are the uncompressed size, the compressed size and the count of kept
    // characters, in that order.
    const QByteArray payload = PeerCipher::Encipher("{}");
    QTest::newRow("empty uncompressed size") << "!!5!5!" + payload + "\n";
    QTest::newRow("empty compressed size") << "!5!!5!" + payload + "\n";
    QTest::newRow("empty kept characters") << "!5!5!!" + payload + "\n";
    QTest::newRow("no fourth mark") << "!5!5!5" + payload + "\n";
    QTest::newRow("no third mark") << QByteArray("!5!5\n");
    QTest::newRow("not a number") << "!5x!5!5!" + payload + "\n";
    // 4294967301 is 2^32 + 5. Cut to 32 bits it would turn into a harmless-looking 5, so the
    // conversion has to notice the overflow.
    QTest::newRow("beyond 32 bits") << "!5!4294967301!5!" + payload + "\n";
    QTest::newRow("negative size") << "!-5!5!5!" + payload + "\n";
    QTest::newRow("single mark") << QByteArray("!") + payload + "\n";
    QTest::newRow("empty line") << QByteArray("\n");
    QTest::newRow("not enciphered") << QByteArray("{\"CMD_ID\":1}\n");
    QTest::newRow("enciphered non-JSON") << PeerCipher::PlainLine("CMD_ID=1");
    QTest::newRow("another key") << QByteArray("QWERTYUIOPASDFGHJKLZXCVBNMqwertyuiopasdfghjklzxc\n");
    // The header is well formed and 8 matches the length of "not zlib"; the failure comes only
    // when the payload is inflated.
    QTest::newRow("damaged stream") << "!20!8!20!" + PeerCipher::Encipher("not zlib") + "\n";
    QTest::newRow("member named twice") << PeerCipher::PlainLine("{\"CMD_BODY\":{\"N\":1,\"L\":[2],\"L\":[3]}}");
    QTest::newRow("member named twice, escaped")
        << PeerCipher::CompressedLine("{\"CMD_BODY\":{\"A\":{\"x\":1},\"\\u0041\":2}}");
    QTest::newRow("many members, one twice") << PeerCipher::PlainLine(ManyMembers(40, ",\"K3\":1"));
    // Keeping 8 characters leaves {"CMD_ID with no closing quote.
    QTest::newRow("truncated JSON") << PeerCipher::CompressedLine("{\"CMD_ID\":1}", 8);
}

void TestBaseResponse::malformed()
{
    QFETCH(QByteArray, line);
    BaseResponse response;
    try {
        response.Parse(QString::fromUtf8(line), false);
        QFAIL("no exception");
    } catch (const GameException &e) {
        QCOMPARE(e.GetErrorCode(), int(GameException::BAD_RESPONSE_FORMAT));
    }
}

void TestBaseResponse::threadPoolRule_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("allowThread");
    QTest::addColumn<bool>("handedOff");

    // For compressed lines the uncompressed length decides, and 3000 is the first length handed
    // off. The run of "x" shrinks to far less than that on the line itself.
    QTest::newRow("2999 compressed") << PeerCipher::CompressedLine(EnvelopeOfLength(2999)) << true << false;
    QTest::newRow("3000 compressed") << PeerCipher::CompressedLine(EnvelopeOfLength(3000)) << true << true;
    QTest::newRow("3000 compressed, not allowed") << PeerCipher::CompressedLine(EnvelopeOfLength(3000)) << false
                                                  << false;
    // Plain lines stay in the calling thread up to a much greater length than compressed ones.
    QTest::newRow("long plain") << PeerCipher::PlainLine(EnvelopeOfLength(20000)) << true << false;
    // A plain line of a large record, enciphered to more than 64 KiB of text.
    QTest::newRow("large plain") << PeerCipher::PlainLine(EnvelopeOfLength(60000)) << true << true;
    QTest::newRow("large plain, not allowed") << PeerCipher::PlainLine(EnvelopeOfLength(60000)) << false << false;
}

void TestBaseResponse::threadPoolRule()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, allowThread);
    QFETCH(bool, handedOff);

    const boost::shared_ptr<Connection> owner = Connection::CreateConnection("127.0.0.1", 9);
    // The envelope has id 2, whose replies are announced by this signal.
    QSignalSpy delivered(owner.get(), &Connection::SignalGetGameTableList);
    BaseResponse response;
    response.SetConnection(owner);
    QCOMPARE(response.Parse(QString::fromUtf8(line), allowThread), handedOff);
    if (handedOff) {
        QVERIFY(response.GetMap().isEmpty());
        // The pool's response reaches the owner's signal on this thread.
        QVERIFY(delivered.wait(5000));
        const auto typed = delivered.at(0).at(0).value<boost::shared_ptr<BaseResponse>>();
        // A response read on the pool reports false here, while one parsed by the caller reports
        // true.
        QVERIFY(!typed->CanBlockPipeline());
        QCOMPARE(typed->GetCommandId(), 2);
    } else {
        QCOMPARE(response.GetCommandId(), 2);
        QVERIFY(response.CanBlockPipeline());
    }
}

void TestBaseResponse::tournamentsReadOnThePool_data()
{
    QTest::addColumn<bool>("compressed");
    QTest::newRow("compressed") << true;
    QTest::newRow("plain") << false;
}

// A large tournament list or record is read into its tournaments on the pool;
// they reach the GUI thread, where they are used, and the session's cache is
// set there.
void TestBaseResponse::tournamentsReadOnThePool()
{
    QFETCH(bool, compressed);
    QVariantList contests;
    QVariantList registers;
    // 1500 entries make both messages large enough for the pool in compressed and in plain form;
    // the Parse check below fails if they ever are not.
    for (int i = 0; i < 1500; ++i) {
        contests << QVariantMap{{"CONTEST_ID", 1000 + i}, {"CONTEST_NAME", QString("cup %1").arg(i)}};
        registers << QVariantMap{{"PLAYER_ID", 5000 + i}, {"USERNICK", QString("p%1").arg(i)}, {"RANK", i + 1}};
    }
    const boost::shared_ptr<Connection> owner = Connection::CreateConnection("127.0.0.1", 9);
    // Cleared before the preparer is installed, so a thread found there later was recorded by this
    // run. The preparer has to be in place before Parse, since the pool may start at once.
    g_preparedOn.storeRelease(nullptr);
    GetContestInfoResponse::SetPreparer(&PrepareHere);
    QSignalSpy lists(owner.get(), &Connection::SignalGetContestList);
    QSignalSpy records(owner.get(), &Connection::SignalGetContestInfo);
    for (const QByteArray &line :
         {compressed ? TestPeer::compressedLine(22, {{"CONTEST_LIST", contests}}) : TestPeer::plainLine(22, {{"CONTEST_LIST", contests}}),
          compressed ? TestPeer::compressedLine(25, {{"CONTEST_ID", 7}, {"CONTEST_REGISTERS", registers}})
                     : TestPeer::plainLine(25, {{"CONTEST_ID", 7}, {"CONTEST_REGISTERS", registers}})}) {
        // This object dies at the end of each pass, possibly while the pool is still reading, so
        // the hand-off must not depend on it.
        BaseResponse response;
        response.SetConnection(owner);
        QVERIFY(response.Parse(QString::fromUtf8(line), true));
    }
    // The two messages may finish in either order, hence the sum. Waiting also runs the event
    // loop, through which the results reach this thread.
    QTRY_COMPARE_WITH_TIMEOUT(lists.size() + records.size(), 2, 5000);

    const auto list = boost::dynamic_pointer_cast<GetContestResponse>(
        lists.at(0).at(0).value<boost::shared_ptr<BaseResponse>>());
    // The signal carries the base type; the cast gives null if the pool built another class for
    // this id.
    QVERIFY(list);
    const ContestListPtr read = list->GetContestList();
    QCOMPARE(read->size(), 1500);
    QCOMPARE(read->last()->GetContestId(), 2499);
    // A QObject belongs to the thread that created it, so tournaments made on the pool have to be
    // moved here before use.
    QCOMPARE(read->last()->thread(), QThread::currentThread());
    // This compares the pointers: the session must hold the very list that was returned, not an
    // equal copy.
    QCOMPARE(SessionData::Instance().GetContestList(), read);
    // Read again, the list is the message's once more.
    QCOMPARE(list->GetContestList()->first()->GetContestId(), 1000);

    const auto record = boost::dynamic_pointer_cast<GetContestInfoResponse>(
        records.at(0).at(0).value<boost::shared_ptr<BaseResponse>>());
    QVERIFY(record);
    const ContestPtr contest = record->GetContest();
    QCOMPARE(contest->thread(), QThread::currentThread());
    QCOMPARE(contest->GetContestId(), 7);
    QCOMPARE(contest->GetRegisters()->size(), 1500);
    QCOMPARE(contest->GetRegisters()->last().GetUserNick(), QString("p1499"));
    QCOMPARE(record->GetContest()->GetRegisters()->size(), 1500);
    // What its window shows of it was made on the pool too.
    GetContestInfoResponse::SetPreparer(nullptr);
    QVERIFY(contest->GetPrepared());
    // Checked for null first, because a preparer that never ran would leave null, and null also
    // differs from the current thread.
    QVERIFY(g_preparedOn.loadAcquire());
    QVERIFY(g_preparedOn.loadAcquire() != QThread::currentThread());
    // A record whose lists are set anew holds nothing made of the old ones.
    contest->SetRegisters(ContestPlayerListPtr(new ContestPlayerList));
    QVERIFY(!contest->GetPrepared());
}

void TestBaseResponse::oversizedHeader_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<bool>("oversized");

    // The limit is 2^24 and is itself allowed. Only the announced sizes count: the payload behind
    // these headers is tiny.
    QTest::newRow("uncompressed at the limit") << QByteArray("!16777216!20!5!") << false;
    QTest::newRow("uncompressed above") << QByteArray("!16777217!20!5!") << true;
    QTest::newRow("compressed above") << QByteArray("!100!16777217!5!") << true;
    QTest::newRow("plain") << QByteArray("QWERTY") << false;
}

void TestBaseResponse::oversizedHeader()
{
    QFETCH(QByteArray, header);
    QFETCH(bool, oversized);

    const QString line = QString::fromUtf8(header + PeerCipher::Encipher("{}") + "\n");
    // Either size above the limit is enough. Parse then throws in the caller even though a thread
    // is allowed, so such a line is refused before any hand-off.
    QCOMPARE(BaseResponse::HasOversizedHeader(line), oversized);
    if (oversized)
        QVERIFY_EXCEPTION_THROWN(BaseResponse().Parse(line, true), GameException);
}

void TestBaseResponse::keepsReceivedText()
{
    const QByteArray line = TestPeer::plainLine(40, {});
    // No connection is passed in, so the response has none. The kept text is the whole line as
    // received, still enciphered and with its line end.
    const boost::shared_ptr<BaseResponse> response = ParseResponse(QString::fromUtf8(line));
    QCOMPARE(response->GetText(), QString::fromUtf8(line));
    QVERIFY(response->GetBody().toMap().isEmpty());
    QVERIFY(!response->GetConnection());
}

QTEST_GUILESS_MAIN(TestBaseResponse)
#include "tst_baseresponse.moc"
