/*
 * Stores one registered player's row. The nickname and the chip count are bounded to NameLength as
 * they are set, while the user name and the numbers are kept as given.
 */
#include "ContestPlayer.h"

#include "ServerText.h"

// Id and rank read as 0 until set, instead of an undefined value; the texts start empty without
// help.
ContestPlayer::ContestPlayer()
    : m_playerId(0),
      m_rank(0)
{
}

qint64 ContestPlayer::GetPlayerId() const { return m_playerId; }
void ContestPlayer::SetPlayerId(qint64 value) { m_playerId = value; }
QString ContestPlayer::GetUserName() const { return m_userName; }
void ContestPlayer::SetUserName(const QString &value) { m_userName = value; }
QString ContestPlayer::GetUserNick() const { return m_userNick; }
void ContestPlayer::SetUserNick(const QString &value) { m_userNick = ServerText::Bounded(value, ServerText::NameLength); }
QString ContestPlayer::GetChipCount() const { return m_chipCount; }
void ContestPlayer::SetChipCount(const QString &value) { m_chipCount = ServerText::Bounded(value, ServerText::NameLength); }
qint64 ContestPlayer::GetRank() const { return m_rank; }
void ContestPlayer::SetRank(qint64 value) { m_rank = value; }
