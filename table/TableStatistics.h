#ifndef TABLESTATISTICS_H
#define TABLESTATISTICS_H

// The user's own play at one table, counted by its presenter for the
// statistics tab; kept for as long as the table is open.
struct TableStatistics
{
    int smallBlindHands = 0;     // hands in which I was asked for the small blind
    int smallBlindFlops = 0;     // ... and saw the flop
    int bigBlindHands = 0;       // hands in which I was asked for the big blind
    int bigBlindFlops = 0;       // ... and saw the flop
    int handsPlayed = 0;         // hands I was dealt into
    int flopsSeen = 0;
    int showdownWins = 0;        // pots won at a show-down
    int showdowns = 0;           // show-downs seen
    int winsWithoutShowdown = 0;

    bool operator==(const TableStatistics &other) const
    {
        return smallBlindHands == other.smallBlindHands && smallBlindFlops == other.smallBlindFlops
            && bigBlindHands == other.bigBlindHands && bigBlindFlops == other.bigBlindFlops
            && handsPlayed == other.handsPlayed && flopsSeen == other.flopsSeen
            && showdownWins == other.showdownWins && showdowns == other.showdowns
            && winsWithoutShowdown == other.winsWithoutShowdown;
    }
    bool operator!=(const TableStatistics &other) const { return !(*this == other); }
};

#endif
