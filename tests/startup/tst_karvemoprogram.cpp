// Runs the karvemo program itself: its start checks, the single instance, the
// updater's self-replacement, where it looks for Qt's plug-ins and Qt's own
// translation.
#include "TestWebServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// Starts the real program as a child process and judges it from outside: by its exit status, what
// it writes to standard error and the files it leaves behind. initTestCase prepares one temporary
// home and one local web server, and Environment points the children at that home. Start launches
// a child, WaitForLog reads its error output until an expected text turns up, and Stop kills a
// child that is still running. The tests share the home, so a client left running by one test
// would make the next one's client a refused second instance.
class TestKarvemoProgram : public QObject
{
    Q_OBJECT

private:
    // Removed from disk together with this object, after the last test has ended its children.
    QTemporaryDir m_home;
    TestWebServer m_web;
    QString m_programDir;

    // An empty dir means the folder named by KARVEMO_PROGRAM_DIR; selfReplacementAndLibraryPaths
    // passes the folder of its own copy instead.
    QString Program(const QString &dir = QString()) const
    {
        return QDir(dir.isEmpty() ? m_programDir : dir).filePath("karvemo");
    }

    // Begins with the test's own environment, so that things such as the display reach the child,
    // and then redirects the XDG folders into m_home.
    QProcessEnvironment Environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", m_home.filePath("runtime"));
        env.insert("XDG_DATA_HOME", m_home.filePath("data"));
        env.insert("XDG_CONFIG_HOME", m_home.filePath("config"));
        env.insert("KARVEMO_AUTO_DISMISS_MS", "100");
        // closeButtonEndsTheProgram finds the window with xdotool, which needs an X11 window. A
        // platform chosen for the test run, such as offscreen, must therefore not be inherited.
        env.remove("QT_QPA_PLATFORM");
        return env;
    }

    // A failed check in here returns from Start only. The calling test runs on, and its next wait
    // ends at once because the process is not running.
    void Start(QProcess &process, const QStringList &arguments, const QString &program = QString(),
               const QString &workingDir = QString())
    {
        process.setProcessEnvironment(Environment());
        process.setWorkingDirectory(workingDir.isEmpty() ? m_programDir : workingDir);
        process.start(program.isEmpty() ? Program() : program, arguments);
        QVERIFY2(process.waitForStarted(5000), qPrintable(process.errorString()));
    }

    // Waits until the program's log holds text; the log is kept in log.
    static bool WaitForLog(QProcess &process, QByteArray &log, const QByteArray &text, int timeoutMs = 10000)
    {
        QElapsedTimer timer;
        timer.start();
        // Reads in slices of at most 100 ms and appends to log, so text split over two reads is
        // still found. A child that has ended stops the loop early instead of using up the
        // timeout.
        while (!log.contains(text) && timer.elapsed() < timeoutMs) {
            if (process.state() == QProcess::NotRunning)
                break;
            process.waitForReadyRead(100);
            log += process.readAllStandardError();
        }
        // Fetches what the child wrote just before it ended, which the loop leaves unread when it
        // breaks.
        log += process.readAllStandardError();
        return log.contains(text);
    }

    // Kills instead of asking the child to quit, so it gets no chance to tidy up. The wait makes
    // sure that it is gone before the next client starts.
    static void Stop(QProcess &process)
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

