/*
 * Chooses the hardware address that stands for this machine. GetMacAddress collects the interfaces
 * from Qt and passes them, with a cache that lives as long as the process, to FindMacAddress. That
 * function works only on its arguments, so the choice can be tried on any list of interfaces.
 */
#include "GetMacAddress.h"

#include <QNetworkInterface>

namespace {

const char VIRTUAL_ADAPTER_ADDRESS[] = "00:53:45:00:00:00";

QList<NetworkInterfaceEntry> ListInterfaces()
{
    QList<NetworkInterfaceEntry> entries;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &netInterface : interfaces) {
        const QNetworkInterface::InterfaceFlags flags = netInterface.flags();
        NetworkInterfaceEntry entry;
        entry.qualifies = flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning)
            && flags.testFlag(QNetworkInterface::CanBroadcast) && flags.testFlag(QNetworkInterface::CanMulticast)
            && !flags.testFlag(QNetworkInterface::IsLoopBack);
        entry.hardwareAddress = netInterface.hardwareAddress();
        for (const QNetworkAddressEntry &address : netInterface.addressEntries())
            entry.addresses.append(address.ip());
        entries.append(entry);
    }
    return entries;
}

} // namespace

QString FindMacAddress(const QList<NetworkInterfaceEntry> &interfaces, const QHostAddress &localAddress,
                       QString &cache)
{
    if (!cache.isEmpty())
        return cache;
    for (const NetworkInterfaceEntry &entry : interfaces) {
        // A fallback: each qualifying interface overwrites the one before, so the last one stands
        // unless a match on localAddress returns first.
        if (entry.qualifies)
            cache = entry.hardwareAddress;
        for (const QHostAddress &address : entry.addresses) {
            if (address == localAddress) {
                cache = entry.hardwareAddress;
                if (cache != QLatin1String(VIRTUAL_ADAPTER_ADDRESS))
                    return cache;
                // Leaves only the address loop; the virtual adapter's address stays in cache
                // unless a later interface replaces it.
                break;
            }
        }
    }
    // Still empty if nothing fitted, in which case the next call searches again.
    return cache;
}

QString GetMacAddress(const QHostAddress &localAddress)
{
    static QString cache;
    // Tested here as well, because otherwise every call would list the interfaces before
    // FindMacAddress could return the kept answer.
    if (!cache.isEmpty())
        return cache;
    return FindMacAddress(ListInterfaces(), localAddress, cache);
}
