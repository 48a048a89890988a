/*
 * Checks a store of text settings that reads "key=value" lines from Config.txt, fills gaps with
 * defaults and writes everything back. init gives each test a fresh temporary folder. Most tests
 * prepare a file or set values, call Load and Save, and then read the file itself or open a second
 * store on the same folder, so that values must have passed through the disk. The last test uses
 * the shared instance in the test location of QStandardPaths instead. Resource limits and signals
 * tie the tests to Unix-like systems.
 */
#include "ConfigStore.h"
#include "MessageCipher.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

// The short name is required: the comma in the template arguments would split the macro's argument
// in two.
typedef QHash<QString, QString> Settings;
Q_DECLARE_METATYPE(Settings)

namespace {

// Creates missing parent folders and replaces old content. A failed QVERIFY records the failure
// but leaves only this helper, so the calling test runs on.
void WriteFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A missing or unreadable file gives the same empty result as an empty one.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace

class TestConfigStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void defaultsWithoutFile_data();
    void defaultsWithoutFile();
    void lineRules_data();
    void lineRules();
    void getInt_data();
    void getInt();
    void savedAndReadBack();
    void unknownKeysWrittenBack();
    void fileFormat();
    void lineBreakInValueStaysOneEntry();
    void savedPassword_data();
    void savedPassword();
    void permissions();
    void oldFileKeptWhenWritingFails();
    void unwritableFolderIsSwallowed();
    void instanceUsesDataFolder();

private:
    QScopedPointer<QTemporaryDir> m_dir;
    // Only the path is formed here; the folder does not exist until WriteFile or a store creates
    // it.
    QString Folder() const { return m_dir->path() + "/Karvemo"; }
    QString File() const { return Folder() + "/Config.txt"; }
};

void TestConfigStore::initTestCase()
{
    // Moves the standard locations to test folders, so that the shared instance does not touch the
    // user's own settings.
    QStandardPaths::setTestModeEnabled(true);
}

// Runs before every test function and every data row. The reset deletes the previous folder with
// its files, so rows cannot influence each other.
void TestConfigStore::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestConfigStore::defaultsWithoutFile_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("login-hostname") << "login-hostname" << ConfigStore::DEFAULT_HOST_NAME;
    QTest::newRow("login-port") << "login-port" << "6000";
    QTest::newRow("lobby-hostname") << "lobby-hostname" << ConfigStore::DEFAULT_HOST_NAME;
    QTest::newRow("lobby-port") << "lobby-port" << "6000";
    QTest::newRow("un") << "un" << "";
    QTest::newRow("ups") << "ups" << "";
    QTest::newRow("SkinIndex") << "SkinIndex" << "0";
    QTest::newRow("absent") << "no-such-key" << "";
}

void TestConfigStore::defaultsWithoutFile()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    ConfigStore store(Folder());
    store.Load();
    QCOMPARE(store.Get(key), value);
    // Needed beside the comparison above, because a null string and an empty one compare as equal.
    QVERIFY(!store.Get(key).isNull());
    QCOMPARE(store.GetInt("SkinIndex"), 0);
    QCOMPARE(store.GetSavedPassword(), QString(""));
    // Loading alone must not create the file; only Save writes.
    QVERIFY(!QFile::exists(File()));
}

// A line is cut at its first '=' and both sides are trimmed, so "login-hostname=a=b = c" gives the
// value "a=b = c". Lines without '=', with an empty key or with an empty value change nothing, and
// a default stays in force. Each row lists only the keys worth checking.
void TestConfigStore::lineRules_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Settings>("expected");
    QTest::newRow("blanks around =") << QByteArray("  un  =  abc \r\n") << Settings{ { "un", "abc" } };
    QTest::newRow("chinese value") << QByteArray("un=张三\r\n") << Settings{ { "un", "张三" } };
    QTest::newRow("further =") << QByteArray("login-hostname=a=b = c\n") << Settings{ { "login-hostname", "a=b = c" } };
    QTest::newRow("empty value") << QByteArray("login-port=\r\n") << Settings{ { "login-port", "6000" } };
    QTest::newRow("blank value") << QByteArray("login-port=   \r\n") << Settings{ { "login-port", "6000" } };
    QTest::newRow("empty key") << QByteArray("=7000\r\n") << Settings{ { "", "" }, { "login-port", "6000" } };
    QTest::newRow("no =") << QByteArray("login-port 7000\r\n") << Settings{ { "login-port 7000", "" }, { "login-port", "6000" } };
    QTest::newRow("later wins") << QByteArray("SkinIndex=2\r\nSkinIndex=3\r\n") << Settings{ { "SkinIndex", "3" } };
    QTest::newRow("lf") << QByteArray("SkinIndex=1\nun=x\n") << Settings{ { "SkinIndex", "1" }, { "un", "x" } };
    // The second carriage return is trimmed like any other blank at the end of the value.
    QTest::newRow("cr cr lf") << QByteArray("SkinIndex=4\r\r\nun=y\r\r\n") << Settings{ { "SkinIndex", "4" }, { "un", "y" } };
    QTest::newRow("no final line end") << QByteArray("un=z") << Settings{ { "un", "z" } };
    QTest::newRow("unknown key") << QByteArray("web-host=https://h:8443\r\n") << Settings{ { "web-host", "https://h:8443" } };
    QTest::newRow("empty file") << QByteArray() << Settings{ { "login-port", "6000" }, { "SkinIndex", "0" } };
}

