/*
 * Feeds JSON bodies to the contest and table responses through ReplyFixture and checks what they
 * read from them. No network is involved: a test wraps a body in an envelope with a command id,
 * builds the response from it and flattens the result into one string to compare. Much of it
 * concerns the differences between a body that is missing, one that is 0, a key that is missing
 * and an empty list, which have different outcomes. The list responses also write to the caches in
 * SessionData, so those tests install lists of their own first.
 */
#include <QtTest>

#include "ContestStartResponse.h"
#include "GetContestIncResponse.h"
#include "GetContestInfoResponse.h"
#include "GetContestResponse.h"
#include "GetMyContestResponse.h"
#include "GetPlayersInTableResponse.h"
#include "JoinContestPrerequisiteResponse.h"
#include "JoinContestResponse.h"
#include "ReplyFixture.h"
#include "SessionData.h"
#include "WithdrawContestResponse.h"

namespace {

// Builds a new list in the order of the ids, each contest with status "1:open". The tests keep the
// pointer, so they can tell a cache that was replaced from one that was updated in place.
ContestListPtr CachedContests(const QList<int> &ids)
{
    ContestListPtr list(new ContestList);
    for (int id : ids)
    {
        ContestPtr contest(new Contest);
        contest->SetContestId(id);
        contest->SetContestStatus("1:open");
        list->append(contest);
    }
    return list;
}

// The list must not be null; an empty one gives an empty text.
QString Ids(const ContestListPtr &list)
{
    QStringList ids;
    for (const ContestPtr &c : *list)
        ids << QString::number(c->GetContestId());
    return ids.join(' ');
}

// Tells a null list, "absent", from an empty one, which gives an empty text.
QString Servers(const ContestServerListPtr &servers)
{
    if (!servers)
        return "absent";
    QStringList texts;
    for (const ContestServer &s : *servers)
        texts << s.GetIp() + "|" + QString::number(s.GetPort());
    return texts.join(' ');
}

} // namespace

class TestContestResponses : public QObject
{
    Q_OBJECT

private slots:
    void fullList_data();
    void fullList();
    void fullListEntry();
    void increment();
    void joinedContests_data();
    void joinedContests();
    void contestStart_data();
    void contestStart();
    void contestStartOtherGame();
    void contestTableNameTranslated();
    void description_data();
    void description();
    void descriptionRows();
    void registration_data();
    void registration();
    void joinPrerequisite();
    void playersInTable_data();
    void playersInTable();
};

void TestContestResponses::fullList_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("isSng");
    QTest::addColumn<QString>("ids");
    QTest::addColumn<QString>("replaced");

    // CONTEST_LIST_TYPE decides which cache is replaced: true the SNG one, false or a missing key
    // the MTT one. The last column names the cache that must have changed.
    QTest::newRow("sng list") << QByteArray("{\"CONTEST_LIST_TYPE\":true,\"CONTEST_LIST\":[{\"CONTEST_ID\":5},{\"CONTEST_ID\":6}]}")
                              << true << "5 6" << "sng";
    QTest::newRow("mtt list") << QByteArray("{\"CONTEST_LIST_TYPE\":false,\"CONTEST_LIST\":[{\"CONTEST_ID\":7}]}")
                              << false << "7" << "mtt";
    QTest::newRow("no type is mtt") << QByteArray("{\"CONTEST_LIST\":[{\"CONTEST_ID\":7}]}") << false << "7" << "mtt";
    QTest::newRow("empty list empties the cache") << QByteArray("{\"CONTEST_LIST_TYPE\":true,\"CONTEST_LIST\":[]}")
                                                  << true << "" << "sng";
    // A body of 0, false or "0" means that there is nothing to read, and both caches stay.
    QTest::newRow("body 0 is skipped") << QByteArray("0") << false << "" << "none";
    QTest::newRow("body false is skipped") << QByteArray("false") << false << "" << "none";
    QTest::newRow("body \"0\" is skipped") << QByteArray("\"0\"") << false << "" << "none";
    // A missing body is not the same as a body of 0: it is read as an empty list without a type,
    // so the MTT cache is emptied.
    QTest::newRow("no body empties the mtt cache") << QByteArray() << false << "" << "mtt";
}

