#ifndef GETMACADDRESS_H
#define GETMACADDRESS_H

#include <QHostAddress>
#include <QList>
#include <QString>

// One network interface as the address search sees it.
struct NetworkInterfaceEntry
{
    // Up, running, able to broadcast and to multicast, and not a loopback.
    bool qualifies = false;
    QString hardwareAddress;
    QList<QHostAddress> addresses;
};

// The hardware address sent as MAC_ADDRESS: the one of the interface that
// carries localAddress, else the last qualifying interface's, else "". The
// first non-empty answer is kept for the rest of the process, whatever
// address is asked for later. GUI thread only.
QString GetMacAddress(const QHostAddress &localAddress);

// The search itself over interfaces in the platform's order. cache holds the
// kept answer: a non-empty cache is returned as it is; otherwise it is filled.
// The address "00:53:45:00:00:00" (a virtual adapter's) does not end the
// search: a later qualifying interface may replace it.
QString FindMacAddress(const QList<NetworkInterfaceEntry> &interfaces, const QHostAddress &localAddress,
                       QString &cache);

#endif
