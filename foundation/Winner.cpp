/*
 * Holds one show-down entry's values; the position list is shared with its setter rather than
 * copied, and stays null until one is set.
 */
#include "Winner.h"

Winner::Winner()
    : m_playerId(0), m_rank(0)
{
}

qint64 Winner::GetPlayerId() const { return m_playerId; }
void Winner::SetPlayerId(qint64 playerId) { m_playerId = playerId; }
int Winner::GetRank() const { return m_rank; }
void Winner::SetRank(int rank) { m_rank = rank; }
boost::shared_ptr<QList<int> > Winner::GetCardPositions() const { return m_cardPositions; }
void Winner::SetCardPositions(boost::shared_ptr<QList<int> > positions) { m_cardPositions = positions; }
