/*
 * Tests FileDownloader against a web server that runs inside the test. A test sets the server's
 * answer, Start hands over a name and the MD5 digest expected of the body, and WaitForResult waits
 * for one of three result signals; then the requests the server saw and the files in a temporary
 * folder are compared with what is expected. init builds the server, folder, downloader and signal
 * spies afresh for every test row and cleanup removes them, so no row sees another's files or
 * requests.
 */
#include "FileDownloader.h"
#include "TestWebServer.h"
#include "UpdateSettings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
// The digest comes out as 32 lower-case hex digits; the upper-case row converts it itself.
QString Md5Of(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// The marker for a file that cannot be opened keeps it apart from an empty file and shows up in
// the failure message.
QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Opening a QFile for writing makes the file but not its folders, so these come first. Existing
// content is replaced.
void Write(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
}

// Hidden files and sub-folders are searched too, so that a leftover temporary file would show. The
// list is sorted because QDirIterator promises no order; empty folders do not appear.
QStringList FilesBelow(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(folder).relativeFilePath(it.next());
    names.sort();
    return names;
}

// Ends in a slash, so a file's relative name can be appended directly.
const QString UpdatePrefix = "/softwares/poker/updates/";
}

// Qt Test runs the private slots as tests, with a slot ending in _data supplying the rows for its
// namesake. Start and WaitForResult are plain methods and so are not run as tests.
class TestFileDownloader : public QObject
{
    Q_OBJECT
private slots:
    // Points the writable QStandardPaths locations at test folders, away from the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();
    void writesOnlyMatchingBodies_data();
    void writesOnlyMatchingBodies();
    void targets_data();
    void targets();
    void programFilesAreExecutable_data();
    void programFilesAreExecutable();
    void writeFailureKeepsWhatIsThere();
    void unsafeNameIsNeverRequested();

private:
    void Start(const QString &name, const QString &digest);
    bool WaitForResult();

    // Made in init and deleted in cleanup, so these pointers are good for the length of one test
    // row.
    TestWebServer *m_web = nullptr;
    QTemporaryDir *m_folder = nullptr;
    FileDownloader *m_downloader = nullptr;
    QSignalSpy *m_completed = nullptr;
    QSignalSpy *m_connectError = nullptr;
    QSignalSpy *m_writeError = nullptr;
};

void TestFileDownloader::init()
{
    m_web = new TestWebServer;
    QVERIFY(m_web->listen());
    m_folder = new QTemporaryDir;
    QVERIFY(m_folder->isValid());
    m_downloader = new FileDownloader;
    UpdateSettings settings;
    settings.SetUpdateHost(m_web->baseUrl());
    m_downloader->SetBaseFolder(m_folder->path());
    // The base address is derived by UpdateSettings from the host alone; the paths the tests
    // expect under UpdatePrefix depend on that.
    m_downloader->SetUpdateBaseUrl(settings.UpdateBaseUrl());
    // Keeps the silent rows short: four unanswered requests at 250 ms come to about one second,
    // well inside the ten that WaitForResult allows.
    m_downloader->SetTransferTimeout(250);
    // The spies are connected before any download starts, so a signal sent from within Download
    // itself is recorded too.
    m_completed = new QSignalSpy(m_downloader, &FileDownloader::DownloadCompleted);
    m_connectError = new QSignalSpy(m_downloader, &FileDownloader::ConnectError);
    m_writeError = new QSignalSpy(m_downloader, &FileDownloader::WriteFileError);
}

// The spies go before the downloader they watch, and the downloader before the folder and server
// it works with. Deleting the QTemporaryDir removes the files in it.
void TestFileDownloader::cleanup()
{
    delete m_completed;
    delete m_connectError;
    delete m_writeError;
    delete m_downloader;
    delete m_folder;
    delete m_web;
}

void TestFileDownloader::Start(const QString &name, const QString &digest)
{
    m_downloader->Download(name, digest);
}

// Returns false when no result comes within ten seconds, and also when a second result or a
// further request follows the first result.
bool TestFileDownloader::WaitForResult()
{
    if (!QTest::qWaitFor([this] { return m_completed->count() + m_connectError->count() + m_writeError->count() > 0; },
                         10000))
        return false;
    // Exactly one result, and nothing more requested afterwards.
    const int requests = m_web->requests().size();
    // If the result came after four requests, a fifth arriving in these 300 ms makes the counts
    // differ.
    QTest::qWait(300);
    return m_completed->count() + m_connectError->count() + m_writeError->count() == 1
        && m_web->requests().size() == requests;
}

