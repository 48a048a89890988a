/*
 * Checks the game's records (players, cards, winners, contests) and how a poker table keeps its
 * seats. Most tests build their own objects, set a few values and read them back, with attention
 * to starting values, to numbers beyond 32 bits and to what a failed lookup returns. The table
 * tests also fix behaviour that callers can trip over, such as a player count that removal does
 * not lower. Log output is checked by LinesOf, which swaps in a message handler around a single
 * call and collects into a global list.
 */
#include "Card.h"
#include "Contest.h"
#include "GameTable.h"
#include "MessageCipher.h"
#include "Player.h"
#include "PlayerAnteInfo.h"
#include "TexasPokerActions.h"
#include "TexasPokerGameTable.h"
#include "Winner.h"

#include <QtTest>

namespace {

PlayerPtr MakePlayer(qint64 id, const QString &name = QString())
{
    PlayerPtr player(new Player);
    player->SetPlayerId(id);
    player->SetUserName(name);
    return player;
}

// Global because a Qt message handler is a plain function and cannot carry state. After LinesOf
// returns, the full messages of that run stay here until the next run clears them.
QStringList g_messages;

void Collect(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages.append(message);
}

// The log lines written while body runs, each without its leading time.
template <typename Body>
QStringList LinesOf(Body body)
{
    g_messages.clear();
    QtMessageHandler previous = qInstallMessageHandler(Collect);
    body();
    // The handler found before is put back as soon as body returns, so later messages go where
    // they went before.
    qInstallMessageHandler(previous);
    QStringList lines;
    // Drops the eight characters of a time such as 12:34:56, which leaves lines that start with "
    // : ". The stored messages keep their time, so seatLogLines can check it afterwards.
    for (const QString &message : g_messages)
        lines.append(message.mid(8));
    return lines;
}

} // namespace

class TestModels : public QObject
{
    Q_OBJECT

private slots:
    void newPlayer();
    void userKey_data();
    void userKey();
    void cardWinnerAnte();
    void actionCodes();
    void newTable();
    void addPlayerTwiceOnOneSeat();
    void lookupOutsideSeatsAddsNothing();
    void lowestSeatWins();
    void blindsNarrowed_data();
    void blindsNarrowed();
    void removeOwnSeat();
    void clearAllPlayers();
    void getPlayerById_data();
    void getPlayerById();
    void seatLogLines_data();
    void seatLogLines();
    void newContest();
    void contestNames_data();
    void contestNames();
    void serverList_data();
    void serverList();
    void recordsKeep64Bits();
};

// The thumbnail starts at 1, unlike the other numbers here, which start at 0. The cards are a null
// pointer at first, not an empty hand.
void TestModels::newPlayer()
{
    const Player p;
    QCOMPARE(p.GetPlayerId(), qint64(0));
    QCOMPARE(p.GetUserThumbnail(), 1);
    QVERIFY(!p.GetCards());
    QVERIFY(!p.IsDealer());
    QVERIFY(!p.IsInGame());
    QVERIFY(!p.IsFold());
    QVERIFY(!p.IsAllIn());
    QVERIFY(!p.HasActed());
    QCOMPARE(p.GetBalance(), qint64(0));
    QCOMPARE(p.GetBetAmount(), qint64(0));
    QCOMPARE(p.GetUserMoney(), qint64(0));
    QCOMPARE(p.GetExperiencePercent(), 0);
    QCOMPARE(p.GetStarCount(), 0);
    QCOMPARE(p.GetAction(), 0);
    QCOMPARE(p.GetUserStatus(), 0);
    QCOMPARE(p.GetUserRoles(), 0);
    QVERIFY(p.GetUserName().isEmpty());
    QVERIFY(p.GetUserNick().isEmpty());
    QVERIFY(p.GetUserGeoip().isEmpty());
}

void TestModels::userKey_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::newRow("plain") << qint64(123) << "abc" << "123_abc";
    // This is 2^53 + 1, which a double cannot hold and would turn into 9007199254740992.
    QTest::newRow("64-bit id") << qint64(9007199254740993LL) << "x" << "9007199254740993_x";
    // Place markers in a name must come through as they are; building the key with repeated arg()
    // calls could replace them.
    QTest::newRow("placeholder in name") << qint64(5) << "%1%2" << "5_%1%2";
    QTest::newRow("chinese name") << qint64(7) << "张三" << "7_张三";
}

