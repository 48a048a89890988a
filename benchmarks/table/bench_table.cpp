// What a player feels at the tables: the frame after a table snapshot, the
// CPU a whole hand takes, the memory per table window, the CPU of an idle
// client and the start-up, each beside a reference measured in the same run.
//
//   bench_table                  every figure, each in a process of its own
//   bench_table <figure> [runs]  one figure in this process: frame, hand,
//                                memory-texas, memory-omaha,
//                                memory-reference, idle, start-up
//
// The client logs as it always does; the figures' processes write that log to
// /dev/null.
#include "BenchApplication.h"
#include "BenchClient.h"
#include "Figures.h"

#include <QProcess>
#include <QStringList>
#include <cstdio>
#include <cstring>

namespace
{
int RunFigure(const QString &name, int count)
{
    if (name == QLatin1String("frame"))
        return SnapshotFrameFigure(count > 0 ? count : 200);
    if (name == QLatin1String("hand"))
        return WholeHandFigure(1000);
    if (name == QLatin1String("memory-texas"))
        return TableMemoryFigure(MemoryFigure::Texas);
    if (name == QLatin1String("memory-omaha"))
        return TableMemoryFigure(MemoryFigure::Omaha);
    if (name == QLatin1String("memory-reference"))
        return TableMemoryFigure(MemoryFigure::Reference);
    if (name == QLatin1String("idle"))
        return IdleFigure(30);
    if (name == QLatin1String("start-up"))
        return StartUpFigure(count > 0 ? count : 10);
    if (name == QLatin1String("login-window"))
        return LoginWindowChild();
    if (name == QLatin1String("trivial-window"))
        return TrivialWindowChild();
    if (name == QLatin1String("lobby-after-login"))
        return LobbyAfterLoginChild();
    std::fprintf(stderr, "unknown figure %s\n", qPrintable(name));
    return 1;
}

// Every figure in a fresh process, so that one figure's memory, caches and
// threads do not colour the next.
int RunAll(const QString &program)
{
    std::printf("Table benchmark (Release build expected; platform %s)\n",
                qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ? qgetenv("QT_QPA_PLATFORM").constData() : "offscreen");
    std::fflush(stdout);
    int failures = 0;
    for (const char *figure : {"frame", "hand", "memory-texas", "memory-omaha", "memory-reference", "idle", "start-up"}) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        child.setStandardErrorFile(QProcess::nullDevice());
        child.start(program, QStringList{QString::fromLatin1(figure)});
        if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            std::printf("   %s: could not be measured (exit %d)\n", figure, child.exitCode());
            ++failures;
        }
        std::fflush(stdout);
    }
    return failures ? 1 : 0;
}
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        QCoreApplication app(argc, argv);
        return RunAll(QCoreApplication::applicationFilePath());
    }
    const QString figure = QString::fromLocal8Bit(argv[1]);
    // The trivial window is the floor of Qt's own start-up: nothing of the
    // client's is made before it.
    if (figure == QLatin1String("trivial-window"))
        return TrivialWindowChild();
    BenchClient::PrepareProcess();
    BenchApplication app(argc, argv);
    BenchClient::PrepareApplication();
    return RunFigure(figure, argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0);
}
