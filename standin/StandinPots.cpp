/*
 * Splits the chips of one hand by arithmetic on the lists passed in, keeping no state between
 * calls. Build slices the stakes into pots, and Award divides those pots, writing a pot's position
 * in Build's list into the shares as their pot index. Uncalled reads the same stakes and reports
 * the excess without taking it out of them.
 */
#include "StandinPots.h"

#include <QSet>

#include <algorithm>

// One pass keeps the two largest stakes. Stakes of 500, 200 and 300 leave highest at 500 and
// second at 300, so 200 goes back. A folded player's stake counts as a match like the others.
qint64 StandinPots::Uncalled(const QList<Stake> &stakes, int *seat)
{
    *seat = 0;
    qint64 highest = 0;
    qint64 second = 0;
    int top = 0;
    for (const Stake &stake : stakes) {
        // The comparison is strict, so a stake equal to the highest lands in second. A tie at the
        // top then gives a difference of 0 and leaves the seat at 0.
        if (stake.chips > highest) {
            second = highest;
            highest = stake.chips;
            top = stake.seat;
        } else if (stake.chips > second) {
            second = stake.chips;
        }
    }
    if (highest <= second)
        return 0;
    *seat = top;
    return highest - second;
}

QList<StandinPots::Pot> StandinPots::Build(const QList<Stake> &stakes)
{
    // Every stake of a player still in the hand is a level; each slice
    // between two levels is a pot for the players who reached it.
    QList<qint64> levels;
    for (const Stake &stake : stakes) {
        if (!stake.folded && stake.chips > 0 && !levels.contains(stake.chips))
            levels.append(stake.chips);
    }
    std::sort(levels.begin(), levels.end());
    QList<Pot> pots;
    qint64 below = 0;
    for (const qint64 level : levels) {
        Pot pot;
        for (const Stake &stake : stakes) {
            // Adds the part of the stake lying between below and level, from folded players too.
            // Live stakes of 100, 300 and 300 with a folded 50 give 350 at level 100 and 400 at
            // level 300.
            pot.amount += qMin(stake.chips, level) - qMin(stake.chips, below);
            if (!stake.folded && stake.chips >= level)
                pot.seats.append(stake.seat);
        }
        below = level;
        if (pot.amount <= 0)
            continue;
        if (!pots.isEmpty() && pots.last().seats == pot.seats)
            pots.last().amount += pot.amount;
        else
            pots.append(pot);
    }
    // Chips of folded players above every remaining stake belong to the
    // last pot (they can only be there when nobody matched them).
    qint64 above = 0;
    // After the loop below is the largest live stake, or 0 when there were no levels.
    for (const Stake &stake : stakes)
        above += qMax<qint64>(0, stake.chips - below);
    if (above > 0) {
        if (pots.isEmpty()) {
            Pot pot;
            for (const Stake &stake : stakes) {
                if (!stake.folded)
                    pot.seats.append(stake.seat);
            }
            pots.append(pot);
        }
        pots.last().amount += above;
    }
    return pots;
}

QList<StandinPots::Share> StandinPots::Award(const QList<Pot> &pots, const QMap<int, int> &values,
                                             const QList<int> &order)
{
    QList<Share> shares;
    for (int index = 0; index < pots.size(); ++index) {
        const Pot &pot = pots.at(index);
        if (pot.seats.isEmpty())
            continue;
        // A seat without a value counts as -1, which beats this start, so a pot whose seats all
        // lack values still finds winners to divide by.
        int best = -2;
        for (const int seat : pot.seats)
            best = qMax(best, values.value(seat, -1));
        QList<int> winners;
        for (const int seat : order) {
            if (pot.seats.contains(seat) && values.value(seat, -1) == best)
                winners.append(seat);
        }
        // A winner outside the given order still gets his share.
        for (const int seat : pot.seats) {
            if (!winners.contains(seat) && values.value(seat, -1) == best)
                winners.append(seat);
        }
        const qint64 each = pot.amount / winners.size();
        // The remainder is smaller than the number of winners, so one extra chip apiece uses it
        // up: 101 among three is 33 each with 2 odd, paid as 34, 34 and 33.
        qint64 odd = pot.amount - each * winners.size();
        for (const int seat : winners) {
            Share share;
            share.pot = index;
            share.seat = seat;
            share.amount = each + (odd > 0 ? 1 : 0);
            if (odd > 0)
                --odd;
            if (share.amount > 0)
                shares.append(share);
        }
    }
    return shares;
}
