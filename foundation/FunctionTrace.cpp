#include "FunctionTrace.h"

#include <QDateTime>
#include <QTime>

// Finding the local time asks the system for its time zone, which reads the
// zone file's status every time; the text is made once a second instead, in
// each thread that logs.
QString LogTime()
{
    thread_local qint64 second = -1;
    thread_local QString text;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (now != second) {
        second = now;
        text = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    }
    return text;
}
