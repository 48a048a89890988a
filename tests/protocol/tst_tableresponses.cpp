/*
 * Feeds hand-written JSON bodies to the reply classes of a poker table and compares what their
 * getters return with an expected text. A body is wrapped in an envelope through ReplyFixture, the
 * reply takes it in, and its values are flattened into one string, so a failing row shows the
 * whole reading at once. Seated players, game state and winners have tests of their own; the
 * remaining readings are rows of one table, where a type-erased reader lets different reply
 * classes share a column. Missing fields, 64-bit values, repeated keys and odd flag values get
 * rows because the replies treat them differently.
 */
#include <QtTest>
#include <type_traits>

#include "AddBlindResponse.h"
#include "AssignDealerResponse.h"
#include "BetResponse.h"
#include "BigBlindResponse.h"
#include "BreakingTimeResponse.h"
#include "CalculatePotResponse.h"
#include "CallResponse.h"
#include "ChatResponse.h"
#include "CheckResponse.h"
#include "DispatchCardResponse.h"
#include "FoldResponse.h"
#include "GetGameTableStatusResponse.h"
#include "JoinGameTablePrerequisiteResponse.h"
#include "JoinGameTableResponse.h"
#include "MandatoryBlindResponse.h"
#include "PlayerActionInstructionResponse.h"
#include "PlayerAnteResponse.h"
#include "QuitGameTableResponse.h"
#include "RaiseResponse.h"
#include "RefreshMoneyResponse.h"
#include "ReplyFixture.h"
#include "SetWinnerResponse.h"
#include "ShowFinalResponse.h"
#include "SmallBlindResponse.h"
#include "WinMoneyResponse.h"

#include <functional>

namespace {

// Writes cards as colour.number, so colour 1 with number 14 gives "1.14". A null list gives "none"
// and an empty one gives an empty text; the expected values rely on that difference, since some
// getters return null for no cards and others an empty list.
QString Cards(const CardListPtr &cards)
{
    if (!cards)
        return "none";
    QStringList texts;
    for (const CardPtr &c : *cards)
        texts << QString("%1.%2").arg(c->GetCardColor()).arg(c->GetCardNumber());
    return texts.join(' ');
}

// Writes winners as id@rank[positions] in list order, so "7@1[-]" is player 7 at rank 1 without
// positions. A null list gives "null", which no real entry can produce.
QString Winners(const WinnerListPtr &winners)
{
    if (!winners)
        return "null";
    QStringList texts;
    for (const WinnerPtr &w : *winners)
    {
        // The dash stands for a null position list. A list that is present but empty would give
        // "[]" instead, so the two cases stay apart in the expected text.
        QString positions = "-";
        if (w->GetCardPositions())
        {
            QStringList p;
            // The named pointer keeps the list alive during the loop. Dereferencing the getter's
            // result directly in the range-for would drop a temporary pointer before the first
            // pass, and a list owned by it alone would be gone.
            const boost::shared_ptr<QList<int> > cardPositions = w->GetCardPositions();
            for (int position : *cardPositions)
                p << QString::number(position);
            positions = p.join(',');
        }
        texts << QString("%1@%2[%3]").arg(w->GetPlayerId()).arg(w->GetRank()).arg(positions);
    }
    return texts.join(' ');
}

// Hides which reply class a row reads. A test table column has a single type, so the rows for
// bets, chat lines and blinds can only stand side by side behind a common one.
struct Reading
{
    // Takes the whole envelope, not just the body, and returns the text to compare.
    std::function<QString(const QVariantMap &envelope)> read;
};

// Wraps a reader for reply class R into a Reading. R has to be spelled out at the call, as in
// Read<BetResponse>(...), because it can't be deduced from a lambda through std::function.
template <class R>
Reading Read(std::function<QString(const R &)> reader)
{
    return Reading{[reader](const QVariantMap &envelope) {
        // A new reply is made for each call, so nothing an earlier call stored in its reply object
        // can reach this one. R needs a default constructor for this.
        R reply;
        reply.SetMap(envelope);
        return reader(reply);
    }};
}

} // namespace

// Lets QTest::addColumn and QFETCH carry a Reading. The macro specializes a Qt template and so
// must stand at global scope, after the unnamed namespace has closed and before the first use of
// the type as a column.
Q_DECLARE_METATYPE(Reading)