void TestContestResponses::fullList()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, isSng);
    QFETCH(QString, ids);
    QFETCH(QString, replaced);

    // One known contest in each cache, so that a replacement of the wrong one shows.
    const ContestListPtr mtt = CachedContests({1});
    const ContestListPtr sng = CachedContests({2});
    SessionData::Instance().SetContestList(mtt);
    SessionData::Instance().SetSngContestList(sng);

    const boost::shared_ptr<GetContestResponse> reply = ReplyFixture::Make<GetContestResponse>(22, body);
    QCOMPARE(reply->IsSngList(), isSng);
    const ContestListPtr list = reply->GetContestList();
    QCOMPARE(Ids(list), ids);

    // Compares pointers, not contents. A cache counts as replaced when it no longer holds the list
    // installed above, and it must then hold the very list the reply returns; any other list gives
    // a text that matches no row.
    QStringList changed;
    if (SessionData::Instance().GetSngContestList() != sng)
        changed << (SessionData::Instance().GetSngContestList() == list ? "sng" : "sng, other list");
    if (SessionData::Instance().GetContestList() != mtt)
        changed << (SessionData::Instance().GetContestList() == list ? "mtt" : "mtt, other list");
    QCOMPARE(changed.isEmpty() ? QString("none") : changed.join(' '), replaced);
}

void TestContestResponses::fullListEntry()
{
    const QByteArray body = "{\"CONTEST_LIST\":[{\"CONTEST_IMAGE_IN_LOBBY\":\"l.png\",\"CONTEST_IMAGE_IN_TABLE\":\"t.png\","
        "\"CONTEST_IMAGE_IN_CONTEST\":\"c.png\",\"CONTEST_ID\":31,\"CONTEST_NAME\":\"Daily\",\"CONTEST_TYPE\":\"2\","
        "\"CONTEST_CAPACITY\":90,\"GAME_CAPACITY\":1,\"CONTEST_START_TIME\":\"12-24 20:00\",\"GAME_TYPE\":2,"
        "\"GAME_LIMIT\":3,\"CONTEST_REGISTER_FEE\":\"100+10\",\"CONTEST_STATUS\":\"2:registering\","
        "\"CONTEST_MIN_CAPACITY\":9,\"CONTEST_REGISTER_COUNT\":40,\"CONTEST_HAS_PRIZE\":true,"
        "\"CONTEST_HAS_SUBCONTEST\":false,\"CONTEST_TOTAL_PRIZE_NUM\":5000000000,\"CONTEST_TOTAL_PRIZE\":\"5G\","
        "\"SERVER_LIST\":[\"10.0.0.5:7001\",\"10.0.0.5:x\",\"a:1:2\",\"nocolon\"]}]}";
    const ContestListPtr list = ReplyFixture::Make<GetContestResponse>(22, body)->GetContestList();
    QCOMPARE(list->size(), 1);
    const ContestPtr c = list->first();
    QCOMPARE(c->GetImageInLobby(), QString("l.png"));
    QCOMPARE(c->GetImageInTable(), QString("t.png"));
    QCOMPARE(c->GetImageInContest(), QString("c.png"));
    QCOMPARE(c->GetContestId(), 31);
    QCOMPARE(c->GetContestName(), QString("Daily"));
    QCOMPARE(c->GetContestType(), QString("2"));
    QCOMPARE(c->GetCapacity(), 90);
    QCOMPARE(c->GetGameCapacity(), 1);
    QCOMPARE(c->GetStartTime(), QString("12-24 20:00"));
    QCOMPARE(c->GetGameType(), 2);
    QCOMPARE(c->GetGameLimit(), 3);
    QCOMPARE(c->GetRegisterFee(), QString("100+10"));
    QCOMPARE(c->GetContestStatus(), QString("2:registering"));
    QCOMPARE(c->GetMinCapacity(), 9);
    QCOMPARE(c->GetRegisterCount(), 40);
    QVERIFY(c->HasPrize());
    QVERIFY(!c->HasSubContest());
    // Above the range of a 32-bit integer, so the prize has to stay 64 bits wide all the way.
    QCOMPARE(c->GetTotalPrizeNum(), Q_INT64_C(5000000000));
    QCOMPARE(c->GetTotalPrize(), QString("5G"));
    QCOMPARE(Servers(c->GetServerList()), QString("10.0.0.5|7001 10.0.0.5|0 a|1"));
    // A list record has none of the detail lists.
    QVERIFY(!c->GetRegisters());
    QVERIFY(!c->GetTables());
    QVERIFY(!c->GetBetList());
    QVERIFY(!c->GetSatelliteList());
}

