// The local time zone is named once for the C library when the user has not
// named one, and the zone named is the one local times then follow.
#include "platform/LocalTimeZone.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace
{
// A zone file of the test's own (TZif, version 1): one zone, eight hours
// east of UTC, no transitions, named "CST".
QByteArray EightHoursEast()
{
    QByteArray file("TZif");
    file.append(16, '\0'); // version 1 and the reserved bytes
    const quint32 counts[] = {0, 0, 0, 0, 1, 4}; // utc/std flags, leaps, transitions, types, name bytes
    for (quint32 count : counts) {
        char bytes[4];
        qToBigEndian(count, bytes);
        file.append(bytes, 4);
    }
    char offset[4];
    qToBigEndian(qint32(8 * 3600), offset);
    file.append(offset, 4);
    file.append('\0'); // not daylight saving time
    file.append('\0'); // its name starts at byte 0
    file.append("CST", 4);
    return file;
}
}

class TestLocalTimeZone : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QFile zone(m_folder.filePath("EightHoursEast"));
        QVERIFY(zone.open(QIODevice::WriteOnly));
        QVERIFY(zone.write(EightHoursEast()) > 0);
    }

    void systemZoneFile() { QCOMPARE(LocalTimeZone::SystemZoneFile(), QByteArray("/etc/localtime")); }

    void pin_data()
    {
        QTest::addColumn<bool>("set");
        QTest::addColumn<QByteArray>("given");
        QTest::addColumn<QString>("zoneFile");
        QTest::addColumn<bool>("pinned");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<int>("offsetAfter");
        const QString own = m_folder.filePath("EightHoursEast");
        QTest::newRow("unset: the zone file is named") << false << QByteArray() << own << true
                                                       << ':' + own.toLocal8Bit() << 28800;
        QTest::newRow("unset, no zone file: left unset") << false << QByteArray() << m_folder.filePath("none") << false
                                                         << QByteArray() << -1;
        QTest::newRow("named by the user") << true << QByteArray("CST-8") << own << false << QByteArray("CST-8") << 28800;
        QTest::newRow("empty, which means UTC") << true << QByteArray() << own << false << QByteArray() << 0;
    }
    void pin()
    {
        QFETCH(bool, set);
        QFETCH(QByteArray, given);
        QFETCH(QString, zoneFile);
        QFETCH(bool, pinned);
        QFETCH(QByteArray, after);
        QFETCH(int, offsetAfter);
        const QByteArray saved = qgetenv("TZ");
        const bool wasSet = qEnvironmentVariableIsSet("TZ");
        if (set)
            qputenv("TZ", given);
        else
            qunsetenv("TZ");
        tzset();
        const int offsetBefore = QDateTime::currentDateTime().offsetFromUtc();

        QCOMPARE(LocalTimeZone::Pin(zoneFile.toLocal8Bit()), pinned);
        QCOMPARE(qEnvironmentVariableIsSet("TZ"), set || pinned);
        QCOMPARE(qgetenv("TZ"), after);
        // Local times follow the zone named; -1: as they were.
        QCOMPARE(QDateTime::currentDateTime().offsetFromUtc(), offsetAfter == -1 ? offsetBefore : offsetAfter);

        if (wasSet)
            qputenv("TZ", saved);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QTemporaryDir m_folder;
};

QTEST_GUILESS_MAIN(TestLocalTimeZone)
#include "tst_localtimezone.moc"
