#include "StandinTable.h"

#include "StandinWorld.h"

#include <algorithm>

namespace {

// The highest seat number Join accepts.
const int kSeats = 9;

QByteArray Line(int id, const QVariantMap &body, int status = 1)
{
    return TestPeer::plainLine(id, body, status);
}

// Puts the client in the upper 32 bits and the table in the lower, so client 3 at table 7 gives
// 12884901895. The unsigned cast stops a negative table id from spreading its sign over the
// client's bits.
qint64 Key(int client, int tableId)
{
    return (qint64(client) << 32) | quint32(tableId);
}

}

StandinTable::StandinTable(StandinWorld &world)
    : m_world(world)
{
}

// StandinGameServer sets up a handler for exactly these ids, so a command added to Handle or Act
// has to be listed here too.
QList<int> StandinTable::CommandIds()
{
    return {4, 5, 12, 13, 14, 15, 16, 20, 30, 46};
}

QByteArray StandinTable::Handle(const TestPeer::Command &command)
{
    const QVariantMap &body = command.body;
    switch (command.id) {
    case 20:
        return Status(body);
    case 5:
        return Prerequisite(body);
    case 4:
        return Join(command.client, body);
    case 30:
        return Quit(command.client, body);
    case 46: {
        // Asks for the next hand. It is ignored while a hand is running, since StartHand would
        // wipe the pot and the bets.
        auto game = m_games.find(Key(command.client, body.value("TABLE_ID").toInt()));
        if (game == m_games.end() || game->running)
            return QByteArray();
        return StartHand(*game);
    }
    default:
        return Act(command.client, command.id, body);
    }
}

// Built from the world's table and not from a client's Game, so it shows the table at rest: no
// bets, no pot, no board. An unknown table gets no answer.
QByteArray StandinTable::Status(const QVariantMap &body) const
{
    const int tableId = body.value("TABLE_ID").toInt();
    for (const StandinWorld::Table &table : m_world.Tables()) {
        if (table.id != tableId)
            continue;
        QVariantList players;
        for (int i = 0; i < table.seated.size(); ++i) {
            const StandinWorld::Seated &s = table.seated.at(i);
            players.append(QVariantMap{{"SEAT_NO", i + 1}, {"PLAYER_ID", s.id}, {"USERNAME", s.nick},
                                       {"USERNICK", s.nick}, {"BALANCE", s.chips}, {"BET_AMOUNT", 0},
                                       {"USER_THUMBNAIL", int(s.id % 9)}, {"PLAYER_IN_GAME", false},
                                       {"STAR_COUNT", 1}, {"PLAYER_ROLE", ""}, {"PLAYER_CARDS", QVariantList()}});
        }
        return Line(20, {{"TABLE_ID", tableId}, {"CONTEST_ID", -1}, {"GAME_LIMIT_TYPE", table.limitType},
                         {"GAME_TABLE_BET_LOW", table.smallBlind}, {"GAME_TABLE_BET_HIGH", table.bigBlind},
                         {"POT_AMOUNT", 0}, {"SIDE_POOL_LIST", QVariantList()}, {"CARDS", QVariantList()},
                         {"HAND", "Finished"}, {"TABLE_SN", QString::number(tableId)}, {"HAND_NO", "0"},
                         {"PLAYERS_STATUS", players}});
    }
    return QByteArray();
}

// The limits are 20 and 100 big blinds, so a big blind of 10 gives 200 to 1000. Join enforces the
// same factors and has to change along with them.
QByteArray StandinTable::Prerequisite(const QVariantMap &body) const
{
    const int tableId = body.value("TABLE_ID").toInt();
    const StandinWorld::Account *account = m_world.FindAccount(body.value("PLAYER_ID").toLongLong());
    for (const StandinWorld::Table &table : m_world.Tables()) {
        if (table.id == tableId && account) {
            return Line(5, {{"PREREQUISITES", QVariantMap{{"MIN_MONEY", table.bigBlind * 20},
                                                            {"MAX_MONEY", table.bigBlind * 100},
                                                            {"USER_MONEY", account->money},
                                                            {"BALANCE", account->money}}}});
        }
    }
    return QByteArray();
}