// An increment changes contests already in a cache and leaves the list itself in place, so the
// comparisons with mtt and sng are comparisons of the same pointer.
void TestContestResponses::increment()
{
    const ContestListPtr mtt = CachedContests({1, 2});
    const ContestListPtr sng = CachedContests({3});
    SessionData::Instance().SetContestList(mtt);
    SessionData::Instance().SetSngContestList(sng);

    BaseResponse first;
    first.SetMap(ReplyFixture::Envelope(48, "{\"CONTEST_LIST_TYPE\":false,\"CONTEST_LIST\":"
                                            "[{\"CONTEST_ID\":2,\"CONTEST_STATUS\":\"2:registering\",\"CONTEST_REGISTER_COUNT\":4}]}"));
    BaseResponse second;
    second.SetMap(ReplyFixture::Envelope(48, "{\"CONTEST_LIST_TYPE\":false,\"CONTEST_LIST\":"
                                             "[{\"CONTEST_ID\":2,\"CONTEST_STATUS\":\"3:running\",\"CONTEST_REGISTER_COUNT\":9}]}"));
    // Building a response from the same envelope twice, here and in the next line, is harmless,
    // since an increment carries new values and not differences.
    QVERIFY(!GetContestIncResponse(first).IsSngList());
    QCOMPARE(GetContestIncResponse(first).GetContestList(), mtt);
    QCOMPARE(GetContestIncResponse(second).GetContestList(), mtt);
    // Index 1 is contest 2. It went from "1:open" by way of "2:registering" to "3:running", and
    // the count from 4 to 9: the later increment wins.
    QCOMPARE(mtt->at(1)->GetContestStatus(), QString("3:running"));
    QCOMPARE(mtt->at(1)->GetRegisterCount(), 9);
    // Contest 1 was not named in either increment, and the SNG cache was not the one addressed;
    // both keep their first status.
    QCOMPARE(mtt->at(0)->GetContestStatus(), QString("1:open"));
    QCOMPARE(sng->at(0)->GetContestStatus(), QString("1:open"));

    BaseResponse toSng;
    toSng.SetMap(ReplyFixture::Envelope(48, "{\"CONTEST_LIST_TYPE\":true,\"CONTEST_LIST\":"
                                            "[{\"CONTEST_ID\":3,\"CONTEST_STATUS\":\"4:done\",\"CONTEST_REGISTER_COUNT\":1}]}"));
    // The type picks the cache to search, as with the full list.
    QCOMPARE(GetContestIncResponse(toSng).GetContestList(), sng);
    QCOMPARE(sng->at(0)->GetContestStatus(), QString("4:done"));

    // Without a body: the MTT cache, unchanged.
    BaseResponse skipped;
    skipped.SetMap(ReplyFixture::Envelope(48, "0"));
    QCOMPARE(GetContestIncResponse(skipped).GetContestList(), mtt);
    QCOMPARE(mtt->at(1)->GetContestStatus(), QString("3:running"));
}

void TestContestResponses::joinedContests_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("joined");

    // Each row reads id|host|port|status|name. The records carry no name, so the last part is
    // empty, and the second one has no status, which gives 0.
    QTest::newRow("two joined") << QByteArray("{\"JOINED_CONTEST\":[{\"CONTEST_ID\":31,\"HOST\":\"10.0.0.7\",\"PORT\":7300,"
                                              "\"CONTEST_STATUS\":3},{\"CONTEST_ID\":32,\"HOST\":\"h\",\"PORT\":1}]}")
                                << "31|10.0.0.7|7300|3| 32|h|1|0|";
    QTest::newRow("none") << QByteArray("{\"JOINED_CONTEST\":[]}") << "";
    // A body of 0 and a missing body both give a list that is empty but not null, as the loop in
    // the test relies on.
    QTest::newRow("body 0") << QByteArray("0") << "";
    QTest::newRow("no body") << QByteArray() << "";
}