private slots:
    void initTestCase()
    {
        m_programDir = qEnvironmentVariable("KARVEMO_PROGRAM_DIR");
        QVERIFY(QFile::exists(Program()));
        QVERIFY(m_home.isValid());
        QVERIFY(QDir().mkpath(m_home.filePath("runtime")));
        // The XDG rules want the runtime folder open to its owner alone, mode 0700.
        QFile::setPermissions(m_home.filePath("runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(m_web.listen());
        m_web.route("/gamec/loginmsg.do", TestWebServer::Reply::html("<html><body>notice</body></html>"));
        // Keep the client on 127.0.0.1: its web host is our test server, its
        // login server a port where nobody listens.
        QVERIFY(QDir().mkpath(m_home.filePath("data/Karvemo")));
        QFile config(m_home.filePath("data/Karvemo/Config.txt"));
        QVERIFY(config.open(QIODevice::WriteOnly));
        // The lines reach the disk when config goes out of scope at the end of this function,
        // before the first client is started.
        config.write("web-host=" + m_web.baseUrl().toUtf8() + "\r\nlogin-hostname=127.0.0.1\r\nlogin-port=1\r\n");
    }

    // The accepted command line is the single word from_updater. The rows miss it by having
    // nothing, other case, an empty word, one word too many or one letter too few.
    void refusedWithoutTheUpdatersArgument_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no argument") << QStringList();
        QTest::newRow("capital letters") << (QStringList() << "FROM_UPDATER");
        QTest::newRow("empty argument") << (QStringList() << "");
        QTest::newRow("second argument") << (QStringList() << "from_updater" << "x");
        QTest::newRow("other word") << (QStringList() << "from_update");
    }
    void refusedWithoutTheUpdatersArgument()
    {
        QFETCH(QStringList, arguments);
        QProcess process;
        Start(process, arguments);
        QVERIFY(process.waitForFinished(15000));
        const QByteArray log = process.readAllStandardError();
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        // A refusal also ends with code 0, so the exit code cannot tell it from an ordinary end;
        // the log lines below do.
        QCOMPARE(process.exitCode(), 0);
        QVERIFY2(log.contains("Start refused: Please run updater."), log.constData());
        QVERIFY(!log.contains("LoginWindow"));
    }

    void secondInstanceLeavesTheFirstAlone()
    {
        QProcess first;
        Start(first, QStringList() << "from_updater");
        QByteArray firstLog;
        // The second client may start only after the first has shown its window, otherwise it
        // would be open which of the two came first.
        QVERIFY2(WaitForLog(first, firstLog, "out LoginWindow::ShowWindow"), firstLog.constData());

        // The argument is not even looked at on this path.
        for (const QStringList &arguments : {QStringList() << "from_updater", QStringList()}) {
            QProcess second;
            Start(second, arguments);
            QVERIFY(second.waitForFinished(15000));
            const QByteArray log = second.readAllStandardError();
            QCOMPARE(second.exitCode(), 0);
            QVERIFY2(log.contains("Start refused: Already running."), log.constData());
            // For the empty argument list this shows the order of the checks: the running instance
            // is noticed before the missing argument.
            QVERIFY(!log.contains("Please run updater."));
        }
        QCOMPARE(first.state(), QProcess::Running);
        Stop(first);
    }

    // The login window's close button ends the program.
    void closeButtonEndsTheProgram()
    {
        QProcess process;
        Start(process, QStringList() << "from_updater");
        QByteArray log;
        QVERIFY2(WaitForLog(process, log, "out LoginWindow::ShowWindow"), log.constData());
        QProcess search;
        // With --sync xdotool waits until a matching window exists, and waitForFinished limits
        // that wait. It prints one window id per line, of which the first is used.
        search.start("xdotool", QStringList() << "search" << "--sync" << "--onlyvisible" << "--pid"
                                              << QString::number(process.processId()) << "--name" << "^Dialog$");
        QVERIFY(search.waitForFinished(10000));
        const QString window = QString::fromLatin1(search.readAllStandardOutput()).split('\n').first().trimmed();
        QVERIFY(!window.isEmpty());
        // The close button sits at the top right corner of the frameless window.
        QCOMPARE(QProcess::execute("xdotool", QStringList() << "mousemove" << "--window" << window << "465" << "10"
                                                            << "click" << "1"),
                 0);
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
    }

    // A client that ended without releasing its lock (killed) does not keep
    // the next one away.
    void startsAfterAKilledClient()
    {
        // Relies on the slots running in the order of their declaration: by now an earlier test
        // has killed a client in the same home.
        QProcess again;
        Start(again, QStringList() << "from_updater");
        QByteArray log;
        QVERIFY2(WaitForLog(again, log, "out LoginWindow::ShowWindow"), log.constData());
        Stop(again);
    }

    // The program finishes the updater's self-update in its own folder, and
    // looks for Qt's plug-ins there, never in the working folder.
    void selfReplacementAndLibraryPaths()
    {
        QTemporaryDir programDir;
        QTemporaryDir workingDir;
        QVERIFY(programDir.isValid() && workingDir.isValid());
        // Works on a copy in a temporary folder, so the replacement changes nothing in the real
        // program folder.
        QVERIFY(QFile::copy(Program(), Program(programDir.path())));
        QFile::copy(QDir(m_programDir).filePath("texaspoker_zh.qm"), programDir.filePath("texaspoker_zh.qm"));
        QFile newCopy(programDir.filePath("Velmoor1"));
        QVERIFY(newCopy.open(QIODevice::WriteOnly));
        newCopy.write("#!/bin/sh\necho new updater\n");
        newCopy.close();
        // The new updater is executable, and the check on Velmoor further down expects that
        // permission to survive the replacement.
        QVERIFY(newCopy.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QFile oldCopy(programDir.filePath("Velmoor"));
        QVERIFY(oldCopy.open(QIODevice::WriteOnly));
        oldCopy.write("old");
        oldCopy.close();
        // A second Velmoor1 in the working folder is not the program's.
        QFile stray(workingDir.filePath("Velmoor1"));
        QVERIFY(stray.open(QIODevice::WriteOnly));
        stray.write("stray");
        stray.close();

        QProcess process;
        // Program folder and working folder differ on purpose: a lookup by relative path would
        // pick up the stray file instead of the new copy.
        Start(process, QStringList() << "from_updater", Program(programDir.path()), workingDir.path());
        QByteArray log;
        QVERIFY2(WaitForLog(process, log, "out LoginWindow::ShowWindow"), log.constData());
        // The child is dead from here on, so the replacement and the log lines checked below must
        // have come before the window was shown.
        Stop(process);

        QFile updater(programDir.filePath("Velmoor"));
        QVERIFY(updater.open(QIODevice::ReadOnly));
        QCOMPARE(updater.readAll(), QByteArray("#!/bin/sh\necho new updater\n"));
        QVERIFY(updater.permissions() & QFileDevice::ExeOwner);
        QVERIFY(!QFile::exists(programDir.filePath("Velmoor1")));
        QVERIFY(QFile::exists(workingDir.filePath("Velmoor1")));
        QVERIFY(!QFile::exists(workingDir.filePath("Velmoor")));

        // Qt's own texts are in Chinese too.
        QVERIFY2(QString::fromUtf8(log).split('\n').filter(QRegularExpression("^Qt translation: .*/qtbase_zh_CN\\.qm$")).size() == 1,
                 log.constData());

        // "Library paths:" has 14 characters. With start at 100 and the line end at 160, the list
        // is the 46 characters from 114 on, parted by semicolons.
        const int start = log.indexOf("Library paths:");
        QVERIFY(start >= 0);
        const QString line = QString::fromUtf8(log.mid(start + 14, log.indexOf('\n', start) - start - 14)).trimmed();
        const QStringList paths = line.split(';', Qt::SkipEmptyParts);
        QVERIFY2(paths.contains(QDir(programDir.path()).canonicalPath()), qPrintable(line));
        for (const QString &path : paths) {
            QVERIFY2(QDir(path).canonicalPath() != QDir(workingDir.path()).canonicalPath(), qPrintable(line));
            // A relative entry has to be refused by its text: canonicalPath above resolves it
            // against this test's working folder, not the child's.
            QVERIFY2(path != "." && path != "./", qPrintable(line));
        }
    }
};

// The test process itself opens no window, so a QCoreApplication is enough; only the children need
// a display.
QTEST_GUILESS_MAIN(TestKarvemoProgram)
#include "tst_karvemoprogram.moc"
