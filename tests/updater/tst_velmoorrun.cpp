// Runs the real updater program in a program folder of its own, beside a
// stand-in client, against the local web server.
#include "TestWebServer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
const QString ListPath = "/softwares/poker/poker.jpg";
const QString UpdatePrefix = "/softwares/poker/updates/";

QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Md5Of(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

bool CopyExecutable(const QString &from, const QString &to)
{
    return QFile::copy(from, to)
        && QFile::setPermissions(to, QFile::permissions(from) | QFileDevice::ExeOwner | QFileDevice::ReadOwner);
}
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

private:
    // Runs the updater from a folder other than its own; returns its exit code.
    int RunUpdater();
    QJsonObject LocalList() const;
    void ServeList(const QJsonObject &list);
    QStringList StatusLines() const;
    QStringList Messages() const;
    QStringList ClientRecord() const;

    TestWebServer *m_web = nullptr;
    QTemporaryDir *m_root = nullptr;
    QString m_program;
    QByteArray m_stderr;
};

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
    QFile ini(m_program + "/Velmoor.ini");
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[General]\nUpdateHost=" + m_web->baseUrl().toUtf8() + "\nTransferTimeout=300\n");
    ini.close();
    m_stderr.clear();
}

void TestVelmoorRun::cleanup()
{
    delete m_web;
    delete m_root;
}

int TestVelmoorRun::RunUpdater()
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("VELMOOR_AUTO_ANSWER", "ok");
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(m_root->filePath("elsewhere"));
    process.start(m_program + "/Velmoor", QStringList());
    if (!process.waitForStarted(5000))
        return -1000;
    // The web server lives on this thread: keep the event loop turning.
    if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 20000)) {
        process.kill();
        process.waitForFinished(2000);
        m_stderr = process.readAllStandardError();
        return -3000;
    }
    m_stderr = process.readAllStandardError();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2000;
}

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

QStringList TestVelmoorRun::StatusLines() const
{
    QStringList lines;
    for (const QString &line : QString::fromUtf8(m_stderr).split('\n')) {
        if (line.startsWith("Velmoor status: "))
            lines << line.mid(16);
    }
    return lines;
}

QStringList TestVelmoorRun::Messages() const
{
    QStringList lines;
    for (const QString &line : QString::fromUtf8(m_stderr).split('\n')) {
        if (line.startsWith("Velmoor message: "))
            lines << line.mid(17);
    }
    return lines;
}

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
    QCOMPARE(ClientRecord(), QStringList({"cwd=" + QDir(m_program).canonicalPath(), "arg=from_updater"}));
    QCOMPARE(m_web->requestCount(ListPath), 1);
    QCOMPARE(m_web->requests().size(), 1);
    QVERIFY(Messages().isEmpty());
    QVERIFY(StatusLines().filter("files need downloaded").isEmpty());
    QCOMPARE(StatusLines().first(), QString("generating update files"));
}

void TestVelmoorRun::changedFilesAreDownloadedThenTheClientStarts()
{
    const QByteArray runningUpdater = Read(m_program + "/Velmoor");
    // A new client: the stand-in with a byte more, still a working program.
    const QByteArray newClient = Read(m_program + "/karvemo") + '\n';
    const QByteArray newUpdater = "the next updater";
    const QByteArray newData = "pictures";
    QVERIFY(QFile::setPermissions(m_program + "/karvemo", QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QJsonObject list = LocalList();
    list.insert("Velmoor", Md5Of(newUpdater));
    list.insert("karvemo", Md5Of(newClient).toUpper());
    list.insert("data/skin/a.png", Md5Of(newData));
    list.insert("../escape.txt", Md5Of(newData));
    ServeList(list);
    m_web->route(UpdatePrefix + "Velmoor", TestWebServer::Reply::bytes(newUpdater));
    m_web->route(UpdatePrefix + "karvemo", TestWebServer::Reply::bytes(newClient));
    m_web->route(UpdatePrefix + "data/skin/a.png", TestWebServer::Reply::bytes(newData));

    QCOMPARE(RunUpdater(), 0);
    const QStringList progress = StatusLines().filter("files need downloaded");
    QCOMPARE(progress, QStringList({"files need downloaded: 0 / 3", "files need downloaded: 0 / 3",
                                    "files need downloaded: 1 / 3", "files need downloaded: 2 / 3"}));
    QCOMPARE(ClientRecord(), QStringList({"cwd=" + QDir(m_program).canonicalPath(), "arg=from_updater"}));
    QCOMPARE(Read(m_program + "/Velmoor"), runningUpdater);
    QCOMPARE(Read(m_program + "/Velmoor1"), newUpdater);
    QVERIFY(QFileInfo(m_program + "/Velmoor1").isExecutable());
    QCOMPARE(Read(m_program + "/karvemo"), newClient);
    QCOMPARE(Read(m_program + "/data/skin/a.png"), newData);
    QVERIFY(!QFile::exists(m_root->filePath("escape.txt")));
    QCOMPARE(m_web->requests().size(), 4);
}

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
        list.insert("karvemo", Md5Of("a client that is not served"));
        ServeList(list);
    } else if (failure == "list") {
        m_web->route(ListPath, TestWebServer::Reply::withStatus(500, QJsonDocument(list).toJson()));
    } else {
        if (failure == "translated")
            QVERIFY(QFile::copy(qEnvironmentVariable("KARVEMO_PROGRAM_DIR") + "/velmoor_zh.qm",
                                m_program + "/velmoor_zh.qm"));
        QVERIFY(QFile::remove(m_program + "/karvemo"));
        list.remove("karvemo");
        ServeList(list);
    }

    QCOMPARE(RunUpdater(), exitCode);
    QCOMPARE(Messages(), QStringList{message});
    QVERIFY(!QFile::exists(m_program + "/client_args.txt"));
    if (failure == "download") {
        QCOMPARE(m_web->requestCount(UpdatePrefix + "karvemo"), 4);
        QCOMPARE(Read(m_program + "/karvemo"), oldClient);
        QCOMPARE(QDir(m_program).entryList(QDir::Files | QDir::Hidden).size(), 3);
    }
    if (failure == "list")
        QCOMPARE(m_web->requestCount(ListPath), 5);
    QTest::qWait(300);
    QVERIFY(!QFile::exists(m_program + "/client_args.txt"));
}

QTEST_GUILESS_MAIN(TestVelmoorRun)
#include "tst_velmoorrun.moc"
