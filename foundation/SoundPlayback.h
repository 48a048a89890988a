#ifndef SOUNDPLAYBACK_H
#define SOUNDPLAYBACK_H

#include <QString>

class ISoundPlayer;

// Plays the file once, without waiting, when the path is not empty and sound
// is switched on (OptionConfig); otherwise does nothing.
void PlaySoundFile(const QString &path);

// The deal sound: the file sounds once per dealt card, under the same rules.
void PlaySoundFileRepeated(const QString &path, int times);

// The player every sound goes through; the multimedia player unless another
// was installed.
ISoundPlayer *GetSoundPlayer();
// Installs a player (not owned; nullptr brings back the multimedia player) and
// returns the one installed before (nullptr when it was the multimedia player).
ISoundPlayer *SetSoundPlayer(ISoundPlayer *player);

#endif
