// Replays stored inputs through a fuzz target's entry function, built with
// the normal compiler and without libFuzzer, so that the seeds and every
// input kept from a failure run with the suite: a crash, a failed check of
// the target or a hang fails the test. The folders are given at build time:
// the seeds (FUZZ_SEEDS), which must hold inputs, and the inputs kept from
// failures (FUZZ_KEPT), a folder that may not exist yet.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

// libFuzzer's own mutation, which a target's mutator may call: a replay
// mutates nothing.
extern "C" size_t LLVMFuzzerMutate(uint8_t *, size_t size, size_t)
{
    return size;
}

int main(int argc, char **argv)
{
    LLVMFuzzerInitialize(&argc, &argv);
    int replayed = 0;
    int seeds = 0;
    for (const QString &folder : {QStringLiteral(FUZZ_SEEDS), QStringLiteral(FUZZ_KEPT)}) {
        const QDir dir(folder);
        for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
                return 1;
            }
            const QByteArray input = file.readAll();
            std::fprintf(stderr, "replaying %s (%d bytes)\n", qPrintable(file.fileName()), int(input.size()));
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
            ++replayed;
        }
        if (seeds == 0)
            seeds = replayed;
    }
    std::fprintf(stderr, "%d inputs replayed\n", replayed);
    // No seed at all is a folder gone astray, not a pass.
    return seeds > 0 ? 0 : 1;
}
