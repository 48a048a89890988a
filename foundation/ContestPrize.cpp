/*
 * Holds the three integers of one prize row exactly as set; no setter depends on another.
 */
#include "ContestPrize.h"

// A row that nobody filled reads as places 0 to 0 with 0 percent, not as undefined values.
ContestPrize::ContestPrize()
    : m_firstPlace(0),
      m_lastPlace(0),
      m_percentage(0)
{
}

int ContestPrize::GetFirstPlace() const { return m_firstPlace; }
void ContestPrize::SetFirstPlace(int value) { m_firstPlace = value; }
int ContestPrize::GetLastPlace() const { return m_lastPlace; }
void ContestPrize::SetLastPlace(int value) { m_lastPlace = value; }
int ContestPrize::GetPercentage() const { return m_percentage; }
void ContestPrize::SetPercentage(int value) { m_percentage = value; }
