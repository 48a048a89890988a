#ifndef WAVWRITER_H
#define WAVWRITER_H

#include <QString>
#include <QVector>

// Mono 16-bit PCM at this rate.
constexpr int kSampleRate = 22050;

// Writes the samples (-1 to 1, clipped) as a WAV file with its RIFF header.
bool WriteWav(const QString &path, const QVector<float> &samples);

#endif