void TestContestResponses::joinedContests()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, joined);

    // Host, port and status come from the joined record itself and not from a cached contest.
    const ContestListPtr list = ReplyFixture::Make<GetMyContestResponse>(38, body)->GetJoinedContests();
    QStringList rows;
    for (const ContestPtr &c : *list)
        rows << QString("%1|%2|%3|%4|%5").arg(c->GetContestId()).arg(c->GetHost()).arg(c->GetHostPort())
                    .arg(c->GetJoinedStatus()).arg(c->GetContestName());
    QCOMPARE(rows.join(' '), joined);
}

void TestContestResponses::contestStart_data()
{
    QTest::addColumn<QByteArray>("players");
    QTest::addColumn<int>("mySeat");
    QTest::addColumn<QString>("seats");

    // Seats read seat:id:name:balance. Balances lose their fraction towards zero, so 1500.9
    // becomes 1500 and -2.9 becomes -2, not -3.
    QTest::newRow("me at seat 4")
        << QByteArray("[{\"PLAYER_ID\":4294967301,\"USERNAME\":\"me\",\"BALANCE\":1500.9,\"SEAT_NO\":4},"
                      "{\"PLAYER_ID\":8,\"USERNAME\":\"b\",\"BALANCE\":-2.9,\"SEAT_NO\":7}]")
        << 4 << "4:4294967301:me:1500 7:8:b:-2";
    // Seat 0 stands for "not at this table" when the logged-in player is missing from the list.
    QTest::newRow("me not listed") << QByteArray("[{\"PLAYER_ID\":8,\"USERNAME\":\"b\",\"BALANCE\":20,\"SEAT_NO\":2}]")
                                   << 0 << "2:8:b:20";
    // Seats 12 and -1 do not exist at the table, so those players are left out without harm to the
    // third. That one has neither name nor balance, hence "9:10::0".
    QTest::newRow("seat outside the table dropped")
        << QByteArray("[{\"PLAYER_ID\":8,\"SEAT_NO\":12},{\"PLAYER_ID\":9,\"SEAT_NO\":-1},{\"PLAYER_ID\":10,\"SEAT_NO\":9}]")
        << 0 << "9:10::0";
    QTest::newRow("nobody") << QByteArray("[]") << 0 << "";
}

void TestContestResponses::contestStart()
{
    QFETCH(QByteArray, players);
    QFETCH(int, mySeat);
    QFETCH(QString, seats);

    // The own seat is found by comparing player ids with this one, so the login has to come before
    // the response is built. The id is 2^32 + 5; cut to 32 bits it would be 5 and match nobody.
    ReplyFixture::LogIn(Q_INT64_C(4294967301));
    const QByteArray body = "{\"TABLE_ID\":12,\"CONTEST_ID\":31,\"CONTEST_NAME\":\"Daily\",\"GAME_TABLE_BET_LOW\":3000000000,"
                            "\"GAME_TABLE_BET_HIGH\":40,\"IP\":\"10.0.0.8\",\"PORT\":7400,\"GAME_CAPACITY\":2,"
                            "\"GAME_CATEGORY\":2,\"GAME_LIMIT_TYPE\":3,\"CONTEST_FIRST_TIME\":true,\"PLAYERS_STATUS\":"
        + players + "}";
    const boost::shared_ptr<ContestStartResponse> reply = ReplyFixture::Make<ContestStartResponse>(28, body);
    QVERIFY(reply->IsFirstTime());
    const GameTablePtr table = reply->GetGameTable();
    QVERIFY(table);
    QCOMPARE(table->GetTableId(), 12);
    QCOMPARE(table->GetContestId(), 31);
    // The table takes the name of the contest, as the message has no table name.
    QCOMPARE(table->GetTableName(), QString("Daily"));
    QCOMPARE(table->GetBetHigh(), 40);
    QCOMPARE(table->GetIp(), QString("10.0.0.8"));
    QCOMPARE(table->GetPort(), 7400);
    QCOMPARE(table->GetGameCapacity(), 2);
    QCOMPARE(table->GetGameCategory(), 2);
    QCOMPARE(table->GetGameLimitType(), 3);
    QCOMPARE(table->GetMyPosition(), mySeat);
    QStringList seated;
    // Walks the seats the table offers and skips the empty ones, for which the player is null. A
    // player put on a wrong seat therefore shows in the text.
    for (int seat = 0; seat < table->GetMaxSeatCount(); ++seat)
    {
        const PlayerPtr p = table->GetPlayerByPosition(seat);
        if (p)
            seated << QString("%1:%2:%3:%4").arg(seat).arg(p->GetPlayerId()).arg(p->GetUserName()).arg(p->GetBalance());
    }
    QCOMPARE(seated.join(' '), seats);
}

