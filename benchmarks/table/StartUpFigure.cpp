// Figure 5: start-up. From process start to the login window painted, beside
// the same program showing a trivial QMainWindow (the floor of Qt's own
// start-up here), and the client program itself to its login window; then
// from the login reply to the lobby's first list of 2,000 tables painted.
#include "BenchApplication.h"
#include "BenchClient.h"
#include "BenchMeasures.h"
#include "BenchOperator.h"
#include "CashTableList.h"
#include "Figures.h"
#include "GameLobbyWindow.h"
#include "GameTableListModel.h"
#include "GameTableSortFilterModel.h"
#include "ILoginView.h"
#include "KarvemoApplication.h"
#include "LoginWindow.h"
#include "UpdaterSelfReplacement.h"
#include "platform/SingleInstanceLock.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <cstdio>
#include <vector>

namespace
{
// Serves both as the text the child prints and as the marker the parent looks for.
const char PAINTED[] = "painted\n";
const int LOBBY_TABLES = 2000;

// Prints the marker the parent waits for at the window's first paint.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Only the first paint counts; later ones would print the marker again.
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            std::fputs(PAINTED, stdout);
            // stdout to a pipe is buffered, so without the flush the parent could see the marker
            // only when the child ends.
            std::fflush(stdout);
            // Queued, because a quit before exec has begun would be lost; this one waits for the
            // event loop and lets the paint finish.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_seen = false;
};

// Starts a program and times it until its output (stdout, or stderr when
// fromLog) holds the marker; -1 when it never does.
double TimeToMarker(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
                    const QByteArray &marker, bool fromLog)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(BenchClient::ProgramFolder());
    if (fromLog)
        process.setStandardOutputFile(QProcess::nullDevice());
    else
        process.setStandardErrorFile(QProcess::nullDevice());
    QByteArray output;
    double seen = -1;
    // Read before the start, so the time includes creating the process.
    const double start = WallSeconds();
    QObject::connect(&process, fromLog ? &QProcess::readyReadStandardError : &QProcess::readyReadStandardOutput,
                     [&] {
                         // The search comes before the trimming, and the 256 bytes kept are longer
                         // than either marker used here. The first sighting sets the time.
                         output += fromLog ? process.readAllStandardError() : process.readAllStandardOutput();
                         if (seen < 0 && output.contains(marker))
                             seen = WallSeconds();
                         // Only the tail is needed to find a marker cut across reads.
                         if (output.size() > 4096)
                             output = output.right(256);
                     });
    process.start(program, arguments);
    // Ends early when the process ends, so a program that fails doesn't cost the full 20 seconds.
    RunUntil([&] { return seen >= 0 || process.state() == QProcess::NotRunning; }, 20000);
    // A program still running after its marker is stopped and waited for, so it doesn't compete
    // with the next timed start.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
    }
    return seen < 0 ? -1 : (seen - start) * 1000.0;
}

// Returns the text and, through the pointer, the number to compare with a target. Percentiles 0
// and 1 are the fastest and slowest sample. The one-argument Median needs its :: because this one
// hides it.
QString Median(const std::vector<double> &samples, double *median)
{
    *median = ::Median(samples);
    return QStringLiteral("%1 (%2 to %3)").arg(Ms(*median), Ms(Percentile(samples, 0)), Ms(Percentile(samples, 1)));
}
}

int TrivialWindowChild()
{
    // Must be set before the QApplication, which picks its platform plugin when constructed. A
    // platform chosen outside is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps references to argc and argv, so both must outlive it.
    int argc = 1;
    char name[] = "trivial";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    FirstPaint firstPaint;
    QMainWindow window;
    window.installEventFilter(&firstPaint);
    window.show();
    return app.exec();
}

