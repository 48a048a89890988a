/*
 * Turns five cards into one integer that can be compared directly, and searches the combinations
 * of a player's cards for the highest. Value counts the ranks, picks the category and packs both;
 * Consider keeps the best result so far while BestTexas and BestOmaha feed it one combination
 * after another. The category starts at bit 20, which Consider and CategoryName rely on when they
 * shift it back out.
 */
#include "StandinHandRank.h"

#include <QMap>

#include <algorithm>

namespace
{
// Puts the category above five four-bit ranks, with 0 in missing places, so the category decides
// first and then the ranks from left to right. A pair of kings with A 9 4 gives 0x1DE940.
int Pack(int category, const QList<int> &ranks)
{
    int value = category;
    for (int i = 0; i < 5; ++i)
        value = (value << 4) | (i < ranks.size() ? ranks.at(i) : 0);
    return value;
}

// The high card of a straight among five distinct ranks, sorted high first;
// 0 when they are not one. The wheel (A 5 4 3 2) counts as five high.
int StraightHigh(const QList<int> &ranks)
{
    if (ranks.size() != 5)
        return 0;
    // Five distinct ranks, high first, that span exactly 4 must be consecutive, such as 9 8 7 6 5.
    // The wheel spans 12 and needs its own test.
    if (ranks.at(0) - ranks.at(4) == 4)
        return ranks.at(0);
    if (ranks == QList<int>({14, 5, 4, 3, 2}))
        return 5;
    return 0;
}

void Consider(StandinHandRank::Best &best, const StandinCards &five, const QList<int> &positions)
{
    const int value = StandinHandRank::Value(five);
    // Strictly greater: among equal hands the first one tried stays, so the callers' loop order
    // decides which positions are reported.
    if (value > best.value) {
        best.value = value;
        best.positions = positions;
        // Best first: the cards that make the hand, then the kickers.
        StandinCards ordered = five;
        QMap<int, int> count;
        for (const StandinCard &card : five)
            ++count[card.number];
        // The high card of a straight lies in bits 16 to 19. When it is 5, the ace is sorted as 1,
        // giving 5 4 3 2 A.
        const bool wheel = (value >> 20) == StandinHandRank::Straight || (value >> 20) == StandinHandRank::StraightFlush
                               ? ((value >> 16) & 15) == 5
                               : false;
        std::sort(ordered.begin(), ordered.end(), [&](const StandinCard &a, const StandinCard &b) {
            const int ra = wheel && a.number == 14 ? 1 : a.number;
            const int rb = wheel && b.number == 14 ? 1 : b.number;
            if (count.value(a.number) != count.value(b.number))
                return count.value(a.number) > count.value(b.number);
            return ra > rb;
        });
        best.cards = ordered;
    }
}
}

int StandinHandRank::Value(const StandinCards &five)
{
    if (five.size() != 5)
        return -1;
    QMap<int, int> count;
    bool flush = true;
    for (const StandinCard &card : five) {
        ++count[card.number];
        flush = flush && card.color == five.first().color;
    }
    // Ranks ordered by how often they come, then by height.
    QList<int> ranks = count.keys();
    std::sort(ranks.begin(), ranks.end(), [&count](int a, int b) {
        if (count.value(a) != count.value(b))
            return count.value(a) > count.value(b);
        return a > b;
    });
    // A repeated rank leaves fewer than five keys, so StraightHigh returns 0 for such hands.
    const int straight = StraightHigh(ranks);
    if (straight && flush)
        return Pack(StraightFlush, {straight});
    if (count.value(ranks.at(0)) == 4)
        return Pack(FourOfAKind, ranks);
    if (count.value(ranks.at(0)) == 3 && ranks.size() == 2)
        return Pack(FullHouse, ranks);
    if (flush)
        return Pack(Flush, ranks);
    if (straight)
        return Pack(Straight, {straight});
    if (count.value(ranks.at(0)) == 3)
        return Pack(ThreeOfAKind, ranks);
    if (count.value(ranks.at(0)) == 2 && ranks.size() == 3)
        return Pack(TwoPairs, ranks);
    if (count.value(ranks.at(0)) == 2)
        return Pack(OnePair, ranks);
    return Pack(HighCard, ranks);
}

QString StandinHandRank::CategoryName(int value)
{
    static const char *const names[] = {"高牌", "一对", "两对", "三条", "顺子", "同花", "葫芦", "四条", "同花顺"};
    const int category = value >> 20;
    // The texts stand in the order of Category. The -1 of a missing hand is refused here, before
    // it could index the array.
    if (value < 0 || category > StraightFlush)
        return QString();
    return QString::fromUtf8(names[category]);
}

StandinHandRank::Best StandinHandRank::BestTexas(const StandinCards &hole, const StandinCards &board)
{
    // Positions: the board first, then the hole cards.
    StandinCards all = board;
    // Hole cards are numbered from 5 even while the board is short, so a position keeps its
    // meaning as the board grows.
    QList<int> where;
    for (int i = 0; i < board.size(); ++i)
        where.append(i);
    for (int i = 0; i < hole.size(); ++i) {
        all.append(hole.at(i));
        where.append(5 + i);
    }
    Best best;
    const int n = all.size();
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                for (int d = c + 1; d < n; ++d)
                    for (int e = d + 1; e < n; ++e)
                        Consider(best, {all[a], all[b], all[c], all[d], all[e]},
                                 {where[a], where[b], where[c], where[d], where[e]});
    return best;
}

StandinHandRank::Best StandinHandRank::BestOmaha(const StandinCards &hole, const StandinCards &board)
{
    Best best;
    // Four hole cards and five on the board give 6 pairs times 10 triples, 60 hands. With fewer
    // than three board cards nothing is tried and the value stays -1.
    for (int h1 = 0; h1 < hole.size(); ++h1)
        for (int h2 = h1 + 1; h2 < hole.size(); ++h2)
            for (int b1 = 0; b1 < board.size(); ++b1)
                for (int b2 = b1 + 1; b2 < board.size(); ++b2)
                    for (int b3 = b2 + 1; b3 < board.size(); ++b3)
                        Consider(best, {hole[h1], hole[h2], board[b1], board[b2], board[b3]},
                                 {h1, h2, 4 + b1, 4 + b2, 4 + b3});
    return best;
}