void TestContestResponses::contestStartOtherGame()
{
    // Without CONTEST_NAME the table gets a general, translatable name, and without
    // CONTEST_FIRST_TIME the flag is false.
    const boost::shared_ptr<ContestStartResponse> unnamed =
        ReplyFixture::Make<ContestStartResponse>(28, "{\"TABLE_ID\":12,\"GAME_CATEGORY\":1}");
    QCOMPARE(unnamed->GetGameTable()->GetTableName(), QObject::tr("Contest table"));
    QVERIFY(!unnamed->IsFirstTime());

    // For a game category it does not handle, the response has no table at all, so callers must
    // check for null.
    QVERIFY(!ReplyFixture::Make<ContestStartResponse>(28, "{\"TABLE_ID\":12,\"GAME_CATEGORY\":16}")->GetGameTable());
    QVERIFY(!ReplyFixture::Make<ContestStartResponse>(28, "")->GetGameTable());
}

void TestContestResponses::contestTableNameTranslated()
{
    // The translation is a product of the build, so the test is skipped where the variable does
    // not name its folder.
    const QString dir = qEnvironmentVariable("KARVEMO_PROGRAM_DIR");
    if (dir.isEmpty())
        QSKIP("no program folder");
    // The build puts the client's translation into its program folder.
    QTranslator translator;
    QVERIFY(translator.load(dir + "/texaspoker_zh.qm"));
    QCoreApplication::installTranslator(&translator);
    // The table has to be made while the translator is installed, because the name is looked up at
    // that point. It is read after the translator has gone, so the table must have stored the
    // translated text.
    const GameTablePtr table =
        ReplyFixture::Make<ContestStartResponse>(28, "{\"TABLE_ID\":12,\"GAME_CATEGORY\":1}")->GetGameTable();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(table->GetTableName(), QString::fromUtf8("\xe6\xaf\x94\xe8\xb5\x9b\xe7\x89\x8c\xe6\xa1\x8c"));
}

void TestContestResponses::description_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("lists");

    // registers / tables / bet levels / satellites, each "absent" or its row count
    QTest::newRow("empty registers, no tables key: two empty lists")
        << QByteArray("{\"CONTEST_ID\":31,\"CONTEST_REGISTERS\":[]}") << "0 0 0 absent";
    QTest::newRow("satellites null") << QByteArray("{\"CONTEST_SATELLITE_LIST\":null}") << "0 0 0 absent";
    QTest::newRow("satellites empty") << QByteArray("{\"CONTEST_SATELLITE_LIST\":[]}") << "0 0 0 0";
    QTest::newRow("no body: empty lists") << QByteArray() << "0 0 0 absent";
    // With a body of 0 nothing is filled in, yet the contest object itself exists, as the test
    // checks first.
    QTest::newRow("body 0: nothing read, lists absent") << QByteArray("0") << "absent absent absent absent";
}

void TestContestResponses::description()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, lists);

    const ContestPtr c = ReplyFixture::Make<GetContestInfoResponse>(25, body)->GetContest();
    QVERIFY(c);
    // Generic, since each of the four lists has a pointer type of its own. A null pointer gives
    // "absent", otherwise the number of rows.
    auto count = [](auto list) { return list ? QString::number(list->size()) : QString("absent"); };
    QCOMPARE(QStringList({count(c->GetRegisters()), count(c->GetTables()), count(c->GetBetList()),
                          count(c->GetSatelliteList())}).join(' '),
             lists);
}