int LoginWindowChild()
{
    // What the program's entry does before its event loop, with the same
    // application object.
    SingleInstanceLock instanceLock(SingleInstanceLock::ClientLockName());
    // The lock is held until the event loop ends. When it is taken already, the child ends with 1
    // and the parent finds no marker.
    if (!instanceLock.TryLock())
        return 1;
    QTranslator translator;
    translator.load(QStringLiteral("texaspoker_zh"), BenchClient::ProgramFolder());
    // Installed before the window is created, so that its texts can come out translated from the
    // start.
    QCoreApplication::installTranslator(&translator);
    UpdaterSelfReplacement::Finish(BenchClient::ProgramFolder());
    FirstPaint firstPaint;
    boost::shared_ptr<LoginWindow> loginWindow = CreateLoginWindow();
    // Installed before the window is shown, or the first paint could slip by.
    loginWindow->installEventFilter(&firstPaint);
    static_cast<ILoginView *>(loginWindow.get())->ShowWindow(true);
    return QCoreApplication::exec();
}

int LobbyAfterLoginChild()
{
    BenchOperator server(LOBBY_TABLES, 0);
    if (!server.Start())
        return 2;
    double replied = -1;
    // Answers command 1 with the server's login line and notes the time first; the three printed
    // figures count from here.
    server.LobbyServer().onCommandRaw(1, [&](const TestPeer::Command &) {
        replied = WallSeconds();
        return server.LoginLine();
    });
    boost::shared_ptr<LoginWindow> login = CreateLoginWindow();
    static_cast<ILoginView *>(login.get())->ShowWindow(true);
    if (!RunUntil([&] { return login->isVisible(); }, 10000))
        return 3;
    // Lets the login window's own start-up work die down, so it doesn't fall into the measured
    // time.
    RunFor(500);
    double lobbyShown = -1;
    double populated = -1;
    BenchApplication::Instance()->SetWatch([&] {
        const boost::shared_ptr<GameLobbyWindow> lobby = login->GetLobbyWindow();
        if (!lobby)
            return;
        if (lobbyShown < 0 && lobby->isVisible())
            lobbyShown = WallSeconds();
        // All 2000 rows must be in the list. repaint draws at once, so the time taken after it
        // includes the painting.
        if (populated < 0 && lobby->TexasList()->Model()->rowCount() == LOBBY_TABLES) {
            lobby->repaint();
            populated = WallSeconds();
        }
    });
    const boost::shared_ptr<GameLobbyWindow> lobby = BenchClient::LogIn(login);
    // Without the time of the reply there is nothing to count from, so that fails too.
    if (!lobby || !RunUntil([&] { return populated >= 0; }, 20000) || replied < 0)
        return 4;
    BenchApplication::Instance()->SetWatch(std::function<void()>());
    // The parent splits this line at its spaces and reads the three in this order: lobby shown,
    // list answered, list painted.
    std::printf("%f %f %f\n", (lobbyShown - replied) * 1000.0, (server.FirstListAnsweredAt() - replied) * 1000.0,
                (populated - replied) * 1000.0);
    std::fflush(stdout);
    return 0;
}