void TestModels::userKey()
{
    QFETCH(qint64, id);
    QFETCH(QString, name);
    QFETCH(QString, key);
    const PlayerPtr p = MakePlayer(id, name);
    QCOMPARE(p->GetUserKey(false), key);
    // The encrypted form is the same key text passed through the process-wide codec, so that codec
    // can read it back.
    QCOMPARE(p->GetUserKey(true), GetMessageCipher().EncryptMessage(key));
    QCOMPARE(GetMessageCipher().DecryptMessage(p->GetUserKey(true)), key);
}

// The ids and the ante lie above 2^32, so a 32-bit field anywhere on the way would change them. A
// winner's card positions are null until set, which differs from an empty list.
void TestModels::cardWinnerAnte()
{
    const Card card(3, 14);
    QCOMPARE(card.GetCardColor(), 3);
    QCOMPARE(card.GetCardNumber(), 14);

    Winner winner;
    QCOMPARE(winner.GetPlayerId(), qint64(0));
    QCOMPARE(winner.GetRank(), 0);
    QVERIFY(!winner.GetCardPositions());
    winner.SetPlayerId(Q_INT64_C(1) << 40);
    winner.SetCardPositions(boost::shared_ptr<QList<int> >(new QList<int>{ 0, 1, 2, 5, 6 }));
    QCOMPARE(winner.GetPlayerId(), Q_INT64_C(1) << 40);
    QCOMPARE(*winner.GetCardPositions(), (QList<int>{ 0, 1, 2, 5, 6 }));

    const PlayerAnteInfo ante(Q_INT64_C(1) << 33, Q_INT64_C(5000000000), true);
    QCOMPARE(ante.playerId, Q_INT64_C(1) << 33);
    QCOMPARE(ante.ante, Q_INT64_C(5000000000));
    QVERIFY(ante.anteStatus);
}

// Fixes the numeric values, so a name inserted in the middle that shifts the later ones fails
// here. No name is checked for 6, the gap between fold and the small blind.
void TestModels::actionCodes()
{
    QCOMPARE(int(TEXAS_POKER_ACTION_BET), 1);
    QCOMPARE(int(TEXAS_POKER_ACTION_CALL), 2);
    QCOMPARE(int(TEXAS_POKER_ACTION_RAISE), 3);
    QCOMPARE(int(TEXAS_POKER_ACTION_CHECK), 4);
    QCOMPARE(int(TEXAS_POKER_ACTION_FOLD), 5);
    QCOMPARE(int(TEXAS_POKER_ACTION_SMALL_BLIND), 7);
    QCOMPARE(int(TEXAS_POKER_ACTION_BIG_BLIND), 8);
    QCOMPARE(int(TEXAS_POKER_ACTION_ASSIGN_DEALER), 9);
}

// No contest is marked by -1, but the own position starts at 0, which is also a number a seat can
// have. GetMe gives null here because nobody sits there.
void TestModels::newTable()
{
    const TexasPokerGameTable table;
    QCOMPARE(table.GetContestId(), -1);
    QCOMPARE(table.GetMyPosition(), 0);
    QVERIFY(!table.GetMe());
    QCOMPARE(table.GetSeatedPlayerCount(), 0);
    QCOMPARE(table.GetPlayerCount(), 0);
    QCOMPARE(table.GetPotAmount(), qint64(0));
    QCOMPARE(table.GetGameState(), 0);
    QCOMPARE(table.GetMaxSeatCount(), 10);
    QVERIFY(!table.IsContestTable());
    QVERIFY(table.GetTableName().isEmpty());
    QVERIFY(table.GetIp().isEmpty());
}

// The second player takes over the seat, yet the player count rises with both calls, so it can
// exceed the number of seated players.
void TestModels::addPlayerTwiceOnOneSeat()
{
    TexasPokerGameTable table;
    const PlayerPtr first = MakePlayer(1);
    const PlayerPtr second = MakePlayer(2);
    table.AddPlayer(3, first);
    table.AddPlayer(3, second);
    QCOMPARE(table.GetPlayerByPosition(3), second);
    QCOMPARE(table.GetSeatedPlayerCount(), 1);
    QCOMPARE(table.GetPlayerCount(), 2);
    QCOMPARE(table.GetPlayerPosition(2), 3);
    // An id that is not found gives 0. That is also a valid seat, so the result alone does not
    // tell the two cases apart.
    QCOMPARE(table.GetPlayerPosition(1), 0);
}

