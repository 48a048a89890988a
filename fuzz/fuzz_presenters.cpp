// Feeds sequences of server messages to the presenters, as their
// connections hand them on: the table presenter of Texas hold'em and of
// Omaha, each in its real window (offscreen) or with a recording view, the
// lobby presenter and the tournament lobby presenter with recording views.
// FuzzMessages.h gives the input and how it is mutated. Every presenter, window and connection is
// made for one input and gone at its end; nothing reaches the network
// beyond this machine's refused ports.
#include "FuzzMessages.h"

#include "BaseResponse.h"
#include "ConfigStore.h"
#include "Connection.h"
#include "Contest.h"
#include "ContestLobbyPresenter.h"
#include "CreateResponse.h"
#include "GameLobbyPresenter.h"
#include "GameTablePresenter.h"
#include "LobbyTestSupport.h"
#include "OmahaGameTablePresenter.h"
#include "PresentedTableWindows.h"
#include "RecordingContestLobbyView.h"
#include "RecordingTableView.h"
#include "TexasPokerGameTable.h"
#include "WebPageUrls.h"

#include <QApplication>
#include <QStandardPaths>

#include <cstdint>

namespace {

using FuzzMessages::Target;

// No connection of a presenter gets anywhere: a port outside 1..65535 fails
// at once and is not tried again.
const int NO_PORT = 70000;

void Quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

// Time passes: every due timer fires, queued calls and deferred deletes run.
void Tick()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// Every pause of the table is over at the next tick.
void Pause(GameTablePresenter &presenter)
{
    presenter.SetTimerInterval(GameTablePresenter::HighlightTimer, 0);
    presenter.SetTimerInterval(GameTablePresenter::ShowFinalTimer, 0);
    presenter.SetTimerInterval(GameTablePresenter::ResetTableTimer, 0);
}

boost::shared_ptr<TexasPokerGameTable> Table(Target target, bool omaha)
{
    boost::shared_ptr<TexasPokerGameTable> table(new TexasPokerGameTable);
    table->SetTableId(FuzzMessages::TableId(target));
    table->SetContestId(-1);
    table->SetGameCategory(omaha ? 2 : 1);
    table->SetGameCapacity(1);
    table->SetGameLimitType(omaha ? 3 : 2);
    table->SetTableName(QStringLiteral("fuzz"));
    table->SetIp(QStringLiteral("127.0.0.1"));
    table->SetPort(NO_PORT);
    table->SetBetLow(25);
    table->SetBetHigh(50);
    return table;
}

boost::shared_ptr<BaseResponse> Response(const QVariantMap &message)
{
    boost::shared_ptr<BaseResponse> plain(new BaseResponse);
    plain->SetMap(message);
    return TypeResponse(plain);
}

// The lines of the input, one message at a time to the connection that
// carries it; while a presenter holds its connection's lines back, time
// passes first, as the connection would wait.
template <class Deliver, class Held>
void Play(const FuzzMessages::Script &script, Deliver deliver, Held held)
{
    for (const QByteArray &line : script.lines) {
        if (line.trimmed() == "tick") {
            Tick();
            continue;
        }
        const QVariantMap message = FuzzMessages::Message(line);
        if (message.isEmpty())
            continue;
        for (int i = 0; i < 50 && held(); ++i)
            Tick();
        deliver(message.value("CMD_ID").toInt(), Response(message));
    }
    Tick();
}

// The table presenter with the tests' recording view, which ends at once
// every animation that holds the connection's lines.
void PlayTableView(const FuzzMessages::Script &script, bool omaha)
{
    const boost::shared_ptr<RecordingTableView> view(new RecordingTableView);
    view->autoUnblock = true;
    const boost::shared_ptr<GameTablePresenter> presenter =
        omaha ? boost::shared_ptr<GameTablePresenter>(CreateOmahaGameTablePresenter(boost::weak_ptr<IGameTableView>(view)))
              : CreateGameTablePresenter(boost::weak_ptr<IGameTableView>(view));
    view->presenter = presenter;
    Pause(*presenter);
    presenter->SetGameTable(Table(script.target, omaha));
    const boost::shared_ptr<Connection> connection = presenter->GetConnection();
    if (!connection)
        return;
    Play(script, [&](int, const boost::shared_ptr<BaseResponse> &response) { connection->DispatchResponse(response); },
         [&]() { return connection->IsPipelineBlocked(); });
}

void PlayTable(const FuzzMessages::Script &script, bool omaha)
{
    boost::shared_ptr<GameTablePresenter> presenter;
    boost::shared_ptr<GameTableWindow> window = TableTest::CreatePresentedWindow(omaha, &presenter);
    Pause(*presenter);
    window->SetGameTable(Table(script.target, omaha));
    window->show();
    const boost::shared_ptr<Connection> connection = presenter->GetConnection();
    if (!connection)
        return;
    Play(script, [&](int, const boost::shared_ptr<BaseResponse> &response) { connection->DispatchResponse(response); },
         [&]() { return connection->IsPipelineBlocked(); });
    window->close();
    presenter.reset();
    window.reset();
    Tick();
}

void PlayLobby(const FuzzMessages::Script &script)
{
    const boost::shared_ptr<RecordingLobbyView> view(new RecordingLobbyView);
    const boost::shared_ptr<GameLobbyPresenter> presenter = CreateGameLobbyPresenter(boost::weak_ptr<IGameLobbyView>(view));
    const boost::shared_ptr<Connection> connection = Connection::CreateConnection(QStringLiteral("127.0.0.1"), NO_PORT);
    presenter->SetConnection(connection);
    Play(script,
         [&](int id, const boost::shared_ptr<BaseResponse> &response) {
             if (id == 2 || id == 47) {
                 connection->DispatchResponse(response);
                 // The player picks the first table of the list: its players
                 // come on a connection of its own.
                 const GameTableListPtr list = presenter->GetTexasTableList();
                 if (list && !list->isEmpty() && list->first())
                     presenter->RetrievePlayersInTableAsync(list->first()->GetTableId(), 1);
             } else if (id == 32) {
                 if (const boost::shared_ptr<Connection> players = presenter->GetPlayerListConnection())
                     players->DispatchResponse(response);
             } else if (id == 28 || id == 80) {
                 // On the connection of a running tournament the player joined.
                 const GameLobbyPresenter::ConnectionMapPtr contests = presenter->GetMyContestConnections();
                 if (contests && !contests->isEmpty())
                     contests->first()->DispatchResponse(response);
             } else {
                 connection->DispatchResponse(response);
             }
         },
         []() { return false; });
    Tick();
}

void PlayContestLobby(const FuzzMessages::Script &script)
{
    const boost::shared_ptr<RecordingContestLobbyView> view(new RecordingContestLobbyView);
    const boost::shared_ptr<ContestLobbyPresenter> presenter =
        CreateContestLobbyPresenter(boost::weak_ptr<IContestLobbyView>(view));
    const boost::shared_ptr<Connection> connection = Connection::CreateConnection(QStringLiteral("127.0.0.1"), NO_PORT);
    presenter->SetConnection(connection);
    ContestPtr contest(new Contest);
    contest->SetContestId(FuzzMessages::TableId(script.target));
    contest->SetContestName(QStringLiteral("Sunday"));
    contest->SetGameType(1);
    contest->SetGameLimit(2);
    contest->SetGameCapacity(1);
    contest->SetIp(QStringLiteral("127.0.0.1"));
    contest->SetPort(NO_PORT);
    presenter->SetContest(contest);
    Play(script, [&](int, const boost::shared_ptr<BaseResponse> &response) { connection->DispatchResponse(response); },
         []() { return false; });
    Tick();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(Quiet);
    static QApplication app(*argc, *argv);
    QStandardPaths::setTestModeEnabled(true);
    // Pages and pictures are asked of a port where nothing listens.
    ConfigStore::Instance().Set(WebPageUrls::SETTING_KEY, QStringLiteral("http://127.0.0.1:9"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzMessages::Script script = FuzzMessages::Parse(data, size);
    LobbyTest::ResetSession();
    switch (script.target) {
    case FuzzMessages::Texas: PlayTable(script, false); break;
    case FuzzMessages::Omaha: PlayTable(script, true); break;
    case FuzzMessages::Lobby: PlayLobby(script); break;
    case FuzzMessages::ContestLobby: PlayContestLobby(script); break;
    case FuzzMessages::TexasView: PlayTableView(script, false); break;
    case FuzzMessages::OmahaView: PlayTableView(script, true); break;
    }
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size, size_t maxSize, unsigned int seed)
{
    return FuzzMessages::Mutate(data, size, maxSize, seed);
}