// Returns 2 to 6 for a failure: no server, no config file, a start without its marker, a failed
// lobby child, or output not of three parts. A missed target is only printed and still returns 0.
int StartUpFigure(int runs)
{
    BenchOperator server(0, 0);
    if (!server.Start())
        return 2;
    // The children's own settings, runtime and cache folders.
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *folder : {"data", "config", "cache", "runtime"}) {
        QDir().mkpath(home.filePath(QLatin1String(folder)));
        // By the XDG rules the runtime folder must be open to its owner alone; the others get the
        // same rights.
        QFile::setPermissions(home.filePath(QLatin1String(folder)),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_CACHE_HOME", home.filePath("cache"));
    environment.insert("XDG_RUNTIME_DIR", home.filePath("runtime"));
    if (!environment.contains("QT_QPA_PLATFORM"))
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    QDir().mkpath(home.filePath("data/Karvemo"));
    QFile config(home.filePath("data/Karvemo/Config.txt"));
    if (!config.open(QIODevice::WriteOnly))
        return 3;
    // Points the children at the server of this process. The file is closed before they start, so
    // that they read all of it.
    config.write("web-host=" + server.WebHost().baseUrl().toUtf8() + "\r\nlogin-hostname=127.0.0.1\r\nlogin-port="
                 + QByteArray::number(server.LobbyServer().port()) + "\r\n");
    config.close();

    const QString self = QCoreApplication::applicationFilePath();
    const QString client = BenchClient::ProgramFolder() + QStringLiteral("/karvemo");
    std::vector<double> trivial;
    std::vector<double> loginWindow;
    std::vector<double> program;
    // One round starts all three programs, so a change in the machine's load touches them alike.
    // Five runs make six rounds.
    for (int run = 0; run < runs + 1; ++run) {
        const double t = TimeToMarker(self, {QStringLiteral("trivial-window")}, environment, PAINTED, false);
        const double l = TimeToMarker(self, {QStringLiteral("login-window")}, environment, PAINTED, false);
        const double p = TimeToMarker(client, {QStringLiteral("from_updater")}, environment,
                                      QByteArrayLiteral("out LoginWindow::ShowWindow"), true);
        // The first round fills the disk cache and is not counted.
        if (run == 0)
            continue;
        // Comes after the skip, so a failure in the first round doesn't end the figure.
        if (t < 0 || l < 0 || p < 0)
            return 4;
        trivial.push_back(t);
        loginWindow.push_back(l);
        program.push_back(p);
    }

    std::vector<double> shown;
    std::vector<double> listAnswered;
    std::vector<double> populated;
    // Half the runs, but at least 3: 10 runs give 5 logins, 4 runs give 3.
    const int lobbyRuns = qMax(3, runs / 2);
    for (int run = 0; run < lobbyRuns; ++run) {
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setStandardErrorFile(QProcess::nullDevice());
        child.start(self, {QStringLiteral("lobby-after-login")});
        // This process may block here, because the child's login is answered by a server the child
        // runs itself.
        if (!child.waitForFinished(60000) || child.exitCode() != 0)
            return 5;
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        if (figures.size() != 3)
            return 6;
        shown.push_back(figures[0].toDouble());
        listAnswered.push_back(figures[1].toDouble());
        populated.push_back(figures[2].toDouble());
    }

    double trivialMedian = 0;
    double loginMedian = 0;
    double programMedian = 0;
    double populatedMedian = 0;
    double unused = 0;
    const QString trivialText = Median(trivial, &trivialMedian);
    const QString loginText = Median(loginWindow, &loginMedian);
    const QString programText = Median(program, &programMedian);
    const QString populatedText = Median(populated, &populatedMedian);
    PrintHeading(QStringLiteral("5. Start-up (median of %1 starts, fastest to slowest)").arg(runs));
    // The target is relative: with the trivial window at 100 ms, the login window may take 150 ms.
    PrintRow(QStringLiteral("process start to login window painted"), loginText, Ms(trivialMedian),
             QStringLiteral("<= 1.5 x ref"), loginMedian <= 1.5 * trivialMedian);
    PrintNote(QStringLiteral("ref: the same program painting a trivial QMainWindow: %1").arg(trivialText));
    PrintRow(QStringLiteral("karvemo from_updater to its login window shown"), programText);
    PrintNote(QStringLiteral("(the client program itself, timed to its log line of the login window shown)"));
    PrintRow(QStringLiteral("login reply to lobby list of %1 painted").arg(LOBBY_TABLES), populatedText, QString(),
             QStringLiteral("<= 300 ms"), populatedMedian <= 300.0);
    PrintNote(QStringLiteral("of which: lobby window shown %1, list request answered %2 (median of %3 logins)")
                  .arg(Median(shown, &unused), Median(listAnswered, &unused))
                  .arg(lobbyRuns));
    return 0;
}
