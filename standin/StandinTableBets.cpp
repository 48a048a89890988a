#include "StandinTable.h"

#include "StandinHandRank.h"

#include <algorithm>

namespace
{
// StartRound counts the big blind as the first of the four, so three raises remain before the
// flop; later streets have room for a bet and three raises.
const int kLimitBetsPerRound = 4;

// How good two or four hole cards are before the flop, roughly from 0 to 20.
int StartingStrength(const StandinCards &hole)
{
    if (hole.size() < 2)
        return 0;
    // Four cards make six pairs and the best pair counts, since an Omaha hand uses exactly two
    // hole cards.
    int best = 0;
    for (int i = 0; i < hole.size(); ++i) {
        for (int j = i + 1; j < hole.size(); ++j) {
            const int high = qMax(hole.at(i).number, hole.at(j).number);
            const int low = qMin(hole.at(i).number, hole.at(j).number);
            // Numbers 14 and 13 of one color give 10 + 2 - 0 = 12. A pair of twos gives 1, doubled
            // to 2 and lifted to 5. A 7 and a 2 of different colors give 3 - 5 = -2, which leaves
            // best at 0.
            int score = high >= 14 ? 10 : high == 13 ? 8 : high == 12 ? 7 : high == 11 ? 6 : high / 2;
            if (high == low)
                score = qMax(5, score * 2);
            if (hole.at(i).color == hole.at(j).color)
                score += 2;
            const int gap = high - low;
            score -= gap <= 1 ? 0 : gap == 2 ? 1 : gap == 3 ? 2 : gap == 4 ? 4 : 5;
            best = qMax(best, score);
        }
    }
    return best;
}
}

// Before the flop the big blind is the bet to match even when the player
// in the big blind went all in for less; only when nobody else could match
// more does the highest bet in count alone.
qint64 StandinTable::ToMatch() const
{
    // With a big blind of 100 posted as an all-in 60, high is 60, yet the others owe 100 as long
    // as two players can still bet.
    const qint64 high = HighBet();
    if (m_stage != Preflop || CanActCount() < 2)
        return high;
    return qMax(high, m_setup.bigBlind);
}

// The codes are those of BotChoice: 1 bet, 2 call, 3 raise, 4 check, 5 fold. Raise amounts are the
// chips to add now, the call included, not the new total.
StandinTable::Options StandinTable::OptionsFor(const Seat &seat) const
{
    Options options;
    const qint64 chips = Chips(seat);
    const qint64 bet = BetOf(seat);
    const qint64 high = ToMatch();
    const qint64 unit = RoundUnit();
    const qint64 pot = Pot();
    const bool limit = m_setup.limitType == 1;
    const bool potLimit = m_setup.limitType == 3;
    // toCall stops at the player's chips, owed does not: with 30 chips against a bet of 100 they
    // are 30 and 100, and the raise tests below need the full 100.
    options.toCall = qMin(chips, qMax<qint64>(0, high - bet));
    const qint64 owed = qMax<qint64>(0, high - bet);
    if (chips > 0 && high == 0) {
        options.actions.append(1);
        options.minBet = qMin(chips, unit);
        options.maxBet = limit ? options.minBet : potLimit ? qMin(chips, qMax(pot, options.minBet)) : chips;
    }
    if (owed > 0)
        options.actions.append(2);
    // acted stays set until a full bet or raise clears it, so after a short all-in a player who
    // has already acted may call or fold but not raise.
    const bool mayRaise = high > 0 && chips > owed && !seat.acted
                          && (!limit || m_raisesThisRound < kLimitBetsPerRound);
    if (mayRaise) {
        // Owing 100 after a last full raise of 100, the least to put in is 200.
        const qint64 minRaise = owed + (limit ? unit : m_minRaise);
        if (chips >= minRaise) {
            options.actions.append(3);
            options.minRaise = minRaise;
            // Pot limit: the call, then as much as the pot holds after it.
            options.maxRaise = limit ? minRaise : potLimit ? qMin(chips, 2 * owed + pot) : chips;
            // Pot limit with 150 in the pot and 100 owed allows 2 * 100 + 150 = 350: the call,
            // then the 250 the pot holds after it. The maximum is kept from falling below the
            // minimum.
            options.maxRaise = qMax(options.maxRaise, minRaise);
        } else if (owed > 0) {
            // Too few chips for a whole raise: only all of them.
            options.cannotRaiseReason = 2;
        }
    }
    // An unraised big blind owes nothing although high is above 0, so he gets check and raise, but
    // no bet.
    if (owed == 0)
        options.actions.append(4);
    options.actions.append(5);
    return options;
}