QByteArray StandinTable::Join(int client, const QVariantMap &body)
{
    const int tableId = body.value("TABLE_ID").toInt();
    const int seatNo = body.value("SEAT_NO").toInt();
    const qint64 money = body.value("MONEY_TAKEN").toLongLong();
    const StandinWorld::Account *account = m_world.FindAccount(body.value("PLAYER_ID").toLongLong());
    const StandinWorld::Table *table = nullptr;
    for (const StandinWorld::Table &t : m_world.Tables()) {
        if (t.id == tableId)
            table = &t;
    }
    const QVariantMap refused{{"TABLE_ID", tableId}, {"SEAT_NO", seatNo}};
    if (!table || !account || m_games.contains(Key(client, tableId)))
        return Line(4, refused, 2);
    // Seats after the stand-in players are free; the buy-in must lie within
    // the limits and the account.
    if (seatNo <= table->seated.size() || seatNo > kSeats || money < table->bigBlind * 20
        || money > table->bigBlind * 100 || money > account->money)
        return Line(4, refused, 2);

    Game game;
    game.tableId = tableId;
    game.bigBlind = table->bigBlind;
    game.smallBlind = table->smallBlind;
    game.mySeat = seatNo;
    game.myId = account->id;
    for (int i = 0; i < table->seated.size(); ++i) {
        Seat s;
        s.seat = i + 1;
        s.id = table->seated.at(i).id;
        s.nick = table->seated.at(i).nick;
        s.chips = table->seated.at(i).chips;
        game.seats.append(s);
    }
    Seat me;
    me.seat = seatNo;
    me.id = account->id;
    me.nick = account->nick;
    me.chips = money;
    game.seats.append(me);
    // Seat order decides who acts first and how the dealer and the winner turn.
    std::sort(game.seats.begin(), game.seats.end(), [](const Seat &a, const Seat &b) { return a.seat < b.seat; });

    QByteArray lines = Line(4, {{"TABLE_ID", tableId}, {"PLAYER_ID", account->id}, {"USERNAME", account->userName},
                                {"USERNICK", account->nick}, {"USER_THUMBNAIL", account->thumbnail},
                                {"STAR_COUNT", account->level}, {"USER_ROLES", 0}, {"SEAT_NO", seatNo},
                                {"GAME_RUNNING", 0}, {"MONEY_TAKEN", money}});
    // StartHand has to work on the stored Game; changes to the local copy would be lost on return.
    Game &kept = m_games[Key(client, tableId)] = game;
    if (kept.seats.size() >= 3)
        lines += StartHand(kept);
    return lines;
}

QByteArray StandinTable::Quit(int client, const QVariantMap &body)
{
    const int tableId = body.value("TABLE_ID").toInt();
    auto game = m_games.find(Key(client, tableId));
    if (game == m_games.end())
        return QByteArray();
    // Read before the erase, which makes the iterator invalid. Leaving during a hand drops its pot
    // and bets with the Game.
    const int seat = game->mySeat;
    m_games.erase(game);
    return Line(30, {{"TABLE_ID", tableId}, {"SEAT_NO", seat}});
}

// 7 and 52 share no factor, so 52 indexes in a row give 52 different cards; a full table uses at
// most 23. Index 5 gives card 35, which is colour 4 and number 10.
QVariantMap StandinTable::CardOf(int index)
{
    // 52 cards, suits 1..4, ranks 2..14; stepping by 7 spreads suits and ranks.
    const int card = (index * 7) % 52;
    return {{"CARD_COLOR", card % 4 + 1}, {"CARD_NUMBER", card / 4 + 2}};
}

StandinTable::Seat *StandinTable::Me(Game &game)
{
    for (Seat &s : game.seats) {
        if (s.id == game.myId)
            return &s;
    }
    return nullptr;
}

// Moves chips from the stack to the bet and returns what was really paid. Asked for 50 with 30
// left it takes 30, which leaves the seat all in; a negative amount takes nothing.
qint64 StandinTable::Take(Seat &seat, qint64 amount)
{
    const qint64 taken = qMax<qint64>(0, qMin(amount, seat.chips));
    seat.chips -= taken;
    seat.bet += taken;
    return taken;
}

