/*
 * Builds the message bodies a poker table server sends, as variant maps with fixed, computable
 * values, and turns a body into the line that goes out. The list and snapshot builders keep no
 * state: the same arguments give the same body. The hand differs: WholeHand plays a fixed script
 * on one HandScript, whose chips, bets and pot carry over from call to call, so the order of the
 * calls decides the amounts sent. Messages gather into steps, and a step's wait is how long the
 * next step is held back.
 */
#include "ServerLines.h"

#include "TestPeer.h"

namespace ServerLines
{
namespace
{
const qint64 SMALL_BLIND = 10;
const qint64 BIG_BLIND = 20;

QVariantMap Card(int colour, int number)
{
    return QVariantMap{{"CARD_COLOR", colour}, {"CARD_NUMBER", number}};
}

QVariantList Cards(std::initializer_list<std::pair<int, int>> cards)
{
    QVariantList list;
    for (const auto &c : cards)
        list << Card(c.first, c.second);
    return list;
}

qint64 PlayerId(int seat)
{
    return seat == MY_SEAT ? MY_ID : 1000 + seat;
}

const char *const NICKS[] = {"", "翡翠", "Bo", "月光", "lucky", "me", "老王", "Gus", "小美", "Ivy"};

QVariantMap SeatEntry(int seat, bool meSeated, qint64 balance, qint64 bet)
{
    const bool me = meSeated && seat == MY_SEAT;
    const qint64 id = me ? MY_ID : 1000 + seat;
    return QVariantMap{{"SEAT_NO", seat},
                       {"PLAYER_ID", id},
                       {"USERNAME", me ? QStringLiteral("lina") : QStringLiteral("player%1").arg(seat)},
                       {"USERNICK", me ? QStringLiteral("lina") : QString::fromUtf8(NICKS[seat])},
                       {"BALANCE", balance},
                       {"BET_AMOUNT", bet},
                       {"USER_THUMBNAIL", seat},
                       {"PLAYER_IN_GAME", 1},
                       {"STAR_COUNT", seat % 6},
                       {"USER_ROLES", seat == 3 ? 1 : 0},
                       {"USER_STATUS", 0},
                       {"PLAYER_ROLE", seat == 1 ? QStringLiteral("Dealer") : QString()},
                       {"ACTION", 0},
                       {"PLAYER_CARDS", QVariantList()}};
}

QVariantMap Snapshot(int tableId, const QVariantList &seats, const QString &hand, qint64 pot,
                     const QVariantList &sidePots, const QVariantList &board, int handNumber)
{
    // The hand number is padded to four digits: 101 ends in 0101. The bet limits are the constants
    // WholeHand posts as blinds, so snapshot and hand agree.
    return QVariantMap{{"TABLE_ID", tableId},
                       {"CONTEST_ID", -1},
                       {"GAME_LIMIT_TYPE", 2},
                       {"PLAYERS_STATUS", seats},
                       {"HAND", hand},
                       {"POT_AMOUNT", pot},
                       {"SIDE_POOL_LIST", sidePots},
                       {"CARDS", board},
                       {"TABLE_SN", QStringLiteral("No. %1").arg(tableId)},
                       {"HAND_NO", QStringLiteral("20261221-%1").arg(handNumber, 4, 10, QLatin1Char('0'))},
                       {"CONTEST_FINAL_TABLE", 0},
                       {"GAME_TABLE_BET_LOW", SMALL_BLIND},
                       {"GAME_TABLE_BET_HIGH", BIG_BLIND}};
}
}

QByteArray Line(int id, const QVariantMap &body, int status)
{
    // The size is that of the whole envelope, not of the body alone, and a text of exactly 3000
    // already goes compressed.
    if (TestPeer::envelopeJson(id, body, status).size() >= COMPRESS_FROM)
        return TestPeer::compressedLine(id, body, status);
    return TestPeer::plainLine(id, body, status);
}

QVariantMap LoginReply()
{
    // The figures shared with PlayerFigures hold the same values; change both together, or the
    // player's money or rank would differ between the two messages.
    return QVariantMap{{"PLAYER_ID", MY_ID},       {"USERNAME", "lina"},     {"USERNICK", QString::fromUtf8("丽娜")},
                       {"USER_MONEY", 880000},     {"USER_ACC_POINTS", 120}, {"USER_RANK", 3},
                       {"USER_LEVEL", 4},          {"USER_CONTRIBUTION", 7}, {"USER_EXPERIENCE", 640},
                       {"USER_THUMBNAIL", 3},      {"STAR_COUNT", 4},        {"EXPERIENCE_PERCENT", 64},
                       {"ERROR_CODE", 0}};
}

QVariantMap PlayerFigures()
{
    return QVariantMap{{"PLAYER_ID", MY_ID},  {"USER_MONEY", 880000}, {"USER_ACC_POINTS", 120},
                       {"USER_RANK", 3},      {"USER_LEVEL", 4},      {"USER_CONTRIBUTION", 7},
                       {"USER_EXPERIENCE", 640}, {"STAR_COUNT", 4},   {"EXPERIENCE_PERCENT", 64},
                       {"SERVER_TIME", "21:05"}};
}

QVariantList TableRows(int count, int category, quint16 port)
{
    QVariantList rows;
    const int first = category == 2 ? FIRST_OMAHA_ID : FIRST_TEXAS_ID;
    for (int i = 0; i < count; ++i) {
        // Doubles row by row from 5 up to 10240 at row 11, then starts over at 5 with row 12.
        const qint64 low = qint64(5) << (i % 12);
        // Remainders vary the rows repeatably: the factor 7 takes the player count through 0, 7,
        // 4, 1, 8 and on, ten different values in ten rows. Rows divisible by 3 get level 4; row 5
        // gets 1 + 2 % 4 = 3.
        rows << QVariantMap{{"GAME_CATEGORY", category},
                            {"TABLE_ID", first + i},
                            {"TABLE_NAME", QString::fromUtf8("%1号桌 %2").arg(i + 1).arg(category == 2 ? "Omaha" : "Texas")},
                            {"PLAYER_COUNT", (i * 7) % 10},
                            {"WAITING_COUNT", i % 3},
                            {"TABLE_BET_RANGE", QStringLiteral("%1/%2").arg(low).arg(2 * low)},
                            {"GAME_TABLE_BET_LOW", low},
                            {"GAME_TABLE_BET_HIGH", 2 * low},
                            {"GAME_CAPACITY", i % 5 == 0 ? 2 : 1},
                            {"IP", "127.0.0.1"},
                            {"PORT", port},
                            {"GAME_LEVEL", i % 3 == 0 ? 4 : 1 + (i / 2) % 4},
                            {"GAME_LIMIT_TYPE", category == 2 ? 3 : (i % 2 ? 2 : 1)},
                            {"CHIP_DEPTH", i % 6}};
    }
    return rows;
}

QVariantList IncrementRows(int count, int category, int round)
{
    QVariantList rows;
    const int first = category == 2 ? FIRST_OMAHA_ID : FIRST_TEXAS_ID;
    // Row i has the id of row i in TableRows. The round shifts the player count: row 3 has 1
    // player in the full list and 3 in round 2; round 0 changes nothing.
    for (int i = 0; i < count; ++i)
        rows << QVariantMap{{"TABLE_ID", first + i}, {"GAME_CATEGORY", category}, {"PLAYER_COUNT", (i * 7 + round) % 10}};
    return rows;
}

QVariantMap TableList(int gameType, const QVariantList &rows)
{
    return QVariantMap{{"GAME_TYPE", gameType}, {"GAME_TABLES", rows}};
}

QVariantMap MidHandSnapshot(int tableId, int variant, bool meSeated, int holeCards)
{
    QVariantList seats;
    qint64 bets = 0;
    for (int seat = 1; seat <= 9; ++seat) {
        // Seat 4 is out of the hand and bets nothing; the others bet 40, 80 or 120. With variant
        // 1, seat 1 gets 40 * (1 + 2 % 3) = 120. Variants three apart share their bets, but
        // balances and side pot still differ.
        const qint64 bet = seat == 4 ? 0 : 40 * (1 + (seat + variant) % 3);
        QVariantMap entry = SeatEntry(seat, meSeated, 1500 + 137 * seat + 11 * variant, bet);
        if (seat == 4) {
            entry.insert("ACTION", 5);
        } else {
            bets += bet;
        }
        if (meSeated && seat == MY_SEAT) {
            // Replaces the empty list from SeatEntry. mid keeps the first holeCards of the four: 2
            // for Texas hold'em, 4 for Omaha; a larger number still gives four.
            QVariantList mine = Cards({{1, 14}, {4, 13}, {2, 9}, {3, 9}});
            entry.insert("PLAYER_CARDS", mine.mid(0, holeCards));
        }
        seats << entry;
    }
    const qint64 side = 240 + 20 * variant;
    // The pot includes the bets on the table and the side pot: variant 1 has bets of 600 and a
    // side pot of 260, so 1200 + 600 + 260 = 2060.
    return Snapshot(tableId, seats, QStringLiteral("Flop"), 1200 + bets + side,
                    QVariantList{QVariantMap{{"SIDE_AMOUNT", side}}}, Cards({{2, 10}, {3, 11}, {1, 12}}),
                    100 + variant);
}

QVariantMap NewHandSnapshot(int tableId, bool meSeated)
{
    QVariantList seats;
    for (int seat = 1; seat <= 9; ++seat) {
        QVariantMap entry = SeatEntry(seat, meSeated, 2000, 0);
        // Overrides what SeatEntry sets for a running hand, seat 1's dealer role included. The
        // 2000 chips match what HandScript starts with.
        entry.insert("PLAYER_IN_GAME", 0);
        entry.insert("PLAYER_ROLE", QString());
        seats << entry;
    }
    return Snapshot(tableId, seats, QString(), 0, QVariantList(), QVariantList(), 1);
}

namespace
{
// Builds a hand step by step, keeping the players' chips and bets.
class HandScript
{
public:
    HandScript(int tableId, int thinkMs) : m_tableId(tableId), m_thinkMs(thinkMs)
    {
        // Seats count from 1, so slot 0 of both arrays stays unset and must not be read.
        for (int seat = 1; seat <= 9; ++seat) {
            m_chips[seat] = 2000;
            m_bets[seat] = 0;
        }
    }

