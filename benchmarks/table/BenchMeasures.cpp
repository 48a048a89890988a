/*
 * Reads clocks and memory from the system, reduces samples to percentiles, runs the event loop for
 * a time or until a condition holds, and prints results in aligned columns. WallSeconds counts
 * from an arbitrary start, so only the difference of two readings has a meaning. RunUntil hangs
 * its condition on the watch of BenchApplication, so that object must exist first.
 */
#include "BenchMeasures.h"

#include "BenchApplication.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace
{
double Seconds(const timespec &t)
{
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}
}

double WallSeconds()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return Seconds(t);
}

double ThreadCpuSeconds()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return Seconds(t);
}

double ProcessCpuSeconds()
{
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    // The microsecond parts may add up to more than a second: 2.7 s user and 1.6 s system give 3 +
    // 1.3 = 4.3.
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double ResidentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The kernel gives kB: "VmRSS: 51200 kB" is cut to "51200" and becomes 50 MB. Without such
        // a line the result is -1.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

double Percentile(std::vector<double> samples, double share)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    // Interpolates between neighbours: for 10, 20, 30, 40 and share 0.5 the position is 1.5,
    // halfway between 20 and 30, so 25. The share must lie within 0..1.
    const double position = share * double(samples.size() - 1);
    const size_t below = size_t(position);
    // At share 1 the lower index is already the last, and the next would lie past the end.
    const size_t above = std::min(below + 1, samples.size() - 1);
    const double part = position - double(below);
    return samples[below] * (1 - part) + samples[above] * part;
}

double Median(const std::vector<double> &samples)
{
    return Percentile(samples, 0.5);
}

bool RunUntil(const std::function<bool()> &done, int timeoutMs)
{
    // Tested first, as a condition that already holds may see no further event.
    if (done())
        return true;
    // The condition is looked at after every event, so nothing polls.
    BenchApplication *app = BenchApplication::Instance();
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(timeoutMs);
    const std::function<void()> previous = app->Watch();
    // The watch runs after outermost events only, so call this from outside event handlers; within
    // one, just the time-out would end the loop. An earlier watch is chained, not lost.
    app->SetWatch([&] {
        if (previous)
            previous();
        if (done())
            loop.quit();
    });
    loop.exec();
    // The watch refers to this function's locals and must be gone before they are.
    app->SetWatch(previous);
    return done();
}

void RunFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void PrintHeading(const QString &text)
{
    std::printf("\n%s\n", qPrintable(text));
    std::fflush(stdout);
}

void PrintNote(const QString &text)
{
    std::printf("   %s\n", qPrintable(text));
    std::fflush(stdout);
}

void PrintRow(const QString &what, const QString &figure, const QString &reference, const QString &goal, int met)
{
    QString line = QStringLiteral("   %1 %2").arg(what, -48).arg(figure, -24);
    if (!reference.isEmpty())
        line += QStringLiteral(" ref %1").arg(reference, -22);
    // A negative met prints no verdict, zero prints MISSED, other values print met.
    if (!goal.isEmpty())
        line += QStringLiteral(" goal %1%2").arg(goal, met < 0 ? QString() : met ? QStringLiteral("  met")
                                                                                   : QStringLiteral("  MISSED"));
    // Trimming drops the last column's padding but also the indent, which is put back.
    std::printf("%s\n", qPrintable(line.trimmed().prepend(QStringLiteral("   "))));
    std::fflush(stdout);
}

QString Ms(double ms)
{
    return QStringLiteral("%1 ms").arg(ms, 0, 'f', ms < 10 ? 2 : 1);
}

QString Mb(double mb)
{
    return QStringLiteral("%1 MB").arg(mb, 0, 'f', 1);
}

QString Percent(double share)
{
    // Small shares keep two decimals: 0.0123 gives "1.23 %", 0.25 gives "25.0 %".
    return QStringLiteral("%1 %").arg(share * 100.0, 0, 'f', share < 0.1 ? 2 : 1);
}
