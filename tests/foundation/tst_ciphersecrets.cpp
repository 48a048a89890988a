/*
 * Checks which source supplies the key text and the alphabet: the environment, a file beside the
 * program, or the compiled-in values. The program plays two parts. Started normally it runs the
 * tests; each row copies the program into a new folder and starts the copy with a chosen
 * environment and file. Started with PRINT_ARGUMENT, main only prints a digest of the values it
 * sees, which the parent compares with the digest it expects.
 */
#include "CipherSecrets.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

namespace {

const char PRINT_ARGUMENT[] = "--print-secrets-digest";
const QString TEST_KEY = "0123456789abcdef-test-key";
const QByteArray TEST_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
const QString FILE_KEY = "file-key-of-sixteen-or-more";
// The same number of characters as TEST_ALPHABET, 64, but in another order, so the digest tells
// which one was used.
const QByteArray FILE_ALPHABET = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz.~";

// A digest only: the values themselves are never printed.
QByteArray Digest(const QString &key, const QByteArray &alphabet)
{
    // The line break separates the two parts; without it, moving a character from the end of the
    // key to the start of the alphabet would give the same digest.
    return QCryptographicHash::hash(key.toUtf8() + '\n' + alphabet, QCryptographicHash::Sha256).toHex();
}

// The compiled-in values, as a process without any override sees them.
QString g_defaultKey;
// Both defaults are filled by initTestCase and stand in for the columns that a row of sources_data
// leaves empty.
QByteArray g_defaultAlphabet;

} // namespace

class TestCipherSecrets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sources_data();
    void sources();
};

void TestCipherSecrets::initTestCase()
{
    // The defaults are read in this very process, so a variable set here would be mistaken for a
    // compiled-in value.
    QVERIFY(qEnvironmentVariableIsEmpty(CipherSecrets::KEY_VARIABLE));
    QVERIFY(qEnvironmentVariableIsEmpty(CipherSecrets::ALPHABET_VARIABLE));
    g_defaultKey = CipherSecrets::GetKeyText();
    g_defaultAlphabet = CipherSecrets::GetBase64Alphabet();
    QVERIFY(CipherSecrets::IsUsableKeyText(g_defaultKey));
    QVERIFY(CipherSecrets::IsUsableAlphabet(g_defaultAlphabet));
    QVERIFY(CipherSecrets::IsUsableAlphabet(TEST_ALPHABET));
    QVERIFY(CipherSecrets::IsUsableAlphabet(FILE_ALPHABET));
}

// An empty input column means that the variable or file is absent; an empty key or alphabet column
// means that the compiled-in value is expected.
void TestCipherSecrets::sources_data()
{
    QTest::addColumn<QString>("envKey");
    QTest::addColumn<QByteArray>("envAlphabet");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("alphabet");
    const QByteArray file = "key = " + FILE_KEY.toUtf8() + "\r\nalphabet=" + FILE_ALPHABET + "\r\n";

    QTest::newRow("defaults") << QString() << QByteArray() << QByteArray() << QString() << QByteArray();
    QTest::newRow("environment") << TEST_KEY << TEST_ALPHABET << QByteArray() << TEST_KEY << TEST_ALPHABET;
    // Each value is judged by itself: the refused key falls back while the alphabet from the same
    // source is still used.
    QTest::newRow("short key ignored") << QString("k3y-7") << TEST_ALPHABET << QByteArray() << QString() << TEST_ALPHABET;
    // The length stays 64, so it is the '=' that makes this alphabet unusable.
    QTest::newRow("bad alphabet ignored") << TEST_KEY << QByteArray(TEST_ALPHABET).replace('/', '=') << QByteArray()
                                          << TEST_KEY << QByteArray();
    QTest::newRow("file") << QString() << QByteArray() << file << FILE_KEY << FILE_ALPHABET;
    QTest::newRow("environment over file") << TEST_KEY << QByteArray() << file << TEST_KEY << FILE_ALPHABET;
    QTest::newRow("bad file alphabet") << QString() << QByteArray() << QByteArray("alphabet=abc\n") << QString()
                                       << QByteArray();
}

void TestCipherSecrets::sources()
{
    QFETCH(QString, envKey);
    QFETCH(QByteArray, envAlphabet);
    QFETCH(QByteArray, file);
    QFETCH(QString, key);
    QFETCH(QByteArray, alphabet);

    // A copy of this program in a folder of its own, with its own cipher.conf.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString program = dir.filePath("probe");
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!file.isEmpty()) {
        // The file object ends with this block, which flushes and closes it before the copy is
        // started.
        QFile conf(dir.filePath(CipherSecrets::FILE_NAME));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write(file);
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Variables inherited from the caller would otherwise reach rows that expect none.
    env.remove(CipherSecrets::KEY_VARIABLE);
    env.remove(CipherSecrets::ALPHABET_VARIABLE);
    if (!envKey.isEmpty())
        env.insert(CipherSecrets::KEY_VARIABLE, envKey);
    if (!envAlphabet.isEmpty())
        env.insert(CipherSecrets::ALPHABET_VARIABLE, QString::fromLatin1(envAlphabet));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, { PRINT_ARGUMENT });
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
    const QByteArray printed = process.readAllStandardOutput().trimmed();
    QCOMPARE(printed, Digest(key.isEmpty() ? g_defaultKey : key, alphabet.isEmpty() ? g_defaultAlphabet : alphabet));
    // An empty key is found in any text, so rows without one need the second condition.
    QVERIFY(!process.readAllStandardError().contains(envKey.toUtf8()) || envKey.isEmpty());
}

int main(int argc, char **argv)
{
    // Has to be tested before qExec, which would reject the argument as an unknown option.
    if (argc == 2 && qstrcmp(argv[1], PRINT_ARGUMENT) == 0) {
        QCoreApplication app(argc, argv);
        std::printf("%s\n", Digest(CipherSecrets::GetKeyText(), CipherSecrets::GetBase64Alphabet()).constData());
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestCipherSecrets test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ciphersecrets.moc"
