// Runs the real updater program in a program folder of its own, beside a
// stand-in client, against the local web server.
#include "TestWebServer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace
{
const QString ListPath = "/softwares/poker/poker.jpg";
const QString UpdatePrefix = "/softwares/poker/updates/";

// A missing or unreadable file gives the same empty array as an empty one, so a comparison with
// this result cannot tell those cases apart; tests that care also check existence or permissions.
QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The hex digits come out in lower case. One test raises a digest to upper case to see that the
// updater accepts either form.
QString Md5Of(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// QFile::copy refuses to replace an existing file, so the target must not be there yet. The
// owner's read and execute bits are added to whatever permissions the source has.
bool CopyExecutable(const QString &from, const QString &to)
{
    return QFile::copy(from, to)
        && QFile::setPermissions(to, QFile::permissions(from) | QFileDevice::ExeOwner | QFileDevice::ReadOwner);
}

// Replaces an existing file. The local QFile is closed when the function returns, so a program
// started afterwards reads the whole content.
bool Write(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Runs the program as a user whom file permissions bind: a test run as root
// drops the capabilities that read and write past them.
class BoundProcess : public QProcess
{
protected:
    // Called in the child between fork and exec, so the test process itself keeps its
    // capabilities. At exec, root's new capabilities are limited by the bounding set, and what was
    // dropped from it is missing in the started program.
    void setupChildProcess() override
    {
        // Any other user is already bound by file permissions, so there is nothing to drop.
        if (geteuid() != 0)
            return;
        // Where that is not allowed the program runs as it is (see CanRead).
        prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
        // This capability alone is enough to read past permissions, so dropping only the one above
        // would still let root open a file with mode 0.
        prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
    }
};

// Whether a program run as the updater is run can read path.
bool CanRead(const QString &path)
{
    // Tries it out with a real child started the same way as the updater, because the result
    // depends on the user and on whether the drop was allowed. A cat that does not start or does
    // not finish in 5 seconds counts as unable to read.
    BoundProcess cat;
    cat.start("cat", {path});
    return cat.waitForFinished(5000) && cat.exitStatus() == QProcess::NormalExit && cat.exitCode() == 0;
}

// An update host that serves the version list and claims a size of 3 GiB for
// every file, sends its first MiB and then nothing more.
class LargeFileHost : public QObject
{
public:
    // 3221225472 bytes, above the largest int (2147483647), so a progress bar cannot count it byte
    // by byte.
    static const qint64 Claimed = 3LL * 1024 * 1024 * 1024;
    static const int Sent = 1024 * 1024;

    explicit LargeFileHost(const QByteArray &list)
        : m_list(list)
    {
        // One signal can stand for several waiting connections, hence the inner loop. The handlers
        // run on the test's thread and answer only while its event loop turns, as it does in
        // RunUpdater.
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Answer(socket); });
        });
    }
    // No port is given, so the system picks a free one; baseUrl is of use only after this has
    // succeeded.
    bool listen() { return m_server.listen(QHostAddress::LocalHost); }
    QString baseUrl() const { return QString("http://127.0.0.1:%1").arg(m_server.serverPort()); }

private:
    // Called for each piece of a request that arrives. It collects the pieces per socket and
    // answers once the blank line that ends the headers is there.
    void Answer(QTcpSocket *socket)
    {
        QByteArray &request = m_requests[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        // The space after the path makes the match exact: a longer path that merely begins with
        // ListPath falls through to the large file answer.
        if (request.startsWith("GET " + ListPath.toLatin1() + " ")) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                          + QByteArray::number(m_list.size()) + "\r\nConnection: close\r\n\r\n" + m_list);
            // Closes only after the pending bytes have been written, so the list arrives whole.
            socket->disconnectFromHost();
            return;
        }
        // The connection is deliberately left open. The updater sees a transfer that stalls after
        // 1 MiB, not one that is cut off, and has to give up by itself.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: "
                      + QByteArray::number(Claimed) + "\r\n\r\n" + QByteArray(Sent, 'x'));
    }

    QTcpServer m_server;
    QByteArray m_list;
    // Request bytes received so far, kept by socket so that parallel connections do not mix.
    QHash<QTcpSocket *, QByteArray> m_requests;
};
}

class TestVelmoorRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();
    void upToDateStartsTheClientOnly();
    void changedFilesAreDownloadedThenTheClientStarts();
    void failures_data();
    void failures();
    void deploymentFilesAreNeverWritten();
    void updateHostWithoutSchemeIsAskedOverHttps();
    void foldersLinkedInsideAreWalked();
    void targetsOutsideTheProgramFolderAreRefused_data();
    void targetsOutsideTheProgramFolderAreRefused();
    void unreadableFileIsFetchedAgain_data();
    void unreadableFileIsFetchedAgain();
    void progressOfAFileOverTwoGiB();

private:
    // Runs the updater from a folder other than its own; returns its exit code.
    int RunUpdater();
    void WriteSettings(const QString &updateHost);
    QJsonObject LocalList() const;
    void ServeList(const QJsonObject &list);
    QStringList StatusLines() const;
    QStringList Messages() const;
    QStringList ClientRecord() const;

    // Both are created in init and deleted in cleanup; they belong to one test at a time.
    TestWebServer *m_web = nullptr;
    QTemporaryDir *m_root = nullptr;
    QString m_program;
    // What the last run wrote to standard error. StatusLines and Messages parse it, so they are
    // meaningful only after RunUpdater.
    QByteArray m_stderr;
};

// Lays out two sibling folders: game holds the programs, elsewhere serves as working directory and
// as the target of links that lead outside. Afterwards game contains exactly Velmoor, karvemo and
// Velmoor.ini, a count that failures() relies on.
void TestVelmoorRun::init()
{
    m_web = new TestWebServer;
    QVERIFY(m_web->listen());
    m_root = new QTemporaryDir;
    QVERIFY(m_root->isValid());
    m_program = m_root->filePath("game");
    QVERIFY(QDir().mkpath(m_program));
    QVERIFY(QDir().mkpath(m_root->filePath("elsewhere")));
    QVERIFY(CopyExecutable(VELMOOR_PROGRAM, m_program + "/Velmoor"));
    QVERIFY(CopyExecutable(STANDIN_CLIENT, m_program + "/karvemo"));
    // Must come after listen(), since the address contains the port chosen there.
    WriteSettings(m_web->baseUrl());
    m_stderr.clear();
}

// Writes the whole file anew. A failed QVERIFY here returns from this helper only; the calling
// test is marked as failed but runs on.
void TestVelmoorRun::WriteSettings(const QString &updateHost)
{
    QVERIFY(Write(m_program + "/Velmoor.ini",
                  "[General]\nUpdateHost=" + updateHost.toUtf8() + "\nTransferTimeout=300\n"));
}

// Deleting the QTemporaryDir also removes the folder tree, including whatever the updater
// downloaded.
void TestVelmoorRun::cleanup()
{
    delete m_web;
    delete m_root;
}

// Negative results mean that there is no exit code: -1000 not started, -2000 crashed, -3000 still
// running after 20 seconds. Real exit codes lie between 0 and 255, so the two cannot be confused.
int TestVelmoorRun::RunUpdater()
{
    BoundProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("VELMOOR_AUTO_ANSWER", "ok");
    process.setProcessEnvironment(env);
    // If the updater looked for its settings or files in the working directory it would find an
    // empty folder here, so a successful run shows that it goes by its own location.
    process.setWorkingDirectory(m_root->filePath("elsewhere"));
    process.start(m_program + "/Velmoor", QStringList());
    if (!process.waitForStarted(5000))
        return -1000;
    // The web server lives on this thread: keep the event loop turning.
    if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 20000)) {
        // Ends the hung program before reading, so that m_stderr still shows how far it came.
        process.kill();
        process.waitForFinished(2000);
        m_stderr = process.readAllStandardError();
        return -3000;
    }
    m_stderr = process.readAllStandardError();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2000;
}

// Describes the program folder as it is at the moment of the call, so a list served unchanged asks
// for no download. Subfolders are not entered; tests that put files there add those names by hand.
QJsonObject TestVelmoorRun::LocalList() const
{
    QJsonObject list;
    for (const QString &name : QDir(m_program).entryList(QDir::Files))
        list.insert(name, Md5Of(Read(m_program + "/" + name)));
    return list;
}

void TestVelmoorRun::ServeList(const QJsonObject &list)
{
    m_web->route(ListPath, TestWebServer::Reply::json(QJsonDocument(list).toJson()));
}

// The prefix is 16 characters long, so mid(16) leaves only the text.
QStringList TestVelmoorRun::StatusLines() const
{
    QStringList lines;
    for (const QString &line : QString::fromUtf8(m_stderr).split('\n')) {
        if (line.startsWith("Velmoor status: "))
            lines << line.mid(16);
    }
    return lines;
}

