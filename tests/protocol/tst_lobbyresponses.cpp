/*
 * Feeds JSON reply bodies through the lobby response classes and checks what their getters hand
 * back, along with what the table replies do to the Texas and Omaha lists kept in the SessionData
 * singleton. Most tests are driven by data rows: the columns filled in a _data slot reach the test
 * of the same name through QFETCH. A response is made either by ReplyFixture::Make or by filling a
 * BaseResponse with SetMap and constructing the typed response from it. SessionData outlives a
 * single row, so tests that look at the caches install new lists before building the reply.
 */
#include <QtTest>

#include "ContestResultResponse.h"
#include "GetAllocatedServerResponse.h"
#include "GetGameTableIncResponse.h"
#include "GetGameTableResponse.h"
#include "LobbyNotificationResponse.h"
#include "RefreshPlayerInfoResponse.h"
#include "ReplyFixture.h"
#include "SessionData.h"
#include "TexasPokerGameTable.h"

namespace {

// A cached list of tables with these ids, no players at them.
GameTableListPtr Cached(const QList<int> &ids)
{
    // Only the id is set. The category keeps its initial 0, which is why tables from here show up
    // as "10/0/0" in the expected strings.
    GameTableListPtr list(new GameTableList);
    for (int id : ids)
    {
        GameTablePtr table(new TexasPokerGameTable);
        table->SetTableId(id);
        list->append(table);
    }
    return list;
}

// Turns a list into one comparable string, a group of id/category/players per table in list order:
// table 5 of category 1 with nobody seated gives "5/1/0". An empty list gives an empty string. The
// pointer is dereferenced unchecked, so it must not be null.
QString Rows(const GameTableListPtr &list)
{
    QStringList rows;
    for (const GameTablePtr &t : *list)
        rows << QString("%1/%2/%3").arg(t->GetTableId()).arg(t->GetGameCategory()).arg(t->GetPlayerCount());
    return rows.join(' ');
}

// Which cache a reply replaced: "texas", "omaha" or "none".
QString Replaced(const GameTableListPtr &list, const GameTableListPtr &texas, const GameTableListPtr &omaha)
{
    // These are pointer comparisons, not comparisons of contents: a cache counts as replaced when
    // it holds another list object than the one the test installed. Texas is asked first, so a
    // change to both caches would be reported as Texas alone.
    if (SessionData::Instance().GetTexasTableList() != texas)
        return SessionData::Instance().GetTexasTableList() == list ? "texas" : "texas (other list)";
    // The "other list" answers match no expected value, so a cache filled with anything but the
    // list returned by the reply fails the row and says so.
    if (SessionData::Instance().GetOmahaTableList() != omaha)
        return SessionData::Instance().GetOmahaTableList() == list ? "omaha" : "omaha (other list)";
    return "none";
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in declaration order. A
// slot ending in _data is not a test of its own; it supplies the rows for the slot without that
// suffix.
class TestLobbyResponses : public QObject
{
    Q_OBJECT

private slots:
    void fullTableList_data();
    void fullTableList();
    void fullTableRow_data();
    void fullTableRow();
    void tableIncrement_data();
    void tableIncrement();
    void gameType_data();
    void gameType();
    void playerFigures_data();
    void playerFigures();
    void plainReplies();
};

// The rows pin two rules. Tables of category 16 are left out of the returned list, and the last
// row of the reply picks the cache for the whole list: 1 means Texas, 2 means Omaha, 16 means
// neither.
void TestLobbyResponses::fullTableList_data()
{
    // Cells must be streamed in the order of these columns and with exactly their types. A bare
    // literal is stored as QString, so each body has to be wrapped in QByteArray.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("replaced");

    // Table 3 is missing from the result, yet its row comes last and so keeps tables 1 and 2 out
    // of both caches.
    QTest::newRow("1 1 16: last row decides, no cache")
        << QByteArray("{\"GAME_TABLES\":[{\"GAME_CATEGORY\":1,\"TABLE_ID\":1},{\"GAME_CATEGORY\":1,\"TABLE_ID\":2},"
                      "{\"GAME_CATEGORY\":16,\"TABLE_ID\":3}]}")
        << "1/1/0 2/1/0" << "none";
    QTest::newRow("16 1 1: texas")
        << QByteArray("{\"GAME_TABLES\":[{\"GAME_CATEGORY\":16,\"TABLE_ID\":3},{\"GAME_CATEGORY\":1,\"TABLE_ID\":1},"
                      "{\"GAME_CATEGORY\":1,\"TABLE_ID\":2}]}")
        << "1/1/0 2/1/0" << "texas";
    // The list is not split by category. Table 5 is of category 1 but goes to Omaha along with
    // table 4, because 2 comes last.
    QTest::newRow("1 2: omaha takes both")
        << QByteArray("{\"GAME_TABLES\":[{\"GAME_CATEGORY\":1,\"TABLE_ID\":5},{\"GAME_CATEGORY\":2,\"TABLE_ID\":4}]}")
        << "5/1/0 4/2/0" << "omaha";
    QTest::newRow("2 1: texas takes both")
        << QByteArray("{\"GAME_TABLES\":[{\"GAME_CATEGORY\":2,\"TABLE_ID\":4},{\"GAME_CATEGORY\":1,\"TABLE_ID\":5}]}")
        << "4/2/0 5/1/0" << "texas";
    QTest::newRow("row that is not an object is dropped")
        << QByteArray("{\"GAME_TABLES\":[7,{\"GAME_CATEGORY\":1,\"TABLE_ID\":6}]}") << "6/1/0" << "texas";
    QTest::newRow("empty list changes no cache") << QByteArray("{\"GAME_TABLES\":[]}") << "" << "none";
    QTest::newRow("no list") << QByteArray("{}") << "" << "none";
    // Without rows there is no last category to pick a cache. The getter must still return an
    // empty list rather than null here.
    QTest::newRow("no body") << QByteArray() << "" << "none";
}

void TestLobbyResponses::fullTableList()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, rows);
    QFETCH(QString, replaced);