void TestFileDownloader::writesOnlyMatchingBodies_data()
{
    QTest::addColumn<QStringList>("replies"); // per request; the last one repeats
    QTest::addColumn<QString>("digestCase");  // "lower", "upper" or "wrong"
    // The number of requests expected for the file: one when the first body matches, and four at
    // most, after which the download is given up.
    QTest::addColumn<int>("requests");
    QTest::addColumn<bool>("written");

    QTest::newRow("matching body") << QStringList{"200"} << "lower" << 1 << true;
    QTest::newRow("digest in upper case") << QStringList{"200"} << "upper" << 1 << true;
    QTest::newRow("wrong digest never written") << QStringList{"200"} << "wrong" << 4 << false;
    QTest::newRow("missing on the host") << QStringList{"404"} << "lower" << 4 << false;
    QTest::newRow("redirect not followed") << QStringList{"302"} << "lower" << 4 << false;
    QTest::newRow("silent host times out") << QStringList{"silent"} << "lower" << 4 << false;
    QTest::newRow("fourth request succeeds") << QStringList{"500", "silent", "404", "200"} << "lower" << 4 << true;
}

void TestFileDownloader::writesOnlyMatchingBodies()
{
    QFETCH(QStringList, replies);
    QFETCH(QString, digestCase);
    QFETCH(int, requests);
    QFETCH(bool, written);

    // The 404 and 500 replies carry this same body, whose digest would match, so the status alone
    // has to make them fail.
    const QByteArray body(20000, 'n');
    const QString path = "lib/libgame.so";
    // An older file is in place beforehand, so that the failing rows can show that its content
    // survives.
    Write(m_folder->filePath(path), "old");
    int served = 0;
    m_web->route(UpdatePrefix + path, [&](const TestWebServer::Request &) {
        // An index past the end yields the last entry: a list of just "404" answers so four times,
        // while the four-entry row gives 500, silence, 404 and 200 in turn. The lambda refers to
        // locals of this function, which works because requests are answered while WaitForResult
        // runs below.
        const QString kind = replies.value(served++, replies.last());
        if (kind == "404")
            return TestWebServer::Reply::withStatus(404, body);
        if (kind == "500")
            return TestWebServer::Reply::withStatus(500, body);
        if (kind == "silent")
            return TestWebServer::Reply::silence();
        if (kind == "302") {
            TestWebServer::Reply r = TestWebServer::Reply::withStatus(302);
            r.headers << qMakePair(QByteArray("Location"), QByteArray("/elsewhere"));
            return r;
        }
        return TestWebServer::Reply::bytes(body);
    });
    // Serves the matching body, so a redirect that was followed would show both as a request here
    // and as a written file.
    m_web->route("/elsewhere", TestWebServer::Reply::bytes(body));

    QString digest = Md5Of(body);
    if (digestCase == "upper")
        digest = digest.toUpper();
    else if (digestCase == "wrong")
        digest = Md5Of("something else");
    Start(path, digest);
    QVERIFY(WaitForResult());

    QCOMPARE(m_web->requestCount(UpdatePrefix + path), requests);
    QCOMPARE(m_web->requestCount("/elsewhere"), 0);
    QCOMPARE(m_completed->count(), written ? 1 : 0);
    // A wrong digest, an error status, a redirect and a timeout all end in ConnectError once the
    // requests are used up.
    QCOMPARE(m_connectError->count(), written ? 0 : 1);
    QCOMPARE(written ? m_completed->first().first().toString() : m_connectError->first().first().toString(), path);
    QCOMPARE(Read(m_folder->filePath(path)), written ? body : QByteArray("old"));
    // No temporary file is left behind.
    QCOMPARE(FilesBelow(m_folder->path()), QStringList{path});
}

void TestFileDownloader::targets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("requestTarget");
    QTest::addColumn<QString>("writtenAs");

    QTest::newRow("running updater written under its second name")
        << "Velmoor" << QByteArray("/softwares/poker/updates/Velmoor") << "Velmoor1";
    QTest::newRow("updater copy in a sub-folder keeps its name")
        << "tools/Velmoor" << QByteArray("/softwares/poker/updates/tools/Velmoor") << "tools/Velmoor";
    QTest::newRow("missing folders are made")
        << "data/x/y.png" << QByteArray("/softwares/poker/updates/data/x/y.png") << "data/x/y.png";
    // Left as they are, # and ? would end the path and begin a fragment or a query. They become
    // %23 and %3F, the space %20 and the percent sign itself %25.
    QTest::newRow("reserved characters encoded")
        << "a b#1%?.txt" << QByteArray("/softwares/poker/updates/a%20b%231%25%3F.txt") << "a b#1%?.txt";
    QTest::newRow("non-ASCII names encoded as UTF-8")
        << QString::fromUtf8("数据/牌.png") << QByteArray("/softwares/poker/updates/%E6%95%B0%E6%8D%AE/%E7%89%8C.png")
        << QString::fromUtf8("数据/牌.png");
}