// Same method as StatusLines, with a prefix of 17 characters.
QStringList TestVelmoorRun::Messages() const
{
    QStringList lines;
    for (const QString &line : QString::fromUtf8(m_stderr).split('\n')) {
        if (line.startsWith("Velmoor message: "))
            lines << line.mid(17);
    }
    return lines;
}

// Waits up to 5 seconds (50 times 100 ms). If the client never ran, the list is empty and the
// caller's comparison fails.
QStringList TestVelmoorRun::ClientRecord() const
{
    const QString record = m_program + "/client_args.txt";
    // The client is started detached; give it a moment to write.
    for (int i = 0; i < 50 && !QFile::exists(record); ++i)
        QTest::qWait(100);
    return QString::fromUtf8(Read(record)).split('\n', Qt::SkipEmptyParts);
}

void TestVelmoorRun::upToDateStartsTheClientOnly()
{
    ServeList(LocalList());
    QCOMPARE(RunUpdater(), 0);
    // The canonical path is needed because the temporary folder may itself be reached through a
    // link, while the client reports its real working directory.
    QCOMPARE(ClientRecord(), QStringList({"cwd=" + QDir(m_program).canonicalPath(), "arg=from_updater"}));
    QCOMPARE(m_web->requestCount(ListPath), 1);
    // Together with the count above this shows that the list was the only thing asked for.
    QCOMPARE(m_web->requests().size(), 1);
    QVERIFY(Messages().isEmpty());
    QVERIFY(StatusLines().filter("files need downloaded").isEmpty());
    QCOMPARE(StatusLines().first(), QString("generating update files"));
    // Qt's own texts are in Chinese too.
    QVERIFY2(QString::fromUtf8(m_stderr).split('\n').filter(QRegularExpression("^Qt translation: .*/qtbase_zh_CN\\.qm$")).size() == 1,
             m_stderr.constData());
}

