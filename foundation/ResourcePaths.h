#ifndef RESOURCEPATHS_H
#define RESOURCEPATHS_H

#include <QString>

// Full paths of the pictures and sounds of the resource tree "data/". Every
// getter is the base directory followed by a fixed path under "/data/", so
// that no other file spells a resource's name. Nothing is cached and no getter
// tests that its file exists.

// The environment variable that names a folder holding "data/". When it is set
// to such a folder it wins over the folders next to the program; the tests use
// it to reach the data/ tree of the build's program folder.
inline constexpr char kResourceDirectoryVariable[] = "KARVEMO_RESOURCE_DIR";

// The folder that holds "data/": the folder named by kResourceDirectoryVariable
// when it holds one, else FindBaseDirectory(GetApplicationDirectory()).
QString GetBaseDirectory();

// The resource folder of a program that lies in programFolder: that folder when
// it holds "data/", else its sibling "client" when that does (the path is left
// as it is, not normalised), else "." (the working folder).
QString FindBaseDirectory(const QString &programFolder);

// The folder of the running program, whether or not it holds "data/".
QString GetApplicationDirectory();

// Window buttons.
QString GetCloseButtonNormalImagePath();
QString GetCloseButtonHoverImagePath();
QString GetCloseButtonClickImagePath();
QString GetMinimizeButtonNormalImagePath();
QString GetMinimizeButtonHoverImagePath();
QString GetMinimizeButtonClickImagePath();
QString GetLoginButtonNormalImagePath();
QString GetLoginButtonHoverImagePath();
QString GetLoginButtonClickImagePath();

// Message icons and the loading spinner.
QString GetInfoIconImagePath();
QString GetWarningIconImagePath();
QString GetErrorIconImagePath();
QString GetSpinnerImagePath();

// The stars of the lobby's player panel.
QString GetUserLevelSilverImagePath();
QString GetUserLevelLightImagePath();
QString GetUserLevelDarkImagePath();

// Table pictures. The three seat-button states share one file.
QString GetDealerPuckImagePath();
QString GetCardBackSmallImagePath();
QString GetSitButtonNormalImagePath();
QString GetSitButtonHoverImagePath();
QString GetSitButtonClickImagePath();
QString GetPlayerStarSilverImagePath();
QString GetPlayerStarGoldImagePath();
QString GetTexasFoldImagePath();
QString GetOmahaFoldImagePath();
// A seated player's picture until, or unless, the player's own arrives.
QString GetDefaultAvatarImagePath();

// The face of a card as the server sends it: colour 1 to 4, number 1 (ace)
// or 2 to 14. Any other card gives an empty path, which loads no picture.
QString GetCardImagePath(int colour, int number);

// The chip of one denomination, given as decimal text ("25").
QString GetChipImagePath(const QString &denomination);

// One digit of the lobby's server clock; 10 is the colon.
QString GetSystemTimeDigitImagePath(int digit);

// Sounds of the table windows.
QString GetDispatchCardSoundPath();
QString GetDealSoundPath();
QString GetPublicCardSoundPath();
QString GetFoldSoundPath();
QString GetCheckSoundPath();
QString GetBetSoundPath();
QString GetTimeAlertSoundPath();

#endif