    void Stage(const QString &stage) { m_stage = stage; }
    // The server gives the cards just dealt the time of a turn before it asks
    // for the next action.
    void Pause() { m_steps.last().waitMs = m_thinkMs; }
    // Opens a new step with no wait, under the stage set last, so Stage must come before the
    // messages it covers.
    void Now(int id, const QVariantMap &body) { m_steps.append(Step{m_stage, {{id, body}}, 0}); }
    // Joins the step before, so the messages are written at once and share its stage and wait.
    void Append(int id, const QVariantMap &body)
    {
        if (m_steps.isEmpty())
            Now(id, body);
        else
            m_steps.last().messages.append({id, body});
    }

    // The server asks a seat to act; the answer follows after the think time.
    void Turn(int seat, const QVariantList &actions)
    {
        // Taken before the seat pays, so the amounts are what it still owes: seat 5 facing the big
        // blind gets call 20, raise 40.
        const qint64 highest = Highest();
        Now(7, QVariantMap{{"PLAYER_ID", PlayerId(seat)},
                           {"SEAT_NO", seat},
                           {"AVAILABLE_ACTIONS", actions},
                           {"CALL_AMOUNT", highest - m_bets[seat]},
                           {"RAISE_AMOUNT", highest - m_bets[seat] + BIG_BLIND},
                           {"MINI_RAISE_AMOUNT", BIG_BLIND},
                           {"BET_AMOUNT", m_bets[seat]},
                           {"BALANCE", m_chips[seat]},
                           {"CANNOT_RAISE_REASON", 0}});
        // The wait belongs to the asking step, which holds back the answer the caller adds next as
        // its own step.
        m_steps.last().waitMs = m_thinkMs;
    }

