/*
 * Checks how FindMacAddress picks a hardware address from made-up interface lists, and that
 * GetMacAddress keeps its answer on the machine running the test. The expected preference is a
 * filled cache, then the interface carrying the local address, then the last qualifying one. The
 * address in VIRTUAL is an exception, as it gives way to a qualifying interface further on.
 */
#include "GetMacAddress.h"

#include <QtTest>

// Lets addColumn and QFETCH carry this list type. The macro must stand at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(QList<NetworkInterfaceEntry>)

namespace {

NetworkInterfaceEntry Entry(bool qualifies, const char *mac, const QList<QHostAddress> &addresses = {})
{
    NetworkInterfaceEntry entry;
    entry.qualifies = qualifies;
    entry.hardwareAddress = QString::fromLatin1(mac);
    entry.addresses = addresses;
    return entry;
}

const QHostAddress LOCAL(QStringLiteral("10.0.0.5"));
const char VIRTUAL[] = "00:53:45:00:00:00";

} // namespace

class TestMacAddress : public QObject
{
    Q_OBJECT
private slots:
    void search_data();
    void search();
    void cacheWins();
    void realInterfaces();
};

void TestMacAddress::search_data()
{
    QTest::addColumn<QList<NetworkInterfaceEntry>>("interfaces");
    QTest::addColumn<QString>("expected");

    // The second interface wins by carrying LOCAL although it does not qualify, and the qualifying
    // third one no longer displaces it.
    QTest::newRow("carrying interface")
        << QList<NetworkInterfaceEntry>{Entry(true, "AA:00:00:00:00:01"), Entry(false, "AA:00:00:00:00:02", {LOCAL}),
                                        Entry(true, "AA:00:00:00:00:03")}
        << "AA:00:00:00:00:02";
    // Nobody carries LOCAL, so the third interface replaces the first as the later qualifying one;
    // the fourth does not qualify and changes nothing.
    QTest::newRow("last qualifying when none carries it")
        << QList<NetworkInterfaceEntry>{Entry(true, "AA:00:00:00:00:01"), Entry(false, "AA:00:00:00:00:02"),
                                        Entry(true, "AA:00:00:00:00:03"), Entry(false, "AA:00:00:00:00:04")}
        << "AA:00:00:00:00:03";
    // The carrying interface displaces the qualifying one before it, and it stays because the one
    // after it does not qualify.
    QTest::newRow("virtual adapter, nothing later") << QList<NetworkInterfaceEntry>{Entry(true, "AA:00:00:00:00:01"),
                                                                                    Entry(false, VIRTUAL, {LOCAL}),
                                                                                    Entry(false, "AA:00:00:00:00:03")}
                                                    << VIRTUAL;
    QTest::newRow("virtual adapter, later qualifying")
        << QList<NetworkInterfaceEntry>{Entry(false, VIRTUAL, {LOCAL}), Entry(true, "AA:00:00:00:00:03")}
        << "AA:00:00:00:00:03";
    // With no carrier and nothing qualifying, the result is empty rather than the address of the
    // only interface.
    QTest::newRow("nothing") << QList<NetworkInterfaceEntry>{Entry(false, "AA:00:00:00:00:01")} << "";
}

void TestMacAddress::search()
{
    QFETCH(QList<NetworkInterfaceEntry>, interfaces);
    QFETCH(QString, expected);
    // Starts empty so that the list is really searched; the result must then also be stored here
    // for later calls.
    QString cache;
    QCOMPARE(FindMacAddress(interfaces, LOCAL, cache), expected);
    QCOMPARE(cache, expected);
}

void TestMacAddress::cacheWins()
{
    QString cache = QStringLiteral("AA:BB:CC:DD:EE:FF");
    // This interface both qualifies and carries LOCAL, so it would win a search if the cache were
    // empty.
    QCOMPARE(FindMacAddress({Entry(true, "AA:00:00:00:00:01", {LOCAL})}, LOCAL, cache), cache);
}

void TestMacAddress::realInterfaces()
{
    // Whatever the machine has: stable from one call to the next.
    const QString first = GetMacAddress(QHostAddress::LocalHost);
    // The second call asks with a different local address and must still give the first answer. A
    // machine that yields no address skips the comparison.
    if (!first.isEmpty())
        QCOMPARE(GetMacAddress(QHostAddress(QStringLiteral("192.0.2.1"))), first);
}

QTEST_GUILESS_MAIN(TestMacAddress)
#include "tst_macaddress.moc"