void TestVelmoorRun::changedFilesAreDownloadedThenTheClientStarts()
{
    const QByteArray runningUpdater = Read(m_program + "/Velmoor");
    // A new client: the stand-in with a byte more, still a working program.
    const QByteArray newClient = Read(m_program + "/karvemo") + '\n';
    const QByteArray newUpdater = "the next updater";
    const QByteArray newData = "pictures";
    // Takes the execute permission away from the old client. It can only leave its record below if
    // the updater makes the new file executable.
    QVERIFY(QFile::setPermissions(m_program + "/karvemo", QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QJsonObject list = LocalList();
    list.insert("Velmoor", Md5Of(newUpdater));
    // In upper case, unlike the other digests: a comparison that minds case would reject the
    // correct download.
    list.insert("karvemo", Md5Of(newClient).toUpper());
    list.insert("data/skin/a.png", Md5Of(newData));
    // Leads out of the program folder. It is left out without failing the run: the total below
    // stays at 3.
    list.insert("../escape.txt", Md5Of(newData));
    ServeList(list);
    m_web->route(UpdatePrefix + "Velmoor", TestWebServer::Reply::bytes(newUpdater));
    m_web->route(UpdatePrefix + "karvemo", TestWebServer::Reply::bytes(newClient));
    m_web->route(UpdatePrefix + "data/skin/a.png", TestWebServer::Reply::bytes(newData));

    QCOMPARE(RunUpdater(), 0);
    const QStringList progress = StatusLines().filter("files need downloaded");
    // The count rises as files are finished; the last line is 2 / 3, since no line is written
    // after the third file.
    QCOMPARE(progress, QStringList({"files need downloaded: 0 / 3", "files need downloaded: 0 / 3",
                                    "files need downloaded: 1 / 3", "files need downloaded: 2 / 3"}));
    QCOMPARE(ClientRecord(), QStringList({"cwd=" + QDir(m_program).canonicalPath(), "arg=from_updater"}));
    // The running program is left alone. Its successor lies beside it as Velmoor1 and has to be
    // executable.
    QCOMPARE(Read(m_program + "/Velmoor"), runningUpdater);
    QCOMPARE(Read(m_program + "/Velmoor1"), newUpdater);
    QVERIFY(QFileInfo(m_program + "/Velmoor1").isExecutable());
    QCOMPARE(Read(m_program + "/karvemo"), newClient);
    QCOMPARE(Read(m_program + "/data/skin/a.png"), newData);
    QVERIFY(!QFile::exists(m_root->filePath("escape.txt")));
    // One request for the list and one for each of the three files.
    QCOMPARE(m_web->requests().size(), 4);
}

// The failure column selects the branch in failures(). The last two rows break the same thing and
// differ only in the translation file placed beside the program.
void TestVelmoorRun::failures_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("file missing on the host") << "download" << 1 << "download failed, please try again";
    QTest::newRow("no version list") << "list" << 255
                                     << "Error when checking new versions. Please check your network connection.";
    QTest::newRow("client cannot be started") << "client" << 1 << "Cannot start the game client. Please reinstall it.";
    QTest::newRow("translation beside the program")
        << "translated" << 1 << QString::fromUtf8("无法启动游戏客户端，请重新安装。");
}

void TestVelmoorRun::failures()
{
    QFETCH(QString, failure);
    QFETCH(int, exitCode);
    QFETCH(QString, message);

    const QByteArray oldClient = Read(m_program + "/karvemo");
    QJsonObject list = LocalList();
    if (failure == "download") {
        // No route exists for this file, so every attempt to fetch it fails.
        list.insert("karvemo", Md5Of("a client that is not served"));
        ServeList(list);
    } else if (failure == "list") {
        // The body is a valid list. Only the status 500 tells the updater not to use it.
        m_web->route(ListPath, TestWebServer::Reply::withStatus(500, QJsonDocument(list).toJson()));
    } else {
        if (failure == "translated")
            QVERIFY(QFile::copy(qEnvironmentVariable("KARVEMO_PROGRAM_DIR") + "/velmoor_zh.qm",
                                m_program + "/velmoor_zh.qm"));
        // The client has to go from the list as well as from the disk, or the updater would simply
        // download it again.
        QVERIFY(QFile::remove(m_program + "/karvemo"));
        list.remove("karvemo");
        ServeList(list);
    }

    QCOMPARE(RunUpdater(), exitCode);
    QCOMPARE(Messages(), QStringList{message});
    QVERIFY(!QFile::exists(m_program + "/client_args.txt"));
    if (failure == "download") {
        // The first request and three repeats before the updater gives up.
        QCOMPARE(m_web->requestCount(UpdatePrefix + "karvemo"), 4);
        QCOMPARE(Read(m_program + "/karvemo"), oldClient);
        // Still the three files from init. Hidden files are counted too, so a partial download
        // left under a dot name would show up.
        QCOMPARE(QDir(m_program).entryList(QDir::Files | QDir::Hidden).size(), 3);
    }
    // The list is tried five times, once more than a file.
    if (failure == "list")
        QCOMPARE(m_web->requestCount(ListPath), 5);
    // The client is started detached and could write its record after the updater has ended, so
    // the check is made again a little later.
    QTest::qWait(300);
    QVERIFY(!QFile::exists(m_program + "/client_args.txt"));
}

// The listed digests differ from what is on disk, so these files would be due for download by
// content alone. Naming them is not an error: the run ends with 0 and the client starts.
void TestVelmoorRun::deploymentFilesAreNeverWritten()
{
    const QByteArray settings = Read(m_program + "/Velmoor.ini");
    const QByteArray otherSettings = "[General]\nUpdateHost=http://elsewhere.example\n";
    const QByteArray cipher = "key=0123456789abcdef\n";
    QJsonObject list = LocalList();
    list.insert("Velmoor.ini", Md5Of(otherSettings));
    list.insert("cipher.conf", Md5Of(cipher));
    // Other spellings of the same name, to see that the exclusion does not depend on an exact
    // match of the text.
    list.insert("./cipher.conf", Md5Of(cipher));
    list.insert("CIPHER.CONF", Md5Of(cipher));
    ServeList(list);
    for (const QString &name : {"Velmoor.ini", "cipher.conf", "./cipher.conf", "CIPHER.CONF"})
        m_web->route(UpdatePrefix + name, TestWebServer::Reply::bytes(name == "Velmoor.ini" ? otherSettings : cipher));

    QCOMPARE(RunUpdater(), 0);
    QCOMPARE(ClientRecord(), QStringList({"cwd=" + QDir(m_program).canonicalPath(), "arg=from_updater"}));
    QCOMPARE(Read(m_program + "/Velmoor.ini"), settings);
    QVERIFY(!QFile::exists(m_program + "/cipher.conf"));
    // Where file names are case sensitive this is a different file from cipher.conf, so it needs
    // its own check.
    QVERIFY(!QFile::exists(m_program + "/CIPHER.CONF"));
    // Not even asked for.
    QCOMPARE(m_web->requests().size(), 1);
    QVERIFY(StatusLines().filter("files need downloaded").isEmpty());
}

void TestVelmoorRun::updateHostWithoutSchemeIsAskedOverHttps()
{
    // The plain test host cannot answer https: nothing is fetched.
    WriteSettings(m_web->hostAndPort());
    ServeList(LocalList());
    QCOMPARE(RunUpdater(), 255);
    QCOMPARE(m_web->requestCount(ListPath), 0);
    QCOMPARE(Messages(), QStringList{"Error when checking new versions. Please check your network connection."});
    QVERIFY(!QFile::exists(m_program + "/client_args.txt"));

    // Set to http, the same host serves the updates.
    WriteSettings("http://" + m_web->hostAndPort());
    // Built again because the new settings changed the digest of Velmoor.ini.
    ServeList(LocalList());
    QCOMPARE(RunUpdater(), 0);
    // The count runs over both runs, so 1 also confirms that the first one brought no request
    // here.
    QCOMPARE(m_web->requestCount(ListPath), 1);
}

void TestVelmoorRun::foldersLinkedInsideAreWalked()
{
    const QByteArray picture = "skin picture";
    QVERIFY(Write(m_program + "/data/real/x.png", picture));
    // A second name for a folder of the program, and links back up that
    // would loop.
    QVERIFY(QFile::link(m_program + "/data/real", m_program + "/skins"));
    QVERIFY(QFile::link(m_program, m_program + "/data/real/top"));
    QVERIFY(QFile::link(m_program + "/data", m_program + "/data/real/up"));
    QJsonObject list = LocalList();
    list.insert("data/real/x.png", Md5Of(picture));
    // The same file under its second name. It counts as present only if the updater goes through
    // the link when it gathers its files.
    list.insert("skins/x.png", Md5Of(picture));
    ServeList(list);

    QCOMPARE(RunUpdater(), 0);
    // Both names are fingerprinted: nothing is missing, nothing is fetched.
    QVERIFY(StatusLines().filter("files need downloaded").isEmpty());
    QCOMPARE(m_web->requests().size(), 1);
    QCOMPARE(ClientRecord(), QStringList({"cwd=" + QDir(m_program).canonicalPath(), "arg=from_updater"}));
}

// link is created in the program folder and points to linkTarget, taken from the root; listed is
// the name in the version list, and outside is where a write through the link would land. In the
// last row that is the program's own settings under another name.
void TestVelmoorRun::targetsOutsideTheProgramFolderAreRefused_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("linkTarget");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("outside");
    QTest::newRow("below a folder link") << "shared" << "elsewhere" << "shared/new.png" << "elsewhere/new.png";
    QTest::newRow("below a folder link, in a new folder")
        << "shared" << "elsewhere" << "shared/deep/new.png" << "elsewhere/deep/new.png";
    QTest::newRow("a file link") << "notes.txt" << "elsewhere/notes.txt" << "notes.txt" << "elsewhere/notes.txt";
    QTest::newRow("a link to a missing file") << "gone.txt" << "elsewhere/gone.txt" << "gone.txt"
                                              << "elsewhere/gone.txt";
    QTest::newRow("a folder link to the settings' folder")
        << "self" << "game" << "self/Velmoor.ini" << "game/Velmoor.ini";
}

