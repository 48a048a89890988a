/*
 * Builds a whole WAV file in memory, little-endian header fields first and then the samples, and
 * writes it to disk in one go.
 */
#include "WavWriter.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>

namespace
{
void Put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void Put16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}
}

bool WriteWav(const QString &path, const QVector<float> &samples)
{
    const quint32 dataBytes = quint32(samples.size()) * 2;
    QByteArray out;
    out.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 header bytes minus 8 gives 36.
    Put32(out, 36 + dataBytes);
    out.append("WAVE");
    out.append("fmt ");
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, 1); // mono
    Put32(out, kSampleRate);
    Put32(out, kSampleRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.append("data");
    Put32(out, dataBytes);
    for (float sample : samples) {
        const float clipped = std::max(-1.0f, std::min(1.0f, sample));
        // Full scale maps to 32000, inside the qint16 limit of 32767.
        Put16(out, quint16(qint16(clipped * 32000.0f)));
    }

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(out) == out.size();
}
