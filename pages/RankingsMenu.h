#ifndef RANKINGSMENU_H
#define RANKINGSMENU_H

#include <QPoint>

// The rankings window's collapsible menu: three headers (Texas hold'em,
// Omaha, heads-up), each with a group of items that opens below it and
// pushes everything under it down. Places are within the menu panel.
class RankingsMenu
{
public:
    // An open group takes this much height.
    static const int GroupHeight = 103;

    struct Places
    {
        QPoint omahaHeader;
        QPoint omahaLine;
        QPoint omahaGroup;
        QPoint headsUpHeader;
        QPoint headsUpLine;
        QPoint headsUpGroup;
    };

    RankingsMenu();

    // Each toggles its own group; any number may be open at once.
    void ToggleTexas() { m_texasOpen = !m_texasOpen; }
    void ToggleOmaha() { m_omahaOpen = !m_omahaOpen; }
    void ToggleHeadsUp() { m_headsUpOpen = !m_headsUpOpen; }

    bool IsTexasOpen() const { return m_texasOpen; }
    bool IsOmahaOpen() const { return m_omahaOpen; }
    bool IsHeadsUpOpen() const { return m_headsUpOpen; }

    // Where the headers, lines and groups below the Texas group stand now.
    Places GetPlaces() const;

private:
    bool m_texasOpen;
    bool m_omahaOpen;
    bool m_headsUpOpen;
};

#endif
