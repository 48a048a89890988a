#ifndef TEXASPOKERACTIONS_H
#define TEXASPOKERACTIONS_H

// The action codes of the protocol: what the acting player is offered, and
// ACTION of a seated player (5 marks a folded one). 6 is passed through
// untouched. Fixed to int, so that a code the client does not know, read
// from the wire, is still a value of the type.
enum _Texas_Poker_Actions : int
{
    TEXAS_POKER_ACTION_BET = 1,
    TEXAS_POKER_ACTION_CALL = 2,
    TEXAS_POKER_ACTION_RAISE = 3,
    TEXAS_POKER_ACTION_CHECK = 4,
    TEXAS_POKER_ACTION_FOLD = 5,
    TEXAS_POKER_ACTION_UNUSED = 6,
    TEXAS_POKER_ACTION_SMALL_BLIND = 7,
    TEXAS_POKER_ACTION_BIG_BLIND = 8,
    TEXAS_POKER_ACTION_ASSIGN_DEALER = 9
};

#endif