class TestTableResponses : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the others. It pairs a test with its rows by name alone:
    // gameState runs once per row of gameState_data, so renaming one without the other breaks the
    // pair. winners has no data slot and runs once.
    void initTestCase();
    void seatedPlayers_data();
    void seatedPlayers();
    void gameState_data();
    void gameState();
    void winners();
    void readers_data();
    void readers();
};

// Every int from the wire is a value of the action codes' type.
static_assert(std::is_same<std::underlying_type<_Texas_Poker_Actions>::type, int>::value,
              "the action codes are ints");

// Only debug messages of the default category are turned off; warnings still reach the output.
void TestTableResponses::initTestCase()
{
    // The seated-player reader's log lines are expected; keep the output short.
    QLoggingCategory::setFilterRules("default.debug=false");
}

// Bodies are the JSON text of the player array alone; the test puts the surrounding object around
// it. An id such as 4294967301 is 2^32 + 5, so a reader that went through 32 bits would show 5 and
// fail the row.
void TestTableResponses::seatedPlayers_data()
{
    QTest::addColumn<QByteArray>("players");
    QTest::addColumn<QString>("seats");

    // seat:id:name/nick:balance:bet:thumbnail:inGame:stars:roles:status:dealer:action:cards
    QTest::newRow("whole entry, fractions dropped")
        << QByteArray("[{\"SEAT_NO\":3,\"PLAYER_ID\":4294967301,\"USERNAME\":\"u\",\"USERNICK\":\"n\",\"BALANCE\":1500.9,"
                      "\"BET_AMOUNT\":-2.9,\"USER_THUMBNAIL\":4,\"PLAYER_IN_GAME\":true,\"STAR_COUNT\":2,\"USER_ROLES\":3,"
                      "\"USER_STATUS\":2,\"PLAYER_ROLE\":\" Dealer \",\"ACTION\":5,"
                      "\"PLAYER_CARDS\":[{\"CARD_COLOR\":1,\"CARD_NUMBER\":14},{\"CARD_COLOR\":3,\"CARD_NUMBER\":2}]}]")
        << "3:4294967301:u/n:1500:-2:4:1:2:3:2:1:5:1.14 3.2";
    // The map is keyed by seat, so two entries for seat 3 leave one row, that of player 2. The
    // fields they don't carry show the defaults: zeros, empty names around the slash, and no card
    // list.
    QTest::newRow("later entry for a seat wins")
        << QByteArray("[{\"SEAT_NO\":3,\"PLAYER_ID\":1},{\"SEAT_NO\":3,\"PLAYER_ID\":2}]")
        << "3:2:/:0:0:0:0:0:0:0:0:0:none";
    // Three rules in one row: an empty card array reads as null, hence "none"; action 4 reads as 0
    // while 5 in the first row is kept; and the dealer role is compared with case, though the
    // first row shows that blanks around it are ignored.
    QTest::newRow("empty cards list is no list, other action 0, dealer in lower case")
        << QByteArray("[{\"SEAT_NO\":1,\"PLAYER_ID\":7,\"PLAYER_CARDS\":[],\"ACTION\":4,\"PLAYER_ROLE\":\"dealer\"}]")
        << "1:7:/:0:0:0:0:0:0:0:0:0:none";
    QTest::newRow("seats are keys in ascending order")
        << QByteArray("[{\"SEAT_NO\":9,\"PLAYER_ID\":9},{\"SEAT_NO\":2,\"PLAYER_ID\":2}]")
        << "2:2:/:0:0:0:0:0:0:0:0:0:none 9:9:/:0:0:0:0:0:0:0:0:0:none";
    // Both a seat too high and a negative one are left out. The map itself must still be there,
    // only empty, because the test checks the pointer before it builds the text.
    QTest::newRow("seat outside the table dropped")
        << QByteArray("[{\"SEAT_NO\":57,\"PLAYER_ID\":9},{\"SEAT_NO\":-3,\"PLAYER_ID\":8}]") << "";
    // The entry isn't skipped: the 7 becomes a card with colour 0 and number 0, so the list keeps
    // its length.
    QTest::newRow("card entry that is not an object") << QByteArray("[{\"SEAT_NO\":5,\"PLAYER_CARDS\":[7]}]")
                                                      << "5:0:/:0:0:0:0:0:0:0:0:0:0.0";
}

