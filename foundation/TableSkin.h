#ifndef TABLESKIN_H
#define TABLESKIN_H

#include <QString>

// One look of the table windows. The picture fields are paths under the base
// directory (they begin with "/data/table/"); the two style fields are whole
// style sheets.
struct TableSkin
{
    QString name;
    QString previewImage;
    QString tableImage;
    QString seatFrameLeft;
    QString seatFrameRight;
    QString seatFrameHighlightLeft;
    QString seatFrameHighlightRight;
    QString backgroundImage;
    QString seatTextStyle;
    QString statusTextStyle;
};

// The five skins, indexed by the setting "SkinIndex".
constexpr int TableSkinCount = 5;
extern const TableSkin TableSkins[TableSkinCount];

// The setting "SkinIndex" read anew; anything but 0 to 4 gives 0.
int GetCurrentTableSkinIndex();
// A copy of the skin the setting chooses.
TableSkin GetCurrentTableSkin();

// Accessors of the current skin; the picture paths carry the base directory.
QString GetSkinGameTableImagePath();
QString GetSkinTableBackgroundImagePath();
QString GetSkinPlayerInfoImagePath(bool left);
QString GetSkinPlayerInfoHighlightImagePath(bool left);
QString GetSkinPlayerTextStyle();
QString GetSkinStatusTextStyle();

// The chooser's preview of skin row 0 to 4, whatever the setting says; empty
// for any other row.
QString GetSkinPreviewImagePath(int row);

#endif