void TestVelmoorRun::targetsOutsideTheProgramFolderAreRefused()
{
    QFETCH(QString, link);
    QFETCH(QString, linkTarget);
    QFETCH(QString, listed);
    QFETCH(QString, outside);
    const QByteArray before = "outside, as it was";
    // Only this row needs an existing file at the far end. The gone.txt row depends on it being
    // absent.
    if (link == "notes.txt")
        QVERIFY(Write(m_root->filePath(linkTarget), before));
    QVERIFY(QFile::link(m_root->filePath(linkTarget), m_program + "/" + link));
    const QByteArray outsideBefore = Read(m_root->filePath(outside));
    const QByteArray content = "fetched";
    QJsonObject list = LocalList();
    list.insert(listed, Md5Of(content));
    ServeList(list);
    // The file is available, so a failed run comes from the refusal and not from the host.
    m_web->route(UpdatePrefix + listed, TestWebServer::Reply::bytes(content));

    // Unlike a name with "../", which is skipped, a name that leads out through a link ends the
    // run as a failed download.
    QCOMPARE(RunUpdater(), 1);
    QCOMPARE(Messages(), QStringList{"download failed, please try again"});
    QCOMPARE(Read(m_root->filePath(outside)), outsideBefore);
    QCOMPARE(m_web->requestCount(UpdatePrefix + listed), 0);
    // For the row with a new folder: the refusal has to come before the folders for the target are
    // made.
    QVERIFY(!QFile::exists(m_root->filePath("elsewhere/deep")));
    QVERIFY(!QFile::exists(m_program + "/client_args.txt"));
}