void TestTableResponses::seatedPlayers()
{
    QFETCH(QByteArray, players);
    QFETCH(QString, seats);

    const SeatedPlayerMapPtr map =
        ReplyFixture::Make<GetGameTableStatusResponse>(20, "{\"PLAYERS_STATUS\":" + players + "}")->GetSeatedPlayers();
    // Ends the test function here on a null map, before the loop below would dereference it.
    QVERIFY(map);
    QStringList rows;
    for (SeatedPlayerMap::const_iterator it = map->constBegin(); it != map->constEnd(); ++it)
    {
        const PlayerPtr p = it.value();
        // The flags go through QString::number and so appear as 1 or 0. The order of the fields
        // must match the format line above the rows; a new field has to be added in both places
        // and in every expected text.
        rows << QStringList{QString::number(it.key()), QString::number(p->GetPlayerId()),
                            p->GetUserName() + "/" + p->GetUserNick(), QString::number(p->GetBalance()),
                            QString::number(p->GetBetAmount()), QString::number(p->GetUserThumbnail()),
                            QString::number(p->IsInGame()), QString::number(p->GetStarCount()),
                            QString::number(p->GetUserRoles()), QString::number(p->GetUserStatus()),
                            QString::number(p->IsDealer()), QString::number(p->GetAction()), Cards(p->GetCards())}
                    .join(':');
    }
    QCOMPARE(rows.join(' '), seats);
}

// The values are raw JSON, quotes included, so that a row can also pass something that isn't a
// string.
void TestTableResponses::gameState_data()
{
    QTest::addColumn<QByteArray>("hand");
    QTest::addColumn<int>("state");

    QTest::newRow("AssignDealer") << QByteArray("\"AssignDealer\"") << 1;
    QTest::newRow("SmallBlind") << QByteArray("\"SmallBlind\"") << 2;
    QTest::newRow("BigBlind") << QByteArray("\"BigBlind\"") << 3;
    QTest::newRow("Preflop") << QByteArray("\"Preflop\"") << 4;
    QTest::newRow("Flop") << QByteArray("\"Flop\"") << 5;
    QTest::newRow("Turn") << QByteArray("\"Turn\"") << 6;
    // Blanks around the name are ignored, but case is not: "flop" further down gives 0.
    QTest::newRow("River with spaces") << QByteArray("\"  River \"") << 7;
    QTest::newRow("Finished") << QByteArray("\"Finished\"") << 8;
    QTest::newRow("lower case") << QByteArray("\"flop\"") << 0;
    QTest::newRow("unknown") << QByteArray("\"Showdown\"") << 0;
    // The number 5 is also the state of "Flop", yet the result is 0: a state is recognized by its
    // name, not by its number.
    QTest::newRow("a number") << QByteArray("5") << 0;
    // An empty value makes the test leave HAND out altogether, which is different from sending an
    // empty string.
    QTest::newRow("missing") << QByteArray() << 0;
}

void TestTableResponses::gameState()
{
    QFETCH(QByteArray, hand);
    QFETCH(int, state);

    const QByteArray body = hand.isEmpty() ? QByteArray("{}") : "{\"HAND\":" + hand + "}";
    QCOMPARE(ReplyFixture::Make<GetGameTableStatusResponse>(20, body)->GetGameState(), state);
}

