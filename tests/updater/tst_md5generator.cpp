/*
 * Checks MD5 fingerprinting of single files and whole folders against digests that the tests
 * compute themselves or state as constants. The rows of folderTable describe small trees as text;
 * the test builds each tree in a temporary folder, keeps a model of what each path should contain,
 * and compares both keys and digests with the generator's table. The last test lets a thread
 * fingerprint a folder and reads the outcome from the table behind LocalMd5Table, which is state
 * shared with that thread and is therefore read only after it has finished.
 */
#include "Md5Generator.h"
#include "Md5Thread.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestMd5Generator : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void folderTable_data();
    void folderTable();
    void fileDigests_data();
    void fileDigests();
    void threadPublishesApplicationTable();

private:
    static void Write(const QString &path, const QByteArray &content);
};

// Gives 32 lower-case hex digits. The comparisons are case-sensitive, so the generator has to use
// the same spelling.
static QString Md5Of(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

void TestMd5Generator::initTestCase()
{
    // Redirects the standard user folders to test locations, so a run does not touch the user's
    // real settings or data.
    QStandardPaths::setTestModeEnabled(true);
}

void TestMd5Generator::Write(const QString &path, const QByteArray &content)
{
    // Opening a file for writing does not create missing folders, so the parents of a name such as
    // data/x/y.png have to be made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failure here returns from Write only; the calling test is marked as failed but runs on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Each row lays out files (name=content, "dir/" for an empty folder,
// "name->target" for a link) and lists the keys the table must have.
void TestMd5Generator::folderTable_data()
{
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("files and nested folders")
        << QStringList{"a.dll=A", "data/x/y.png=Y", "Velmoor=self"}
        << QStringList{"Velmoor", "a.dll", "data/x/y.png"};
    QTest::newRow("empty folder adds nothing") << QStringList{"a.dll=A", "empty/"} << QStringList{"a.dll"};
    QTest::newRow("hidden file left out") << QStringList{"a.dll=A", ".secret=S", "d/.h=H"} << QStringList{"a.dll"};
    // The links loop and real/up lead back to the top folder and real/self to the folder it lies
    // in, so walking them would never end. The link elsewhere leads to a sibling, so b.txt is
    // listed under both names.
    QTest::newRow("folder link inside walked, loops not")
        << QStringList{"a.dll=A", "real/b.txt=B", "loop->.", "elsewhere->real", "real/up->.", "real/self->real"}
        << QStringList{"a.dll", "real/b.txt", "elsewhere/b.txt"};
    // A walk that skipped every folder it had already seen would lose two/b.txt, so the loop check
    // must not treat a second route to a folder as a loop.
    QTest::newRow("two names for one folder") << QStringList{"real/b.txt=B", "one->real", "two->real"}
                                              << QStringList{"real/b.txt", "one/b.txt", "two/b.txt"};
    QTest::newRow("link into a folder") << QStringList{"real/deep/b.txt=B", "short->real/deep"}
                                        << QStringList{"real/deep/b.txt", "short/b.txt"};
    // "@" is a folder outside the one fingerprinted, holding o.txt.
    QTest::newRow("folder link outside not followed") << QStringList{"a.dll=A", "shared->@"}
                                                      << QStringList{"a.dll"};
    QTest::newRow("file link hashed by content") << QStringList{"a.dll=A", "alias->a.dll"}
                                                 << QStringList{"a.dll", "alias"};
    QTest::newRow("names keep their case") << QStringList{"Data/Big.PNG=P"} << QStringList{"Data/Big.PNG"};
}

void TestMd5Generator::folderTable()
{
    QFETCH(QStringList, layout);
    QFETCH(QStringList, keys);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QTemporaryDir outside;
    // Following the link to this folder would add the key shared/o.txt, which the expected list
    // lacks.
    Write(outside.filePath("o.txt"), "O");
    QHash<QString, QByteArray> contents;
    for (const QString &item : layout) {
        if (item.endsWith('/')) {
            QVERIFY(QDir(dir.path()).mkpath(item));
        } else if (item.contains("->")) {
            const QStringList parts = item.split("->");
            const QString target = parts[1] == "." ? dir.path() : parts[1] == "@" ? outside.path() : dir.filePath(parts[1]);
            // Items are built in order, so a row has to list a link's target, and the folder that
            // holds the link, before the link itself.
            QVERIFY(QFile::link(target, dir.filePath(parts[0])));
            // For a file link this copies the target's bytes, so alias gets "A". For a folder link
            // the value is empty and goes unused, since the digest check looks only at the
            // expected keys.
            contents.insert(parts[0], contents.value(parts[1]));
            // What lies below a linked folder reads as below the link.
            const QStringList names = contents.keys();
            for (const QString &name : names) {
                // The slash keeps a link to real from also matching a name like really/x. For
                // elsewhere->real, "real/b.txt" loses its first four characters and becomes
                // "elsewhere/b.txt".
                if (name.startsWith(parts[1] + "/"))
                    contents.insert(parts[0] + name.mid(parts[1].size()), contents.value(name));
            }
        } else {
            const QStringList parts = item.split('=');
            Write(dir.filePath(parts[0]), parts[1].toUtf8());
            contents.insert(parts[0], parts[1].toUtf8());
        }
    }
    const QHash<QString, QString> table = Md5Generator::Instance().FolderMd5Table(dir.path());
    QStringList found = table.keys();
    // A QHash has no fixed order, so both lists are sorted before they are compared.
    found.sort();
    keys.sort();
    QCOMPARE(found, keys);
    for (const QString &key : keys)
        QCOMPARE(table.value(key), Md5Of(contents.value(key)));
}

void TestMd5Generator::fileDigests_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("digest");
    QTest::newRow("empty file is the digest of no bytes") << QByteArray() << true
                                                          << QString("d41d8cd98f00b204e9800998ecf8427e");
    QTest::newRow("content") << QByteArray("abc") << true << QString("900150983cd24fb0d6963f7d28e17f72");
    // A missing file gives an empty string, which sets it apart from an empty file, whose digest
    // is a full 32 digits.
    QTest::newRow("missing file") << QByteArray() << false << QString();
}

void TestMd5Generator::fileDigests()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    QFETCH(QString, digest);
    QTemporaryDir dir;
    const QString path = dir.filePath("f.bin");
    if (exists)
        Write(path, content);
    const QString result = Md5Generator::Instance().FileMd5(path);
    QCOMPARE(result, digest);
    if (exists) {
        // Same content elsewhere under another name: same digest.
        Write(dir.filePath("other/copy.dat"), content);
        QCOMPARE(Md5Generator::Instance().FileMd5(dir.filePath("other/copy.dat")), digest);
        // Given a file instead of a folder, the table holds that file alone under its bare name;
        // copy.dat in the subfolder must not appear.
        const QHash<QString, QString> single = Md5Generator::Instance().PathMd5Table(path);
        QCOMPARE(single.keys(), QStringList{"f.bin"});
    }
}

void TestMd5Generator::threadPublishesApplicationTable()
{
    QTemporaryDir dir;
    Write(dir.filePath("Velmoor"), "self");
    Write(dir.filePath("data/a.png"), "A");
    Md5Thread thread(dir.path());
    QSignalSpy finished(&thread, &QThread::finished);
    thread.start(QThread::InheritPriority);
    // Waits in an event loop for at most ten seconds; the checks below depend on the table being
    // complete.
    QVERIFY(finished.wait(10000));
    QCOMPARE(LocalMd5Table().size(), 2);
    QCOMPARE(LocalMd5Table().value("Velmoor"), Md5Of("self"));
    QCOMPARE(LocalMd5Table().value("data/a.png"), Md5Of("A"));
}

// Needs no window system, but still provides the application object and event loop that the signal
// wait relies on.
QTEST_GUILESS_MAIN(TestMd5Generator)
#include "tst_md5generator.moc"
