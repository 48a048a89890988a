/*
 * Builds a table of message shapes and checks a message body against one of them. All returns the
 * table by message id; Differences takes a body and a shape, walks both together, uses KindOf to
 * name the kind of a value, and calls itself for nested objects and list items. Mismatches are
 * gathered as readable lines instead of stopping at the first. Only key names and kinds are
 * compared: value ranges, list lengths and relations between values are not looked at.
 */
#ifndef STANDINMESSAGESHAPES_H
#define STANDINMESSAGESHAPES_H

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The messages a game server sends, key by key with the kind of each
// value, as the protocol has them; the stand-in's messages are held
// against them, so that a key it leaves out, adds or spells otherwise
// shows. Kinds: int (a whole JSON number), number (any JSON number), text,
// bool (JSON true or false), list, object; a trailing "?" marks a key a
// message may leave out.
struct MessageShape
{
    // Key name to kind, with the trailing "?" still on it; Differences strips the mark before it
    // compares kinds.
    QMap<QString, QString> keys;
    // Also holds the shape of a single object, as for PREREQUISITES in message 5. A list or object
    // without an entry here is checked for its kind only, as with SERVER_LIST. QMap reaches its
    // nodes through a pointer, which lets a shape contain shapes.
    QMap<QString, MessageShape> entries;   // the objects in a list

    // An empty shape is a strict one: it allows no key at all, so Differences reports whatever key
    // the body holds.
    MessageShape() = default;
    MessageShape(const QMap<QString, QString> &k, const QMap<QString, MessageShape> &e = {})
        : keys(k)
        , entries(e)
    {
    }
};