// Covers grouping by rank and lookup by id on one reply. The first id, 2147483653, is just above
// the largest 32-bit signed value, 2147483647, and would turn negative in an int.
void TestTableResponses::winners()
{
    const boost::shared_ptr<SetWinnerResponse> reply = ReplyFixture::Make<SetWinnerResponse>(19,
        "{\"WINNERS\":[{\"PLAYER_ID\":2147483653,\"RANK\":2,\"CARD_POSITION\":[0,1,2,5,6]},"
        "{\"PLAYER_ID\":7,\"RANK\":1,\"CARD_POSITION\":[]},{\"PLAYER_ID\":8,\"RANK\":2}]}");
    // Three winners share two ranks, so the count is 2 and not 3.
    QCOMPARE(reply->GetRankCount(), 2);
    QCOMPARE(Winners(reply->GetWinners(1)), QString("7@1[-]"));
    // Within a rank the winners keep the order of the message: 2147483653 stays before 8, although
    // sorting by id would swap them. Player 8 has no CARD_POSITION and player 7 an empty one, and
    // both read as null.
    QCOMPARE(Winners(reply->GetWinners(2)), QString("2147483653@2[0,1,2,5,6] 8@2[-]"));
    QCOMPARE(Winners(reply->GetWinners(3)), QString("null"));
    QVERIFY(reply->GetWinner(Q_INT64_C(2147483653)));
    QCOMPARE(reply->GetWinner(Q_INT64_C(2147483653))->GetRank(), 2);
    QVERIFY(!reply->GetWinner(5));
    // Read once: the same winner objects on every later call.
    QCOMPARE(reply->GetWinner(7), reply->GetWinners(1)->first());

    // Without WINNERS the rank count is 0 and asking for a rank gives null, not an empty list, so
    // callers have to check before they iterate.
    const boost::shared_ptr<SetWinnerResponse> none = ReplyFixture::Make<SetWinnerResponse>(19, "{}");
    QCOMPARE(none->GetRankCount(), 0);
    QVERIFY(!none->GetWinners(1));
}

