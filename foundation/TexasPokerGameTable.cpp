/*
 * Keeps the stage code of the current hand, which starts at GAME_STATE_NONE.
 */
#include "TexasPokerGameTable.h"

TexasPokerGameTable::TexasPokerGameTable()
    : m_gameState(GAME_STATE_NONE)
{
}

int TexasPokerGameTable::GetGameState() const
{
    return m_gameState;
}

void TexasPokerGameTable::SetGameState(int state)
{
    m_gameState = state;
}
