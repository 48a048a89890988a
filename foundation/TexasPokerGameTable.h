#ifndef TEXASPOKERGAMETABLE_H
#define TEXASPOKERGAMETABLE_H

#include "GameTable.h"

// The table as played, with the stage of the current hand. Texas hold'em and
// Omaha tables are both of this class.
class TexasPokerGameTable : public GameTable
{
public:
    // Stage codes; the table itself only takes 0, 4, 5, 6 and 7, the others
    // are the stages a status snapshot can name.
    enum GameStateCode
    {
        GAME_STATE_NONE = 0,
        GAME_STATE_ASSIGN_DEALER = 1,
        GAME_STATE_SMALL_BLIND = 2,
        GAME_STATE_BIG_BLIND = 3,
        GAME_STATE_PREFLOP = 4,
        GAME_STATE_FLOP = 5,
        GAME_STATE_TURN = 6,
        GAME_STATE_RIVER = 7,
        GAME_STATE_FINISHED = 8
    };

    TexasPokerGameTable();

    int GetGameState() const;
    void SetGameState(int state);

private:
    int m_gameState;
};

typedef boost::shared_ptr<TexasPokerGameTable> TexasPokerGameTablePtr;

#endif
