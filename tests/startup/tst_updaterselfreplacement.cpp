/*
 * Checks how UpdaterSelfReplacement::Finish puts a waiting new copy, "Velmoor1", in the place of
 * the updater, "Velmoor", with a fresh temporary folder for each case. The finish table covers
 * which of the two files exist and whether the new copy is executable. The other two tests put a
 * folder where one of the files belongs, to reach a failed copy and a new copy that does not
 * count. Results are judged by the return value and by what is left on disk.
 */
#include "UpdaterSelfReplacement.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestUpdaterSelfReplacement : public QObject
{
    Q_OBJECT

private:
    // A failed QVERIFY or QCOMPARE returns from this helper only; the failure is recorded, but the
    // calling test runs on.
    static void Write(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), qint64(bytes.size()));
        f.close();
        QVERIFY(f.setPermissions(permissions));
    }
    // A missing file and an empty one both read as empty, so the tests compare against bytes that
    // are not empty.
    static QByteArray Read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Must stay declared before runnable, which is built from it: members are initialised in order
    // of declaration.
    const QFileDevice::Permissions plain = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileDevice::Permissions runnable = plain | QFileDevice::ExeOwner;

private slots:
    void finish_data()
    {
        QTest::addColumn<bool>("hasUpdater");
        QTest::addColumn<bool>("hasNewCopy");
        QTest::addColumn<bool>("newCopyRunnable");
        QTest::addColumn<int>("result");

        // Without a new copy the newCopyRunnable column has no effect.
        QTest::newRow("no new copy: nothing touched") << true << false << true << int(UpdaterSelfReplacement::NothingToDo);
        QTest::newRow("neither file") << false << false << true << int(UpdaterSelfReplacement::NothingToDo);
        QTest::newRow("new copy over the updater") << true << true << true << int(UpdaterSelfReplacement::Replaced);
        QTest::newRow("new copy without an updater") << false << true << true << int(UpdaterSelfReplacement::Replaced);
        QTest::newRow("new copy without execute bit") << true << true << false << int(UpdaterSelfReplacement::Replaced);
    }

    void finish()
    {
        QFETCH(bool, hasUpdater);
        QFETCH(bool, hasNewCopy);
        QFETCH(bool, newCopyRunnable);
        QFETCH(int, result);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString updater = dir.filePath("Velmoor");
        const QString newCopy = dir.filePath("Velmoor1");
        const QByteArray oldBytes("old updater");
        // 12 bytes repeated 20000 times make 240000 bytes.
        const QByteArray newBytes = QByteArray("new updater ").repeated(20000); // several read blocks
        // The old updater is written without the execute bit, so finding that bit after a
        // replacement shows that Finish provided it.
        if (hasUpdater)
            Write(updater, oldBytes, plain);
        if (hasNewCopy)
            Write(newCopy, newBytes, newCopyRunnable ? runnable : plain);
        // Invalid when there is no updater, and compared only when there is one.
        const QDateTime before = QFileInfo(updater).lastModified();

        QCOMPARE(int(UpdaterSelfReplacement::Finish(dir.path())), result);

        if (result == UpdaterSelfReplacement::NothingToDo) {
            QCOMPARE(QFile::exists(updater), hasUpdater);
            if (hasUpdater) {
                QCOMPARE(Read(updater), oldBytes);
                QCOMPARE(QFileInfo(updater).lastModified(), before);
                // permissions() may report further bits, such as those of the current user; the
                // mask keeps the owner's three, and the result shows that no execute bit was
                // added.
                QCOMPARE(QFile::permissions(updater) & runnable, plain);
            }
        } else {
            QCOMPARE(Read(updater), newBytes);
            QVERIFY(QFile::permissions(updater) & QFileDevice::ExeOwner);
            QVERIFY(!QFile::exists(newCopy));
        }
        // One entry if the updater exists, none in the "neither file" row; a leftover beside it
        // would make two.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).size(),
                 QFile::exists(updater) ? 1 : 0);
    }

    // A copy that cannot be made leaves the new copy in place, so the updater
    // is never lost; the next start tries again.
    void failedCopyKeepsNewCopy()
    {
        QTemporaryDir dir;
        // The inner folder keeps "Velmoor" from being empty, so it cannot be removed as an empty
        // folder either.
        QVERIFY(dir.isValid());
        // A folder where the updater should be: the copy cannot replace it.
        QVERIFY(QDir(dir.path()).mkpath("Velmoor/inside"));
        const QByteArray newBytes("new updater");
        Write(dir.filePath("Velmoor1"), newBytes, runnable);

        QCOMPARE(int(UpdaterSelfReplacement::Finish(dir.path())), int(UpdaterSelfReplacement::Failed));
        QCOMPARE(Read(dir.filePath("Velmoor1")), newBytes);
        QVERIFY(QFileInfo(dir.filePath("Velmoor/inside")).isDir());
        // No temporary file is left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList() << "Velmoor" << "Velmoor1");
    }

    void unreadableNewCopyKeepsUpdater()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray oldBytes("old updater");
        Write(dir.filePath("Velmoor"), oldBytes, runnable);
        // A folder named like the new copy is no copy at all.
        QVERIFY(QDir(dir.path()).mkdir("Velmoor1"));

        // The result is NothingToDo and not Failed: an entry with the right name is not enough, it
        // has to be a file.
        QCOMPARE(int(UpdaterSelfReplacement::Finish(dir.path())), int(UpdaterSelfReplacement::NothingToDo));
        QCOMPARE(Read(dir.filePath("Velmoor")), oldBytes);
    }
};

QTEST_GUILESS_MAIN(TestUpdaterSelfReplacement)
#include "tst_updaterselfreplacement.moc"
