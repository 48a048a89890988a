/*
 * Each request becomes one list entry with its count, a plain play as 1, and stays there until
 * cleared.
 */
#include "RecordingSoundPlayer.h"

#include <QStringList>

void RecordingSoundPlayer::Play(const QString &path)
{
    m_sounds.append({path, 1});
}

void RecordingSoundPlayer::PlayRepeated(const QString &path, int times)
{
    m_sounds.append({path, times});
}

QStringList RecordingSoundPlayer::Paths() const
{
    QStringList paths;
    for (const Played &sound : m_sounds)
        paths << sound.path;
    return paths;
}