void TestFileDownloader::targets()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, requestTarget);
    QFETCH(QString, writtenAs);

    Write(m_folder->filePath("Velmoor"), "running updater");
    const QByteArray body = "new content of " + name.toUtf8();
    // The route takes the plain name, while the target compared below is the encoded form the
    // server received.
    m_web->route(UpdatePrefix + name, TestWebServer::Reply::bytes(body));
    QSignalSpy progress(m_downloader, &FileDownloader::DownloadProgress);
    Start(name, Md5Of(body));
    QVERIFY(WaitForResult());
    QCOMPARE(m_completed->count(), 1);
    QCOMPARE(m_completed->first().first().toString(), name);
    QCOMPARE(m_web->requests().size(), 1);
    QCOMPARE(m_web->requests().first().target, requestTarget);
    QCOMPARE(Read(m_folder->filePath(writtenAs)), body);
    // The running updater is never touched.
    QCOMPARE(Read(m_folder->filePath("Velmoor")), QByteArray("running updater"));
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last().at(0).toString(), name);
    // The third argument of the last progress signal must equal the body's size in bytes: for
    // "Velmoor" that is 15 + 7 = 22.
    QCOMPARE(progress.last().at(2).toLongLong(), qint64(body.size()));
}

void TestFileDownloader::programFilesAreExecutable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("writtenAs");
    QTest::addColumn<int>("oldMode"); // -1: no file there before
    QTest::addColumn<bool>("executable");

    QTest::newRow("new client") << "karvemo" << "karvemo" << -1 << true;
    // 0644 has no execute bit, so the download has to add it; 0600 in the last row must come back
    // unchanged.
    QTest::newRow("client that lost its bit") << "karvemo" << "karvemo" << 0644 << true;
    QTest::newRow("new updater copy") << "Velmoor" << "Velmoor1" << -1 << true;
    QTest::newRow("library keeps its bit") << "lib/libx.so" << "lib/libx.so" << 0755 << true;
    QTest::newRow("new data file") << "data/a.txt" << "data/a.txt" << -1 << false;
    QTest::newRow("data file stays as it was") << "data/a.txt" << "data/a.txt" << 0600 << false;
}

// Qt keeps separate flags for the owner and the current user and reports both for a user's own
// file, so both are set here to make the comparison come out equal. 0600 gives read and write for
// owner and user. The write bits of group and others are not mapped, and no row uses them.
static QFileDevice::Permissions ModeToPermissions(int mode)
{
    QFileDevice::Permissions p;
    if (mode & 0400) p |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (mode & 0200) p |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (mode & 0100) p |= QFileDevice::ExeOwner | QFileDevice::ExeUser;
    if (mode & 0040) p |= QFileDevice::ReadGroup;
    if (mode & 0010) p |= QFileDevice::ExeGroup;
    if (mode & 0004) p |= QFileDevice::ReadOther;
    if (mode & 0001) p |= QFileDevice::ExeOther;
    return p;
}

void TestFileDownloader::programFilesAreExecutable()
{
    QFETCH(QString, name);
    QFETCH(QString, writtenAs);
    QFETCH(int, oldMode);
    QFETCH(bool, executable);

    const QString target = m_folder->filePath(writtenAs);
    if (oldMode >= 0) {
        Write(target, "old");
        QVERIFY(QFile::setPermissions(target, ModeToPermissions(oldMode)));
    }
    const QByteArray body = "#!/bin/sh\n";
    m_web->route(UpdatePrefix + name, TestWebServer::Reply::bytes(body));
    Start(name, Md5Of(body));
    QVERIFY(WaitForResult());
    QCOMPARE(m_completed->count(), 1);
    const QFileInfo info(target);
    QCOMPARE(info.isExecutable(), executable);
    QVERIFY(info.permissions() & QFileDevice::ReadOwner);
    // The whole set of permissions is compared just for an existing data file. For program files
    // the execute bit may be added, so only that and the owner's right to read are checked.
    if (oldMode >= 0 && !executable)
        QCOMPARE(info.permissions(), ModeToPermissions(oldMode));
}

void TestFileDownloader::writeFailureKeepsWhatIsThere()
{
    // A folder stands where the file should go: it cannot be replaced.
    Write(m_folder->filePath("data/inside.txt"), "kept");
    const QByteArray body = "file";
    m_web->route(UpdatePrefix + "data", TestWebServer::Reply::bytes(body));
    Start("data", Md5Of(body));
    QVERIFY(WaitForResult());
    QCOMPARE(m_writeError->count(), 1);
    QCOMPARE(m_writeError->first().first().toString(), QString("data"));
    // A failed write is not tried again, unlike a failed transfer, which goes up to four requests.
    QCOMPARE(m_web->requestCount(UpdatePrefix + "data"), 1);
    QCOMPARE(FilesBelow(m_folder->path()), QStringList{"data/inside.txt"});
    QCOMPARE(Read(m_folder->filePath("data/inside.txt")), QByteArray("kept"));
}

void TestFileDownloader::unsafeNameIsNeverRequested()
{
    // The name leads out of the base folder. It must end in WriteFileError before anything reaches
    // the server.
    Start("../outside.txt", Md5Of("x"));
    QVERIFY(WaitForResult());
    QCOMPARE(m_writeError->count(), 1);
    QVERIFY(m_web->requests().isEmpty());
}

// Makes a QCoreApplication, whose event loop is enough for networking and needs no display.
QTEST_GUILESS_MAIN(TestFileDownloader)
#include "tst_filedownloader.moc"