// Uses a different value in nearly every field, so that two keys mixed up by the response would
// show.
void TestContestResponses::descriptionRows()
{
    const QByteArray body = "{\"CONTEST_ID\":31,\"CONTEST_NAME\":\"Daily\",\"CONTEST_CAPACITY\":90,\"CONTEST_MIN_CAPACITY\":9,"
        "\"GAME_CAPACITY\":2,\"JOIN_CONTEST_PREREQUISITE\":\"fee\",\"CONTEST_TITLE\":\"a;b\",\"CONTEST_DETAIL\":\"c;d\","
        "\"CONTEST_PLAYER_ACTION\":2,\"CONTEST_INITIAL_CHIP\":1500,\"CONTEST_PRIZE\":\"1st;2nd\","
        "\"CONTEST_REGISTERS\":[{\"PLAYER_ID\":4294967301,\"USERNAME\":\"u\",\"USERNICK\":\"n\",\"CHIP_COUNT\":\"1,500\",\"RANK\":2}],"
        "\"CONTEST_TABLES\":[{\"TABLE_ID\":12,\"PLAYER_COUNT\":6,\"MAX_CHIP_COUNT\":3000,\"MIN_CHIP_COUNT\":200}],"
        "\"CONTEST_BET_LIST\":[{\"BET_LEVEL\":1,\"SMALL_BLIND_AMOUNT\":10,\"BIG_BLIND_AMOUNT\":20,\"ANTE\":2,\"BET_DURATION\":300},"
        "{\"BET_LEVEL\":2,\"SMALL_BLIND_AMOUNT\":20,\"BIG_BLIND_AMOUNT\":40,\"ANTE\":4,\"BET_DURATION\":300}],"
        "\"CONTEST_SATELLITE_LIST\":[{\"CONTEST_ID\":40,\"CONTEST_NAME\":\"Sat\",\"CONTEST_TYPE\":\"3\",\"CONTEST_CAPACITY\":9,"
        "\"GAME_CAPACITY\":1,\"CONTEST_START_TIME\":\"12-24 18:00\",\"GAME_TYPE\":1,\"GAME_LIMIT\":2,"
        "\"CONTEST_REGISTER_FEE\":\"10\",\"CONTEST_STATUS\":\"2:reg\",\"CONTEST_REGISTER_COUNT\":3,\"IP\":\"10.1.1.1\","
        "\"PORT\":7100,\"SERVER_LIST\":[\"10.1.1.1:7100\"]}]}";
    const ContestPtr c = ReplyFixture::Make<GetContestInfoResponse>(25, body)->GetContest();
    QCOMPARE(c->GetContestId(), 31);
    QCOMPARE(c->GetContestName(), QString("Daily"));
    QCOMPARE(c->GetCapacity(), 90);
    QCOMPARE(c->GetMinCapacity(), 9);
    QCOMPARE(c->GetGameCapacity(), 2);
    QCOMPARE(c->GetJoinPrerequisite(), QString("fee"));
    // Title, detail and prize come back with their semicolons; splitting them is left to whoever
    // displays them.
    QCOMPARE(c->GetContestTitle(), QString("a;b"));
    QCOMPARE(c->GetContestDetail(), QString("c;d"));
    QCOMPARE(c->GetPlayerAction(), 2);
    QCOMPARE(c->GetInitialChip(), 1500);
    QCOMPARE(c->GetPrize(), QString("1st;2nd"));
    // Not part of the description: they keep their initial values.
    QCOMPARE(c->GetGameType(), 0);
    QVERIFY(!c->GetServerList());

    const ContestPlayer p = c->GetRegisters()->first();
    QCOMPARE(p.GetPlayerId(), Q_INT64_C(4294967301));
    // "u", "n" and "1,500" joined. The chip count is text and keeps its comma, so it is not to be
    // taken for a number.
    QCOMPARE(p.GetUserName() + p.GetUserNick() + p.GetChipCount(), QString("un1,500"));
    QCOMPARE(p.GetRank(), Q_INT64_C(2));

    const ContestTableInfo t = c->GetTables()->first();
    QCOMPARE(QString("%1 %2 %3 %4").arg(t.GetTableId()).arg(t.GetPlayerCount()).arg(t.GetMaxChipCount()).arg(t.GetMinChipCount()),
             QString("12 6 3000 200"));

    QStringList levels;
    // The levels must come out in the order in which they were sent, level 1 before level 2.
    const ContestBetListPtr bets = c->GetBetList();
    for (const ContestBet &b : *bets)
        levels << QString("%1:%2/%3/%4/%5").arg(b.GetBetLevel()).arg(b.GetSmallBlind()).arg(b.GetBigBlind())
                      .arg(b.GetAnte()).arg(b.GetBetDuration());
    QCOMPARE(levels.join(' '), QString("1:10/20/2/300 2:20/40/4/300"));

    QCOMPARE(c->GetSatelliteList()->size(), 1);
    const ContestPtr s = c->GetSatelliteList()->first();
    QCOMPARE(s->GetContestId(), 40);
    // The five texts joined: "Sat", type "3", start "12-24 18:00", fee "10" and status "2:reg".
    QCOMPARE(s->GetContestName() + s->GetContestType() + s->GetStartTime() + s->GetRegisterFee() + s->GetContestStatus(),
             QString("Sat312-24 18:00102:reg"));
    QCOMPARE(QString("%1 %2 %3 %4 %5").arg(s->GetCapacity()).arg(s->GetGameCapacity()).arg(s->GetGameType())
                 .arg(s->GetGameLimit()).arg(s->GetRegisterCount()),
             QString("9 1 1 2 3"));
    // A satellite has an address of its own besides its server list, and the two are read from
    // separate keys.
    QCOMPARE(s->GetIp(), QString("10.1.1.1"));
    QCOMPARE(s->GetPort(), 7100);
    QCOMPARE(Servers(s->GetServerList()), QString("10.1.1.1|7100"));
}

