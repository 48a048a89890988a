/*
 * Builds resource paths by putting a base directory in front of a tail under "/data/".
 * GetBaseDirectory asks the environment first and the folders around the program second; Resource
 * joins the result to the fixed names, while the card, chip and clock getters format a value into
 * theirs. The base is looked up afresh for each path, so a changed variable or folder shows in the
 * next one, at the price of a disk check.
 */
#include "ResourcePaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace
{
bool HoldsDataFolder(const QString &folder)
{
    return QFileInfo(folder + QStringLiteral("/data/")).isDir();
}

// The path must begin with "/", because the base directory is joined to it without a separator.
QString Resource(const char *path)
{
    return GetBaseDirectory() + QLatin1String(path);
}
}

QString GetBaseDirectory()
{
    const QString overridden = qEnvironmentVariable(kResourceDirectoryVariable);
    // An empty value must not reach the check, which would then test "/data/" at the root of the
    // file system. A folder without data/ is passed over silently.
    if (!overridden.isEmpty() && HoldsDataFolder(overridden))
        return overridden;
    return FindBaseDirectory(GetApplicationDirectory());
}

QString FindBaseDirectory(const QString &programFolder)
{
    if (HoldsDataFolder(programFolder))
        return programFolder;
    // For a program in /opt/app/bin this is /opt/app/bin/../client, which leads to
    // /opt/app/client.
    const QString sibling = programFolder + QStringLiteral("/../client");
    if (HoldsDataFolder(sibling))
        return sibling;
    // The last resort is not checked, so paths built on it may name nothing.
    return QStringLiteral(".");
}

QString GetApplicationDirectory()
{
    // Qt knows this folder only once the application object exists, so paths should be asked for
    // after that.
    return QCoreApplication::applicationDirPath();
}

QString GetCloseButtonNormalImagePath() { return Resource("/data/lobby/close_normal.png"); }
QString GetCloseButtonHoverImagePath() { return Resource("/data/lobby/close_hover.png"); }
QString GetCloseButtonClickImagePath() { return Resource("/data/lobby/close_click.png"); }
QString GetMinimizeButtonNormalImagePath() { return Resource("/data/lobby/minimize_button_normal.png"); }
QString GetMinimizeButtonHoverImagePath() { return Resource("/data/lobby/minimized_hover.png"); }
QString GetMinimizeButtonClickImagePath() { return Resource("/data/lobby/minimized_click.png"); }
QString GetLoginButtonNormalImagePath() { return Resource("/data/lobby/login_button_normal.png"); }
QString GetLoginButtonHoverImagePath() { return Resource("/data/lobby/login_button_hover.png"); }
QString GetLoginButtonClickImagePath() { return Resource("/data/lobby/login_button_click.png"); }

QString GetInfoIconImagePath() { return Resource("/data/common/info.png"); }
QString GetWarningIconImagePath() { return Resource("/data/common/warning.png"); }
QString GetErrorIconImagePath() { return Resource("/data/common/error.png"); }
QString GetSpinnerImagePath() { return Resource("/data/common/spinner-24x24.gif"); }

QString GetUserLevelSilverImagePath() { return Resource("/data/lobby/user_level_light_slive.png"); }
QString GetUserLevelLightImagePath() { return Resource("/data/lobby/user_level_light.png"); }
QString GetUserLevelDarkImagePath() { return Resource("/data/lobby/user_level_dark.png"); }

QString GetDealerPuckImagePath() { return Resource("/data/table/dealerPuck.png"); }
QString GetCardBackSmallImagePath() { return Resource("/data/cards/flipside_small.png"); }
QString GetSitButtonNormalImagePath() { return Resource("/data/table/player_sit_free_img.jpg"); }
QString GetSitButtonHoverImagePath() { return Resource("/data/table/player_sit_free_img.jpg"); }
QString GetSitButtonClickImagePath() { return Resource("/data/table/player_sit_free_img.jpg"); }
QString GetPlayerStarSilverImagePath() { return Resource("/data/table/player_star_silver.png"); }
QString GetPlayerStarGoldImagePath() { return Resource("/data/table/player_star_gold.png"); }
QString GetTexasFoldImagePath() { return Resource("/data/table/texas_fold.png"); }
QString GetOmahaFoldImagePath() { return Resource("/data/table/omaha_fold.png"); }
QString GetDefaultAvatarImagePath() { return Resource("/data/lobby/user_icon.jpg"); }

QString GetCardImagePath(int colour, int number)
{
    // The ace may come as 1 but lies after the king, so 1 and 14 lead to the same file.
    if (number == 1)
        number = 14;
    // A card the deck does not have shows no face: no path, rather than one
    // that names no file or the face of another card.
    if (colour < 1 || colour > 4 || number < 2 || number > 14)
        return QString();
    // The faces lie in the order colour 3, 2, 1, 4, two to ace within each.
    static const int firstFile[] = {26, 13, 0, 39};
    // Each colour's files start with its two, hence the - 2. The ace of colour 3 gives 0 + 14 - 2,
    // so 12.png; the two of colour 1 gives 26.png, and the ace of colour 4 gives the last file,
    // 51.png.
    return GetBaseDirectory() + QStringLiteral("/data/cards/%1.png").arg(firstFile[colour - 1] + number - 2);
}

QString GetChipImagePath(const QString &denomination)
{
    return GetBaseDirectory() + QStringLiteral("/data/chip/chip") + denomination + QStringLiteral(".png");
}

QString GetSystemTimeDigitImagePath(int digit)
{
    // The number goes into the name as it is, so 10 gives systime_10.png.
    return GetBaseDirectory() + QStringLiteral("/data/lobby/") + QStringLiteral("systime_%1.png").arg(digit);
}

QString GetDispatchCardSoundPath() { return Resource("/data/sound/DispatchCard.wav"); }
QString GetDealSoundPath() { return Resource("/data/sound/Deal.wav"); }
QString GetPublicCardSoundPath() { return Resource("/data/sound/publicCard.wav"); }
QString GetFoldSoundPath() { return Resource("/data/sound/Fold.wav"); }
QString GetCheckSoundPath() { return Resource("/data/sound/Check.wav"); }
QString GetBetSoundPath() { return Resource("/data/sound/Bet.wav"); }
QString GetTimeAlertSoundPath() { return Resource("/data/sound/TimeAlert.wav"); }