    // The action list is 2, 3, 5 where the script has a bet to meet and 1, 4, 5 where it has none.
    // The fold is not recorded, so the script must not let the seat act again.
    void Fold(int seat)
    {
        Turn(seat, QVariantList{2, 3, 5});
        Now(15, QVariantMap{{"PLAYER_ID", PlayerId(seat)}});
    }
    void Check(int seat)
    {
        Turn(seat, QVariantList{1, 4, 5});
        Now(14, QVariantMap{{"PLAYER_ID", PlayerId(seat)}});
    }
    void Call(int seat)
    {
        Turn(seat, QVariantList{2, 3, 5});
        // Must be read before Put, after which the seat owes nothing. Seat 2, with its small blind
        // of 10 facing 60, pays 50.
        const qint64 amount = Highest() - m_bets[seat];
        Put(seat, amount);
        Now(13, QVariantMap{{"PLAYER_ID", PlayerId(seat)}, {"CALL_AMOUNT", amount}, {"IS_ALL_IN", 0}});
    }
    void Raise(int seat, qint64 amount)
    {
        Turn(seat, QVariantList{2, 3, 5});
        Put(seat, amount);
        Now(16, QVariantMap{{"PLAYER_ID", PlayerId(seat)}, {"RAISE_AMOUNT", amount}, {"IS_ALL_IN", 0}});
    }
    void Bet(int seat, qint64 amount)
    {
        Turn(seat, QVariantList{1, 4, 5});
        Put(seat, amount);
        Now(12, QVariantMap{{"PLAYER_ID", PlayerId(seat)}, {"BET_AMOUNT", amount}, {"IS_ALL_IN", 0}});
    }
    void Blind(int seat, qint64 amount, bool big)
    {
        Put(seat, amount);
        Append(big ? 10 : 9, QVariantMap{{"SEAT_NO", seat}, {big ? "BIG_BLIND_AMOUNT" : "SMALL_BLIND_AMOUNT", amount}});
    }
    // The round closes: the bets go into the pot.
    void Pot()
    {
        // Put has already counted these bets in m_pot, so only the seats' bets are cleared. Left
        // standing, they would enter the next round's call amounts.
        for (int seat = 1; seat <= 9; ++seat)
            m_bets[seat] = 0;
        Now(21, QVariantMap{{"POT_AMOUNT", m_pot}, {"MAIN_POT_AMOUNT", m_pot}, {"SIDE_POOL_LIST", QVariantList()}});
    }
    void Win(int seat)
    {
        // The pot is zeroed last because the message still reads it.
        m_chips[seat] += m_pot;
        Append(26, QVariantMap{{"PLAYER_ID", PlayerId(seat)}, {"SEAT_NO", seat}, {"WIN_AMOUNT", m_pot}, {"POT_TYPE", 0}});
        m_pot = 0;
    }
    QList<Step> Steps() const { return m_steps; }

private:
    qint64 Highest() const
    {
        qint64 h = 0;
        for (int seat = 1; seat <= 9; ++seat)
            h = qMax(h, m_bets[seat]);
        return h;
    }
    // Chips only move: all seats' chips plus the pot stay at 18000. The caller keeps the amount
    // within the seat's chips.
    void Put(int seat, qint64 amount)
    {
        m_chips[seat] -= amount;
        m_bets[seat] += amount;
        m_pot += amount;
    }

