/*
 * Holds the table skins as rows of paths and text styles and answers for the one the settings
 * name. GetCurrentTableSkinIndex reads and range-checks the stored index, GetCurrentTableSkin
 * copies that row, and the path getters put the base directory in front. The index is read on each
 * call, so a change of skin shows in the next answer.
 */
#include "TableSkin.h"

#include "ConfigStore.h"
#include "ResourcePaths.h"

namespace
{
// All seven arguments have one type, so the compiler does not notice two that are swapped; a new
// row has to keep this order.
TableSkin MakeSkin(const char *name, const char *preview, const char *table, const char *frameKind,
                   const char *background, const char *seatText, const char *statusText)
{
    // The rows are built during static initialisation, before main, so their paths start at
    // "/data/" and get the base directory only when a getter is called.
    const QString folder = QStringLiteral("/data/table/");
    const QString kind = QLatin1String(frameKind);
    TableSkin skin;
    skin.name = QLatin1String(name);
    skin.previewImage = folder + QLatin1String(preview);
    skin.tableImage = folder + QLatin1String(table);
    // Kind "_wood" gives player_info_left_normal_wood.png; an empty kind gives
    // player_info_left_normal.png.
    skin.seatFrameLeft = folder + QStringLiteral("player_info_left_normal") + kind + QStringLiteral(".png");
    skin.seatFrameRight = folder + QStringLiteral("player_info_right_normal") + kind + QStringLiteral(".png");
    skin.seatFrameHighlightLeft = folder + QStringLiteral("player_info_left_highlight") + kind + QStringLiteral(".png");
    skin.seatFrameHighlightRight = folder + QStringLiteral("player_info_right_highlight") + kind + QStringLiteral(".png");
    skin.backgroundImage = folder + QLatin1String(background);
    skin.seatTextStyle = QLatin1String(seatText);
    skin.statusTextStyle = QLatin1String(statusText);
    return skin;
}
}

// The blue, green and red skins share the red seat frames; green uses the
// wood background.
const TableSkin TableSkins[TableSkinCount] = {
    MakeSkin("default", "table_preview_normal.jpg", "game_table_20110411.png", "",
             "table_background_20110411.png", "color:white;", "color:#FFE400;"),
    MakeSkin("wood", "table_preview_wood.jpg", "game_table_wood.png", "_wood",
             "table_background_wood.png", "color:black;", "color:black;"),
    MakeSkin("blue", "table_preview_blue.jpg", "game_table_blue.png", "_red",
             "table_background_blue.png", "color:white;", "color:#FFE400;"),
    MakeSkin("green", "table_preview_green.jpg", "game_table_green.png", "_red",
             "table_background_wood.png", "color:white;", "color:#FFE400;"),
    MakeSkin("red", "table_preview_red.jpg", "game_table_red.png", "_red",
             "table_background_red.png", "color:white;", "color:#FFE400;"),
};

int GetCurrentTableSkinIndex()
{
    const int index = ConfigStore::Instance().GetInt(QStringLiteral("SkinIndex"));
    // A stored index of -1 or TableSkinCount falls back to row 0, which keeps the array access in
    // GetCurrentTableSkin within bounds.
    return (index < 0 || index >= TableSkinCount) ? 0 : index;
}

TableSkin GetCurrentTableSkin()
{
    return TableSkins[GetCurrentTableSkinIndex()];
}

QString GetSkinGameTableImagePath()
{
    return GetBaseDirectory() + GetCurrentTableSkin().tableImage;
}

QString GetSkinTableBackgroundImagePath()
{
    return GetBaseDirectory() + GetCurrentTableSkin().backgroundImage;
}

QString GetSkinPlayerInfoImagePath(bool left)
{
    const TableSkin skin = GetCurrentTableSkin();
    return GetBaseDirectory() + (left ? skin.seatFrameLeft : skin.seatFrameRight);
}

QString GetSkinPlayerInfoHighlightImagePath(bool left)
{
    const TableSkin skin = GetCurrentTableSkin();
    return GetBaseDirectory() + (left ? skin.seatFrameHighlightLeft : skin.seatFrameHighlightRight);
}

QString GetSkinPlayerTextStyle()
{
    return GetCurrentTableSkin().seatTextStyle;
}

QString GetSkinStatusTextStyle()
{
    return GetCurrentTableSkin().statusTextStyle;
}

QString GetSkinPreviewImagePath(int row)
{
    // The row is the caller's, not the current skin's, and one outside the table gives an empty
    // path instead of falling back to row 0.
    if (row < 0 || row >= TableSkinCount)
        return QString();
    return GetBaseDirectory() + TableSkins[row].previewImage;
}
