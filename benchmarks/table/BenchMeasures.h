#ifndef BENCHMEASURES_H
#define BENCHMEASURES_H

#include <QString>
#include <functional>
#include <vector>

// Clocks, memory and statistics of the table benchmark.

// A steady clock, in seconds.
double WallSeconds();
// CPU time (user and system) of the calling thread, and of the whole process
// with all its threads, in seconds.
double ThreadCpuSeconds();
double ProcessCpuSeconds();
// Resident memory of the process (VmRSS), in MB.
double ResidentMegabytes();

// The value below which the given share (0..1) of the samples lie.
double Percentile(std::vector<double> samples, double share);
double Median(const std::vector<double> &samples);

// Runs the event loop until done() holds or the time is up; false on time-out.
bool RunUntil(const std::function<bool()> &done, int timeoutMs);
// Runs the event loop for the given time.
void RunFor(int ms);

// One line of a figure: what is measured, the figure, its reference and the
// goal with whether it is met (an empty goal prints none).
void PrintRow(const QString &what, const QString &figure, const QString &reference = QString(),
              const QString &goal = QString(), int met = -1);
void PrintHeading(const QString &text);
void PrintNote(const QString &text);
QString Ms(double ms);
QString Mb(double mb);
QString Percent(double share);

#endif
