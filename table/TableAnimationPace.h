#ifndef TABLEANIMATIONPACE_H
#define TABLEANIMATIONPACE_H

// How long the table windows' animations take (the deal, the board, a fold,
// the chips' flights), for every window of the process. The server's next
// line waits for many of them, so tests that play whole hands divide them
// to play in a fraction of the time; the program keeps the full lengths.
class TableAnimationPace
{
public:
    // An animation of ms at the current pace; never below 1 ms.
    static int Duration(int ms);
    // Ignored unless divisor >= 1. Windows made afterwards take it up.
    static void SetDivisor(int divisor);
};

#endif
