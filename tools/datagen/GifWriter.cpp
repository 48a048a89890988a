/*
 * Builds a complete GIF in memory and writes it to disk in one go. WriteGif emits the header, one
 * palette shared by the frames and, for each frame, a control block, a descriptor and the pixels
 * as palette numbers packed by EncodePixels. PaletteIndex and the palette loop in WriteGif must
 * keep the same numbering, or colours come out wrong: 0 is transparent, 1 to 216 are the cube, the
 * rest stay black.
 */
#include "GifWriter.h"

#include <QFile>

namespace
{
const int kTransparentIndex = 0;

// Rounds to the nearest of six levels 51 apart: 25 gives 0, 26 gives 1.
int CubeLevel(int channel)
{
    return (channel * 5 + 127) / 255;
}

int PaletteIndex(QRgb pixel)
{
    if (qAlpha(pixel) < 128)
        return kTransparentIndex;
    // White gives 1 + 180 + 30 + 5 = 216, the last cube entry.
    return 1 + CubeLevel(qRed(pixel)) * 36 + CubeLevel(qGreen(pixel)) * 6 + CubeLevel(qBlue(pixel));
}

void PutWord(QByteArray &out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

// LZW stream of 9-bit codes that never lets the decoder's table grow past
// 9 bits: a clear code is sent before the table fills. Larger files than a
// real encoder makes, but valid and simple.
QByteArray EncodePixels(const QByteArray &indices)
{
    const int clearCode = 256;
    const int endCode = 257;
    // After a clear the decoder holds 258 entries and adds one for each code but the first, so 250
    // literals reach 507, below the 512 that would widen the codes.
    const int literalsPerClear = 250;

    QByteArray packed;
    quint32 bitBuffer = 0;
    int bitCount = 0;
    auto emitCode = [&](int code) {
        // Codes are packed lowest bit first; at most 7 bits wait here between calls.
        bitBuffer |= quint32(code) << bitCount;
        bitCount += 9;
        while (bitCount >= 8) {
            packed.append(char(bitBuffer & 0xff));
            bitBuffer >>= 8;
            bitCount -= 8;
        }
    };
    for (int i = 0; i < indices.size(); ++i) {
        if (i % literalsPerClear == 0)
            emitCode(clearCode);
        // The cast matters: char may be signed, and indices above 127 would turn negative.
        emitCode(quint8(indices.at(i)));
    }
    emitCode(endCode);
    if (bitCount > 0)
        packed.append(char(bitBuffer & 0xff));

    QByteArray out;
    out.append(char(8)); // minimum code size
    // A block's length is one byte, hence 255 at most; the zero length ends the list.
    for (int offset = 0; offset < packed.size(); offset += 255) {
        const QByteArray block = packed.mid(offset, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append(char(0));
    return out;
}
}

bool WriteGif(const QString &path, const QList<QImage> &frames, int delayMs)
{
    if (frames.isEmpty())
        return false;
    const QSize size = frames.first().size();

    QByteArray out("GIF89a");
    PutWord(out, size.width());
    PutWord(out, size.height());
    out.append(char(0xf7)); // global colour table of 256 entries
    out.append(char(0));
    out.append(char(0));
    for (int i = 0; i < 256; ++i) {
        int r = 0, g = 0, b = 0;
        if (i >= 1 && i <= 216) {
            const int cube = i - 1;
            r = (cube / 36) * 51;
            g = ((cube / 6) % 6) * 51;
            b = (cube % 6) * 51;
        }
        out.append(char(r));
        out.append(char(g));
        out.append(char(b));
    }
    if (frames.size() > 1) {
        out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01", 16);
        PutWord(out, 0); // loop for ever
        out.append(char(0));
    }
    for (const QImage &source : frames) {
        const QImage frame = source.convertToFormat(QImage::Format_ARGB32).scaled(size);
        // Graphic control: restore to background, transparent index, delay.
        out.append("\x21\xf9\x04", 3);
        out.append(char(0x09));
        // GIF counts delays in hundredths of a second.
        PutWord(out, delayMs / 10);
        out.append(char(kTransparentIndex));
        out.append(char(0));

        out.append(char(0x2c));
        PutWord(out, 0);
        PutWord(out, 0);
        PutWord(out, size.width());
        PutWord(out, size.height());
        out.append(char(0));

        QByteArray indices;
        indices.reserve(size.width() * size.height());
        for (int y = 0; y < size.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
            for (int x = 0; x < size.width(); ++x)
                indices.append(char(PaletteIndex(line[x])));
        }
        out.append(EncodePixels(indices));
    }
    out.append(char(0x3b));

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(out) == out.size();
}