// Each row holds the command id, the JSON body, the reader and the text it must give. Amounts such
// as 3000000000 don't fit a signed 32-bit int, so a getter or field narrowed to int would fail its
// row.
void TestTableResponses::readers_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<QString>("expected");

    // MIN_MONEY appears twice on purpose: 100 inside PREREQUISITES and 1 beside it. Only the inner
    // one may be read.
    const QByteArray prerequisites = "{\"PREREQUISITES\":{\"MIN_MONEY\":100,\"MAX_MONEY\":5000000000,\"USER_MONEY\":7000000000,"
                                     "\"BALANCE\":30},\"MIN_MONEY\":1}";
    QTest::newRow("buy-in limits inside PREREQUISITES") << 5 << prerequisites
        << Read<JoinGameTablePrerequisiteResponse>([](const JoinGameTablePrerequisiteResponse &r) {
               return QString("%1 %2 %3 %4").arg(r.GetMinMoney()).arg(r.GetMaxMoney()).arg(r.GetUserMoney()).arg(r.GetBalance());
           })
        << "100 5000000000 7000000000 30";
    // With the inner object missing, the outer MIN_MONEY of 1 is not used as a fallback; the
    // result is 0.
    QTest::newRow("buy-in limits missing") << 5 << QByteArray("{\"MIN_MONEY\":1}")
        << Read<JoinGameTablePrerequisiteResponse>([](const JoinGameTablePrerequisiteResponse &r) {
               return QString("%1 %2").arg(r.GetMinMoney()).arg(r.GetBalance());
           })
        << "0 0";

    // Chained arg() calls fill the lowest marker still left, so a text value containing something
    // like %9 would itself be taken for a marker. The names in these rows must stay free of
    // percent signs.
    auto join = Read<JoinGameTableResponse>([](const JoinGameTableResponse &r) {
        const PlayerPtr p = r.GetPlayer();
        return QString("%1 %2 %3 %4 %5 %6 seat %7 money %8 running %9").arg(p->GetPlayerId()).arg(p->GetUserName())
            .arg(p->GetUserNick()).arg(p->GetUserThumbnail()).arg(p->GetStarCount()).arg(p->GetUserRoles())
            .arg(r.GetSeatPosition()).arg(r.GetMoneyTaken()).arg(r.IsGameRunning());
    });
    // Any value but 0 has to count as running, so 5 gives 1. Not every flag works this way; see
    // the administrator and final table rows.
    QTest::newRow("join, game running 5")
        << 4 << QByteArray("{\"PLAYER_ID\":4294967301,\"USERNAME\":\"u\",\"USERNICK\":\"n\",\"USER_THUMBNAIL\":3,"
                           "\"STAR_COUNT\":1,\"USER_ROLES\":2,\"SEAT_NO\":6,\"MONEY_TAKEN\":3000000000,\"GAME_RUNNING\":5}")
        << join << "4294967301 u n 3 1 2 seat 6 money 3000000000 running 1";
    // The player object exists even when the body says nothing about the player. The three blanks
    // after the first 0 are the separators around two empty names.
    QTest::newRow("join, game running 0") << 4 << QByteArray("{\"GAME_RUNNING\":0}") << join
                                          << "0   0 0 0 seat 0 money 0 running 0";

    // The list is dereferenced without a check, so the reply must return a list even when no
    // action is offered; the last of these rows expects "[]".
    auto action = Read<PlayerActionInstructionResponse>([](const PlayerActionInstructionResponse &r) {
        QStringList codes;
        const ActionListPtr actions = r.GetAvailableActions();
        for (int code : *actions)
            codes << QString::number(code);
        return QString("[%1] seat %2 id %3 call %4 raise %5 bet %6 min %7 balance %8 reason %9").arg(codes.join(','))
            .arg(r.GetSeatNo()).arg(r.GetPlayerId()).arg(r.GetCallAmount()).arg(r.GetRaiseAmount())
            .arg(r.GetBetAmount()).arg(r.GetMiniRaiseAmount()).arg(r.GetBalance()).arg(r.GetCannotRaiseReason());
    });
    QTest::newRow("action: small blind alone") << 7 << QByteArray("{\"AVAILABLE_ACTIONS\":[7],\"SEAT_NO\":2}") << action
                                               << "[7] seat 2 id 0 call 0 raise 0 bet 0 min 0 balance 0 reason 0";
    // The codes are neither sorted nor filtered: 4,5,3,6 comes back in that order.
    QTest::newRow("action: order kept, 6 passed through")
        << 7 << QByteArray("{\"AVAILABLE_ACTIONS\":[4,5,3,6],\"SEAT_NO\":4,\"PLAYER_ID\":4294967301,\"CALL_AMOUNT\":20,"
                           "\"RAISE_AMOUNT\":3000000000,\"BET_AMOUNT\":10,\"MINI_RAISE_AMOUNT\":40,\"BALANCE\":900,"
                           "\"CANNOT_RAISE_REASON\":2}")
        << action << "[4,5,3,6] seat 4 id 4294967301 call 20 raise 3000000000 bet 10 min 40 balance 900 reason 2";
    // The server may send codes the client does not know: they keep their
    // values, whatever their sign and size.
    QTest::newRow("action: codes outside the known ones")
        << 7 << QByteArray("{\"AVAILABLE_ACTIONS\":[0,-3,1000,2147483647,-2147483648],\"SEAT_NO\":1}") << action
        << "[0,-3,1000,2147483647,-2147483648] seat 1 id 0 call 0 raise 0 bet 0 min 0 balance 0 reason 0";
    QTest::newRow("action: none offered") << 7 << QByteArray("{}") << action
                                          << "[] seat 0 id 0 call 0 raise 0 bet 0 min 0 balance 0 reason 0";

    QTest::newRow("dealer") << 8 << QByteArray("{\"DEALER_POSITION\":6}")
        << Read<AssignDealerResponse>([](const AssignDealerResponse &r) { return QString::number(r.GetDealerPosition()); })
        << "6";
    QTest::newRow("small blind") << 9 << QByteArray("{\"SEAT_NO\":1,\"SMALL_BLIND_AMOUNT\":3000000000}")
        << Read<SmallBlindResponse>([](const SmallBlindResponse &r) {
               return QString("%1 %2").arg(r.GetSeatNo()).arg(r.GetSmallBlindAmount()); })
        << "1 3000000000";
    QTest::newRow("big blind") << 10 << QByteArray("{\"SEAT_NO\":2,\"BIG_BLIND_AMOUNT\":20}")
        << Read<BigBlindResponse>([](const BigBlindResponse &r) {
               return QString("%1 %2").arg(r.GetSeatNo()).arg(r.GetBigBlindAmount()); })
        << "2 20";

    auto dealt = Read<DispatchCardResponse>([](const DispatchCardResponse &r) {
        return QString("%1: %2").arg(r.GetCardType()).arg(Cards(r.GetPlayerCards()));
    });
    QTest::newRow("flop") << 11 << QByteArray("{\"CARD_TYPE\":1,\"CARDS\":[{\"CARD_COLOR\":1,\"CARD_NUMBER\":10},"
                                              "{\"CARD_COLOR\":2,\"CARD_NUMBER\":11},{\"CARD_COLOR\":4,\"CARD_NUMBER\":12}]}")
                          << dealt << "1: 1.10 2.11 4.12";
    // A missing CARDS field gives an empty list here, so nothing follows the colon; a null list
    // would show "none".
    QTest::newRow("no cards") << 11 << QByteArray("{\"CARD_TYPE\":0}") << dealt << "0: ";

    QTest::newRow("bet, all-in") << 12 << QByteArray("{\"PLAYER_ID\":4294967301,\"BET_AMOUNT\":3000000000,\"IS_ALL_IN\":1}")
        << Read<BetResponse>([](const BetResponse &r) {
               return QString("%1 %2 %3").arg(r.GetPlayerId()).arg(r.GetBetAmount()).arg(r.IsAllIn()); })
        << "4294967301 3000000000 1";
    QTest::newRow("call") << 13 << QByteArray("{\"PLAYER_ID\":5,\"CALL_AMOUNT\":20,\"IS_ALL_IN\":0}")
        << Read<CallResponse>([](const CallResponse &r) {
               return QString("%1 %2 %3").arg(r.GetPlayerId()).arg(r.GetCallAmount()).arg(r.IsAllIn()); })
        << "5 20 0";
    QTest::newRow("check") << 14 << QByteArray("{\"PLAYER_ID\":4294967301}")
        << Read<CheckResponse>([](const CheckResponse &r) { return QString::number(r.GetPlayerId()); }) << "4294967301";
    QTest::newRow("fold without id") << 15 << QByteArray("{}")
        << Read<FoldResponse>([](const FoldResponse &r) { return QString::number(r.GetPlayerId()); }) << "0";
    // The all-in flag of 2 reads as true, so this flag also takes a nonzero value other than 1.
    QTest::newRow("raise, all-in 2") << 16 << QByteArray("{\"PLAYER_ID\":5,\"RAISE_AMOUNT\":80,\"IS_ALL_IN\":2}")
        << Read<RaiseResponse>([](const RaiseResponse &r) {
               return QString("%1 %2 %3").arg(r.GetPlayerId()).arg(r.GetRaiseAmount()).arg(r.IsAllIn()); })
        << "5 80 1";

    // Player 3 comes twice, and the later entry with one card replaces the earlier empty one.
    // Player 1 has no CARDS and still gets an entry with an empty list. The expected text also
    // counts on the map being walked in ascending id order.
    QTest::newRow("show-down cards by 64-bit id")
        << 18 << QByteArray("{\"FINAL_CARDS\":[{\"PLAYER_ID\":4294967301,\"CARDS\":[{\"CARD_COLOR\":1,\"CARD_NUMBER\":2}]},"
                            "{\"PLAYER_ID\":3,\"CARDS\":[]},{\"PLAYER_ID\":3,\"CARDS\":[{\"CARD_COLOR\":2,\"CARD_NUMBER\":9}]},"
                            "{\"PLAYER_ID\":1}]}")
        << Read<ShowFinalResponse>([](const ShowFinalResponse &r) {
               QStringList rows;
               const PlayerCardsMapPtr map = r.GetFinalCards();
               for (PlayerCardsMap::const_iterator it = map->constBegin(); it != map->constEnd(); ++it)
                   rows << QString("%1=[%2]").arg(it.key()).arg(Cards(it.value()));
               return rows.join(' '); })
        << "1=[] 3=[2.9] 4294967301=[1.2]";

    // Reads POT_AMOUNT through two getters, GetPotAmount and GetPot, because they don't agree on
    // fractions. The markers above 9 work because arg() reads up to two digits, so %10 isn't taken
    // for %1 followed by a zero.
    auto snapshot = Read<GetGameTableStatusResponse>([](const GetGameTableStatusResponse &r) {
        QStringList pots;
        const SidePotListPtr sidePots = r.GetSidePots();
        for (qint64 pot : *sidePots)
            pots << QString::number(pot);
        return QString("table %1 contest %2 limit %3 blinds %4/%5 pot %6 shown %7 side [%8] board %9 sn %10 hand %11 final %12")
            .arg(r.GetTableId()).arg(r.GetContestId()).arg(r.GetLimitType()).arg(r.GetBetLow()).arg(r.GetBetHigh())
            .arg(r.GetPotAmount()).arg(r.GetPot()).arg(pots.join(',')).arg(Cards(r.GetPublicCards()))
            .arg(r.GetTableSn()).arg(r.GetHandNo()).arg(r.IsFinalTable());
    });
    // The side pot without an amount stays in the list as 0, so later pots keep their positions.
    QTest::newRow("snapshot")
        << 20 << QByteArray("{\"TABLE_ID\":12,\"CONTEST_ID\":-1,\"GAME_LIMIT_TYPE\":2,\"GAME_TABLE_BET_LOW\":3000000000,"
                            "\"GAME_TABLE_BET_HIGH\":6000000000,\"POT_AMOUNT\":5000000001,\"SIDE_POOL_LIST\":[{\"SIDE_AMOUNT\":40},"
                            "{},{\"SIDE_AMOUNT\":3000000000}],\"CARDS\":[{\"CARD_COLOR\":3,\"CARD_NUMBER\":14}],"
                            "\"TABLE_SN\":\"A-12\",\"HAND_NO\":\"778\",\"CONTEST_FINAL_TABLE\":1}")
        << snapshot << "table 12 contest -1 limit 2 blinds 3000000000/6000000000 pot 5000000001 shown 5000000001 "
                       "side [40,0,3000000000] board 3.14 sn A-12 hand 778 final 1";
    // For -2.9 the first getter gives -3 and the second drops the fraction and gives -2; whole
    // amounts, as in the row before, come out equal. The final table flag holds only for 1, so 2
    // reads as false.
    QTest::newRow("snapshot, pot with fraction, final table 2")
        << 20 << QByteArray("{\"POT_AMOUNT\":-2.9,\"CONTEST_FINAL_TABLE\":2}")
        << snapshot << "table 0 contest 0 limit 0 blinds 0/0 pot -3 shown -2 side [] board  sn  hand  final 0";

    // The figures fit together: 200 in the main pot plus 60 and 40 make 300. They are read from
    // separate fields, and the entry without an amount adds a 0 to the list.
    QTest::newRow("pots") << 21 << QByteArray("{\"POT_AMOUNT\":300,\"MAIN_POT_AMOUNT\":200,\"SIDE_POOL_LIST\":"
                                              "[{\"SIDE_AMOUNT\":60},{\"SIDE_AMOUNT\":40},{}]}")
        << Read<CalculatePotResponse>([](const CalculatePotResponse &r) {
               QStringList pots;
               const SidePotListPtr sidePots = r.GetSidePots();
        for (qint64 pot : *sidePots)
                   pots << QString::number(pot);
               return QString("%1 %2 [%3]").arg(r.GetPotAmount()).arg(r.GetMainPotAmount()).arg(pots.join(',')); })
        << "300 200 [60,40,0]";

    auto won = Read<WinMoneyResponse>([](const WinMoneyResponse &r) {
        return QString("%1 %2 %3 %4").arg(r.GetWinAmount()).arg(r.GetPlayerId()).arg(r.GetSeatNo()).arg(r.GetPotType());
    });
    QTest::newRow("win from a side pot") << 26 << QByteArray("{\"WIN_AMOUNT\":3000000000,\"PLAYER_ID\":4294967301,"
                                                             "\"SEAT_NO\":3,\"POT_TYPE\":2}")
                                         << won << "3000000000 4294967301 3 2";
    // A pot type of -1 passes through unchanged, so the type must stay signed.
    QTest::newRow("win from no pot") << 26 << QByteArray("{\"WIN_AMOUNT\":5,\"POT_TYPE\":-1}") << won << "5 0 0 -1";

    auto chat = Read<ChatResponse>([](const ChatResponse &r) {
        return QString("%1 %2 %3 %4 %5").arg(r.GetChatMessageType()).arg(r.GetPlayerId()).arg(r.GetUserNick())
            .arg(r.IsAdmin()).arg(r.GetChatMessage());
    });
    // The message text comes back exactly as sent, with its markup neither removed nor escaped.
    QTest::newRow("chat line") << 29 << QByteArray("{\"CHAT_MSG_TYPE\":1,\"CHAT_MSG\":\"<b>hi</b>\",\"PLAYER_ID\":4294967301,"
                                                   "\"USERNICK\":\"n\",\"IS_ADMIN\":1}")
                               << chat << "1 4294967301 n 1 <b>hi</b>";
    // Only 1 makes an administrator, unlike the running flag of a join, where 5 counts as true.
    // The text ends in a blank because the message is empty.
    QTest::newRow("history line, admin 2 is no admin") << 29 << QByteArray("{\"CHAT_MSG_TYPE\":2,\"IS_ADMIN\":2}") << chat
                                                       << "2 0  0 ";

    QTest::newRow("seat left") << 30 << QByteArray("{\"SEAT_NO\":4}")
        << Read<QuitGameTableResponse>([](const QuitGameTableResponse &r) { return QString::number(r.GetSeatNo()); })
        << "4";

    // The second entry has no ANTE_STATUS, which reads as false and shows as 0.
    QTest::newRow("antes") << 34 << QByteArray("{\"PLAYER_ANTE\":[{\"PLAYER_ID\":4294967301,\"ANTE\":3000000000,"
                                               "\"ANTE_STATUS\":true},{\"PLAYER_ID\":2,\"ANTE\":5}]}")
        << Read<PlayerAnteResponse>([](const PlayerAnteResponse &r) {
               QStringList rows;
               const PlayerAnteListPtr antes = r.GetPlayerAnteList();
               for (const PlayerAnteInfoPtr &a : *antes)
                   rows << QString("%1:%2:%3").arg(a->playerId).arg(a->ante).arg(a->anteStatus);
               return rows.join(' '); })
        << "4294967301:3000000000:1 2:5:0";

    QTest::newRow("refill taken") << 36 << QByteArray("{\"MONEY_TAKEN\":3000000000}")
        << Read<RefreshMoneyResponse>([](const RefreshMoneyResponse &r) { return QString::number(r.GetMoneyTaken()); })
        << "3000000000";

    auto blinds = Read<MandatoryBlindResponse>([](const MandatoryBlindResponse &r) {
        QStringList rows;
        const BlindAmountMapPtr map = r.GetBlindList();
        for (BlindAmountMap::const_iterator it = map->constBegin(); it != map->constEnd(); ++it)
            rows << QString("%1=%2").arg(it.key()).arg(it.value());
        return rows.join(' ');
    });
    // Player 3 is listed twice and the later amount, 40, replaces 10. The output goes by id, not
    // by the order of the message, so 3 comes before 4294967301.
    QTest::newRow("forced blinds by ascending id, later wins")
        << 45 << QByteArray("{\"BLIND_LIST\":[{\"PLAYER_ID\":4294967301,\"BIG_BLIND_AMOUNT\":20},"
                            "{\"PLAYER_ID\":3,\"BIG_BLIND_AMOUNT\":10},{\"PLAYER_ID\":3,\"BIG_BLIND_AMOUNT\":40}]}")
        << blinds << "3=40 4294967301=20";
    // The body is empty, not even "{}". The reply must still return a map, since the reader
    // dereferences it unchecked.
    QTest::newRow("no forced blinds") << 45 << QByteArray() << blinds << "";

    QTest::newRow("break") << 49 << QByteArray("{\"BREAKING_TYPE\":3}")
        << Read<BreakingTimeResponse>([](const BreakingTimeResponse &r) { return QString::number(r.GetBreakingType()); })
        << "3";
    // The new blinds are one text, passed on without being split into two amounts.
    QTest::newRow("blinds up") << 50 << QByteArray("{\"ADD_BLIND\":\"50/100\"}")
        << Read<AddBlindResponse>([](const AddBlindResponse &r) { return r.GetAddBlind(); }) << "50/100";
}

void TestTableResponses::readers()
{
    QFETCH(int, id);
    QFETCH(QByteArray, body);
    QFETCH(Reading, reading);
    QFETCH(QString, expected);

    // One envelope serves both comparisons, so a reader that changed it during the first would
    // show up in the second.
    const QVariantMap envelope = ReplyFixture::Envelope(id, body);
    QCOMPARE(reading.read(envelope), expected);
    // Readers read the body afresh on every call.
    QCOMPARE(reading.read(envelope), expected);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestTableResponses)
#include "tst_tableresponses.moc"