void TestContestResponses::registration_data()
{
    QTest::addColumn<QByteArray>("joinBody");
    QTest::addColumn<QByteArray>("withdrawBody");
    QTest::addColumn<bool>("succeeded");
    QTest::addColumn<QString>("text");

    // Joining and withdrawing follow the same rule under different keys, so one table of rows
    // serves both.
    QTest::newRow("explicit 0 succeeds") << QByteArray("{\"CONTEST_REG_ERROR\":0,\"CONTEST_REGISTER_RESULT\":\"ok\"}")
                                         << QByteArray("{\"CONTEST_WITHDRAW_CODE\":0,\"CONTEST_WITHDRAW_RESULT\":\"ok\"}")
                                         << true << "ok";
    QTest::newRow("5 is refused, text still given")
        << QByteArray("{\"CONTEST_REG_ERROR\":5,\"CONTEST_REGISTER_RESULT\":\"full\"}")
        << QByteArray("{\"CONTEST_WITHDRAW_CODE\":5,\"CONTEST_WITHDRAW_RESULT\":\"full\"}") << false << "full";
    // An error code that is missing, null or no number must not read as success. A plain toInt()
    // would turn each of them into 0, which is the code for success.
    QTest::newRow("no code is refused") << QByteArray("{\"CONTEST_REGISTER_RESULT\":\"?\"}")
                                        << QByteArray("{\"CONTEST_WITHDRAW_RESULT\":\"?\"}") << false << "?";
    QTest::newRow("no body is refused") << QByteArray() << QByteArray() << false << "";
    QTest::newRow("null code is refused") << QByteArray("{\"CONTEST_REG_ERROR\":null}")
                                          << QByteArray("{\"CONTEST_WITHDRAW_CODE\":null}") << false << "";
    QTest::newRow("code that is no number is refused") << QByteArray("{\"CONTEST_REG_ERROR\":\"x\"}")
                                                       << QByteArray("{\"CONTEST_WITHDRAW_CODE\":\"x\"}") << false << "";
    // A number sent as text is still a number, so "0" counts as success.
    QTest::newRow("0 as text succeeds") << QByteArray("{\"CONTEST_REG_ERROR\":\"0\"}")
                                        << QByteArray("{\"CONTEST_WITHDRAW_CODE\":\"0\"}") << true << "";
}

