/*
 * Gates each request on a non-empty path and the sound option, then hands it to the installed
 * player or, without one, to a multimedia player made on first use.
 */
#include "SoundPlayback.h"

#include "FunctionTrace.h"
#include "ISoundPlayer.h"
#include "OptionConfig.h"
#include "QtSoundPlayer.h"

#include <QCoreApplication>
#include <QPointer>

namespace
{
ISoundPlayer *g_installedPlayer = nullptr;

// Owned by the application object, so that no sound outlives it.
ISoundPlayer *DefaultPlayer()
{
    static QPointer<QtSoundPlayer> player;
    // The pointer turns null when the application object deletes the player, so a later call makes
    // a new one under the application of that moment.
    if (!player)
        player = new QtSoundPlayer(QCoreApplication::instance());
    return player.data();
}

bool MayPlay(const QString &path)
{
    return !path.isEmpty() && OptionConfig::Instance()->IsSoundEnabled();
}
}

void PlaySoundFile(const QString &path)
{
    TRACE_FUNCTION("PlaySoundFile");
    if (MayPlay(path))
        GetSoundPlayer()->Play(path);
}

void PlaySoundFileRepeated(const QString &path, int times)
{
    TRACE_FUNCTION("PlaySoundFileRepeated");
    if (times > 0 && MayPlay(path))
        GetSoundPlayer()->PlayRepeated(path, times);
}

ISoundPlayer *GetSoundPlayer()
{
    return g_installedPlayer ? g_installedPlayer : DefaultPlayer();
}

ISoundPlayer *SetSoundPlayer(ISoundPlayer *player)
{
    ISoundPlayer *previous = g_installedPlayer;
    g_installedPlayer = player;
    return previous;
}