QByteArray StandinTable::StartHand(Game &game)
{
    Seat *me = Me(game);
    if (!me || me->chips <= 0)
        return QByteArray();
    game.running = true;
    game.street = 0;
    game.pot = 0;
    game.board.clear();
    // The hand number picks the dealer, the first card and the show-down winner, so the same
    // number at the same table plays out alike.
    ++game.handNo;

    // The dealer and blinds are stand-in players: the seats that are not
    // the player's, turning by one every hand.
    QList<int> others;
    for (int i = 0; i < game.seats.size(); ++i) {
        Seat &s = game.seats[i];
        s.bet = 0;
        // Set before the blinds are paid, so a seat whose last chips go into a blind stays in the
        // hand.
        s.inHand = s.chips > 0;
        s.cards.clear();
        if (s.id != game.myId)
            others.append(i);
    }
    const int n = others.size();
    Seat &dealer = game.seats[others.at(game.handNo % n)];
    Seat &small = game.seats[others.at((game.handNo + 1) % n)];
    Seat &big = game.seats[others.at((game.handNo + 2) % n)];

    QByteArray lines = Line(8, {{"TABLE_ID", game.tableId}, {"DEALER_POSITION", dealer.seat}});
    lines += Line(9, {{"SEAT_NO", small.seat}, {"SMALL_BLIND_AMOUNT", Take(small, game.smallBlind)}});
    lines += Line(10, {{"SEAT_NO", big.seat}, {"BIG_BLIND_AMOUNT", Take(big, game.bigBlind)}});
    game.level = game.bigBlind;

    int next = game.handNo;
    // The braces guarantee that the two calls run from left to right, so each seat gets two
    // successive cards.
    for (Seat &s : game.seats)
        s.cards = QVariantList{CardOf(next++), CardOf(next++)};
    // The whole board is fixed now; NextStreet only uncovers it.
    for (int i = 0; i < 5; ++i)
        game.board.append(CardOf(next++));
    lines += Line(11, {{"CARD_TYPE", 0}, {"CARDS", me->cards}});
    lines += StandinsAct(game);
    lines += Instruction(game);
    return lines;
}

QByteArray StandinTable::StandinsAct(Game &game)
{
    // Every stand-in player in the hand matches the round's level: a call
    // when behind, else a check.
    QByteArray lines;
    for (Seat &s : game.seats) {
        if (s.id == game.myId || !s.inHand)
            continue;
        if (s.bet < game.level) {
            // Paid before the line is built, so IS_ALL_IN tells the stack after the call. With
            // level 20 and a bet of 10 the seat pays 10, or less if its chips run out.
            const qint64 paid = Take(s, game.level - s.bet);
            lines += Line(13, {{"PLAYER_ID", s.id}, {"CALL_AMOUNT", paid}, {"IS_ALL_IN", s.chips == 0 ? 1 : 0}});
        } else {
            lines += Line(14, {{"PLAYER_ID", s.id}});
        }
    }
    return lines;
}

// Needs the player's seat to be in the Game, which StartHand has checked. With level 20, big blind
// 20, no bet and 1000 chips the call is 20 and the smallest raise 40; both are cut to the stack
// when it is shorter.
QByteArray StandinTable::Instruction(const Game &game) const
{
    const Seat *me = nullptr;
    for (const Seat &s : game.seats) {
        if (s.id == game.myId)
            me = &s;
    }
    const qint64 toCall = qMax<qint64>(0, game.level - me->bet);
    const QVariantList actions = toCall > 0 ? QVariantList{2, 3, 5} : QVariantList{1, 4, 5};
    return Line(7, {{"SEAT_NO", me->seat}, {"PLAYER_ID", me->id}, {"AVAILABLE_ACTIONS", actions},
                    {"CALL_AMOUNT", qMin(toCall, me->chips)}, {"RAISE_AMOUNT", me->chips},
                    {"BET_AMOUNT", me->bet}, {"MINI_RAISE_AMOUNT", qMin(game.level + game.bigBlind, me->chips)},
                    {"BALANCE", me->chips}, {"CANNOT_RAISE_REASON", 0}});
}

QByteArray StandinTable::Pot(const Game &game) const
{
    return Line(21, {{"POT_AMOUNT", game.pot}, {"MAIN_POT_AMOUNT", game.pot}, {"SIDE_POOL_LIST", QVariantList()}});
}