void TestConfigStore::lineRules()
{
    QFETCH(QByteArray, content);
    QFETCH(Settings, expected);
    WriteFile(File(), content);
    ConfigStore store(Folder());
    store.Load();
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(store.Get(it.key()), it.value());
}

void TestConfigStore::getInt_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("value");
    QTest::newRow("number") << QByteArray("SkinIndex=3\r\n") << 3;
    QTest::newRow("negative") << QByteArray("SkinIndex=-2\r\n") << -2;
    QTest::newRow("letters") << QByteArray("SkinIndex=abc\r\n") << 0;
    // The whole text has to be a number: "3x" gives 0, not 3. A number outside the int range, as
    // in the next row, also gives 0 and is neither cut nor wrapped.
    QTest::newRow("trailing letters") << QByteArray("SkinIndex=3x\r\n") << 0;
    QTest::newRow("too large") << QByteArray("SkinIndex=99999999999\r\n") << 0;
    QTest::newRow("default") << QByteArray() << 0;
}

void TestConfigStore::getInt()
{
    QFETCH(QByteArray, content);
    QFETCH(int, value);
    WriteFile(File(), content);
    ConfigStore store(Folder());
    store.Load();
    QCOMPARE(store.GetInt("SkinIndex"), value);
    QCOMPARE(store.GetInt("no-such-key"), 0);
}

void TestConfigStore::savedAndReadBack()
{
    ConfigStore first(Folder());
    first.Load();
    first.Set("un", "张三丰");
    first.Set("SkinIndex", "2");
    first.Set("login-hostname", "127.0.0.1");
    first.Save();

    ConfigStore second(Folder());
    second.Load();
    QCOMPARE(second.Get("un"), QString("张三丰"));
    QCOMPARE(second.GetInt("SkinIndex"), 2);
    QCOMPARE(second.Get("login-hostname"), QString("127.0.0.1"));
    // A key that was never set comes back with its default.
    QCOMPARE(second.Get("login-port"), QString("6000"));
}

// Keys without a default survive a load and save, so settings this program does not know are not
// lost.
void TestConfigStore::unknownKeysWrittenBack()
{
    WriteFile(File(), "future-key=kept value\r\n");
    ConfigStore store(Folder());
    store.Load();
    store.Set("un", "abc");
    store.Save();
    QVERIFY(ReadFile(File()).contains("future-key=kept value\r\n"));
    ConfigStore again(Folder());
    again.Load();
    QCOMPARE(again.Get("future-key"), QString("kept value"));
}

void TestConfigStore::fileFormat()
{
    ConfigStore store(Folder());
    store.Load();
    store.Set("un", "李");
    store.Save();
    const QByteArray content = ReadFile(File());
    QVERIFY(content.endsWith("\r\n"));
    // Splitting at the line feed leaves the carriage return on each line and one empty piece after
    // the last line end, which takeLast removes.
    QList<QByteArray> lines = content.split('\n');
    QCOMPARE(lines.takeLast(), QByteArray());
    // One line for each of the seven keys with a default, including those that are empty or
    // unchanged.
    QCOMPARE(lines.size(), 7);
    for (const QByteArray &line : lines) {
        QVERIFY(line.endsWith('\r'));
        QVERIFY(line.contains('='));
    }
    QVERIFY(content.contains(QString("un=李\r\n").toUtf8()));
    QVERIFY(content.contains("login-port=6000\r\n"));
    QVERIFY(content.contains("ups=\r\n"));
}

void TestConfigStore::lineBreakInValueStaysOneEntry()
{
    ConfigStore store(Folder());
    store.Load();
    // Written as it stands, this value would form a second line and load as a login-hostname
    // entry. Save drops the line breaks, and since loading cuts at the first '=', the rest stays
    // part of "un".
    store.Set("un", "abc\r\nlogin-hostname=elsewhere");
    store.Save();
    ConfigStore again(Folder());
    again.Load();
    QCOMPARE(again.Get("login-hostname"), QString(ConfigStore::DEFAULT_HOST_NAME));
    QCOMPARE(again.Get("un"), QString("abclogin-hostname=elsewhere"));
}