void TestModels::lookupOutsideSeatsAddsNothing()
{
    TexasPokerGameTable table;
    table.AddPlayer(1, MakePlayer(1));
    // Looking up a seat nobody holds must leave the table unchanged; a map's operator[] would
    // insert an empty entry for it.
    QVERIFY(!table.GetPlayerByPosition(10));
    QVERIFY(!table.GetPlayerByPosition(-1));
    QCOMPARE(table.GetSeatedPlayerCount(), 1);

    // Seat 10 is held but lies outside what the searches visit.
    const PlayerPtr outside = MakePlayer(77);
    // AddPlayer accepts seat 10 and a direct lookup finds it, but the searches and the seated
    // count stop before it. A player put there is invisible to GetPlayerById.
    table.AddPlayer(10, outside);
    QCOMPARE(table.GetPlayerByPosition(10), outside);
    QCOMPARE(table.GetSeatedPlayerCount(), 1);
    QCOMPARE(table.GetPlayerPosition(77), 0);
    QVERIFY(!table.GetPlayerById(77));
}

// The higher seat is filled first, so the answer 2 shows that seat order decides and not the order
// of the calls.
void TestModels::lowestSeatWins()
{
    TexasPokerGameTable table;
    const PlayerPtr p = MakePlayer(Q_INT64_C(1) << 35);
    table.AddPlayer(5, p);
    table.AddPlayer(2, p);
    QCOMPARE(table.GetPlayerPosition(Q_INT64_C(1) << 35), 2);
    // All 64 bits are compared.
    QCOMPARE(table.GetPlayerPosition((Q_INT64_C(1) << 35) + (Q_INT64_C(1) << 40)), 0);
}

// Blinds are set as 64-bit values but read as int, which keeps the lower 32 bits: 2^32 + 100 reads
// as 100, and 2^31 turns into -2147483648. Only amounts below 2^31 read back unchanged.
void TestModels::blindsNarrowed_data()
{
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<int>("read");
    QTest::newRow("small") << qint64(100) << 100;
    QTest::newRow("2^32 + 100") << (Q_INT64_C(1) << 32) + 100 << 100;
    QTest::newRow("2^31") << (Q_INT64_C(1) << 31) << int(-2147483647 - 1);
}

void TestModels::blindsNarrowed()
{
    QFETCH(qint64, stored);
    QFETCH(int, read);
    GameTable table;
    table.SetBetHigh(stored);
    table.SetBetLow(stored);
    QCOMPARE(table.GetBetHigh(), read);
    QCOMPARE(table.GetBetLow(), read);
}

// Removing the player at the own seat leaves the own position at 4, and GetMe gives null because
// the seat is empty. The player count stays at 1, as removal does not lower it. Removing from the
// empty seat again changes nothing.
void TestModels::removeOwnSeat()
{
    TexasPokerGameTable table;
    table.AddPlayer(4, MakePlayer(9));
    table.SetMyPosition(4);
    QVERIFY(table.GetMe());
    table.removePlayer(4);
    QCOMPARE(table.GetMyPosition(), 4);
    QVERIFY(!table.GetMe());
    QCOMPARE(table.GetPlayerCount(), 1);
    table.removePlayer(4);
    QCOMPARE(table.GetSeatedPlayerCount(), 0);
}

// Unlike removePlayer, this also sets the own position back to 0. The player count still keeps its
// value of 2.
void TestModels::clearAllPlayers()
{
    TexasPokerGameTable table;
    table.AddPlayer(1, MakePlayer(1));
    table.AddPlayer(2, MakePlayer(2));
    table.SetMyPosition(2);
    table.ClearAllPlayers();
    QCOMPARE(table.GetSeatedPlayerCount(), 0);
    QCOMPARE(table.GetMyPosition(), 0);
    QCOMPARE(table.GetPlayerCount(), 2);
    QVERIFY(!table.GetMe());
}

// A seat of -1 means that nobody is to be found.
void TestModels::getPlayerById_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<int>("seat");
    QTest::newRow("seated") << qint64(30) << 3;
    QTest::newRow("seat 0") << qint64(100) << 0;
    // GetPlayerPosition answers 0 for an unknown id, and player 100 sits at 0. GetPlayerById must
    // therefore compare the id before it returns whoever is there.
    QTest::newRow("nobody, seat 0 held") << qint64(999) << -1;
}

