/*
 * Stores the numbers of one blind level exactly as given; the setters do not affect each other and
 * can be called in any order.
 */
#include "ContestBet.h"

// Built-in types have no initial value of their own, so without these zeros a level filled only in
// part would return undefined numbers.
ContestBet::ContestBet()
    : m_betLevel(0),
      m_smallBlind(0),
      m_bigBlind(0),
      m_ante(0),
      m_betDuration(0)
{
}

int ContestBet::GetBetLevel() const { return m_betLevel; }
void ContestBet::SetBetLevel(int value) { m_betLevel = value; }
qint64 ContestBet::GetSmallBlind() const { return m_smallBlind; }
void ContestBet::SetSmallBlind(qint64 value) { m_smallBlind = value; }
qint64 ContestBet::GetBigBlind() const { return m_bigBlind; }
void ContestBet::SetBigBlind(qint64 value) { m_bigBlind = value; }
qint64 ContestBet::GetAnte() const { return m_ante; }
void ContestBet::SetAnte(qint64 value) { m_ante = value; }
int ContestBet::GetBetDuration() const { return m_betDuration; }
void ContestBet::SetBetDuration(int value) { m_betDuration = value; }
