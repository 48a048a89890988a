// Draws the client's data/ tree: every picture the windows and forms name, the
// sounds of the table, and the emoticon page. Usage: karvemo_datagen <data folder>

#include "DataTable.h"
#include "GifWriter.h"
#include "PictureDrawing.h"
#include "WavWriter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>
#include <QtConcurrent>
#include <QtMath>

#include <atomic>
#include <cstdio>

namespace
{
// The suffix, matched case-sensitively, picks the format, and any other ending is saved as PNG.
// Only GIF takes all frames; the others use the first, so DrawPicture must return at least one.
bool WritePicture(const QString &root, const PictureSpec &spec)
{
    const QString path = root + QLatin1Char('/') + spec.path;
    const QList<QImage> frames = DrawPicture(spec);
    if (spec.path.endsWith(QLatin1String(".gif")))
        return WriteGif(path, frames, spec.kind == Kind::Spinner ? 80 : 450);
    if (spec.path.endsWith(QLatin1String(".jpg")))
        return frames.first().convertToFormat(QImage::Format_RGB32).save(path, "JPG", 92);
    return frames.first().save(path, "PNG");
}

// Adds up decaying hits of tone and filtered noise, then fades and levels the sum. The noise seed
// is fixed, so the same spec gives the same samples on every run.
QVector<float> Synthesize(const SoundSpec &spec)
{
    const int count = int(spec.seconds * kSampleRate);
    QVector<float> samples(count, 0.0f);
    quint32 seed = 0x2545f491u;
    double lowPassed = 0;
    // The first frequency doubles as the cutoff of the one-pole low-pass on the noise, with 1000
    // when it is not set; alpha is then about 0.25.
    const double cutoff = spec.frequencies[0] > 0 ? spec.frequencies[0] : 1000;
    const double alpha = 1.0 - qExp(-2.0 * M_PI * cutoff / kSampleRate);
    int partials = 0;
    for (double f : spec.frequencies)
        partials += f > 0 ? 1 : 0;

    for (int hit = 0; hit < spec.hits; ++hit) {
        // A gap of 0.1 s puts the second hit at sample 2205. Each hit rings on to the end of the
        // buffer and overlaps the later ones; one starting past the end adds nothing.
        const int start = int(hit * spec.hitGap * kSampleRate);
        const double loudness = hit == 0 ? 1.0 : 0.7;
        for (int i = start; i < count; ++i) {
            const double t = double(i - start) / kSampleRate;
            // The 3 ms ramp starts each hit from zero, which avoids a click at its onset.
            const double envelope = loudness * qExp(-spec.decay * t) * qMin(1.0, t / 0.003);
            seed = seed * 1664525u + 1013904223u;
            // The top 24 bits of the seed, scaled to the range from -1 up to just below 1.
            const double white = double(seed >> 8) / double(1 << 23) - 1.0;
            lowPassed += alpha * (white - lowPassed);
            double tone = 0;
            for (int k = 0; k < 3; ++k)
                if (spec.frequencies[k] > 0)
                    tone += qSin(2.0 * M_PI * spec.frequencies[k] * t) / (k + 1);
            if (partials)
                tone /= 1.5;
            samples[i] += float(envelope * ((1.0 - spec.noise) * tone + spec.noise * lowPassed * 2.5));
        }
    }
    // Fade out the last 10 ms so that no sound ends in a click, then level.
    const int fade = qMin(count, kSampleRate / 100);
    // Runs backwards from the last sample, which becomes 0. With no samples fade is 0 and the loop
    // is skipped.
    for (int i = 0; i < fade; ++i)
        samples[count - 1 - i] *= float(i) / fade;
    float peak = 0;
    for (float sample : samples)
        peak = qMax(peak, qAbs(sample));
    // Silence has no peak to divide by and stays as it is.
    if (peak > 0)
        for (float &sample : samples)
            sample *= 0.8f / peak;
    return samples;
}

// QSaveFile replaces the target only on commit, which also fails if the write before it did.
bool WriteText(const QString &path, const QString &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.toUtf8());
    return file.commit();
}
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: karvemo_datagen <data folder>\n");
        return 2;
    }
    QElapsedTimer clock;
    clock.start();
    const QString root = QDir(arguments.at(1)).absolutePath();
    const QString stamp = root + QStringLiteral("/.generated");
    // The stamp goes first and comes back only after everything succeeded, so a run that stops
    // early does not keep an older one.
    QFile::remove(stamp);

    const QList<PictureSpec> pictures = PictureTable();
    const QList<SoundSpec> sounds = SoundTable();

    QSet<QString> seen;
    QSet<QString> folders;
    for (const PictureSpec &spec : pictures) {
        // Pictures are written in parallel, so a repeated path would have two threads writing one
        // file.
        if (seen.contains(spec.path)) {
            std::fprintf(stderr, "picture listed twice: %s\n", qPrintable(spec.path));
            return 1;
        }
        seen.insert(spec.path);
        folders.insert(QFileInfo(root + QLatin1Char('/') + spec.path).absolutePath());
    }
    for (const SoundSpec &spec : sounds)
        folders.insert(QFileInfo(root + QLatin1Char('/') + spec.path).absolutePath());
    for (const QString &folder : folders) {
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
            return 1;
        }
    }

    // Atomic because the pool threads count into it. A failure does not stop the rest, so one run
    // reports every path that could not be written.
    std::atomic<int> failures(0);
    QtConcurrent::blockingMap(pictures, [&](const PictureSpec &spec) {
        if (!WritePicture(root, spec)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(spec.path));
            ++failures;
        }
    });
    for (const SoundSpec &spec : sounds) {
        if (!WriteWav(root + QLatin1Char('/') + spec.path, Synthesize(spec))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(spec.path));
            ++failures;
        }
    }
    if (!WriteText(root + QStringLiteral("/avatar/avatar.html"), EmoticonPage(EmoticonNames())))
        ++failures;
    if (failures > 0)
        return 1;

    if (!WriteText(stamp, QStringLiteral("%1 pictures, %2 sounds\n").arg(pictures.size()).arg(sounds.size())))
        return 1;
    std::printf("data/: %d pictures and %d sounds in %lld ms\n", int(pictures.size()), int(sounds.size()),
                clock.elapsed());
    return 0;
}
