/*
 * Brings the real client into the state a figure measures: first the process environment, then the
 * working folder and translation, then either a login that leads to a full lobby or a single table
 * window. OpenLobby goes through LogIn, which works the login window's own widgets, while
 * OpenTexasTable needs no lobby. The waits run the event loop, because client and servers share
 * this process and neither side advances without it. Failures and time-outs come back as null
 * pointers, which callers have to test.
 */
#include "BenchClient.h"

#include "BenchMeasures.h"
#include "BenchOperator.h"
#include "CashTableList.h"
#include "Connection.h"
#include "GameLobbyPresenter.h"
#include "GameLobbyWindow.h"
#include "GameTableListModel.h"
#include "GameTablePresenter.h"
#include "ILoginView.h"
#include "LoginWindow.h"
#include "Player.h"
#include "ResourcePaths.h"
#include "ServerLines.h"
#include "SessionData.h"
#include "SystemMessageWindow.h"
#include "TexasPokerGameTable.h"
#include "WindowFactory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

namespace BenchClient
{
QString ProgramFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("KARVEMO_PROGRAM_DIR");
    // A variable that is set but empty counts as unset and gives the built-in folder.
    return fromEnvironment.isEmpty() ? QStringLiteral(BENCH_PROGRAM_DIR) : fromEnvironment;
}

void PrepareProcess()
{
    // Static, because the folder is deleted with this object and the variables set below point
    // into it until the process ends.
    static QTemporaryDir home;
    const QString root = home.path();
    const char *const folders[][2] = {{"XDG_DATA_HOME", "data"},
                                      {"XDG_CONFIG_HOME", "config"},
                                      {"XDG_CACHE_HOME", "cache"},
                                      {"XDG_RUNTIME_DIR", "runtime"}};
    for (const auto &folder : folders) {
        const QString path = root + QLatin1Char('/') + QLatin1String(folder[1]);
        QDir().mkpath(path);
        // The runtime folder has to be accessible to its owner alone; the other three get the same
        // rights.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv(folder[0], path.toLocal8Bit());
    }
    qputenv(kResourceDirectoryVariable, ProgramFolder().toLocal8Bit());
    // Only a default: a platform chosen by the caller stays, otherwise the windows need no
    // display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void PrepareApplication()
{
    // The forms name their pictures relative to the program's folder.
    QDir::setCurrent(ProgramFolder());
    // Installing does not hand over ownership, so the translator has to outlive this function.
    static QTranslator translator;
    if (translator.load(QStringLiteral("texaspoker_zh"), ProgramFolder()))
        QCoreApplication::installTranslator(&translator);
    GameLobbyWindow::SetExitHandler([](int) {});
}

void SetPlayer()
{
    PlayerPtr player(new Player);
    player->SetPlayerId(ServerLines::MY_ID);
    player->SetUserName(QStringLiteral("lina"));
    SessionData::Instance().SetCurrentPlayer(player);
}

boost::shared_ptr<GameLobbyWindow> LogIn(const boost::shared_ptr<LoginWindow> &login, int timeoutMs)
{
    // The three object names must exist in the login form, since the found widgets are used
    // directly. The click takes the same path as a player's.
    login->findChild<QLineEdit *>(QStringLiteral("tbUserName"))->setText(QStringLiteral("lina"));
    login->findChild<QLineEdit *>(QStringLiteral("tbPassword"))->setText(QStringLiteral("secret"));
    login->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    if (!RunUntil([&] { return login->GetLobbyWindow() && login->GetLobbyWindow()->isVisible(); }, timeoutMs))
        return boost::shared_ptr<GameLobbyWindow>();
    boost::shared_ptr<GameLobbyWindow> lobby = login->GetLobbyWindow();
    // A player closes the welcome page before choosing tables.
    RunUntil([&] { return !lobby->findChildren<SystemMessageWindow *>().isEmpty(); }, 2000);
    // The result of the wait above is not used: without a welcome page within two seconds the list
    // is empty and the login still succeeds.
    for (SystemMessageWindow *welcome : lobby->findChildren<SystemMessageWindow *>())
        welcome->close();
    return lobby;
}

boost::shared_ptr<Connection> TexasWindow::TableConnection()
{
    return Presenter() ? Presenter()->GetConnection() : boost::shared_ptr<Connection>();
}

boost::shared_ptr<TexasWindow> OpenTexasTable(BenchOperator &server, int tableId)
{
    // Taken before the window exists, so the wait below needs a new request; one from an earlier
    // table would otherwise satisfy it at once.
    const int statusBefore = server.StatusRequests();
    boost::shared_ptr<TexasWindow> window = CreateWindow<TexasWindow>(nullptr, Qt::WindowFlags());
    GameTablePtr table(new TexasPokerGameTable);
    table->SetTableId(tableId);
    table->SetContestId(-1);
    table->SetGameCategory(1);
    table->SetGameCapacity(1);
    table->SetGameLimitType(2);
    table->SetBetLow(10);
    table->SetBetHigh(20);
    table->SetTableName(QString::fromUtf8("%1号桌 Texas").arg(tableId));
    table->SetIp(QStringLiteral("127.0.0.1"));
    // The port is that of the listening table server, so BenchOperator::Start must have succeeded
    // before.
    table->SetPort(server.TableServer().port());
    window->SetGameTable(table);
    window->ShowWindow(true);
    if (!RunUntil([&] { return server.StatusRequests() > statusBefore && window->isVisible(); }, 10000))
        return boost::shared_ptr<TexasWindow>();
    // Its pages and pictures come in over a while.
    RunFor(1000);
    return window;
}

Lobby OpenLobby(const BenchOperator &server, bool omahaToo)
{
    Lobby opened;
    opened.login = CreateLoginWindow();
    static_cast<ILoginView *>(opened.login.get())->ShowWindow(true);
    const boost::shared_ptr<GameLobbyWindow> lobby = LogIn(opened.login);
    // The login window is returned even on failure; only the null lobby tells.
    if (!lobby)
        return opened;
    if (omahaToo)
        lobby->GetPresenter()->RetrieveOmahaGameTableAsync();
    // The lobby is handed over only when the row counts equal the server's exactly, for example
    // 2000 Texas rows for 2000 tables. After a time-out it stays null although its window is open.
    if (RunUntil(
            [&] {
                return lobby->TexasList()->Model()->rowCount() == server.TexasTables()
                       && (!omahaToo || lobby->OmahaList()->Model()->rowCount() == server.OmahaTables());
            },
            20000))
        opened.lobby = lobby;
    return opened;
}
}