namespace MessageShapes
{
// Describes one card, not a list: it is the entry shape for each item of a list of cards. The
// limits of colour and number are not checked here.
inline MessageShape CardList() { return MessageShape({{"CARD_COLOR", "int"}, {"CARD_NUMBER", "int"}}); }

// By message id; a refusal (CMD_STATUS other than 1) is looked up as -id.
inline QMap<int, MessageShape> All()
{
    // The map is built anew on each call, so a caller that checks many messages does well to keep
    // the result. Looking up an unlisted id with value() gives an empty shape, the same as for a
    // message without keys; contains() tells the two apart.
    QMap<int, MessageShape> s;
    s[1] = MessageShape({{"PLAYER_ID", "int"}, {"USERNAME", "text"}, {"USERNICK", "text"}, {"USER_MONEY", "int"},
                         {"USER_ACC_POINTS", "int"}, {"USER_RANK", "int"}, {"USER_LEVEL", "int"},
                         {"USER_CONTRIBUTION", "int"}, {"USER_EXPERIENCE", "int"}, {"USER_THUMBNAIL", "int"},
                         {"STAR_COUNT", "int"}, {"EXPERIENCE_PERCENT", "int"}, {"ERROR_CODE", "int"}});
    // A refused login carries the error code alone, so any of the player's keys sent along with it
    // is reported.
    s[-1] = MessageShape({{"ERROR_CODE", "int"}});
    // The bet limits are "number" so that both whole and fractional stakes pass, 5 as well as 0.5.
    // The other numeric keys of the row take whole numbers only.
    const MessageShape tableRow({{"GAME_CATEGORY", "int"}, {"TABLE_ID", "int"}, {"TABLE_NAME", "text"},
                                 {"PLAYER_COUNT", "int"}, {"WAITING_COUNT", "int"}, {"TABLE_BET_RANGE", "text"},
                                 {"GAME_TABLE_BET_LOW", "number"}, {"GAME_TABLE_BET_HIGH", "number"},
                                 {"GAME_CAPACITY", "int"}, {"IP", "text"}, {"PORT", "int"}, {"GAME_LEVEL", "int"},
                                 {"GAME_LIMIT_TYPE", "int"}, {"CHIP_DEPTH", "int"}});
    s[2] = MessageShape({{"GAME_TYPE", "int"}, {"GAME_TABLES", "list"}}, {{"GAME_TABLES", tableRow}});
    // An increment row has just the three keys that identify a table and update its count. A full
    // row from message 2 put here would be reported eleven times, once for each of its other keys.
    s[47] = MessageShape({{"GAME_TYPE", "int"}, {"GAME_TABLES", "list"}},
                         {{"GAME_TABLES", MessageShape({{"TABLE_ID", "int"}, {"GAME_CATEGORY", "int"},
                                                        {"PLAYER_COUNT", "int"}})}});
    // Type, fee, total prize and status are text here, even where they might look like numbers, so
    // a bare number in one of them is reported. SERVER_LIST has no entry shape and its items go
    // unchecked.
    const MessageShape contestRow(
        {{"CONTEST_IMAGE_IN_LOBBY", "text"}, {"CONTEST_IMAGE_IN_TABLE", "text"}, {"CONTEST_IMAGE_IN_CONTEST", "text"},
         {"CONTEST_ID", "int"}, {"CONTEST_NAME", "text"}, {"CONTEST_TYPE", "text"}, {"CONTEST_CAPACITY", "int"},
         {"GAME_CAPACITY", "int"}, {"CONTEST_START_TIME", "text"}, {"GAME_TYPE", "int"}, {"GAME_LIMIT", "int"},
         {"CONTEST_REGISTER_FEE", "text"}, {"CONTEST_STATUS", "text"}, {"CONTEST_MIN_CAPACITY", "int"},
         {"CONTEST_REGISTER_COUNT", "int"}, {"CONTEST_HAS_PRIZE", "bool"}, {"CONTEST_HAS_SUBCONTEST", "bool"},
         {"CONTEST_TOTAL_PRIZE_NUM", "int"}, {"CONTEST_TOTAL_PRIZE", "text"}, {"SERVER_LIST", "list"}});
    s[22] = MessageShape({{"CONTEST_LIST_TYPE", "bool"}, {"CONTEST_LIST", "list"}}, {{"CONTEST_LIST", contestRow}});
    s[48] = MessageShape({{"CONTEST_LIST_TYPE", "bool"}, {"CONTEST_LIST", "list"}},
                         {{"CONTEST_LIST", MessageShape({{"CONTEST_ID", "int"}, {"CONTEST_STATUS", "text"},
                                                         {"CONTEST_REGISTER_COUNT", "int"}})}});
    // CONTEST_STATUS is a whole number in this message but text in the tournament lists 22 and 48,
    // so a value cannot be passed from one to the other unconverted.
    s[38] = MessageShape({{"JOINED_CONTEST", "list"}},
                         {{"JOINED_CONTEST", MessageShape({{"CONTEST_ID", "int"}, {"HOST", "text"}, {"PORT", "int"},
                                                           {"CONTEST_STATUS", "int"}})}});
    // USER_MONEY may have a fraction here, while the login's USER_MONEY must be whole.
    s[43] = MessageShape({{"PLAYER_ID", "int"}, {"USER_MONEY", "number"}, {"USER_ACC_POINTS", "int"},
                          {"USER_RANK", "int"}, {"USER_LEVEL", "int"}, {"USER_CONTRIBUTION", "int"},
                          {"USER_EXPERIENCE", "int"}, {"STAR_COUNT", "int"}, {"EXPERIENCE_PERCENT", "int"},
                          {"SERVER_TIME", "text"}});
    s[32] = MessageShape({{"TABLE_ID", "int"}, {"CONTEST_ID", "int"}, {"PLAYER_LIST", "list"}},
                         {{"PLAYER_LIST", MessageShape({{"PLAYER_ID", "int"}, {"USERNICK", "text"},
                                                        {"USER_GEOIP", "text"}, {"CHIP_COUNT", "int"}})}});
    // Only the satellite list may be left out; when it is there, its rows are checked like the
    // others. CHIP_COUNT of a registered player is text, unlike the whole number in message 32.
    s[25] = MessageShape(
        {{"CONTEST_ID", "int"}, {"CONTEST_NAME", "text"}, {"CONTEST_CAPACITY", "int"}, {"CONTEST_MIN_CAPACITY", "int"},
         {"GAME_CAPACITY", "int"}, {"JOIN_CONTEST_PREREQUISITE", "text"}, {"CONTEST_TITLE", "text"},
         {"CONTEST_DETAIL", "text"}, {"CONTEST_PLAYER_ACTION", "int"}, {"CONTEST_INITIAL_CHIP", "int"},
         {"CONTEST_PRIZE", "text"}, {"CONTEST_REGISTERS", "list"}, {"CONTEST_TABLES", "list"},
         {"CONTEST_BET_LIST", "list"}, {"CONTEST_SATELLITE_LIST", "list?"}},
        {{"CONTEST_REGISTERS", MessageShape({{"PLAYER_ID", "int"}, {"USERNAME", "text"}, {"USERNICK", "text"},
                                             {"CHIP_COUNT", "text"}, {"RANK", "int"}})},
         {"CONTEST_TABLES", MessageShape({{"TABLE_ID", "int"}, {"PLAYER_COUNT", "int"}, {"MAX_CHIP_COUNT", "int"},
                                          {"MIN_CHIP_COUNT", "int"}})},
         {"CONTEST_BET_LIST", MessageShape({{"BET_LEVEL", "int"}, {"SMALL_BLIND_AMOUNT", "int"},
                                            {"BIG_BLIND_AMOUNT", "int"}, {"ANTE", "int"}, {"BET_DURATION", "int"}})},
         {"CONTEST_SATELLITE_LIST",
          MessageShape({{"CONTEST_ID", "int"}, {"CONTEST_NAME", "text"}, {"CONTEST_TYPE", "text"},
                        {"CONTEST_CAPACITY", "int"}, {"GAME_CAPACITY", "int"}, {"CONTEST_START_TIME", "text"},
                        {"GAME_TYPE", "int"}, {"GAME_LIMIT", "int"}, {"CONTEST_REGISTER_FEE", "text"},
                        {"CONTEST_STATUS", "text"}, {"CONTEST_REGISTER_COUNT", "int"}, {"IP", "text"},
                        {"PORT", "int"}, {"SERVER_LIST", "list"}})}});
    // The outcome of a registration is told in the body, by a code and a text. StandinGameServer
    // sends this answer with status 1 whatever the code is, so there is no entry for -23;
    // withdrawal works the same way.
    s[23] = MessageShape({{"CONTEST_REG_ERROR", "int"}, {"CONTEST_REGISTER_RESULT", "text"}});
    s[24] = MessageShape({{"CONTEST_WITHDRAW_CODE", "int"}, {"CONTEST_WITHDRAW_RESULT", "text"}});
    s[42] = MessageShape({{"JOIN_CONTEST_PREREQUISITE", "text"}, {"CONTEST_REGISTER_RESULT", "text"},
                          {"CONTEST_TITLE", "text"}});
    s[28] = MessageShape({{"TABLE_ID", "int"}, {"CONTEST_ID", "int"}, {"CONTEST_NAME", "text"},
                          {"GAME_TABLE_BET_LOW", "int"}, {"GAME_TABLE_BET_HIGH", "int"}, {"IP", "text"}, {"PORT", "int"},
                          {"GAME_CAPACITY", "int"}, {"GAME_CATEGORY", "int"}, {"GAME_LIMIT_TYPE", "int"},
                          {"PLAYERS_STATUS", "list"}, {"CONTEST_FIRST_TIME", "bool"}},
                         {{"PLAYERS_STATUS", MessageShape({{"PLAYER_ID", "int"}, {"USERNAME", "text"},
                                                           {"BALANCE", "number"}, {"SEAT_NO", "int"}})}});
    s[37] = MessageShape({{"CONTEST_RESULT_INFO", "text"}, {"CONTEST_ID", "int"}, {"PLAYER_ID", "int"},
                          {"CONTEST_NEW_TABLE_ID", "int"}});
    s[80] = MessageShape({{"HOST", "text"}, {"PORT", "int"}});
    s[100] = MessageShape();

    // The table's messages.
    s[4] = MessageShape({{"PLAYER_ID", "int"}, {"USERNAME", "text"}, {"USERNICK", "text"}, {"USER_THUMBNAIL", "int"},
                         {"STAR_COUNT", "int"}, {"USER_ROLES", "int"}, {"SEAT_NO", "int"}, {"GAME_RUNNING", "int"},
                         {"MONEY_TAKEN", "int"}});
    s[-4] = MessageShape();
    // The value is one object, not a list, so its entry shape is applied once and the path in a
    // report has no index: "5.PREREQUISITES" if the caller passes "5" as the place.
    s[5] = MessageShape({{"PREREQUISITES", "object"}},
                        {{"PREREQUISITES", MessageShape({{"MIN_MONEY", "int"}, {"MAX_MONEY", "int"},
                                                         {"USER_MONEY", "int"}, {"BALANCE", "int"}})}});
    // AVAILABLE_ACTIONS holds plain numbers, so it must have no entry shape: Differences would
    // read each item as an object and report its keys as missing.
    s[7] = MessageShape({{"SEAT_NO", "int"}, {"PLAYER_ID", "int"}, {"AVAILABLE_ACTIONS", "list"},
                         {"CALL_AMOUNT", "int"}, {"RAISE_AMOUNT", "int"}, {"BET_AMOUNT", "int"},
                         {"MINI_RAISE_AMOUNT", "int"}, {"BALANCE", "int"}, {"CANNOT_RAISE_REASON", "int"}});
    s[8] = MessageShape({{"DEALER_POSITION", "int"}});
    s[9] = MessageShape({{"SEAT_NO", "int"}, {"SMALL_BLIND_AMOUNT", "int"}});
    s[10] = MessageShape({{"SEAT_NO", "int"}, {"BIG_BLIND_AMOUNT", "int"}});
    s[11] = MessageShape({{"CARD_TYPE", "int"}, {"CARDS", "list"}}, {{"CARDS", CardList()}});
    s[12] = MessageShape({{"PLAYER_ID", "int"}, {"BET_AMOUNT", "int"}, {"IS_ALL_IN", "int"}});
    s[13] = MessageShape({{"PLAYER_ID", "int"}, {"CALL_AMOUNT", "int"}, {"IS_ALL_IN", "int"}});
    s[14] = MessageShape({{"PLAYER_ID", "int"}});
    s[15] = MessageShape({{"PLAYER_ID", "int"}});
    s[16] = MessageShape({{"PLAYER_ID", "int"}, {"RAISE_AMOUNT", "int"}, {"IS_ALL_IN", "int"}});
    // Two levels deep: each player has a list of cards of its own. A bad second card of the first
    // player is reported under "18.FINAL_CARDS[0].CARDS[1]" when the caller names the place "18".
    s[18] = MessageShape({{"FINAL_CARDS", "list"}},
                         {{"FINAL_CARDS", MessageShape({{"PLAYER_ID", "int"}, {"CARDS", "list"}}, {{"CARDS", CardList()}})}});
    s[19] = MessageShape({{"WINNERS", "list"}},
                         {{"WINNERS", MessageShape({{"PLAYER_ID", "int"}, {"RANK", "int"}, {"CARD_POSITION", "list?"}})}});
    s[20] = MessageShape(
        {{"PLAYERS_STATUS", "list"}, {"TABLE_ID", "int"}, {"CONTEST_ID", "int"}, {"GAME_LIMIT_TYPE", "int"},
         {"GAME_TABLE_BET_LOW", "int"}, {"GAME_TABLE_BET_HIGH", "int"}, {"POT_AMOUNT", "int"},
         {"SIDE_POOL_LIST", "list"}, {"CARDS", "list"}, {"HAND", "text"}, {"TABLE_SN", "text"}, {"HAND_NO", "text"},
         {"CONTEST_FINAL_TABLE", "int"}},
        {{"PLAYERS_STATUS",
          MessageShape({{"SEAT_NO", "int"}, {"PLAYER_ID", "int"}, {"USERNAME", "text"}, {"USERNICK", "text"},
                        {"BALANCE", "number"}, {"BET_AMOUNT", "number"}, {"USER_THUMBNAIL", "int"},
                        {"PLAYER_IN_GAME", "bool"}, {"STAR_COUNT", "int"}, {"USER_ROLES", "int"},
                        {"USER_STATUS", "int"}, {"PLAYER_ROLE", "text"}, {"ACTION", "int"}, {"PLAYER_CARDS", "list"}},
                       {{"PLAYER_CARDS", CardList()}})},
         {"SIDE_POOL_LIST", MessageShape({{"SIDE_AMOUNT", "int"}})},
         {"CARDS", CardList()}});
    // SIDE_POOL_LIST has to be present even without side pools; an empty list passes, since there
    // are no items to check.
    s[21] = MessageShape({{"POT_AMOUNT", "int"}, {"MAIN_POT_AMOUNT", "int"}, {"SIDE_POOL_LIST", "list"}},
                         {{"SIDE_POOL_LIST", MessageShape({{"SIDE_AMOUNT", "int"}})}});
    s[26] = MessageShape({{"WIN_AMOUNT", "int"}, {"PLAYER_ID", "int"}, {"SEAT_NO", "int"}, {"POT_TYPE", "int"}});
    s[29] = MessageShape({{"CHAT_MSG_TYPE", "int"}, {"CHAT_MSG", "text"}, {"PLAYER_ID", "int"}, {"USERNICK", "text"},
                          {"IS_ADMIN", "int"}});
    s[30] = MessageShape({{"SEAT_NO", "int"}});
    s[33] = MessageShape();
    s[34] = MessageShape({{"PLAYER_ANTE", "list"}},
                         {{"PLAYER_ANTE", MessageShape({{"PLAYER_ID", "int"}, {"ANTE", "int"}, {"ANTE_STATUS", "bool"}})}});
    s[35] = MessageShape();
    s[36] = MessageShape({{"MONEY_TAKEN", "int"}});
    // The refusal repeats the keys of the accepted message. This is a copy, so s[36] has to be
    // filled in before this line.
    s[-36] = s[36];
    s[45] = MessageShape({{"BLIND_LIST", "list"}},
                         {{"BLIND_LIST", MessageShape({{"PLAYER_ID", "int"}, {"BIG_BLIND_AMOUNT", "int"}})}});
    s[49] = MessageShape({{"BREAKING_TYPE", "int"}});
    s[50] = MessageShape({{"ADD_BLIND", "text"}});
    s[82] = s[-82] = s[83] = s[-83] = s[84] = s[-84] = MessageShape();
    return s;
}

// Names the type a value is stored as, without trying a conversion: the text "5" is "text",
// although toInt() would read it as 5.
inline QString KindOf(const QVariant &value)
{
    // The cast lets the variant's type be compared with QMetaType's ids, which share their numbers
    // with it.
    switch (int(value.type())) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QStringLiteral("int");
    // A double stays "number" even when its value is whole, so 5.0 does not pass for a key that
    // wants an int.
    case QMetaType::Double:
        return QStringLiteral("number");
    case QMetaType::Bool:
        return QStringLiteral("bool");
    case QMetaType::QString:
        return QStringLiteral("text");
    case QMetaType::QVariantList:
        return QStringLiteral("list");
    case QMetaType::QVariantMap:
        return QStringLiteral("object");
    // A null or invalid value ends up here. No shape asks for "other", so such a value is reported
    // even at an optional key.
    default:
        return QStringLiteral("other");
    }
}