    // Both caches are refilled for every row, before the reply is built. Otherwise a list left by
    // the previous row could hide or fake a replacement.
    const GameTableListPtr texas = Cached({90});
    const GameTableListPtr omaha = Cached({91});
    SessionData::Instance().SetTexasTableList(texas);
    SessionData::Instance().SetOmahaTableList(omaha);

    const GameTableListPtr list = ReplyFixture::Make<GetGameTableResponse>(2, body)->GetGameTableList();
    // A null list ends the test here, before Rows would dereference it.
    QVERIFY(list);
    QCOMPARE(Rows(list), rows);
    QCOMPARE(Replaced(list, texas, omaha), replaced);
}

// The columns low and high hold raw JSON text that is pasted into the body, so a row can send a
// plain number or, with its own quotes, a string.
void TestLobbyResponses::fullTableRow_data()
{
    QTest::addColumn<QByteArray>("low");
    QTest::addColumn<QByteArray>("high");
    QTest::addColumn<int>("betLow");
    QTest::addColumn<int>("betHigh");

    QTest::newRow("whole numbers") << QByteArray("5") << QByteArray("10") << 5 << 10;
    // The negative value tells cutting from rounding down: -2.9 must give -2, where rounding down
    // would give -3.
    QTest::newRow("fraction dropped toward zero") << QByteArray("2.9") << QByteArray("-2.9") << 2 << -2;
    // Rounding to the nearest number would turn 1.5 into 2; the expected 1 rules that out.
    QTest::newRow("half") << QByteArray("0.5") << QByteArray("1.5") << 0 << 1;
    // A quoted number is converted first and then cut, "3.7" to 3. Text that is no number gives 0
    // instead of failing the row.
    QTest::newRow("number as text") << QByteArray("\"3.7\"") << QByteArray("\"x\"") << 3 << 0;
}

