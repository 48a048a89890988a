/*
 * Stores the figures of one tournament table as given; the setters are independent, and the
 * highest and lowest chip counts are not compared with each other.
 */
#include "ContestTableInfo.h"

// Zeroes the fields so that a table filled only in part does not return undefined numbers.
ContestTableInfo::ContestTableInfo()
    : m_tableId(0),
      m_playerCount(0),
      m_maxChipCount(0),
      m_minChipCount(0)
{
}

int ContestTableInfo::GetTableId() const { return m_tableId; }
void ContestTableInfo::SetTableId(int value) { m_tableId = value; }
int ContestTableInfo::GetPlayerCount() const { return m_playerCount; }
void ContestTableInfo::SetPlayerCount(int value) { m_playerCount = value; }
qint64 ContestTableInfo::GetMaxChipCount() const { return m_maxChipCount; }
void ContestTableInfo::SetMaxChipCount(qint64 value) { m_maxChipCount = value; }
qint64 ContestTableInfo::GetMinChipCount() const { return m_minChipCount; }
void ContestTableInfo::SetMinChipCount(qint64 value) { m_minChipCount = value; }