void TestModels::getPlayerById()
{
    QFETCH(qint64, id);
    QFETCH(int, seat);
    TexasPokerGameTable table;
    table.AddPlayer(0, MakePlayer(100));
    table.AddPlayer(3, MakePlayer(30));
    const PlayerPtr found = table.GetPlayerById(id);
    if (seat < 0) {
        QVERIFY(!found);
    } else {
        QVERIFY(found);
        // Compares pointers: both lookups must hand out the same player object, not an equal copy.
        QCOMPARE(found, table.GetPlayerByPosition(seat));
        QCOMPARE(found->GetPlayerId(), id);
    }
}

// The lines also show which methods call which: GetPlayerById first asks GetPlayerPosition for the
// seat, then GetPlayerByPosition for the player. Some paths write no closing line, as GetMe does
// when it finds a player. The texts must match to the letter, including the lower-case "in" of
// GetMyPosition.
void TestModels::seatLogLines_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("AddPlayer") << "AddPlayer" << QStringList{ " : In AddPlayer 3", " : out AddPlayer" };
    QTest::newRow("removePlayer") << "removePlayer" << QStringList{ " : In removePlayer", " : out removePlayer" };
    QTest::newRow("GetMe unseated") << "GetMe" << QStringList{ " : In GetMe", " : out GetMe" };
    QTest::newRow("GetMe seated") << "GetMeSeated"
                                  << QStringList{ " : In GetMe", " : In GetMe 1", " : In GetPlayerByPosition 3" };
    QTest::newRow("GetMyPosition") << "GetMyPosition" << QStringList{ " : in GetMyPosition" };
    QTest::newRow("GetPlayerById") << "GetPlayerById"
                                   << QStringList{ " : In GetPlayerById 30", " : In GetPlayerPosition 30",
                                                   " : out GetPlayerPosition 3", " : In GetPlayerByPosition 3" };
    QTest::newRow("GetPlayerPosition none") << "GetPlayerPosition"
                                            << QStringList{ " : In GetPlayerPosition 8", " : out GetPlayerPosition" };
}

void TestModels::seatLogLines()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, lines);
    TexasPokerGameTable table;
    const PlayerPtr p = MakePlayer(30);
    // Seating the player writes log lines of its own, so it happens before collecting starts,
    // except where AddPlayer is the call under test.
    if (operation != "AddPlayer")
        table.AddPlayer(3, p);
    if (operation == "GetMeSeated")
        table.SetMyPosition(3);
    // GetMe and GetMeSeated both run GetMe and differ only in the position set above.
    // GetMyPosition does not begin with "GetMe", so it reaches its own branch.
    const QStringList logged = LinesOf([&] {
        if (operation == "AddPlayer")
            table.AddPlayer(3, p);
        else if (operation == "removePlayer")
            table.removePlayer(3);
        else if (operation.startsWith("GetMe"))
            table.GetMe();
        else if (operation == "GetMyPosition")
            table.GetMyPosition();
        else if (operation == "GetPlayerById")
            table.GetPlayerById(30);
        else if (operation == "GetPlayerPosition")
            table.GetPlayerPosition(8);
    });
    QCOMPARE(logged, lines);
    // Checks that the eight characters cut off by LinesOf really were a time.
    for (const QString &message : g_messages)
        QVERIFY(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d : ").match(message).hasMatch());
}

// The lists start as null pointers, not as empty lists, so they must be tested before they are
// read. The contest id starts at 0, while a new table uses -1.
void TestModels::newContest()
{
    const Contest c;
    QCOMPARE(c.GetContestId(), 0);
    QVERIFY(c.GetContestName().isEmpty());
    QVERIFY(c.GetContestStatus().isEmpty());
    QVERIFY(c.GetHost().isEmpty());
    QCOMPARE(c.GetHostPort(), 0);
    QCOMPARE(c.GetTotalPrizeNum(), qint64(0));
    QVERIFY(!c.HasPrize());
    QVERIFY(!c.HasSubContest());
    QVERIFY(!c.GetRegisters());
    QVERIFY(!c.GetTables());
    QVERIFY(!c.GetBetList());
    QVERIFY(!c.GetPrizeList());
    QVERIFY(!c.GetSatelliteList());
    QVERIFY(!c.GetServerList());
}

