#ifndef QTSOUNDPLAYER_H
#define QTSOUNDPLAYER_H

#include "ISoundPlayer.h"

#include <QObject>

class QSoundEffect;

// Plays through QtMultimedia: one sound effect per started sound, deleted when
// it has finished (or failed), so sounds may overlap. A missing file, or a
// machine without an audio output, plays nothing and reports nothing.
class QtSoundPlayer : public QObject, public ISoundPlayer
{
    Q_OBJECT

public:
    explicit QtSoundPlayer(QObject *parent = nullptr);

    void Play(const QString &path) override;
    void PlayRepeated(const QString &path, int times) override;

    // Sounds started and not yet finished.
    int PlayingCount() const;
    // Whether the machine had an audio output when the player was made.
    bool HasOutput() const;

private:
    void Start(const QString &path, int times);
    void Release(QSoundEffect *effect);

    bool m_hasOutput;
};

#endif
