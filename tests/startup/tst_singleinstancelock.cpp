#include "platform/SingleInstanceLock.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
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

    // Without a runtime folder the lock lies in the temporary folder that all
    // users share: its name carries the user, so one user's client never
    // refuses another's.
    void fallbackNameCarriesTheUser_data()
    {
        QTest::addColumn<QString>("runtimeFolder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("runtime folder") << "/run/user/1000" << "/run/user/1000/name.lock";
        QTest::newRow("no runtime folder") << "" << QDir(QDir::tempPath()).filePath("name-lin.lock");
    }
    void fallbackNameCarriesTheUser()
    {
        QFETCH(QString, runtimeFolder);
        QFETCH(QString, expected);
        QCOMPARE(SingleInstanceLock::LockFilePath("name", runtimeFolder, "lin"), expected);
        if (runtimeFolder.isEmpty())
            QVERIFY(SingleInstanceLock::LockFilePath("name", runtimeFolder, "lin")
                    != SingleInstanceLock::LockFilePath("name", runtimeFolder, "mei"));
    }

    void currentUserFitsAFileName()
    {
        const QString user = SingleInstanceLock::CurrentUser();
        QVERIFY(!user.isEmpty());
        QVERIFY(!user.contains('/'));
        QVERIFY(!user.contains(QDir::separator()));
    }

    // A lock another client holds and a lock file that cannot be made are
    // both refusals, told apart in the log.
    void lockFailureLoggedDistinctly_data()
    {
        QTest::addColumn<bool>("heldByAnother");
        QTest::newRow("held by another client") << true;
        QTest::newRow("folder unusable") << false;
    }
    void lockFailureLoggedDistinctly()
    {
        QFETCH(bool, heldByAnother);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString folder = dir.path();
        SingleInstanceLock holder("name", folder);
        if (heldByAnother) {
            QVERIFY(holder.TryLock());
            QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^The single-instance lock .*name.lock is held by process"));
        } else {
            // A plain file where the folder should be: no lock file can go there.
            QFile file(dir.filePath("file"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            folder = dir.filePath("file");
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot take the single-instance lock .*name.lock"));
        }
        SingleInstanceLock lock("name", folder);
        QVERIFY(!lock.TryLock());
        QCOMPARE(lock.HeldByAnother(), heldByAnother);
    }
};

QTEST_GUILESS_MAIN(TestSingleInstanceLock)
#include "tst_singleinstancelock.moc"