void TestLobbyResponses::fullTableRow()
{
    QFETCH(QByteArray, low);
    QFETCH(QByteArray, high);
    QFETCH(int, betLow);
    QFETCH(int, betHigh);

    const QByteArray body = "{\"GAME_TABLES\":[{\"GAME_CATEGORY\":1,\"TABLE_ID\":12,\"TABLE_NAME\":\"T\\u4e00\","
                            "\"PLAYER_COUNT\":4,\"WAITING_COUNT\":2,\"TABLE_BET_RANGE\":\"5/10\","
                            "\"GAME_TABLE_BET_LOW\":" + low + ",\"GAME_TABLE_BET_HIGH\":" + high + ","
                            "\"GAME_CAPACITY\":2,\"IP\":\"10.0.0.9\",\"PORT\":7010,\"GAME_LEVEL\":3,"
                            "\"GAME_LIMIT_TYPE\":2,\"CHIP_DEPTH\":1}]}";
    const GameTableListPtr list = ReplyFixture::Make<GetGameTableResponse>(2, body)->GetGameTableList();
    // A failed comparison returns from the test, so first() is never called on an empty list.
    QCOMPARE(list->size(), 1);
    const GameTablePtr t = list->first();
    QCOMPARE(t->GetBetLow(), betLow);
    QCOMPARE(t->GetBetHigh(), betHigh);
    QCOMPARE(t->GetTableId(), 12);
    QCOMPARE(t->GetTableName(), QString::fromUtf8("T\xe4\xb8\x80"));
    QCOMPARE(t->GetPlayerCount(), 4);
    QCOMPARE(t->GetWaitingCount(), 2);
    QCOMPARE(t->GetTableBetRange(), QString("5/10"));
    QCOMPARE(t->GetGameCapacity(), 2);
    QCOMPARE(t->GetIp(), QString("10.0.0.9"));
    QCOMPARE(t->GetPort(), 7010);
    QCOMPARE(t->GetGameLevel(), 3);
    QCOMPARE(t->GetGameLimitType(), 2);
    QCOMPARE(t->GetChipDepth(), 1);
    QCOMPARE(t->GetGameCategory(), 1);
    // The body has no contest id, so the table must report -1 and not 0.
    QCOMPARE(t->GetContestId(), -1);
}

// returnsCache says whether the getter hands back the cached Texas list object itself or a
// separate list. Where it is true, rows and texasCache are equal, since both describe the same
// object.
void TestLobbyResponses::tableIncrement_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("returnsCache");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("texasCache");

    // The Texas cache holds the tables 10, 11 and 12, nobody seated.
    QTest::newRow("16 1: own rows back, no cache changed")
        << QByteArray("{\"GAME_TABLES\":[{\"GAME_CATEGORY\":16,\"TABLE_ID\":10,\"PLAYER_COUNT\":5},"
                      "{\"GAME_CATEGORY\":1,\"TABLE_ID\":11,\"PLAYER_COUNT\":6}]}")
        << false << "10/16/5 11/1/6" << "10/0/0 11/0/0 12/0/0";
    // Table 12 gets its 6 players although its own row says 16, because the reply started with 1.
    // The categories stay 0: the cached table takes the new player count but not the category.
    QTest::newRow("1 16: first kind decides, both rows applied")
        << QByteArray("{\"GAME_TABLES\":[{\"GAME_CATEGORY\":1,\"TABLE_ID\":10,\"PLAYER_COUNT\":5},"
                      "{\"GAME_CATEGORY\":16,\"TABLE_ID\":12,\"PLAYER_COUNT\":6}]}")
        << true << "10/0/5 11/0/0 12/0/6" << "10/0/5 11/0/0 12/0/6";
    // A missing category neither blocks the row nor the choice of cache: table 11 gets its 2
    // players and the Texas list is returned.
    QTest::newRow("a row without kind first")
        << QByteArray("{\"GAME_TABLES\":[{\"TABLE_ID\":11,\"PLAYER_COUNT\":2},"
                      "{\"GAME_CATEGORY\":1,\"TABLE_ID\":12,\"PLAYER_COUNT\":3}]}")
        << true << "10/0/0 11/0/2 12/0/3" << "10/0/0 11/0/2 12/0/3";
    // Rows are applied in order until an id is not in the cache. Table 10 is updated, 99 is not
    // added, and 11 keeps 0 players because its row comes after 99.
    QTest::newRow("stops at the first unknown table")
        << QByteArray("{\"GAME_TABLES\":[{\"GAME_CATEGORY\":1,\"TABLE_ID\":10,\"PLAYER_COUNT\":1},"
                      "{\"GAME_CATEGORY\":1,\"TABLE_ID\":99,\"PLAYER_COUNT\":1},"
                      "{\"GAME_CATEGORY\":1,\"TABLE_ID\":11,\"PLAYER_COUNT\":1}]}")
        << true << "10/0/1 11/0/0 12/0/0" << "10/0/1 11/0/0 12/0/0";
    QTest::newRow("no rows: an empty list of its own") << QByteArray("{\"GAME_TABLES\":[]}")
        << false << "" << "10/0/0 11/0/0 12/0/0";
    // This differs from the full list, which drops such a row: here the text still becomes a table
    // whose id, category and player count are all 0.
    QTest::newRow("row that is not an object") << QByteArray("{\"GAME_TABLES\":[\"x\"]}")
        << false << "0/0/0" << "10/0/0 11/0/0 12/0/0";
}