// Needed beside OptionsFor because a stack too small for a whole raise has no raise range there,
// yet may still go in.
bool StandinTable::AllInAllowed(const Seat &seat) const
{
    const qint64 chips = Chips(seat);
    const qint64 high = ToMatch();
    const qint64 owed = qMax<qint64>(0, high - BetOf(seat));
    if (chips <= owed)
        return true;   // a call for what he has
    if (seat.acted || (m_setup.limitType == 1 && m_raisesThisRound >= kLimitBetsPerRound))
        return false;  // the betting is not open to him again
    const qint64 unit = RoundUnit();
    switch (m_setup.limitType) {
    case 1:
        return chips <= owed + unit;
    case 3:
        // With no bet yet, a stack below one unit may go in even when the pot is smaller.
        return chips <= (high == 0 ? qMax(Pot(), qMin(chips, unit)) : 2 * owed + Pot());
    default:
        return true;
    }
}

// The policy gets the hole cards of its own seat and the board, nobody else's cards.
StandinTable::BotTurn StandinTable::TurnFor(const Seat &seat, const Options &options) const
{
    BotTurn turn;
    turn.seat = seat.seat;
    turn.street = Street();
    turn.chips = Chips(seat);
    turn.toCall = options.toCall;
    turn.pot = Pot();
    turn.canBet = options.actions.contains(1);
    turn.canRaise = options.actions.contains(3);
    turn.minBet = options.minBet;
    turn.maxBet = options.maxBet;
    turn.minRaise = options.minRaise;
    turn.maxRaise = options.maxRaise;
    turn.hole = seat.cards;
    turn.board = m_board;
    return turn;
}

void StandinTable::BotActs(int number)
{
    // The turn may have passed on before the timer ran out; such a late step must not act.
    if (m_acting != number || !m_seats.contains(number))
        return;
    Seat &seat = m_seats[number];
    const Options options = OptionsFor(seat);
    const BotTurn turn = TurnFor(seat, options);
    const BotChoice choice = m_botPolicy ? m_botPolicy(turn) : DefaultBot(turn, m_deck.Random());
    // Choices 1 to 5 become messages 12, 13, 16, 14 and 15; any other number folds.
    if (!Apply(seat, choice.action == 1 ? 12 : choice.action == 2 ? 13 : choice.action == 3 ? 16
                                               : choice.action == 4 ? 14 : 15,
               choice.amount)) {
        // A choice the rules do not allow: the plainest one that is.
        Apply(seat, options.toCall > 0 ? 13 : 14, 0);
    }
    // Apply stops the timer, so the next turn can be scheduled only after it.
    NextTurn();
}

StandinTable::BotChoice StandinTable::DefaultBot(const BotTurn &turn, QRandomGenerator &random)
{
    // One number serves the whole decision, so the chances below are limits on the same draw and
    // do not multiply.
    const double r = random.generateDouble();
    int strength = 0;
    if (turn.street == 0) {
        strength = StartingStrength(turn.hole);
    } else {
        const StandinHandRank::Best best = turn.hole.size() == 4 ? StandinHandRank::BestOmaha(turn.hole, turn.board)
                                                                 : StandinHandRank::BestTexas(turn.hole, turn.board);
        // A pair is worth something, two pairs or better a lot.
        strength = 3 + 4 * int(StandinHandRank::CategoryOf(best.value));
    }
    // After the flop a category value of 2 gives 3 + 8 = 11 and is strong; a value of 1 gives 7
    // and is fair.
    const bool strong = strength >= 11;
    const bool fair = strength >= 6;
    // With 1000 chips cheap is 100: a fair hand calls up to 300 whatever the draw, a weak one up
    // to 50.
    const qint64 cheap = qMax<qint64>(1, turn.chips / 10);
    BotChoice choice;
    if (turn.toCall == 0) {
        if (turn.canBet && (strong ? r < 0.6 : fair ? r < 0.25 : r < 0.07)) {
            choice.action = 1;
            choice.amount = qBound(turn.minBet, turn.pot / 2, turn.maxBet);
        } else if (turn.canRaise && strong && r < 0.4) {
            // Nothing to call and yet a raise: the big blind's turn in an unraised pot.
            choice.action = 3;
            choice.amount = turn.minRaise;
        } else {
            choice.action = 4;
        }
        return choice;
    }
    if (strong && turn.canRaise && r < 0.35) {
        choice.action = 3;
        // A least raise of 200 with 300 in the pot makes 300, held within the allowed range.
        choice.amount = qBound(turn.minRaise, turn.minRaise + turn.pot / 3, turn.maxRaise);
    } else if (strong || (fair && (turn.toCall <= cheap * 3 || r < 0.5)) || turn.toCall <= cheap / 2 || r < 0.15) {
        choice.action = 2;
    } else {
        choice.action = 5;
    }
    return choice;
}