    int m_tableId;
    int m_thinkMs;
    QString m_stage;
    QList<Step> m_steps;
    qint64 m_chips[10];
    qint64 m_bets[10];
    qint64 m_pot = 0;
};
}

QList<Step> WholeHand(int tableId, int thinkMs)
{
    HandScript h(tableId, thinkMs);
    h.Stage(QStringLiteral("deal"));
    h.Now(20, NewHandSnapshot(tableId, true));
    h.Now(8, QVariantMap{{"DEALER_POSITION", 1}});
    h.Blind(2, SMALL_BLIND, false);
    h.Blind(3, BIG_BLIND, true);
    QVariantList antes;
    for (int seat = 1; seat <= 9; ++seat)
        antes << QVariantMap{{"PLAYER_ID", PlayerId(seat)}, {"ANTE", 0}, {"ANTE_STATUS", 0}};
    h.Append(34, QVariantMap{{"PLAYER_ANTE", antes}});
    h.Append(11, QVariantMap{{"CARD_TYPE", 0}, {"CARDS", Cards({{1, 14}, {4, 14}})}});
    h.Pause();

    h.Stage(QStringLiteral("pre-flop"));
    h.Fold(4);
    h.Call(5);
    h.Fold(6);
    h.Call(7);
    h.Fold(8);
    // The raise to 60 reopens the betting: seats 5 and 7, who had called 20, add 40 each. With
    // seat 2's 60 in all and the folded big blind of 20, the pot closes at 260.
    h.Raise(9, 60);
    h.Fold(1);
    h.Call(2);
    h.Fold(3);
    h.Call(5);
    h.Call(7);
    h.Pot();

    h.Stage(QStringLiteral("flop"));
    h.Now(11, QVariantMap{{"CARD_TYPE", 1}, {"CARDS", Cards({{1, 10}, {4, 10}, {2, 3}})}});
    h.Pause();
    h.Check(2);
    h.Check(5);
    h.Bet(7, 100);
    h.Call(9);
    h.Fold(2);
    h.Call(5);
    h.Pot();

    h.Stage(QStringLiteral("turn"));
    h.Now(11, QVariantMap{{"CARD_TYPE", 2}, {"CARDS", Cards({{3, 7}})}});
    h.Pause();
    h.Check(5);
    h.Check(7);
    h.Check(9);
    h.Pot();

    h.Stage(QStringLiteral("river"));
    h.Now(11, QVariantMap{{"CARD_TYPE", 3}, {"CARDS", Cards({{2, 13}})}});
    h.Pause();
    h.Bet(5, 200);
    h.Fold(7);
    h.Call(9);
    // The pot is now 960, and seats 5 and 9 are the two left for the show-down.
    h.Pot();

    h.Stage(QStringLiteral("show-down"));
    const QVariantList finals{QVariantMap{{"PLAYER_ID", MY_ID}, {"CARDS", Cards({{1, 14}, {4, 14}})}},
                              QVariantMap{{"PLAYER_ID", PlayerId(9)}, {"CARDS", Cards({{3, 12}, {3, 11}})}}};
    h.Now(18, QVariantMap{{"FINAL_CARDS", finals}});
    const QVariantList winners{
        QVariantMap{{"PLAYER_ID", MY_ID}, {"RANK", 1}, {"CARD_POSITION", QVariantList{0, 1, 2, 3, 5}}},
        QVariantMap{{"PLAYER_ID", PlayerId(9)}, {"RANK", 2}, {"CARD_POSITION", QVariantList()}}};
    h.Append(19, QVariantMap{{"WINNERS", winners}});
    h.Win(MY_SEAT);
    h.Append(33, QVariantMap());
    return h.Steps();
}
}
