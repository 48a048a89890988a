/*
 * Computes where the menu's lower parts stand from the open groups above them. With Texas and
 * Omaha open, the heads-up header lies at 131 + 103 + 103 = 337; the heads-up flag moves nothing.
 */
#include "RankingsMenu.h"

RankingsMenu::RankingsMenu()
    : m_texasOpen(false),
      m_omahaOpen(false),
      m_headsUpOpen(false)
{
}

RankingsMenu::Places RankingsMenu::GetPlaces() const
{
    const int belowTexas = m_texasOpen ? GroupHeight : 0;
    const int belowOmaha = belowTexas + (m_omahaOpen ? GroupHeight : 0);
    Places places;
    places.omahaHeader = QPoint(20, 92 + belowTexas);
    places.omahaLine = QPoint(6, 124 + belowTexas);
    places.omahaGroup = QPoint(0, 131 + belowTexas);
    places.headsUpHeader = QPoint(20, 131 + belowOmaha);
    places.headsUpLine = QPoint(6, 163 + belowOmaha);
    places.headsUpGroup = QPoint(0, 169 + belowOmaha);
    return places;
}