void TestConfigStore::savedPassword_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("ascii") << "secret-123";
    QTest::newRow("16 bytes") << "0123456789abcdef";
    QTest::newRow("chinese") << "密码口令";
    QTest::newRow("with = and blanks") << "a = b";
}

void TestConfigStore::savedPassword()
{
    QFETCH(QString, password);
    ConfigStore store(Folder());
    store.Load();
    store.SetSavedPassword(password);
    // The entry holds the encrypted text. Comparing with a new encryption relies on the same
    // password giving the same result each time.
    QCOMPARE(store.Get("ups"), GetMessageCipher().EncryptMessage(password));
    QCOMPARE(store.GetSavedPassword(), password);
    store.Save();
    QVERIFY(!ReadFile(File()).contains(password.toUtf8()));

    ConfigStore again(Folder());
    again.Load();
    QCOMPARE(again.GetSavedPassword(), password);
}

void TestConfigStore::permissions()
{
    WriteFile(File(), "un=old\r\n");
    // The hexadecimal digits stand for owner, user, group and others. Folder and file start out
    // readable by everyone, so the checks show that Save narrows existing rights too.
    QFile::setPermissions(Folder(), QFileDevice::Permissions(0x7755));
    QFile::setPermissions(File(), QFileDevice::Permissions(0x6644));
    ConfigStore store(Folder());
    store.Load();
    store.Save();
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Read back in parts, because the result also carries the bits of the current user, which
    // neither mask covers.
    const QFileDevice::Permissions folder = QFileInfo(Folder()).permissions();
    QCOMPARE(folder & owner, owner);
    QCOMPARE(folder & others, QFileDevice::Permissions());
    const QFileDevice::Permissions file = QFileInfo(File()).permissions();
    QCOMPARE(file & owner, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(file & others, QFileDevice::Permissions());

    // A folder that does not exist yet is made with the same rights.
    const QString deep = m_dir->path() + "/a/b/Karvemo";
    ConfigStore fresh(deep);
    fresh.Load();
    fresh.Save();
    QCOMPARE(QFileInfo(deep).permissions() & others, QFileDevice::Permissions());
    QCOMPARE(QFileInfo(deep + "/Config.txt").permissions() & others, QFileDevice::Permissions());
}

void TestConfigStore::oldFileKeptWhenWritingFails()
{
    const QByteArray old("un=old\r\nSkinIndex=1\r\n");
    WriteFile(File(), old);
    ConfigStore store(Folder());
    store.Load();
    // Long enough to pass the limit of 256 bytes set below.
    store.Set("un", QString(4096, 'x'));

    // A file size limit makes the write fail part way, whoever runs the test.
    struct rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
    // the write just returns an error.
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    // Only the soft limit is lowered; it can be raised again without special rights as long as the
    // hard limit stays.
    limited.rlim_cur = 256;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    store.Save();
    // The limit holds for the whole process. It is lifted before the checks, since a failed check
    // leaves the function at once.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    QCOMPARE(ReadFile(File()), old);
    // Hidden files are listed as well, so a temporary file left behind would be noticed.
    QCOMPARE(QDir(Folder()).entryList(QDir::Files | QDir::Hidden), QStringList{ "Config.txt" });
    QCOMPARE(store.Get("un"), QString(4096, 'x'));
}

void TestConfigStore::unwritableFolderIsSwallowed()
{
    // The folder's place is taken by a file: nothing can be written.
    WriteFile(Folder(), "not a folder");
    ConfigStore store(Folder());
    store.Load();
    store.Set("un", "abc");
    store.Save();
    // A failed Save reports nothing and leaves the values in memory as they were.
    QCOMPARE(store.Get("un"), QString("abc"));
    QCOMPARE(ReadFile(Folder()), QByteArray("not a folder"));
}

void TestConfigStore::instanceUsesDataFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Karvemo";
    // Guards the removal below: outside the test location the function ends here, before a real
    // data folder could be deleted.
    QVERIFY(folder.contains(".qttest"));
    // Clears what an earlier run may have left if it failed before its own removal at the end.
    QDir(folder).removeRecursively();
    ConfigStore &store = ConfigStore::Instance();
    QCOMPARE(&store, &ConfigStore::Instance());
    QCOMPARE(store.GetFilePath(), folder + "/Config.txt");
    QCOMPARE(store.Get("login-port"), QString("6000"));
    store.Set("un", "instance");
    store.Save();
    QVERIFY(ReadFile(folder + "/Config.txt").contains("un=instance\r\n"));
    QDir(folder).removeRecursively();
}

// The store needs no windows, so a core application is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestConfigStore)
#include "tst_configstore.moc"