void TestLobbyResponses::tableIncrement()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, returnsCache);
    QFETCH(QString, rows);
    QFETCH(QString, texasCache);

    const GameTableListPtr texas = Cached({10, 11, 12});
    SessionData::Instance().SetTexasTableList(texas);
    // Emptied as well, so that no Omaha tables from an earlier test are around to be matched.
    SessionData::Instance().SetOmahaTableList(Cached({}));

    // Delivered as a plain response, as the connection hands it over.
    BaseResponse plain;
    plain.SetMap(ReplyFixture::Envelope(47, body));
    const GameTableListPtr list = GetGameTableIncResponse(plain).GetGameTableList();
    QVERIFY(list);
    // Compares the pointers, so a separate list with equal contents does not count as the cache.
    QCOMPARE(list == texas, returnsCache);
    QCOMPARE(Rows(list), rows);
    // Increments edit the cached list in place. SessionData must still hold the same object even
    // when the player counts in it have changed.
    QCOMPARE(SessionData::Instance().GetTexasTableList(), texas);
    QCOMPARE(Rows(texas), texasCache);
}

// The number sent is not always the number returned: 1 and 2 pass through, 5 becomes 16, and the
// other values tried here, as well as a missing field, give 0.
void TestLobbyResponses::gameType_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("gameType");

    QTest::newRow("texas") << QByteArray("{\"GAME_TYPE\":1}") << 1;
    QTest::newRow("omaha") << QByteArray("{\"GAME_TYPE\":2}") << 2;
    QTest::newRow("5 is the other game, 16") << QByteArray("{\"GAME_TYPE\":5}") << 16;
    QTest::newRow("3 is no table type") << QByteArray("{\"GAME_TYPE\":3}") << 0;
    QTest::newRow("16 itself is not sent") << QByteArray("{\"GAME_TYPE\":16}") << 0;
    QTest::newRow("missing") << QByteArray("{}") << 0;
}

void TestLobbyResponses::gameType()
{
    QFETCH(QByteArray, body);
    QFETCH(int, gameType);

    // Both kinds of table reply must translate the type alike, so each row is run against both.
    QCOMPARE(ReplyFixture::Make<GetGameTableResponse>(2, body)->GetGameType(), gameType);
    QCOMPARE(ReplyFixture::Make<GetGameTableIncResponse>(47, body)->GetGameType(), gameType);
}