// One number is fed to three unrelated settings. Only 1 is texas holdem; 1 and 2 name the limited
// and unlimited games, and other values fall back to pot limited. Capacities 1, 2 and 3 stand for
// 9, 6 and 2 seats, and others give 0.
void TestModels::contestNames_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<QString>("limitName");
    QTest::addColumn<int>("seats");
    QTest::newRow("0") << 0 << "omaha holdem" << "pot limited" << 0;
    QTest::newRow("1") << 1 << "texas holdem" << "limited" << 9;
    QTest::newRow("2") << 2 << "omaha holdem" << "unlimited" << 6;
    QTest::newRow("3") << 3 << "omaha holdem" << "pot limited" << 2;
    QTest::newRow("4") << 4 << "omaha holdem" << "pot limited" << 0;
    QTest::newRow("5") << 5 << "omaha holdem" << "pot limited" << 0;
    QTest::newRow("7") << 7 << "omaha holdem" << "pot limited" << 0;
}

void TestModels::contestNames()
{
    QFETCH(int, value);
    QFETCH(QString, typeName);
    QFETCH(QString, limitName);
    QFETCH(int, seats);
    Contest c;
    c.SetGameType(value);
    c.SetGameLimit(value);
    c.SetGameCapacity(value);
    QCOMPARE(c.GetGameTypeName(), typeName);
    QCOMPARE(c.GetGameLimitName(), limitName);
    QCOMPARE(c.GetSeatsPerTable(), seats);
}

// An entry is split at its colons and the first two fields are used, so "a:1:2" gives port 1. A
// port that is no number becomes 0 and an empty address is kept, but an entry without a colon is
// left out. The order of the rest is preserved.
void TestModels::serverList_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("servers");
    QTest::newRow("one") << QStringList{ "10.0.0.5:7001" } << QStringList{ "10.0.0.5|7001" };
    QTest::newRow("port not a number") << QStringList{ "10.0.0.5:x" } << QStringList{ "10.0.0.5|0" };
    QTest::newRow("further fields") << QStringList{ "a:1:2" } << QStringList{ "a|1" };
    QTest::newRow("empty address") << QStringList{ ":5" } << QStringList{ "|5" };
    QTest::newRow("no colon skipped") << QStringList{ "host", "b:2", "", "c:3" } << QStringList{ "b|2", "c|3" };
    QTest::newRow("none") << QStringList() << QStringList();
}

void TestModels::serverList()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, servers);
    const ContestServerListPtr list = ContestServer::FromTexts(texts);
    // The list exists even when no text was given, as in the row "none".
    QVERIFY(list);
    QStringList got;
    // Joined with a bar, so that a colon left in an address by mistake would show in the
    // comparison.
    for (const ContestServer &s : *list)
        got.append(s.GetIp() + "|" + QString::number(s.GetPort()));
    QCOMPARE(got, servers);

    Contest c;
    c.SetServerList(list);
    QCOMPARE(c.GetServerList(), list);
}

void TestModels::recordsKeep64Bits()
{
    // 2^40 + 7 is 1099511627783, the number also given as text for the chip count below. Cut to 32
    // bits it would read as 7.
    const qint64 big = (Q_INT64_C(1) << 40) + 7;
    ContestPlayer player;
    player.SetPlayerId(big);
    player.SetRank(big);
    player.SetChipCount("1099511627783");
    QCOMPARE(player.GetPlayerId(), big);
    QCOMPARE(player.GetRank(), big);
    QCOMPARE(player.GetChipCount(), QString("1099511627783"));

    ContestTableInfo table;
    table.SetMaxChipCount(big);
    table.SetMinChipCount(-big);
    QCOMPARE(table.GetMaxChipCount(), big);
    QCOMPARE(table.GetMinChipCount(), -big);

    ContestBet bet;
    bet.SetSmallBlind(big);
    bet.SetBigBlind(2 * big);
    bet.SetAnte(big + 1);
    QCOMPARE(bet.GetSmallBlind(), big);
    QCOMPARE(bet.GetBigBlind(), 2 * big);
    QCOMPARE(bet.GetAnte(), big + 1);

    Contest c;
    c.SetTotalPrizeNum(big);
    QCOMPARE(c.GetTotalPrizeNum(), big);
    // Satellites are themselves contests, so the list holds the same type as the object it is
    // stored in.
    ContestListPtr satellites(new ContestList);
    satellites->append(ContestPtr(new Contest));
    c.SetSatelliteList(satellites);
    QCOMPARE(c.GetSatelliteList()->size(), 1);
}

QTEST_GUILESS_MAIN(TestModels)
#include "tst_models.moc"
