/*
 * Builds, mutates and reads scripts of server messages for fuzzing. A script is plain text: the
 * first line names the target, and each further line is a JSON message or the word tick. Mutate
 * parses such a text, changes it in one to four rounds and writes it back within the size allowed,
 * drawing on ordinary messages and on lists of extreme values. Message turns one line into the map
 * to deliver. Large arrays and texts stay short markers in the script and are written out only
 * there, under a budget that bounds their size.
 */
#include "FuzzMessages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include <cstring>
#include <random>

// libFuzzer supplies this at link time. It changes size bytes in place, may grow them up to
// maxSize and returns the new size.
extern "C" size_t LLVMFuzzerMutate(uint8_t *data, size_t size, size_t maxSize);

namespace FuzzMessages
{
namespace
{
const qint64 ME = 4242;         // the logged-in player, as the lobby tests have him
const qint64 OTHER = 9014;
// This array and NAMES are indexed by Target, so both must keep the order of that enumeration and
// have an entry for each of its values.
const int TABLE_OF[] = {103, 201, 103, 301, 103, 201};
const char *const NAMES[] = {"texas", "omaha", "lobby", "contest", "texas-view", "omaha-view"};
// Caps the copies one repeat marker may ask for; it is also the largest count HostileFor writes
// into a marker.
const int MOST_REPEATS = 10000;
const int MOST_ELEMENTS = 30000;     // in one message, repeats written out
const int MOST_TEXT = 1 << 20;

typedef std::mt19937 Dice;

// A number from 0 to n - 1. For n of 1 or less the result is 0 and no number is drawn. The
// standard fixes the sequence of mt19937 but not that of its distributions, so the plain remainder
// gives the same choices for a seed with any standard library.
int Roll(Dice &dice, int n)
{
    return n <= 1 ? 0 : int(dice() % unsigned(n));
}

template <class T>
T Pick(Dice &dice, const QList<T> &list)
{
    // The list must not be empty: Roll would give 0, which is then out of range.
    return list.at(Roll(dice, list.size()));
}

QJsonObject Card(int colour, int number)
{
    return QJsonObject{{"CARD_COLOR", colour}, {"CARD_NUMBER", number}};
}

QJsonArray Cards(int count, int colour)
{
    QJsonArray cards;
    // Numbers run upwards from 2, so the cards of one call differ: Cards(3, 1) gives 2, 3 and 4 of
    // colour 1.
    for (int i = 0; i < count; ++i)
        cards.append(Card(colour, 2 + i));
    return cards;
}

QJsonObject Seat(int seat, qint64 id, qint64 chips)
{
    // Both names come from the id, so player 9014 is u9014 and n9014, the nickname that the chat
    // messages below use too.
    return QJsonObject{{"SEAT_NO", seat},          {"PLAYER_ID", id},       {"USERNAME", QString("u%1").arg(id)},
                       {"USERNICK", QString("n%1").arg(id)}, {"BALANCE", chips}, {"BET_AMOUNT", 0},
                       {"USER_THUMBNAIL", 1},      {"PLAYER_IN_GAME", true}, {"STAR_COUNT", 1},
                       {"USER_ROLES", 0},          {"USER_STATUS", 1},      {"PLAYER_ROLE", ""},
                       {"ACTION", 0},              {"PLAYER_CARDS", QJsonArray()}};
}

QJsonObject Envelope(int id, const QJsonObject &body, int status = 1)
{
    // CMD_TYPE is left out here; Message adds it when a line is delivered.
    return QJsonObject{{"CMD_ID", id}, {"CMD_STATUS", status}, {"CMD_BODY", body}};
}

// The messages a table's server sends it, with ordinary bodies.
QList<QJsonObject> TableMessages(Target target)
{
    const int table = TABLE_OF[target];
    // Omaha deals four hole cards, Texas hold'em two.
    const int holeCards = target == Omaha || target == OmahaView ? 4 : 2;
    const QJsonArray players{Seat(5, ME, 5000), Seat(1, OTHER, 3000), Seat(2, OTHER + 1, 4000)};
    // The bodies agree with one another, with ME on seat 5 throughout, so a script of unchanged
    // messages makes a plausible hand. Ids 7, 11 and 29 appear several times with different
    // bodies, which also makes them likelier to be picked.
    return {
        Envelope(20, {{"TABLE_ID", table}, {"CONTEST_ID", -1}, {"GAME_LIMIT_TYPE", 2}, {"GAME_TABLE_BET_LOW", 25},
                      {"GAME_TABLE_BET_HIGH", 50}, {"POT_AMOUNT", 75}, {"SIDE_POOL_LIST", QJsonArray{QJsonObject{{"SIDE_AMOUNT", 20}}}},
                      {"CARDS", Cards(3, 1)}, {"HAND", "Flop"}, {"TABLE_SN", "103"}, {"HAND_NO", "7"},
                      {"CONTEST_FINAL_TABLE", 0}, {"PLAYERS_STATUS", players}}),
        Envelope(4, {{"PLAYER_ID", OTHER + 2}, {"USERNAME", "zhou"}, {"USERNICK", "zhou"}, {"USER_THUMBNAIL", 2},
                     {"STAR_COUNT", 1}, {"USER_ROLES", 0}, {"SEAT_NO", 7}, {"GAME_RUNNING", 1}, {"MONEY_TAKEN", 2000}}),
        Envelope(7, {{"SEAT_NO", 5}, {"PLAYER_ID", ME}, {"AVAILABLE_ACTIONS", QJsonArray{2, 3, 5}}, {"CALL_AMOUNT", 50},
                     {"RAISE_AMOUNT", 100}, {"BET_AMOUNT", 0}, {"MINI_RAISE_AMOUNT", 50}, {"BALANCE", 5000},
                     {"CANNOT_RAISE_REASON", 0}}),
        Envelope(7, {{"SEAT_NO", 5}, {"PLAYER_ID", ME}, {"AVAILABLE_ACTIONS", QJsonArray{7}}, {"BALANCE", 5000}}),
        Envelope(8, {{"DEALER_POSITION", 1}}),
        Envelope(9, {{"SEAT_NO", 2}, {"SMALL_BLIND_AMOUNT", 25}}),
        Envelope(10, {{"SEAT_NO", 5}, {"BIG_BLIND_AMOUNT", 50}}),
        Envelope(11, {{"CARD_TYPE", 0}, {"CARDS", Cards(holeCards, 3)}}),
        Envelope(11, {{"CARD_TYPE", 1}, {"CARDS", Cards(3, 2)}}),
        Envelope(11, {{"CARD_TYPE", 2}, {"CARDS", Cards(1, 4)}}),
        Envelope(12, {{"PLAYER_ID", OTHER}, {"BET_AMOUNT", 100}, {"IS_ALL_IN", 0}}),
        Envelope(13, {{"PLAYER_ID", ME}, {"CALL_AMOUNT", 50}, {"IS_ALL_IN", 0}}),
        Envelope(14, {{"PLAYER_ID", OTHER}}),
        Envelope(15, {{"PLAYER_ID", OTHER + 1}}),
        Envelope(16, {{"PLAYER_ID", OTHER}, {"RAISE_AMOUNT", 200}, {"IS_ALL_IN", 1}}),
        Envelope(18, {{"FINAL_CARDS", QJsonArray{QJsonObject{{"PLAYER_ID", OTHER}, {"CARDS", Cards(holeCards, 4)}}}}}),
        Envelope(19, {{"WINNERS", QJsonArray{QJsonObject{{"PLAYER_ID", ME}, {"RANK", 1},
                                                         {"CARD_POSITION", QJsonArray{0, 1, 2, 3, 4}}}}}}),
        Envelope(21, {{"POT_AMOUNT", 300}, {"MAIN_POT_AMOUNT", 250},
                      {"SIDE_POOL_LIST", QJsonArray{QJsonObject{{"SIDE_AMOUNT", 50}}}}}),
        Envelope(26, {{"PLAYER_ID", ME}, {"SEAT_NO", 5}, {"WIN_AMOUNT", 250}, {"POT_TYPE", 0}}),
        Envelope(29, {{"CHAT_MSG_TYPE", 1}, {"CHAT_MSG", "gg"}, {"PLAYER_ID", OTHER}, {"USERNICK", "n9014"}, {"IS_ADMIN", 0}}),
        Envelope(29, {{"CHAT_MSG_TYPE", 2}, {"CHAT_MSG", "n9014 calls 50"}, {"PLAYER_ID", OTHER}, {"USERNICK", "n9014"},
                      {"IS_ADMIN", 0}}),
        Envelope(30, {{"SEAT_NO", 1}}),
        Envelope(33, {}),
        Envelope(34, {{"PLAYER_ANTE", QJsonArray{QJsonObject{{"PLAYER_ID", ME}, {"ANTE", 5}, {"ANTE_STATUS", false}}}}}),
        Envelope(35, {}),
        Envelope(36, {{"MONEY_TAKEN", 6000}}),
        Envelope(37, {{"CONTEST_RESULT_INFO", "3rd"}, {"CONTEST_ID", 301}, {"PLAYER_ID", ME}, {"CONTEST_NEW_TABLE_ID", 0}}),
        Envelope(45, {{"BLIND_LIST", QJsonArray{QJsonObject{{"PLAYER_ID", OTHER}, {"BIG_BLIND_AMOUNT", 50}}}}}),
        Envelope(49, {{"BREAKING_TYPE", 0}}),
        Envelope(50, {{"ADD_BLIND", "50/100"}}),
        Envelope(80, {{"HOST", "127.0.0.1"}, {"PORT", 1}}),
        Envelope(82, {}),
        Envelope(83, {}),
        Envelope(84, {}),
    };
}

QJsonObject TableRow(int category, int id)
{
    return QJsonObject{{"GAME_CATEGORY", category}, {"TABLE_ID", id}, {"TABLE_NAME", QString("t%1").arg(id)},
                       {"PLAYER_COUNT", 3}, {"WAITING_COUNT", 0}, {"TABLE_BET_RANGE", "25/50"},
                       {"GAME_TABLE_BET_LOW", 25}, {"GAME_TABLE_BET_HIGH", 50}, {"GAME_CAPACITY", 1},
                       {"IP", "127.0.0.1"}, {"PORT", 1}, {"GAME_LEVEL", 4}, {"GAME_LIMIT_TYPE", 2}, {"CHIP_DEPTH", 3}};
}

QJsonObject ContestRow(int id)
{
    // The status is a text with a number in front, while the joined entry in LobbyMessages carries
    // a plain number under the same key.
    return QJsonObject{{"CONTEST_ID", id}, {"CONTEST_NAME", QString("c%1").arg(id)}, {"CONTEST_TYPE", "2"},
                       {"CONTEST_CAPACITY", 180}, {"GAME_CAPACITY", 1}, {"CONTEST_START_TIME", "12-27 20:00"},
                       {"GAME_TYPE", 1}, {"GAME_LIMIT", 2}, {"CONTEST_REGISTER_FEE", "100+10"},
                       {"CONTEST_STATUS", "1:open"}, {"CONTEST_MIN_CAPACITY", 20}, {"CONTEST_REGISTER_COUNT", 7},
                       {"CONTEST_HAS_PRIZE", true}, {"CONTEST_HAS_SUBCONTEST", false},
                       {"CONTEST_TOTAL_PRIZE_NUM", 18000}, {"CONTEST_TOTAL_PRIZE", "18000"},
                       {"SERVER_LIST", QJsonArray{"127.0.0.1:1"}}};
}

QJsonObject PlayersInTable(int table, int contest)
{
    // Returns only a body. The lobby wraps it for table 103 with contest -1, the tournament lobby
    // for table 3011 of contest 301.
    return {{"TABLE_ID", table}, {"CONTEST_ID", contest},
            {"PLAYER_LIST", QJsonArray{QJsonObject{{"PLAYER_ID", OTHER}, {"USERNICK", "n9014"},
                                                   {"USER_GEOIP", "Hangzhou"}, {"CHIP_COUNT", 3000}}}}};
}

// The messages the lobby receives on its connections.
QList<QJsonObject> LobbyMessages()
{
    // Running: the lobby keeps a connection to its server.
    const QJsonObject joined{{"CONTEST_ID", 301}, {"HOST", "127.0.0.1"}, {"PORT", 1}, {"CONTEST_STATUS", 3}};
    // Messages 47 and 48 carry partial rows for table 103 and contest 301, the same ids that the
    // full rows of messages 2 and 22 list, so they can act on entries that already exist.
    return {
        Envelope(2, {{"GAME_TYPE", 1}, {"GAME_TABLES", QJsonArray{TableRow(1, 103), TableRow(1, 104)}}}),
        Envelope(2, {{"GAME_TYPE", 2}, {"GAME_TABLES", QJsonArray{TableRow(2, 201)}}}),
        Envelope(47, {{"GAME_TYPE", 1}, {"GAME_TABLES", QJsonArray{QJsonObject{{"TABLE_ID", 103}, {"GAME_CATEGORY", 1},
                                                                               {"PLAYER_COUNT", 5}}}}}),
        Envelope(22, {{"CONTEST_LIST_TYPE", false}, {"CONTEST_LIST", QJsonArray{ContestRow(301)}}}),
        Envelope(22, {{"CONTEST_LIST_TYPE", true}, {"CONTEST_LIST", QJsonArray{ContestRow(401)}}}),
        Envelope(48, {{"CONTEST_LIST_TYPE", false},
                      {"CONTEST_LIST", QJsonArray{QJsonObject{{"CONTEST_ID", 301}, {"CONTEST_STATUS", "2:running"},
                                                              {"CONTEST_REGISTER_COUNT", 9}}}}}),
        Envelope(38, {{"JOINED_CONTEST", QJsonArray{joined}}}),
        Envelope(43, {{"PLAYER_ID", ME}, {"USER_MONEY", 125800}, {"USER_ACC_POINTS", 3}, {"USER_RANK", 2},
                      {"USER_LEVEL", 5}, {"USER_CONTRIBUTION", 1}, {"USER_EXPERIENCE", 99}, {"STAR_COUNT", 5},
                      {"EXPERIENCE_PERCENT", 40}, {"SERVER_TIME", "20:15"}}),
        Envelope(32, PlayersInTable(103, -1)),
        Envelope(28, {{"TABLE_ID", 3011}, {"CONTEST_ID", 301}, {"CONTEST_NAME", "Sunday"}, {"GAME_TABLE_BET_LOW", 10},
                      {"GAME_TABLE_BET_HIGH", 20}, {"IP", "127.0.0.1"}, {"PORT", 1}, {"GAME_CAPACITY", 1},
                      {"GAME_CATEGORY", 1}, {"GAME_LIMIT_TYPE", 2},
                      {"PLAYERS_STATUS", QJsonArray{QJsonObject{{"PLAYER_ID", ME}, {"USERNAME", "lin"},
                                                                {"BALANCE", 1500}, {"SEAT_NO", 4}}}},
                      {"CONTEST_FIRST_TIME", true}}),
        Envelope(80, {{"HOST", "127.0.0.1"}, {"PORT", 1}}),
        Envelope(81, {{"NOTIFICATION_TYPE", 2}, {"COMMON_MSG", "The server restarts at 22:00"}}),
        Envelope(100, {}),
    };
}

// The messages a tournament lobby receives on its tournament's connection.
QList<QJsonObject> ContestLobbyMessages()
{
    // CHIP_COUNT is a text here but a number in PlayersInTable.
    const QJsonArray registers{QJsonObject{{"PLAYER_ID", ME}, {"USERNAME", "lin"}, {"USERNICK", "lin"},
                                           {"CHIP_COUNT", "1500"}, {"RANK", 1}}};
    const QJsonArray tables{QJsonObject{{"TABLE_ID", 3011}, {"PLAYER_COUNT", 6}, {"MAX_CHIP_COUNT", 3000},
                                        {"MIN_CHIP_COUNT", 500}}};
    const QJsonArray levels{QJsonObject{{"BET_LEVEL", 1}, {"SMALL_BLIND_AMOUNT", 10}, {"BIG_BLIND_AMOUNT", 20},
                                        {"ANTE", 0}, {"BET_DURATION", 6}}};
    return {
        Envelope(25, {{"CONTEST_ID", 301}, {"CONTEST_NAME", "Sunday"}, {"CONTEST_CAPACITY", 180},
                      {"CONTEST_MIN_CAPACITY", 20}, {"GAME_CAPACITY", 1}, {"JOIN_CONTEST_PREREQUISITE", "100+10"},
                      {"CONTEST_TITLE", "Sunday"}, {"CONTEST_DETAIL", "<p>Every Sunday</p>"},
                      {"CONTEST_PLAYER_ACTION", 1}, {"CONTEST_INITIAL_CHIP", 1500}, {"CONTEST_PRIZE", "18000"},
                      {"CONTEST_REGISTERS", registers}, {"CONTEST_TABLES", tables}, {"CONTEST_BET_LIST", levels}}),
        Envelope(23, {{"CONTEST_REG_ERROR", 0}, {"CONTEST_REGISTER_RESULT", "Registered"}}),
        Envelope(24, {{"CONTEST_WITHDRAW_CODE", 0}, {"CONTEST_WITHDRAW_RESULT", "Withdrawn"}}),
        Envelope(32, PlayersInTable(3011, 301)),
    };
}

QList<QJsonObject> Messages(Target target)
{
    switch (target) {
    case Lobby: return LobbyMessages();
    case ContestLobby: return ContestLobbyMessages();
    // The table targets, playing and viewing alike, share one list that differs only in table id
    // and number of hole cards.
    default: return TableMessages(target);
    }
}

QJsonValue Repeat(int count, const QJsonValue &of)
{
    // A marker that takes a few bytes in the script however large the count is. Expanded replaces
    // it with count copies of the value.
    return QJsonObject{{"$repeat", count}, {"of", of}};
}

QString LongText(int length, bool breakable)
{
    QString text;
    text.reserve(length);
    // The breakable piece has spaces where a line can wrap, the other has none. Whole pieces are
    // added until the length is reached and the surplus is cut: for 25, three pieces make 30
    // characters and left keeps 25.
    const QString piece = breakable ? QStringLiteral("very long ") : QStringLiteral("x");
    while (text.size() < length)
        text += piece;
    return text.left(length);
}

// A text too long to write out in the input: the target makes it.
QJsonValue LongTextOf(int length, bool breakable)
{
    return QJsonObject{{"$text", length}, {"breakable", breakable}};
}

// Texts a server may put where a text belongs, up to a megabyte.
QList<QJsonValue> HostileTexts()
{
    // Includes texts that look like numbers, among them 9223372036854775808, one above the largest
    // qint64, incomplete address pairs, an impossible time and markup that a rich text widget
    // would interpret. Texts of a few thousand characters are written out; the longer ones are
    // markers, so that one choice does not fill the whole input.
    return {"", " ", "0", "-1", "12", "abc", "9223372036854775808", "Finished", " River ", "Preflop", "Dealer",
            "1:open", "50/100", "127.0.0.1:7100", ":", "a:b:c", "12-31 25:61",
            "<b>bold</b><img src='http://127.0.0.1:9/x.png'><a href='javascript:void(0)'>link</a>",
            "<table><tr><td>unclosed", "<script>alert(1)</script>", "&lt;&amp;&#0;", "%1 %2 %n", "\u202e\u0000RTL",
            "line\nbreak\r\nthird", QString::fromUtf8("林小宝🂡"), LongText(3000, true), LongText(2000, false),
            LongTextOf(MOST_TEXT, false), LongTextOf(MOST_TEXT, true), LongTextOf(200000, false)};
}

QList<QJsonValue> HostileNumbers()
{
    // The values sit on both sides of the limits where a conversion changes its result: 255,
    // 65535, the ends of int and qint64, and 2^53, above which a double no longer holds every
    // whole number.
    return {0, -1, 1, 2, 3, 4, 5, 7, 8, 9, 10, 99, 255, 65535, 65536, 2147483647, 2147483648.0, -2147483649.0, 4294967297.0,
            9007199254740992.0, 9007199254740993.0, QJsonValue(qint64(9223372036854775807LL)),
            QJsonValue(qint64(-9223372036854775807LL - 1)), 9223372036854775808.0, 1e300, -1e300, 0.5, -0.5,
            1500.9};
}

QList<QJsonValue> HostileSeats()
{
    return {0, -1, 1, 9, 10, 11, 2147483648.0, 9223372036854775808.0, -2147483649.0};
}

QList<QJsonValue> HostileAmounts()
{
    // 4611686018427387904 is 2^62: it fits a qint64 alone, but two of them add up to 2^63, one
    // more than the type holds. Sums of stakes and balances are reached this way, not just single
    // values.
    return {-1, 0, 1, 9007199254740992.0, 9223372036854775808.0, QJsonValue(qint64(9223372036854775807LL)),
            QJsonValue(qint64(-9223372036854775807LL - 1)), 4611686018427387904.0, 2147483648.0, 1e300, 0.5};
}

QList<QJsonValue> HostileIds()
{
    // 4294967297 + ME - 1 is 2^32 + 4242, so an id cut to 32 bits turns into ME again and would be
    // taken for the logged-in player.
    return {0, -1, ME, OTHER, 103, 104, 201, 301, 401, 2147483648.0, 4294967297.0 + ME - 1, 9223372036854775808.0};
}

QJsonValue HostileCard(Dice &dice)
{
    static const QList<int> colours{-1, 0, 1, 2, 3, 4, 5, 255};
    static const QList<int> numbers{-1, 0, 1, 2, 10, 13, 14, 15, 99};
    // The first case can still give an ordinary card. The others give a text and a null, a bare
    // number in place of the object, and numbers one beyond either end of int.
    switch (Roll(dice, 4)) {
    case 0: return Card(Pick(dice, colours), Pick(dice, numbers));
    case 1: return QJsonObject{{"CARD_COLOR", "2"}, {"CARD_NUMBER", QJsonValue()}};
    case 2: return 7;
    default: return QJsonObject{{"CARD_COLOR", 2147483648.0}, {"CARD_NUMBER", -2147483649.0}};
    }
}

QJsonValue WrongType(Dice &dice)
{
    switch (Roll(dice, 8)) {
    case 0: return QJsonValue();
    case 1: return true;
    case 2: return false;
    case 3: return QJsonArray();
    case 4: return QJsonObject();
    case 5: return QJsonArray{1, "2", QJsonArray(), QJsonObject()};
    case 6: return QJsonObject{{"a", 1}};
    // For a member that is a text anyway this keeps the type and changes only the content.
    default: return Pick(dice, HostileTexts());
    }
}

// Chooses a replacement for a member by its name and present value. One time in five the type is
// disregarded; otherwise the first matching group below decides, so the order of the tests
// matters.
QJsonValue HostileFor(const QString &key, const QJsonValue &now, Dice &dice)
{
    if (Roll(dice, 5) == 0)
        return WrongType(dice);
    // Lists are tested first because their names also match later groups: CARD_POSITION would
    // count as a seat and CONTEST_BET_LIST as an amount. The name alone is enough, so an absent
    // member with such a name becomes a list too.
    if (now.isArray() || key.endsWith("CARDS") || key.endsWith("LIST") || key.endsWith("_STATUS")
        || key == "WINNERS" || key == "GAME_TABLES" || key == "PLAYER_ANTE" || key.startsWith("CONTEST_REGISTERS")
        || key == "CONTEST_TABLES" || key == "JOINED_CONTEST" || key == "AVAILABLE_ACTIONS"
        || key == "CARD_POSITION") {
        const QJsonArray array = now.toArray();
        // An existing element is preferred, so that the copies stay close to valid rows; an empty
        // or absent array offers an empty object instead.
        QJsonValue element = array.isEmpty() ? QJsonValue(QJsonObject()) : array.at(Roll(dice, array.size()));
        if (key.endsWith("CARDS") && Roll(dice, 2) == 0)
            element = HostileCard(dice);
        if (key == "AVAILABLE_ACTIONS" || key == "CARD_POSITION")
            element = Pick(dice, QList<QJsonValue>{-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 99, 2147483648.0});
        switch (Roll(dice, 4)) {
        // The marker takes the place of the whole array, which then consists only of copies of
        // this element.
        case 0: return Repeat(Pick(dice, QList<int>{2, 9, 10, 100, MOST_REPEATS}), element);
        case 1: {
            QJsonArray more = array;
            more.append(element);
            return more;
        }
        case 2: return QJsonArray();
        default: {
            QJsonArray one;
            one.append(element);
            return one;
        }
        }
    }
    if (key.contains("SEAT") || key.contains("POSITION") || key == "RANK" || key == "POT_TYPE")
        return Pick(dice, HostileSeats());
    // Parts of names are compared, so GAME_TABLE_BET_LOW matches by BET_ and MAX_CHIP_COUNT by
    // CHIP.
    if (key.contains("AMOUNT") || key.contains("BALANCE") || key.contains("MONEY") || key == "ANTE"
        || key.contains("BET_") || key.contains("CHIP") || key.contains("PRIZE_NUM") || key.contains("EXPERIENCE"))
        return Pick(dice, HostileAmounts());
    if (key.endsWith("_ID"))
        return Pick(dice, HostileIds());
    if (now.isString())
        return Pick(dice, HostileTexts());
    return Pick(dice, HostileNumbers());
}

// A random place in a message's body: a member of an object, or an element
// of an array, reached from the body downwards.
QJsonValue Mutated(const QString &key, const QJsonValue &value, Dice &dice, int depth)
{
    // Two times in three the walk goes a level deeper, otherwise the value at hand is replaced
    // whole. A seat's BALANCE needs three such steps: from the body to PLAYERS_STATUS, to one of
    // its elements, to the member. At depth 4 the walk ends in any case.
    const bool descend = depth < 4 && Roll(dice, 3) != 0;
    if (value.isObject() && descend) {
        QJsonObject object = value.toObject();
        const QStringList keys = object.keys();
        // An empty object can only gain a key, since Pick needs a key to choose from. Otherwise
        // one case in eight adds or overwrites a key, one removes a key and six go on into a
        // member.
        switch (keys.isEmpty() ? 0 : Roll(dice, 8)) {
        case 0: {
            // A key a message of another id carries, or its own again.
            static const QStringList extra{"SEAT_NO", "PLAYER_ID", "TABLE_ID", "CONTEST_ID", "CARDS", "BALANCE",
                                           "CHAT_MSG", "USERNICK", "HAND", "AVAILABLE_ACTIONS", "POT_TYPE"};
            const QString name = Pick(dice, extra);
            object.insert(name, HostileFor(name, object.value(name), dice));
            return object;
        }
        case 1:
            object.remove(Pick(dice, keys));
            return object;
        default: {
            const QString name = Pick(dice, keys);
            // Qt's JSON values are copies, so a changed member must be inserted again at each
            // level on the way back up.
            object.insert(name, Mutated(name, object.value(name), dice, depth + 1));
            return object;
        }
        }
    }
    if (value.isArray() && descend && !value.toArray().isEmpty()) {
        QJsonArray array = value.toArray();
        const int at = Roll(dice, array.size());
        // The element goes on under the array's own key. An element of CARDS that is replaced
        // whole is therefore treated as a list once more, which can nest an array in the array.
        array.replace(at, Mutated(key, array.at(at), dice, depth + 1));
        return array;
    }
    return HostileFor(key, value, dice);
}

QJsonObject ParseObject(const QByteArray &line)
{
    // A line that is not a JSON object, such as tick, gives an empty object.
    return QJsonDocument::fromJson(line).object();
}

QByteArray Compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

void MutateScript(Script &script, Dice &dice)
{
    QList<QByteArray> &lines = script.lines;
    // A place to insert, which may be behind the last line; pick below is a line that exists.
    const int at = Roll(dice, lines.size() + 1);
    const bool some = !lines.isEmpty();
    const int pick = some ? Roll(dice, lines.size()) : 0;
    // Without lines only adding a message is possible. Otherwise, of 16 throws, six change a
    // message, two add one, two change raw bytes and the remaining six each have a case of their
    // own.
    switch (some ? Roll(dice, 16) : 8) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5: {
        QJsonObject message = ParseObject(lines.at(pick));
        // A tick or a broken line stays as it is, and this round changes nothing.
        if (message.isEmpty())
            return;
        // One time in ten the status changes instead of the body, once to the text "1" in place of
        // the number.
        if (Roll(dice, 10) == 0)
            message.insert("CMD_STATUS", Pick(dice, QList<QJsonValue>{0, 2, -1, 3, "1"}));
        else
            message.insert("CMD_BODY", Mutated(QString(), message.value("CMD_BODY"), dice, 0));
        lines[pick] = Compact(message);
        return;
    }
    case 6:
        lines.removeAt(pick);
        return;
    case 7:
        lines.insert(at, lines.at(pick));
        return;
    case 8:
    case 9: {
        QJsonObject message = Pick(dice, Messages(script.target));
        if (Roll(dice, 2) == 0)
            message.insert("CMD_BODY", Mutated(QString(), message.value("CMD_BODY"), dice, 0));
        lines.insert(at, Compact(message));
        return;
    }
    case 10:
        // The target of a move must be an existing index, while at may equal the number of lines.
        lines.move(pick, qMin(at, lines.size() - 1));
        return;
    case 11:
        lines.insert(at, "tick");
        return;
    case 12: {
        // A line for another table or tournament.
        QJsonObject message = ParseObject(lines.at(pick));
        // A body that is absent or no object starts empty here, so the line ends up with this one
        // id as its whole body.
        QJsonObject body = message.value("CMD_BODY").toObject();
        body.insert(Roll(dice, 2) ? "TABLE_ID" : "CONTEST_ID", Pick(dice, HostileIds()));
        message.insert("CMD_BODY", body);
        lines[pick] = Compact(message);
        return;
    }
    case 13: {
        // The same message with another id.
        QJsonObject message = ParseObject(lines.at(pick));
        // The body stays, so one kind of message arrives with the members of another.
        message.insert("CMD_ID", Pick(dice, Messages(script.target)).value("CMD_ID"));
        lines[pick] = Compact(message);
        return;
    }
    default: {
        QByteArray line = lines.at(pick);
        const int size = line.size();
        // Makes room for growth: a line of 100 bytes gets a buffer of 216, of which the mutator is
        // told that 100 are in use. The second resize cuts the line to the length it returns.
        line.resize(size * 2 + 16);
        line.resize(int(LLVMFuzzerMutate(reinterpret_cast<uint8_t *>(line.data()), size_t(size), size_t(line.size()))));
        // A line break would split the message in two when the script is read again.
        lines[pick] = line.replace('\n', ' ');
        return;
    }
    }
}

QVariant Servers(const QVariant &value)
{
    // Texts are replaced at any depth of nested lists, keeping the form of host and port. Other
    // values pass unchanged, so wrong types still reach the reader.
    if (value.type() == QVariant::String)
        return QStringLiteral("127.0.0.1:1");
    if (value.type() != QVariant::List)
        return value;
    QVariantList servers = value.toList();
    for (QVariant &server : servers)
        server = Servers(server);
    return servers;
}

// Repeats written out, nested ones too, as long as the message holds no
// more than the budget's elements; a repeat beyond it has fewer copies.
QVariant Expanded(const QVariant &value, int &budget)
{
    if (value.type() == QVariant::List) {
        QVariantList list;
        for (const QVariant &element : value.toList()) {
            const QVariantMap repeat = element.toMap();
            if (element.type() == QVariant::Map && repeat.contains("$repeat")) {
                // What the budget loses while one copy is expanded is the weight of each further
                // copy. With 30000 left, 10000 copies of a 100-fold repeat of a number cost 99
                // each: 29901 remain after the first, 1 + 29901 / 99 allows 303 copies, and 3 are
                // left.
                const int before = budget;
                const QVariant of = Expanded(repeat.value("of"), budget);
                const int weight = qMax(1, before - budget);
                const int count = qBound(0, repeat.value("$repeat").toInt(), qMin(MOST_REPEATS, 1 + qMax(0, budget) / weight));
                // The first copy was charged while it was expanded. A count of 0, which a negative
                // one also becomes, gives its weight back.
                budget -= (count - 1) * weight;
                for (int i = 0; i < count; ++i)
                    list.append(of);
            } else {
                --budget;
                list.append(Expanded(element, budget));
            }
        }
        return list;
    }
    if (value.type() == QVariant::Map) {
        QVariantMap map = value.toMap();
        // A marker that is a member's value rather than an array's element is wrapped in a list,
        // so that the branch above turns it into an array.
        if (map.contains("$repeat"))
            return Expanded(QVariantList{map}, budget);
        if (map.contains("$text")) {
            // A text counts in the budget by its size.
            const int length = qBound(0, map.value("$text").toInt(), qMax(0, budget) * 100);
            // A hundred characters count as one element. A text of 1048576 takes 10486 of the
            // 30000, so two fit in full and a third is cut to 902800.
            budget -= 1 + length / 100;
            return LongText(length, map.value("breakable").toBool());
        }
        // Only usable addresses are rewritten. An empty host, a host of another type or a port
        // outside 1 to 65535 keeps its odd value, so that the handling of such input is still
        // exercised.
        for (auto it = map.begin(); it != map.end(); ++it) {
            // Nothing is asked of anybody else's machine.
            if ((it.key() == "IP" || it.key() == "HOST") && it->type() == QVariant::String && !it->toString().isEmpty())
                *it = QStringLiteral("127.0.0.1");
            else if (it.key() == "PORT" && it->toLongLong() >= 1 && it->toLongLong() <= 65535)
                *it = 1;
            else if (it.key() == "SERVER_LIST")
                *it = Servers(Expanded(it.value(), budget));
            else
                *it = Expanded(it.value(), budget);
        }
        return map;
    }
    return value;
}
} // namespace

