#ifndef FUNCTIONTRACE_H
#define FUNCTIONTRACE_H

#include <QDebug>
#include <QString>

// The time that leads every log line, "hh:mm:ss" in local time.
QString LogTime();

// Logs " : In <name>" when a function of note is entered and " : out <name>"
// when it is left, each line led by the time as "hh:mm:ss".
class FunctionTrace
{
public:
    explicit FunctionTrace(const char *name) : m_name(name)
    {
        qDebug().noquote() << LogTime() + QLatin1String(" : In ") + m_name;
    }
    ~FunctionTrace()
    {
        qDebug().noquote() << LogTime() + QLatin1String(" : out ") + m_name;
    }
    FunctionTrace(const FunctionTrace &) = delete;
    FunctionTrace &operator=(const FunctionTrace &) = delete;

private:
    QString m_name;
};

#define TRACE_FUNCTION(name) FunctionTrace functionTrace_(name)

#endif