// What differs between a body and its shape, one line each; empty when nothing.
inline QStringList Differences(const QString &where, const QVariantMap &body, const MessageShape &shape)
{
    // The first loop finds keys that are added or of the wrong kind, the second finds those left
    // out. A misspelt required key therefore gives two lines, one for the unknown name and one for
    // the missing one.
    QStringList found;
    for (auto it = body.constBegin(); it != body.constEnd(); ++it) {
        if (!shape.keys.contains(it.key())) {
            found.append(where + ": key " + it.key() + " is not one of the message's");
            // An unknown key has no kind to hold its value against, and nothing below it is looked
            // at.
            continue;
        }
        QString wanted = shape.keys.value(it.key());
        // Without this "list?" would never equal "list", and an optional key would be reported
        // whenever it was sent.
        wanted.remove(QLatin1Char('?'));
        const QString kind = KindOf(it.value());
        // The allowance goes one way: 50 passes where a number is wanted, but 0.5 fails where an
        // int is.
        const bool ok = kind == wanted || (wanted == QLatin1String("number") && kind == QLatin1String("int"));
        if (!ok)
            found.append(where + ": " + it.key() + " is " + kind + ", not " + wanted);
        // The descent follows the kind the value has, and works even when that kind was just
        // reported as wrong. An item that is not an object turns into an empty map, so its
        // required keys are reported as missing.
        if (kind == QLatin1String("list") && shape.entries.contains(it.key())) {
            const QVariantList list = it.value().toList();
            for (int i = 0; i < list.size(); ++i)
                found += Differences(where + "." + it.key() + "[" + QString::number(i) + "]", list.at(i).toMap(),
                                     shape.entries.value(it.key()));
        } else if (kind == QLatin1String("object") && shape.entries.contains(it.key())) {
            found += Differences(where + "." + it.key(), it.value().toMap(), shape.entries.value(it.key()));
        }
    }
    for (auto it = shape.keys.constBegin(); it != shape.keys.constEnd(); ++it) {
        // Looks for presence only; a key with a value of the wrong kind was already reported above
        // and is not missing.
        if (!it.value().endsWith(QLatin1Char('?')) && !body.contains(it.key()))
            found.append(where + ": key " + it.key() + " is missing");
    }
    return found;
}
}

#endif
