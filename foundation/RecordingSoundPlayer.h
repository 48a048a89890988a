#ifndef RECORDINGSOUNDPLAYER_H
#define RECORDINGSOUNDPLAYER_H

#include "ISoundPlayer.h"

#include <QList>
#include <QString>

// A player that plays nothing and remembers every sound it was asked for, in
// order. Tests install it with SetSoundPlayer.
class RecordingSoundPlayer : public ISoundPlayer
{
public:
    struct Played
    {
        QString path;
        int times;
    };

    void Play(const QString &path) override;
    void PlayRepeated(const QString &path, int times) override;

    const QList<Played> &Sounds() const { return m_sounds; }
    // The paths alone, one entry per request.
    QStringList Paths() const;
    void Clear() { m_sounds.clear(); }

private:
    QList<Played> m_sounds;
};

#endif
