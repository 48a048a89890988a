#ifndef STANDINHANDRANK_H
#define STANDINHANDRANK_H

#include "StandinCards.h"

#include <QList>
#include <QString>

// Ranking poker hands: the best five cards a player can show. A larger
// value is a better hand; equal values split the pot.
class StandinHandRank
{
public:
    enum Category {
        HighCard,
        OnePair,
        TwoPairs,
        ThreeOfAKind,
        Straight,
        Flush,
        FullHouse,
        FourOfAKind,
        StraightFlush
    };

    struct Best
    {
        int value = -1;        // -1: no hand (fewer than five cards)
        StandinCards cards;    // the five cards, best first
        // Where the five come from: Texas hold'em numbers the board 0 to 4
        // and the two hole cards 5 and 6; Omaha the four hole cards 0 to 3
        // and the board 4 to 8.
        QList<int> positions;
    };

    // The value of exactly five cards.
    static int Value(const StandinCards &five);
    static Category CategoryOf(int value) { return Category(value >> 20); }
    static QString CategoryName(int value);

    // Texas hold'em: the best five of the hole cards and the board, in any mix.
    static Best BestTexas(const StandinCards &hole, const StandinCards &board);
    // Omaha: exactly two of the four hole cards and three of the board.
    static Best BestOmaha(const StandinCards &hole, const StandinCards &board);
};

#endif