void TestContestResponses::registration()
{
    QFETCH(QByteArray, joinBody);
    QFETCH(QByteArray, withdrawBody);
    QFETCH(bool, succeeded);
    QFETCH(QString, text);

    const boost::shared_ptr<JoinContestResponse> join = ReplyFixture::Make<JoinContestResponse>(23, joinBody);
    // Callers depend on zero or not zero. The value used for a missing code is left open here.
    QCOMPARE(join->GetRegisterError() == 0, succeeded);
    QCOMPARE(join->GetRegisterResult(), text);

    const boost::shared_ptr<WithdrawContestResponse> withdraw = ReplyFixture::Make<WithdrawContestResponse>(24, withdrawBody);
    QCOMPARE(withdraw->GetWithdrawCode() == 0, succeeded);
    QCOMPARE(withdraw->GetWithdrawResult(), text);
}

void TestContestResponses::joinPrerequisite()
{
    BaseResponse plain;
    plain.SetMap(ReplyFixture::Envelope(42, "{\"JOIN_CONTEST_PREREQUISITE\":\"100 chips\",\"CONTEST_TITLE\":\"Daily\"}"));
    const JoinContestPrerequisiteResponse reply(plain);
    QCOMPARE(reply.GetJoinContestPrerequisite(), QString("100 chips"));
    QCOMPARE(reply.GetContestTitle(), QString("Daily"));
    // This message has no register result; the getter then gives an empty text.
    QCOMPARE(reply.GetRegisterResult(), QString());
}

void TestContestResponses::playersInTable_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("tableId");
    QTest::addColumn<int>("contestId");
    QTest::addColumn<QString>("players");

    // Players read id:nick:place:chips. The second one lacks place and chips, which gives
    // "3:m::0". The contest id -1 of a cash table is passed on as it is.
    QTest::newRow("cash table")
        << QByteArray("{\"TABLE_ID\":12,\"CONTEST_ID\":-1,\"PLAYER_LIST\":[{\"PLAYER_ID\":4294967301,\"USERNICK\":\"n\","
                      "\"USER_GEOIP\":\"Shanghai\",\"CHIP_COUNT\":2500},{\"PLAYER_ID\":3,\"USERNICK\":\"m\"}]}")
        << 12 << -1 << "4294967301:n:Shanghai:2500 3:m::0";
    QTest::newRow("tournament table, nobody") << QByteArray("{\"TABLE_ID\":13,\"CONTEST_ID\":31,\"PLAYER_LIST\":[]}")
                                              << 13 << 31 << "";
    // Without a body both ids are 0, so a contest id of 0 differs from the -1 that the cash table
    // row carries.
    QTest::newRow("no body") << QByteArray() << 0 << 0 << "";
}

void TestContestResponses::playersInTable()
{
    QFETCH(QByteArray, body);
    QFETCH(int, tableId);
    QFETCH(int, contestId);
    QFETCH(QString, players);

    BaseResponse plain;
    plain.SetMap(ReplyFixture::Envelope(32, body));
    const GetPlayersInTableResponse reply(plain);
    QCOMPARE(reply.GetTableId(), tableId);
    QCOMPARE(reply.GetContestId(), contestId);
    const PlayerListPtr list = reply.GetPlayerList();
    // Checked before the loop: even without a body the list exists and is merely empty.
    QVERIFY(list);
    QStringList rows;
    for (const PlayerPtr &p : *list)
        rows << QString("%1:%2:%3:%4").arg(p->GetPlayerId()).arg(p->GetUserNick()).arg(p->GetUserGeoip()).arg(p->GetBalance());
    QCOMPARE(rows.join(' '), players);
}

// The guiless main creates a QCoreApplication, which the translator test needs for
// installTranslator().
QTEST_GUILESS_MAIN(TestContestResponses)
#include "tst_contestresponses.moc"
