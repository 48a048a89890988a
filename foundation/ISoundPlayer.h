#ifndef ISOUNDPLAYER_H
#define ISOUNDPLAYER_H

#include <QString>

// Plays WAV files without waiting for them. The program plays through the
// multimedia backend; tests install a player that only records.
class ISoundPlayer
{
public:
    virtual ~ISoundPlayer() = default;

    // Starts the file once.
    virtual void Play(const QString &path) = 0;
    // Starts the file so that it sounds the given number of times in a row.
    virtual void PlayRepeated(const QString &path, int times) = 0;
};

#endif