// The others column packs eight values separated by spaces: points, rank, level, contribution,
// stars, percent, thumbnail and server time.
void TestLobbyResponses::playerFigures_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<qint64>("playerId");
    QTest::addColumn<qint64>("money");
    QTest::addColumn<qint64>("experience");
    QTest::addColumn<QString>("others");

    // 4294967297 is 2^32 + 1. Cut to 32 bits it would read 1, so a narrowing anywhere on the way
    // shows up.
    QTest::newRow("64-bit id and experience kept whole")
        << QByteArray("{\"PLAYER_ID\":4294967297,\"USER_MONEY\":1500,\"USER_EXPERIENCE\":4294967297,"
                      "\"USER_ACC_POINTS\":1,\"USER_RANK\":2,\"USER_LEVEL\":3,\"USER_CONTRIBUTION\":4,"
                      "\"STAR_COUNT\":5,\"EXPERIENCE_PERCENT\":60,\"SERVER_TIME\":\"9:05\"}")
        << Q_INT64_C(4294967297) << Q_INT64_C(1500) << Q_INT64_C(4294967297) << "1 2 3 4 5 60 1 9:05";
    // The expected string ends in a space because the missing server time is an empty last element
    // and join still puts a separator before it.
    QTest::newRow("money with a fraction") << QByteArray("{\"USER_MONEY\":1500.9}")
        << Q_INT64_C(0) << Q_INT64_C(1500) << Q_INT64_C(0) << "0 0 0 0 0 0 1 ";
    QTest::newRow("negative money with a fraction") << QByteArray("{\"USER_MONEY\":-2.9}")
        << Q_INT64_C(0) << Q_INT64_C(-2) << Q_INT64_C(0) << "0 0 0 0 0 0 1 ";
    // Too large for 32 bits but below 2^53, so the value stays exact even when a JSON number is
    // held as a double.
    QTest::newRow("large money") << QByteArray("{\"USER_MONEY\":9000000000123}")
        << Q_INT64_C(0) << Q_INT64_C(9000000000123) << Q_INT64_C(0) << "0 0 0 0 0 0 1 ";
}

void TestLobbyResponses::playerFigures()
{
    QFETCH(QByteArray, body);
    QFETCH(qint64, playerId);
    QFETCH(qint64, money);
    QFETCH(qint64, experience);
    QFETCH(QString, others);

    BaseResponse plain;
    plain.SetMap(ReplyFixture::Envelope(43, body));
    const RefreshPlayerInfoResponse reply(plain);
    const PlayerPtr p = reply.GetPlayer();
    QCOMPARE(p->GetPlayerId(), playerId);
    QCOMPARE(p->GetUserMoney(), money);
    QCOMPARE(p->GetUserExperience(), experience);
    // The thumbnail is not in this message and keeps its initial 1.
    const QString described = QStringList{QString::number(p->GetUserAccPoints()), QString::number(p->GetUserRank()),
        QString::number(p->GetUserLevel()), QString::number(p->GetUserContribution()),
        QString::number(p->GetStarCount()), QString::number(p->GetExperiencePercent()),
        QString::number(p->GetUserThumbnail()), reply.GetServerTime()}.join(' ');
    QCOMPARE(described, others);
}

void TestLobbyResponses::plainReplies()
{
    BaseResponse moved;
    moved.SetMap(ReplyFixture::Envelope(80, "{\"HOST\":\"10.2.0.1\",\"PORT\":7200}"));
    const GetAllocatedServerResponse server(moved);
    // The body names no status, so this 1 comes from outside it.
    QCOMPARE(server.GetCommandStatus(), 1);
    QCOMPARE(server.GetHost(), QString("10.2.0.1"));
    QCOMPARE(server.GetPort(), 7200);

    BaseResponse notice;
    notice.SetMap(ReplyFixture::Envelope(81, "{\"NOTIFICATION_TYPE\":1,\"COMMON_MSG\":\"/msg/1.html\"}"));
    const LobbyNotificationResponse notification(notice);
    QCOMPARE(notification.GetNotificationType(), 1);
    QCOMPARE(notification.GetMessage(), QString("/msg/1.html"));

    // A response built from a BaseResponse that never got a map must fall back to 0 and an empty
    // text. The braces also keep this line from being parsed as a function declaration.
    const LobbyNotificationResponse empty(BaseResponse{});
    QCOMPARE(empty.GetNotificationType(), 0);
    QCOMPARE(empty.GetMessage(), QString());

    const boost::shared_ptr<ContestResultResponse> result = ReplyFixture::Make<ContestResultResponse>(
        37, "{\"CONTEST_RESULT_INFO\":\"3rd\",\"CONTEST_ID\":5,\"PLAYER_ID\":1,\"CONTEST_NEW_TABLE_ID\":2}");
    QCOMPARE(result->GetContestResultInfo(), QString("3rd"));
}

// Supplies a main that needs no display. The moc include after it is required because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestLobbyResponses)
#include "tst_lobbyresponses.moc"