void TestVelmoorRun::unreadableFileIsFetchedAgain_data()
{
    QTest::addColumn<QByteArray>("served");
    QTest::newRow("a new content") << QByteArray("fresh picture");
    // The digest of no bytes: an unreadable file must not pass for empty.
    QTest::newRow("now empty") << QByteArray();
}

void TestVelmoorRun::unreadableFileIsFetchedAgain()
{
    QFETCH(QByteArray, served);
    const QString locked = m_program + "/data/locked.png";
    QVERIFY(Write(locked, "old picture"));
    QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));
    // Some environments do not allow the capabilities to be dropped. The file would then be
    // readable and the case under test would not arise.
    if (CanRead(locked))
        QSKIP("this machine lets every program read a file without read permission");
    QJsonObject list = LocalList();
    list.insert("data/locked.png", Md5Of(served));
    ServeList(list);
    m_web->route(UpdatePrefix + "data/locked.png", TestWebServer::Reply::bytes(served));

    const int status = RunUpdater();
    QVERIFY2(status == 0, m_stderr.constData());
    QCOMPARE(m_web->requestCount(UpdatePrefix + "data/locked.png"), 1);
    QCOMPARE(Read(locked), served);
    // Needed beside the content check: in the empty row Read gives the same result for a file that
    // cannot be opened. The old file had no permissions at all, and they must not carry over.
    QVERIFY(QFile::permissions(locked) & QFileDevice::ReadOwner);
    QVERIFY(QFile::permissions(locked) & QFileDevice::WriteOwner);
    QVERIFY2(QString::fromUtf8(m_stderr).contains("cannot read"), m_stderr.constData());
    QVERIFY(QString::fromUtf8(m_stderr).contains("data/locked.png"));
    QCOMPARE(ClientRecord(), QStringList({"cwd=" + QDir(m_program).canonicalPath(), "arg=from_updater"}));
}

void TestVelmoorRun::progressOfAFileOverTwoGiB()
{
    QJsonObject list = LocalList();
    // Any digest that differs from the local state will do, as the download never gets far enough
    // to be compared.
    list.insert("data/huge.pak", Md5Of("the whole file"));
    LargeFileHost host(QJsonDocument(list).toJson());
    QVERIFY(host.listen());
    // From here on the updater talks to this host only; m_web is not asked.
    WriteSettings(host.baseUrl());

    // The host never sends the rest: the file is given up in the end.
    QCOMPARE(RunUpdater(), 1);
    QStringList progress;
    for (const QString &line : QString::fromUtf8(m_stderr).split('\n')) {
        if (line.startsWith("Velmoor progress: "))
            progress << line.mid(18);
    }
    QVERIFY2(!progress.isEmpty(), m_stderr.constData());
    // Counted in steps of two bytes, within the bar's range.
    const qint64 maximum = LargeFileHost::Claimed / 2;
    // 3 GiB in steps of two bytes is 1610612736, which fits an int.
    QVERIFY(maximum <= std::numeric_limits<int>::max());
    qint64 mostRead = 0;
    for (const QString &line : progress) {
        const QStringList parts = line.split(" / ");
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts.at(1).toLongLong(), maximum);
        QVERIFY(parts.at(0).toLongLong() >= 0);
        // Of 1 MiB sent, at most 524288 steps can be reported.
        QVERIFY(parts.at(0).toLongLong() <= LargeFileHost::Sent / 2);
        mostRead = qMax(mostRead, parts.at(0).toLongLong());
    }
    // Zeros alone would also pass the range checks, so at least one line must show real progress.
    QVERIFY(mostRead > 0);
    QVERIFY(!QFile::exists(m_program + "/data/huge.pak"));
}

// No widgets are created in this process, so it needs no display; the updater brings its own
// application object.
QTEST_GUILESS_MAIN(TestVelmoorRun)
#include "tst_velmoorrun.moc"