int TableId(Target target)
{
    return TABLE_OF[target];
}

Script Parse(const uint8_t *data, size_t size)
{
    Script script;
    // Splitting an empty input still gives one empty line, which matches no name and so leaves
    // Texas as the target.
    const QList<QByteArray> lines = QByteArray(reinterpret_cast<const char *>(data), int(size)).split('\n');
    if (lines.isEmpty())
        return script;
    script.target = Texas;
    for (int i = 0; i <= OmahaView; ++i) {
        // Trimming lets a name with a carriage return or spaces behind it match. A first line that
        // names no target is dropped, not read as a message.
        if (lines.first().trimmed() == NAMES[i])
            script.target = Target(i);
    }
    for (int i = 1; i < lines.size(); ++i) {
        if (!lines.at(i).trimmed().isEmpty())
            script.lines.append(lines.at(i));
    }
    return script;
}

QByteArray Write(const Script &script)
{
    // The reverse of Parse, which skips blank lines and therefore also the empty piece after the
    // last line break.
    QByteArray text = QByteArray(NAMES[script.target]) + '\n';
    for (const QByteArray &line : script.lines)
        text += line + '\n';
    return text;
}

QVariantMap Message(const QByteArray &line)
{
    const QJsonDocument document = QJsonDocument::fromJson(line);
    // An empty map tells the caller that the line holds no message: tick, broken JSON and objects
    // without CMD_ID all end this way.
    if (!document.isObject())
        return QVariantMap();
    QVariantMap message = document.object().toVariantMap();
    if (!message.contains("CMD_ID"))
        return QVariantMap();
    // The budget is new for each message, and only the body is expanded; a marker outside it stays
    // a plain object.
    int budget = MOST_ELEMENTS;
    message.insert("CMD_BODY", Expanded(message.value("CMD_BODY"), budget));
    if (!message.contains("CMD_TYPE"))
        message.insert("CMD_TYPE", 1);
    return message;
}

size_t Mutate(uint8_t *data, size_t size, size_t maxSize, unsigned seed)
{
    // The seed fixes the choices made here, while the raw byte case also depends on the state of
    // libFuzzer's own generator.
    Dice dice(seed);
    Script script = Parse(data, size);
    const int rounds = 1 + Roll(dice, 4);
    for (int i = 0; i < rounds; ++i)
        MutateScript(script, dice);
    QByteArray text = Write(script);
    while (size_t(text.size()) > maxSize && !script.lines.isEmpty()) {
        // Whole lines are dropped, never parts of one, so the messages that remain are still
        // readable.
        script.lines.removeAt(Roll(dice, script.lines.size()));
        text = Write(script);
    }
    // Reached only when the target's name alone does not fit. Nothing has been written to data
    // yet, so returning the old size leaves the input unchanged.
    if (size_t(text.size()) > maxSize)
        return size;
    // The buffer must have room for maxSize bytes, as the text may be longer than the input was.
    std::memcpy(data, text.constData(), size_t(text.size()));
    return size_t(text.size());
}
}