// An action that does not fit gets no answer and changes nothing, so the player can still send
// another.
QByteArray StandinTable::Act(int client, int id, const QVariantMap &body)
{
    auto found = m_games.find(Key(client, body.value("TABLE_ID").toInt()));
    if (found == m_games.end() || !found->running)
        return QByteArray();
    Game &game = *found;
    Seat *me = Me(game);
    QByteArray lines;
    switch (id) {
    case 15:
        me->inHand = false;
        lines = Line(15, {{"PLAYER_ID", me->id}});
        for (const Seat &s : game.seats)
            game.pot += s.bet;
        for (const Seat &s : game.seats) {
            if (s.inHand)
                return lines + Pot(game) + Finish(game, s.id);
        }
        return lines;
    case 14:
        // Checking while behind is ignored: before the first board cards the big blind has to be
        // matched.
        if (me->bet < game.level)
            return QByteArray();
        lines = Line(14, {{"PLAYER_ID", me->id}});
        break;
    case 13: {
        const qint64 paid = Take(*me, game.level - me->bet);
        lines = Line(13, {{"PLAYER_ID", me->id}, {"CALL_AMOUNT", paid}, {"IS_ALL_IN", me->chips == 0 ? 1 : 0}});
        break;
    }
    case 12:
    case 16: {
        const QString key = id == 12 ? QStringLiteral("BET_AMOUNT") : QStringLiteral("RAISE_AMOUNT");
        const qint64 wanted = body.value(key).toLongLong();
        // The amount is what the player adds now, not the new total, and must be more than a call.
        // At level 20 with no bet 20 is ignored, while 60 lifts the level to 60.
        if (wanted <= game.level - me->bet)
            return QByteArray();
        const qint64 paid = Take(*me, wanted);
        // An all-in for less than the level must not lower it: 10 paid at level 20 leaves it at
        // 20.
        game.level = qMax(game.level, me->bet);
        lines = Line(id, {{"PLAYER_ID", me->id}, {key, paid}, {"IS_ALL_IN", me->chips == 0 ? 1 : 0}});
        lines += StandinsAct(game);
        break;
    }
    default:
        return QByteArray();
    }
    return lines + NextStreet(game);
}

QByteArray StandinTable::NextStreet(Game &game)
{
    // Bets go into the pot before the level is reset, so the next round starts with everyone even
    // at 0.
    for (Seat &s : game.seats) {
        game.pot += s.bet;
        s.bet = 0;
    }
    game.level = 0;
    QByteArray lines = Pot(game);
    ++game.street;
    // Street 1 shows board cards 0 to 2, street 2 card 3 and street 3 card 4. Street 4 has no card
    // and leads to the show-down.
    if (game.street == 1)
        lines += Line(11, {{"CARD_TYPE", 1}, {"CARDS", game.board.mid(0, 3)}});
    else if (game.street <= 3)
        lines += Line(11, {{"CARD_TYPE", game.street}, {"CARDS", game.board.mid(game.street + 1, 1)}});
    if (game.street <= 3)
        return lines + StandinsAct(game) + Instruction(game);

    // Show-down: every hand in play shown; the winner turns with the hands.
    QVariantList shown;
    QList<qint64> inHand;
    for (const Seat &s : game.seats) {
        if (s.inHand) {
            shown.append(QVariantMap{{"PLAYER_ID", s.id}, {"CARDS", s.cards}});
            inHand.append(s.id);
        }
    }
    lines += Line(18, {{"FINAL_CARDS", shown}});
    // Cards are not compared. With hand number 5 and three seats in play, 5 % 3 picks the third by
    // seat. The list cannot be empty, since a player who folded never gets here.
    return lines + Finish(game, inHand.at(game.handNo % inHand.size()));
}

// The bets must already be in the pot, because they are cleared here. The pot is emptied only
// after message 26 has told its amount, and the chips won stay in the Game for the next hand.
QByteArray StandinTable::Finish(Game &game, qint64 winnerId)
{
    game.running = false;
    int seat = 0;
    for (Seat &s : game.seats) {
        s.bet = 0;
        if (s.id == winnerId) {
            s.chips += game.pot;
            seat = s.seat;
        }
    }
    QByteArray lines = Line(19, {{"WINNERS", QVariantList{QVariantMap{{"PLAYER_ID", winnerId}, {"RANK", 1},
                                                                      {"CARD_POSITION", QVariantList()}}}}});
    lines += Line(26, {{"PLAYER_ID", winnerId}, {"SEAT_NO", seat}, {"WIN_AMOUNT", game.pot}, {"POT_TYPE", 0}});
    game.pot = 0;
    lines += Line(33, {{"TABLE_ID", game.tableId}});
    return lines;
}
