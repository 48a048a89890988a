#include "platform/SingleInstanceLock.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestSingleInstanceLock : public QObject
{
    Q_OBJECT

private slots:
    void secondHolderIsRefused()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        SingleInstanceLock first(SingleInstanceLock::ClientLockName(), dir.path());
        QVERIFY(first.TryLock());
        QVERIFY(first.TryLock()); // asking again keeps it

        SingleInstanceLock second(SingleInstanceLock::ClientLockName(), dir.path());
        QVERIFY(!second.TryLock());
        QVERIFY(first.IsLocked());

        first.Unlock();
        QVERIFY(second.TryLock());
    }

    void releasedWithTheObject()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        {
            SingleInstanceLock first("name", dir.path());
            QVERIFY(first.TryLock());
            QVERIFY(QFile::exists(dir.filePath("name.lock")));
        }
        QVERIFY(!QFile::exists(dir.filePath("name.lock")));
        SingleInstanceLock second("name", dir.path());
        QVERIFY(second.TryLock());
    }

    // A lock file left behind by a crashed client (its process is gone).
    void staleLockIsRecovered_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("dead process") << QByteArray("999999999\nkarvemo\n") + QSysInfo::machineHostName().toUtf8() + "\n";
        QTest::newRow("empty file") << QByteArray();
    }
    void staleLockIsRecovered()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile stale(dir.filePath("name.lock"));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write(content);
        stale.close();

        SingleInstanceLock lock("name", dir.path());
        QVERIFY(lock.TryLock());
    }
};

QTEST_GUILESS_MAIN(TestSingleInstanceLock)
#include "tst_singleinstancelock.moc"
