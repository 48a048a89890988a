// The local time zone is named once for the C library when the user has not
// named one, and local times stay what they were.
#include "platform/LocalTimeZone.h"

#include <QDateTime>
#include <QtTest>

class TestLocalTimeZone : public QObject
{
    Q_OBJECT
private slots:
    void pin_data()
    {
        QTest::addColumn<bool>("set");
        QTest::addColumn<QByteArray>("given");
        QTest::addColumn<bool>("pinned");
        QTest::addColumn<QByteArray>("after");
        const bool zoneFile = QFile::exists(QString::fromLatin1(LocalTimeZone::SystemZoneFile()));
        QTest::newRow("unset") << false << QByteArray() << zoneFile
                               << (zoneFile ? QByteArray(":/etc/localtime") : QByteArray());
        QTest::newRow("named by the user") << true << QByteArray("Asia/Shanghai") << false << QByteArray("Asia/Shanghai");
        QTest::newRow("empty, which means UTC") << true << QByteArray() << false << QByteArray();
    }
    void pin()
    {
        QFETCH(bool, set);
        QFETCH(QByteArray, given);
        QFETCH(bool, pinned);
        QFETCH(QByteArray, after);
        const QByteArray saved = qgetenv("TZ");
        const bool wasSet = qEnvironmentVariableIsSet("TZ");
        if (set)
            qputenv("TZ", given);
        else
            qunsetenv("TZ");
        tzset();
        const int offsetBefore = QDateTime::currentDateTime().offsetFromUtc();

        QCOMPARE(LocalTimeZone::Pin(), pinned);
        QCOMPARE(qEnvironmentVariableIsSet("TZ"), set || pinned);
        QCOMPARE(qgetenv("TZ"), after);
        QCOMPARE(QDateTime::currentDateTime().offsetFromUtc(), offsetBefore);

        if (wasSet)
            qputenv("TZ", saved);
        else
            qunsetenv("TZ");
        tzset();
    }
};

QTEST_GUILESS_MAIN(TestLocalTimeZone)
#include "tst_localtimezone.moc"
