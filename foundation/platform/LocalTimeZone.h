#ifndef LOCALTIMEZONE_H
#define LOCALTIMEZONE_H

#include <QByteArray>
#include <QFile>
#include <QtGlobal>
#include <ctime>

// Without TZ, the C library looks the local time zone up again, reading the
// status of the zone file, on every conversion to local time; the client
// converts for every log line and every picture it loads by name. Naming the
// system's zone file in TZ once makes it read that file once. A TZ the user
// set, even an empty one, is left alone. Header only, like its neighbours.
namespace LocalTimeZone
{
inline QByteArray SystemZoneFile() { return QByteArrayLiteral("/etc/localtime"); }

// True when TZ was set here, to the zone file given (the system's by default).
inline bool Pin(const QByteArray &zoneFile = SystemZoneFile())
{
#if defined(Q_OS_UNIX)
    if (qEnvironmentVariableIsSet("TZ") || !QFile::exists(QString::fromLocal8Bit(zoneFile)))
        return false;
    qputenv("TZ", ':' + zoneFile);
    tzset();
    return true;
#else
    Q_UNUSED(zoneFile);
    return false;
#endif
}
}

#endif
