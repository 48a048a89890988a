/*
 * Runs the lobby between its server connections and its view. Timers send requests, the
 * connection's signals bring the replies, and the handlers read them, keep the lists and hand them
 * to the view while it still exists. The selected table's player list comes over a connection of
 * its own, and running tournaments have theirs in two maps by tournament id, one for the windows'
 * connections and one that pings and lookups use. Initialize has to run before replies are
 * handled, because it makes the maps.
 */
#include "GameLobbyPresenter.h"

#include "Connection.h"
#include "ContestStartResponse.h"
#include "FunctionTrace.h"
#include "GetAllocatedServerResponse.h"
#include "GetContestIncCommand.h"
#include "GetContestIncResponse.h"
#include "GetContestInfoCommand.h"
#include "GetContestResponse.h"
#include "GetGameTableIncCommand.h"
#include "GetGameTableIncResponse.h"
#include "GetGameTableResponse.h"
#include "GetMyContestCommand.h"
#include "GetMyContestResponse.h"
#include "GetPlayersInTableCommand.h"
#include "GetPlayersInTableResponse.h"
#include "LobbyNotificationResponse.h"
#include "LogSafeUrl.h"
#include "PingCommand.h"
#include "PoolRelease.h"
#include "PresenterFactory.h"
#include "RefreshPlayerInfoCommand.h"
#include "RefreshPlayerInfoResponse.h"
#include "SessionData.h"
#include "WebPageUrls.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace
{
const int LOBBY_MAX_RETRIES = 100;
const int PLAYER_LIST_MAX_RETRIES = 1;
const int CONTEST_MAX_RETRIES = 100;
const int JOINED_STATUS_RUNNING = 3;
const int GAME_TYPE_TEXAS = GameLobbyPresenter::TEXAS_GAME_TYPE;
const int GAME_TYPE_OMAHA = GameLobbyPresenter::OMAHA_GAME_TYPE;
const int NOTIFICATION_SYSTEM_MESSAGE = 1;

// A reply of the message table's class comes typed; the others arrive plain
// and are read through a reader over their envelope.
template <class T>
boost::shared_ptr<T> ReadAs(const boost::shared_ptr<BaseResponse> &response)
{
    // Null stays null. A response of another class gets a new T that is given the same map, so T
    // needs a default constructor and SetMap.
    boost::shared_ptr<T> typed = boost::dynamic_pointer_cast<T>(response);
    if (!typed && response) {
        typed.reset(new T());
        typed->SetMap(response->GetMap());
    }
    return typed;
}

void RegisterListTypes()
{
    // The initializer of a local static runs once per process, so further presenters register
    // nothing again. The names given are aliases under which Qt can find the types by text.
    static const bool registered = [] {
        qRegisterMetaType<GameTableListPtr>("SharedGameTableListPtr");
        qRegisterMetaType<ContestListPtr>("SharedContestListPtr");
        return true;
    }();
    Q_UNUSED(registered);
}

// Notices may only send the player to pages of the operator's web host.
bool IsSystemMessageAddress(const QString &text)
{
    // Strict mode makes a malformed text an invalid address instead of having it corrected, so it
    // is refused below.
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && url.userInfo().isEmpty() && WebPageUrls::IsWebHostOrigin(url);
}
}

// Timers, mail client and connection maps are made only in Initialize, but the id list exists from
// here on because it is dereferenced without a test. A selected table of -1 means none.
GameLobbyPresenter::GameLobbyPresenter(const boost::weak_ptr<IGameLobbyView> &view)
    : m_view(view)
    , m_myContestIds(new QVector<int>)
    , m_listTimer(nullptr)
    , m_playersInTableTimer(nullptr)
    , m_playerInfoTimer(nullptr)
    , m_mailTimer(nullptr)
    , m_selectedTableId(-1)
    , m_selectedGameType(GAME_TYPE_TEXAS)
    , m_playerListTableId(-1)
    , m_playerListGameType(GAME_TYPE_TEXAS)
    , m_playerListLost(false)
    , m_mailClient(nullptr)
    , m_mailTransferTimeout(MAIL_TRANSFER_TIMEOUT)
    , m_pingTimer(nullptr)
    , m_reconnectFailShown(false)
{
    TRACE_FUNCTION("GameLobbyPresenter");
}

GameLobbyPresenter::~GameLobbyPresenter()
{
    TRACE_FUNCTION("~GameLobbyPresenter");
    if (m_connection) {
        // Cut off before Close, so that closing cannot call slots of an object that is being
        // destroyed.
        m_connection->disconnect(this);
        if (m_connection->IsConnected())
            m_connection->Close();
    }
    if (m_playerListConnection) {
        m_playerListConnection->disconnect(this);
        if (m_playerListConnection->IsConnected())
            m_playerListConnection->Close();
    }
    if (m_listTimer)
        m_listTimer->stop();
    if (m_pendingMailReply) {
        // abort() makes a reply emit finished, so without this disconnect GetNewMailFinished would
        // run during destruction.
        m_pendingMailReply->disconnect(this);
        m_pendingMailReply->abort();
    }
}

boost::shared_ptr<GameLobbyPresenter> CreateGameLobbyPresenter(const boost::weak_ptr<IGameLobbyView> &view)
{
    return CreatePresenter<GameLobbyPresenter>(view);
}

void GameLobbyPresenter::Initialize()
{
    TRACE_FUNCTION("Initialize");
    RegisterListTypes();
    // The lists' rows are made where a list is read, on the pool for a
    // large one.
    GetContestResponse::SetPreparer(&ContestListRows::Prepare);
    // Both maps are used unchecked by the joined-tournament reply, the ping tick and the add and
    // remove calls, so they are made before a timer can fire.
    m_myContestConnections.reset(new ConnectionMap);
    m_windowConnections.reset(new ConnectionMap);
    m_mailClient = new QNetworkAccessManager(this);

    // The timers are children of the presenter and are deleted with it.
    m_listTimer = new QTimer(this);
    m_playersInTableTimer = new QTimer(this);
    m_playerInfoTimer = new QTimer(this);
    m_mailTimer = new QTimer(this);
    m_pingTimer = new QTimer(this);
    connect(m_listTimer, &QTimer::timeout, this, &GameLobbyPresenter::OnRefreshGameOrContestList);
    connect(m_playersInTableTimer, &QTimer::timeout, this, &GameLobbyPresenter::OnRefreshPlayersInTable);
    connect(m_playerInfoTimer, &QTimer::timeout, this, &GameLobbyPresenter::OnRefreshPlayerInfo);
    connect(m_mailTimer, &QTimer::timeout, this, &GameLobbyPresenter::OnRefreshPlayerMail);
    connect(m_pingTimer, &QTimer::timeout, this, &GameLobbyPresenter::OnPingContestConnections);
    // A started timer first fires after a full interval, so nothing is requested by this method
    // itself.
    m_listTimer->start(LIST_INTERVAL);
    m_playersInTableTimer->start(PLAYERS_IN_TABLE_INTERVAL);
    m_playerInfoTimer->start(PLAYER_INFO_INTERVAL);
    m_mailTimer->start(MAIL_INTERVAL);
    m_pingTimer->start(PING_INTERVAL);
}

// Null before Initialize has made the timers, which is why the interval methods test the result.
QTimer *GameLobbyPresenter::Timer(LobbyTimer timer) const
{
    switch (timer) {
    case LobbyTimer::List:
        return m_listTimer;
    case LobbyTimer::PlayersInTable:
        return m_playersInTableTimer;
    case LobbyTimer::PlayerInfo:
        return m_playerInfoTimer;
    case LobbyTimer::Mail:
        return m_mailTimer;
    case LobbyTimer::Ping:
        return m_pingTimer;
    }
    return nullptr;
}

void GameLobbyPresenter::SetTimerInterval(LobbyTimer timer, int ms)
{
    QTimer *t = Timer(timer);
    // Zero is refused as well as negative values, because a QTimer with interval 0 fires on every
    // pass of the event loop.
    if (!t || ms <= 0)
        return;
    // Starting a running timer begins its countdown anew: set to 1000 ms when 4000 of 5000 ms have
    // passed, it next fires 1000 ms from now. A stopped timer takes the interval but stays
    // stopped.
    if (t->isActive())
        t->start(ms);
    else
        t->setInterval(ms);
}

int GameLobbyPresenter::GetTimerInterval(LobbyTimer timer) const
{
    QTimer *t = Timer(timer);
    return t ? t->interval() : 0;
}

void GameLobbyPresenter::SetConnection(const boost::shared_ptr<Connection> &connection)
{
    TRACE_FUNCTION("GameLobbyPresenter::SetConnection");
    // Late replies of the former connection no longer reach the slots. It is only let go here, not
    // closed.
    if (m_connection)
        m_connection->disconnect(this);
    m_connection = connection;
    // A null connection is allowed and leaves the presenter detached; the request methods then
    // return without sending.
    if (!m_connection)
        return;
    m_connection->SetMaxRetries(LOBBY_MAX_RETRIES);
    Connection *c = m_connection.get();
    connect(c, &Connection::SignalGetGameTableList, this, &GameLobbyPresenter::OnDataRetrieved);
    connect(c, &Connection::SignalGetGameTableListInc, this, &GameLobbyPresenter::OnDataRetrievedInc);
    connect(c, &Connection::SignalGetContestList, this, &GameLobbyPresenter::OnDataRetrievedContests);
    connect(c, &Connection::SignalGetContestListInc, this, &GameLobbyPresenter::OnDataRetrievedContestsInc);
    connect(c, &Connection::SignalGetMyContest, this, &GameLobbyPresenter::OnDataRetrievedMyContest);
    connect(c, &Connection::SignalRefreshPlayerInfo, this, &GameLobbyPresenter::OnSignalRefreshPlayerInfo);
    connect(c, &Connection::SignalForceShutDown, this, &GameLobbyPresenter::OnSignalForceShutDown);
    connect(c, &Connection::SignalDisconnected, this, &GameLobbyPresenter::OnSignalDisconnected);
    connect(c, &Connection::SignalLobbyNotification, this, &GameLobbyPresenter::OnSignalLobbyNotification);
    // When the connection gives up, the player is told instead of left with a
    // lobby that no longer changes.
    connect(c, &Connection::SignalReconnectedFail, this, &GameLobbyPresenter::OnSignalReconnectedFail);
}

void GameLobbyPresenter::OnRefreshGameOrContestList()
{
    TRACE_FUNCTION("OnRefreshGameOrContestList");
    const boost::shared_ptr<IGameLobbyView> view = m_view.lock();
    if (!view)
        return;
    // The first checked tab in this order decides, so a tick asks for one list at most.
    if (view->IsTexasPokerTabChecked())
        RetrieveGameTableAsync();
    else if (view->IsContestTabChecked())
        RetrieveContestsAsync(false, 0, 0);
    else if (view->IsSngTabChecked())
        RetrieveContestsAsync(true, 0, 0);
    else if (view->IsOmahaTabChecked())
        RetrieveOmahaGameTableAsync();
    // Asked whichever tab is open, since the reply opens tournament connections as well as marking
    // rows.
    RetrieveMyContestsAsync();
}

void GameLobbyPresenter::RetrieveGameTableAsync()
{
    TRACE_FUNCTION("RetrieveGameTableAsync");
    RetrieveTableList(GAME_TYPE_TEXAS);
}

void GameLobbyPresenter::RetrieveOmahaGameTableAsync()
{
    TRACE_FUNCTION("RetrieveOmahaGameTableAsync");
    RetrieveTableList(GAME_TYPE_OMAHA);
}

void GameLobbyPresenter::RetrieveTableList(int gameType)
{
    if (!m_connection)
        return;
    boost::shared_ptr<GetGameTableIncCommand> command(new GetGameTableIncCommand());
    command->SetGameType(gameType);
    const PlayerPtr player = SessionData::Instance().GetCurrentPlayer();
    // With no current player the request goes out with player id 0 instead of being skipped.
    command->SetPlayerId(player ? player->GetPlayerId() : 0);
    command->SetRangeSkip(0);
    command->SetRangeCount(-1);
    m_connection->SendCommandAsync(command);
}

// The two unnamed numbers are ignored, so a range passed by the caller has no effect.
void GameLobbyPresenter::RetrieveContestsAsync(bool isSng, int, int)
{
    TRACE_FUNCTION("RetrieveContestsAsync");
    if (!m_connection)
        return;
    boost::shared_ptr<GetContestIncCommand> command(new GetContestIncCommand());
    command->SetIsSng(isSng);
    // The kind of list is given twice, as a flag and as a condition text, and the two have to
    // agree.
    command->SetSearchCondition(isSng ? QStringLiteral("isSNG=1") : QStringLiteral("isSNG=0"));
    const PlayerPtr player = SessionData::Instance().GetCurrentPlayer();
    command->SetPlayerId(player ? player->GetPlayerId() : 0);
    m_connection->SendCommandAsync(command);
}

void GameLobbyPresenter::RetrieveMyContestsAsync()
{
    TRACE_FUNCTION("RetrieveMyContestsAsync");
    if (m_connection)
        m_connection->SendCommandAsync(boost::shared_ptr<BaseCommand>(new GetMyContestCommand()));
}

void GameLobbyPresenter::ShowTableList(IGameLobbyView &view, int gameType, const GameTableListPtr &list)
{
    // The list is kept before it is shown, because GetGameTable looks in the kept lists when the
    // player selects a table. Any other game type changes nothing.
    if (gameType == GAME_TYPE_TEXAS) {
        m_texasTableList = list;
        view.PopulateGameTableView(m_texasTableList);
    } else if (gameType == GAME_TYPE_OMAHA) {
        m_omahaTableList = list;
        view.PopulateOmahaGameTableView(m_omahaTableList);
    }
}

// Tournament lists are kept even while the window is gone.
void GameLobbyPresenter::StoreContestList(bool isSng, const ContestListPtr &list,
                                          const boost::shared_ptr<const ContestPrepared> &prepared)
{
    // References, so that the assignments further down replace the members of the chosen kind.
    ContestListPtr &kept = isSng ? m_sngContestList : m_contestList;
    ContestListRows::Ptr &keptRows = isSng ? m_sngContestRows : m_contestRows;
    // Of finds or makes the rows of this list, then Updated carries over wording from the rows
    // shown before and marks the joined tournaments. It needs the former rows, so it has to run
    // before they are replaced.
    const ContestListRows::Ptr rows = ContestListRows::Updated(ContestListRows::Of(list, isSng, prepared, keptRows),
                                                               keptRows, *m_myContestIds);
    // The list replaced holds thousands of tournaments: they are freed off
    // the GUI thread.
    if (keptRows && keptRows != rows && keptRows->Rows().Size() > 256)
        ReleaseOnPool(std::make_pair(keptRows, kept));
    // List and rows change together and before the view is called, so a GetContest lookup made
    // while the view populates already finds the new tournaments.
    kept = list;
    keptRows = rows;
    const boost::shared_ptr<IGameLobbyView> view = m_view.lock();
    if (!view)
        return;
    if (isSng)
        view->PopulateSngContestsView(list);
    else
        view->PopulateContestsView(list);
}

void GameLobbyPresenter::ShowMyContests(const QVector<int> &before)
{
    // The order counts: the same ids in another order are treated as a change and only cost an
    // extra refresh.
    if (*m_myContestIds == before)
        return;
    const boost::shared_ptr<IGameLobbyView> view = m_view.lock();
    for (const bool isSng : {false, true}) {
        ContestListRows::Ptr &rows = isSng ? m_sngContestRows : m_contestRows;
        // The rows serve as their own earlier rows, because only the player's marks are to change,
        // not the list.
        const ContestListRows::Ptr marked = ContestListRows::Updated(rows, rows, *m_myContestIds);
        // Stored even without a view, so that the marks are already right when rows are next built
        // on these.
        rows = marked;
        const ContestListPtr list = isSng ? m_sngContestList : m_contestList;
        // The lists shown filter on the player's tournaments too.
        if (!view || !list)
            continue;
        if (isSng)
            view->PopulateSngContestsView(list);
        else
            view->PopulateContestsView(list);
    }
}

void GameLobbyPresenter::OnDataRetrieved(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnDataRetrieved");
    const boost::shared_ptr<IGameLobbyView> view = m_view.lock();
    if (!view || !response)
        return;
    const boost::shared_ptr<GetGameTableResponse> reply = ReadAs<GetGameTableResponse>(response);
    // The list is read only for the two cash games, since reading it also
    // updates the session's cache.
    const int type = reply->GetGameType();
    if (type == GAME_TYPE_TEXAS || type == GAME_TYPE_OMAHA)
        ShowTableList(*view, type, reply->GetGameTableList());
}

void GameLobbyPresenter::OnDataRetrievedInc(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnDataRetrievedInc");
    const boost::shared_ptr<IGameLobbyView> view = m_view.lock();
    if (!view || !response)
        return;
    const boost::shared_ptr<GetGameTableIncResponse> reply = ReadAs<GetGameTableIncResponse>(response);
    const int type = reply->GetGameType();
    // Left before the list is read, because reading it writes to the session's cache.
    if (type != GAME_TYPE_TEXAS && type != GAME_TYPE_OMAHA)
        return;
    // An increment only changes figures of the tables held: what it lists
    // goes into the session's cache, and the list shown stays the cached one
    // (an empty increment changed nothing). Its own rows, which carry no
    // more than an id and a count, never become the list.
    reply->GetGameTableList();
    SessionData &session = SessionData::Instance();
    // The cached list comes first. If it is missing or empty, the list last shown is used again,
    // and when there is none either the view is left alone.
    GameTableListPtr list = type == GAME_TYPE_TEXAS ? session.GetTexasTableList() : session.GetOmahaTableList();
    if (!list || list->isEmpty())
        list = type == GAME_TYPE_TEXAS ? m_texasTableList : m_omahaTableList;
    if (list)
        ShowTableList(*view, type, list);
}

void GameLobbyPresenter::OnDataRetrievedContests(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnDataRetrievedContests");
    if (!response)
        return;
    const boost::shared_ptr<GetContestResponse> reply = ReadAs<GetContestResponse>(response);
    // Read in a statement of its own, so that it surely happens before GetPrepared; C++ leaves
    // open the order in which the arguments of one call are evaluated.
    const ContestListPtr list = reply->GetContestList();
    StoreContestList(reply->IsSngList(), list, reply->GetPrepared());
}

void GameLobbyPresenter::OnDataRetrievedContestsInc(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnDataRetrievedContestsInc");
    if (!response)
        return;
    const boost::shared_ptr<GetContestIncResponse> reply = ReadAs<GetContestIncResponse>(response);
    const bool isSng = reply->IsSngList();
    const ContestListPtr list = reply->GetContestList();
    // The increment changed the tournaments of the list held in place.
    ContestListRows::Ptr &rows = isSng ? m_sngContestRows : m_contestRows;
    // IsFor compares the list object itself. Rows of another list are left alone here, and
    // StoreContestList then gets the rows for the new one.
    if (rows && rows->IsFor(list, isSng))
        rows = ContestListRows::Reread(rows, reply->GetContestIds());
    // No prepared rows are passed with an increment, so Of takes the kept rows, read again just
    // above, or makes them from the list.
    StoreContestList(isSng, list, boost::shared_ptr<const ContestPrepared>());
}

void GameLobbyPresenter::OnRefreshPlayerInfo()
{
    TRACE_FUNCTION("OnRefreshPlayerInfo");
    if (m_connection)
        m_connection->SendCommandAsync(boost::shared_ptr<BaseCommand>(new RefreshPlayerInfoCommand()));
}

void GameLobbyPresenter::OnSignalRefreshPlayerInfo(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalRefreshPlayerInfo");
    const boost::shared_ptr<IGameLobbyView> view = m_view.lock();
    if (!view || !response)
        return;
    // A refused request carries no figures: the panel keeps the last ones.
    if (response->GetCommandStatus() != 1)
        return;
    const boost::shared_ptr<RefreshPlayerInfoResponse> reply = ReadAs<RefreshPlayerInfoResponse>(response);
    view->RefreshPlayerInfo(reply->GetPlayer());
    view->SetServerTime(reply->GetServerTime());
}

void GameLobbyPresenter::RetrievePlayersInTableAsync(int tableId, int gameType)
{
    TRACE_FUNCTION("RetrievePlayersInTableAsync");
    // The choice is stored before anything is sent. If the table is not in the lists yet, or its
    // connection is not up, a later timer tick tries again, and an id of -1 ends the requests.
    m_selectedTableId = tableId;
    m_selectedGameType = gameType;
    RetrievePlayersInTable();
}

void GameLobbyPresenter::OnRefreshPlayersInTable()
{
    TRACE_FUNCTION("OnRefreshPlayersInTable");
    RetrievePlayersInTable();
}

void GameLobbyPresenter::RetrievePlayersInTable()
{
    TRACE_FUNCTION("RetrievePlayersInTable");
    if (m_selectedTableId == -1)
        return;
    // The table has to be in the kept list of its game, since its entry supplies the address to
    // connect to.
    const GameTablePtr table = GetGameTable(m_selectedTableId, m_selectedGameType);
    if (!table)
        return;
    // The connection is reused only if it has not given up and was opened for the same id and
    // game. One opened for table 7 of Texas does not serve table 7 of Omaha.
    const bool serves = m_playerListConnection && !m_playerListLost && m_playerListTableId == m_selectedTableId
        && m_playerListGameType == m_selectedGameType;
    if (!serves) {
        OpenPlayerListConnection(table);
        return;
    }
    // A connection still on its way asks once it is up.
    if (m_playerListConnection->IsConnected())
        SendPlayersInTableRequest();
}

void GameLobbyPresenter::OpenPlayerListConnection(const GameTablePtr &table)
{
    // Replies and loss reports of the former connection must not be taken for those of the new
    // one.
    if (m_playerListConnection)
        m_playerListConnection->disconnect(this);
    m_playerListConnection = Connection::CreateConnection(table->GetIp(), table->GetPort());
    // Recorded before Open, because OnGetPlayerConnected builds its request from these members
    // rather than from the selection.
    m_playerListTableId = m_selectedTableId;
    m_playerListGameType = m_selectedGameType;
    m_playerListLost = false;
    m_playerListConnection->SetMaxRetries(PLAYER_LIST_MAX_RETRIES);
    Connection *c = m_playerListConnection.get();
    // Queued, so the handler runs from the event loop and not inside the connection's own emit. A
    // reply can therefore still be waiting when its connection is replaced, and the handler checks
    // for that.
    connect(c, &Connection::SignalGetPlayersInTable, this, &GameLobbyPresenter::OnSignalGetPlayersInTable,
            Qt::QueuedConnection);
    connect(c, &Connection::SignalConnected, this, &GameLobbyPresenter::OnGetPlayerConnected);
    connect(c, &Connection::SignalConnectionLost, this, &GameLobbyPresenter::OnPlayerListConnectionLost);
    m_playerListConnection->Open();
}

void GameLobbyPresenter::OnGetPlayerConnected()
{
    TRACE_FUNCTION("OnGetPlayerConnected");
    // Also reached when a retry succeeds: the connection counts as usable again and the players
    // are requested anew.
    m_playerListLost = false;
    SendPlayersInTableRequest();
}

void GameLobbyPresenter::OnPlayerListConnectionLost(bool retryFollows)
{
    TRACE_FUNCTION("OnPlayerListConnectionLost");
    // Once the connection has given up, the next tick opens a new one for the
    // selected table.
    if (!retryFollows)
        m_playerListLost = true;
}

void GameLobbyPresenter::SendPlayersInTableRequest()
{
    // Looks up the table the connection was opened for, not the one selected now, so that a server
    // is asked about its own table. The table may have left the list while the connection was
    // being made.
    const GameTablePtr table = GetGameTable(m_playerListTableId, m_playerListGameType);
    if (!table || !m_playerListConnection)
        return;
    m_playerListConnection->SendCommandAsync(
        boost::shared_ptr<BaseCommand>(new GetPlayersInTableCommand(m_playerListTableId, table->GetContestId())));
}

void GameLobbyPresenter::OnSignalGetPlayersInTable(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalGetPlayersInTable");
    const boost::shared_ptr<IGameLobbyView> view = m_view.lock();
    if (!view || !response)
        return;
    // A reply still queued from a connection that was replaced belongs to a
    // table no longer selected.
    if (Connection *from = qobject_cast<Connection *>(sender())) {
        if (from != m_playerListConnection.get())
            return;
    }
    // Nor does one that arrives after the player chose another table, or none.
    if (m_playerListTableId != m_selectedTableId || m_playerListGameType != m_selectedGameType)
        return;
    const boost::shared_ptr<GetPlayersInTableResponse> reply = ReadAs<GetPlayersInTableResponse>(response);
    view->ShowPlayersInTable(reply->GetContestId(), reply->GetTableId(), reply->GetPlayerList());
}

GameTablePtr GameLobbyPresenter::GetGameTable(int tableId, int gameType) const
{
    // Searches only the list of the given game; any other game type leaves a null list to search.
    const GameTableListPtr list = gameType == GAME_TYPE_TEXAS ? m_texasTableList
        : gameType == GAME_TYPE_OMAHA                         ? m_omahaTableList
                                                              : GameTableListPtr();
    return FindGameTable(list, tableId);
}

GameTablePtr GameLobbyPresenter::GetGameTable(int tableId)
{
    TRACE_FUNCTION("GetGameTable");
    // Without a game type the Texas list is searched first, so an id found in both lists gives the
    // Texas table.
    for (const GameTableListPtr &list : {m_texasTableList, m_omahaTableList}) {
        if (!list)
            continue;
        for (const GameTablePtr &table : *list) {
            if (table && table->GetTableId() == tableId)
                return table;
        }
    }
    return GameTablePtr();
}

// Scheduled rows are searched before sit-and-go rows. The result is null when neither holds the
// id, and also before a first list has arrived.
ContestPtr GameLobbyPresenter::GetContest(int contestId)
{
    // Looked up for the chosen row at every refresh of its list: it writes
    // no log line.
    for (const ContestListRows::Ptr &rows : {m_contestRows, m_sngContestRows}) {
        if (const ContestPtr contest = rows ? rows->RecordOf(contestId) : ContestPtr())
            return contest;
    }
    return ContestPtr();
}

void GameLobbyPresenter::OnRefreshPlayerMail()
{
    TRACE_FUNCTION("OnRefreshPlayerMail");
    // The user's key is part of the address, so the address is logged only through LogSafeUrl.
    const QUrl url(WebPageUrls::MailCountUrl() + SessionData::Instance().GetUserKey(true));
    if (m_pendingMailReply) {
        // A superseded request is dropped unheard.
        QNetworkReply *former = m_pendingMailReply;
        // Disconnected before abort(), which emits finished at once. As GetNewMailFinished then
        // never sees this reply, it has to be deleted here.
        former->disconnect(this);
        former->abort();
        former->deleteLater();
    }
    QNetworkRequest request(url);
    // Ends a request whose transfer stalls; it then finishes with an error and is handled like
    // other failures.
    request.setTransferTimeout(m_mailTransferTimeout);
    // Redirects are not followed. Such an answer arrives with its 3xx status and fails the 200 to
    // 299 test in GetNewMailFinished.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    qDebug().noquote() << "requesting the mail count:" << LogSafeUrl(url);
    m_pendingMailReply = m_mailClient->get(request);
    connect(m_pendingMailReply.data(), &QNetworkReply::finished, this, &GameLobbyPresenter::GetNewMailFinished);
}

void GameLobbyPresenter::GetNewMailFinished()
{
    TRACE_FUNCTION("GetNewMailFinished");
    QNetworkReply *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    // Deleted later rather than now, because the reply is still emitting the signal that called
    // this slot.
    reply->deleteLater();
    if (reply != m_pendingMailReply)
        return;
    // Forgotten as soon as it has finished, so that the next tick does not abort a completed
    // reply.
    m_pendingMailReply.clear();
    // Without an HTTP answer the attribute is an invalid variant, which reads as 0 and so counts
    // as a failure.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The reply's error text names the address, credential included: only
    // the codes are logged.
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        qDebug().noquote() << "the mail count request failed, error" << int(reply->error()) << "HTTP status"
                           << status;
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        qDebug().noquote() << "the mail count reply is not a JSON object";
        return;
    }
    // A missing or non-numeric "totalCount" reads as 0, while {"totalCount": 3} shows 3.
    const int count = document.object().toVariantMap().value(QStringLiteral("totalCount")).toInt();
    if (const boost::shared_ptr<IGameLobbyView> view = m_view.lock())
        view->SetMailCount(count);
}

void GameLobbyPresenter::OnSignalForceShutDown(boost::shared_ptr<BaseResponse>)
{
    TRACE_FUNCTION("OnSignalForceShutDown");
    const boost::shared_ptr<IGameLobbyView> view = m_view.lock();
    if (!view)
        return;
    // Closed before the view is told, so the connection is already down however long the view
    // takes over its message.
    if (m_connection)
        m_connection->Close();
    view->ShowForceShutDown();
}

void GameLobbyPresenter::ShowNetworkMessage()
{
    if (const boost::shared_ptr<IGameLobbyView> view = m_view.lock())
        view->ShowLobbyMessage(tr("The network is not stable, please check your network status."));
}

void GameLobbyPresenter::OnSignalDisconnected()
{
    TRACE_FUNCTION("OnSignalDisconnected");
    // The slot takes itself off the signal, so the message appears once per connection.
    // SetConnection hooks it up again for the next one.
    if (m_connection)
        disconnect(m_connection.get(), &Connection::SignalDisconnected, this,
                   &GameLobbyPresenter::OnSignalDisconnected);
    ShowNetworkMessage();
}

void GameLobbyPresenter::OnSignalReconnectedFail()
{
    TRACE_FUNCTION("OnSignalReconnectedFail");
    // Kept by the presenter and not by the connection: SetConnection does not clear it, so a
    // second connection that gives up shows no further message.
    if (m_reconnectFailShown)
        return;
    m_reconnectFailShown = true;
    ShowNetworkMessage();
}

void GameLobbyPresenter::OnSignalLobbyNotification(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalLobbyNotification");
    const boost::shared_ptr<IGameLobbyView> view = m_view.lock();
    if (!view || !response)
        return;
    const boost::shared_ptr<LobbyNotificationResponse> reply = ReadAs<LobbyNotificationResponse>(response);
    const QString message = reply->GetMessage();
    // Only a system message is read as an address. The text of other types goes to the view as it
    // is, without the address check.
    if (reply->GetNotificationType() != NOTIFICATION_SYSTEM_MESSAGE) {
        view->BroadcastTableMessage(message);
        return;
    }
    if (!IsSystemMessageAddress(message)) {
        qDebug().noquote() << "dropped a system message whose address is not a page of the web host:"
                           << LogSafeUrl(message);
        return;
    }
    view->ShowSystemMessage(message);
}

// Tournament connections.

boost::shared_ptr<Connection> GameLobbyPresenter::SendingConnection() const
{
    // sender() is set only while a slot runs for a signal, so a direct call of the slot gives null
    // here.
    Connection *connection = qobject_cast<Connection *>(sender());
    if (!connection)
        return boost::shared_ptr<Connection>();
    // The shared pointer keeps the connection alive for the rest of the slot, even if its map
    // entry goes meanwhile. It is null when no shared pointer owns the connection.
    return connection->weak_from_this().lock();
}

void GameLobbyPresenter::ConnectContestSignals(Connection *connection)
{
    // Qt calls a slot once for each connect made, so hooking up the same connection twice would
    // send its requests and open its tables twice.
    connect(connection, &Connection::SignalConnected, this, &GameLobbyPresenter::OnContestConnectionConnected);
    connect(connection, &Connection::SignalContestStart, this, &GameLobbyPresenter::OnSignalContestStart);
    connect(connection, &Connection::SignalGetAllocatedServer, this,
            &GameLobbyPresenter::OnSignalGetAllocatedServer);
}

// Settles which connection serves each running tournament the player joined: the one its window
// registered, moved if the server changed, else one opened here. Afterwards the ids read become
// the player's list, and the rows are marked by it.
void GameLobbyPresenter::OnDataRetrievedMyContest(boost::shared_ptr<BaseResponse> res)
{
    TRACE_FUNCTION("OnDataRetrievedMyContest");
    if (!res)
        return;
    const ContestListPtr entries = ReadAs<GetMyContestResponse>(res)->GetJoinedContests();
    ContestIdListPtr ids(new QVector<int>);
    for (const ContestPtr &entry : *entries) {
        const int id = entry->GetContestId();
        // Taken before the running test, so tournaments that have not started are marked and
        // filtered as joined too.
        ids->append(id);
        if (entry->GetJoinedStatus() != JOINED_STATUS_RUNNING)
            continue;
        const QString host = entry->GetHost();
        const int port = entry->GetHostPort();
        // An entry without host or port opens nothing and moves nothing; a later reply that names
        // a server will.
        const bool hasServer = !host.isEmpty() && port != 0;
        const boost::shared_ptr<Connection> windowConnection = m_windowConnections->value(id);
        if (windowConnection) {
            if (!hasServer)
                continue;
            // Takes the place of a connection opened here for the same id, so that pings and
            // GetContestConnection use the window's one.
            m_myContestConnections->insert(id, windowConnection);
            // Reconnecting a working connection would lose the lines in flight.
            if (!windowConnection->IsConnected() || windowConnection->GetHost() != host
                || windowConnection->GetPort() != port) {
                // Moves the existing object, so the window and the maps keep their pointer. If it
                // is connected to port 9000 and the entry says 9000 on the same host, this is
                // skipped; with 9001 it closes and connects again.
                windowConnection->Close();
                windowConnection->ConnectTo(host, port);
            }
        } else if (hasServer && !m_myContestConnections->contains(id)) {
            const boost::shared_ptr<Connection> connection = Connection::CreateConnection(host, port);
            // Set before Open, because OnContestConnectionConnected reads the tag to know which
            // tournament to ask for.
            connection->SetContestTag(id);
            ConnectContestSignals(connection.get());
            connection->SetMaxRetries(CONTEST_MAX_RETRIES);
            // The map owns the connection once the local pointer is gone, and its entry keeps the
            // next reply from opening a second one.
            m_myContestConnections->insert(id, connection);
            connection->Open();
        }
    }
    // Copied before the swap for ShowMyContests to compare with. The new ids have to be in place
    // when it runs, as it reads them from the member.
    const QVector<int> before = *m_myContestIds;
    m_myContestIds = ids;
    ShowMyContests(before);
}

void GameLobbyPresenter::OnContestConnectionConnected()
{
    TRACE_FUNCTION("OnContestConnectionConnected");
    const boost::shared_ptr<Connection> connection = SendingConnection();
    if (!connection)
        return;
    // A connection without a tag asks for nothing here. A tagged one asks again after every
    // reconnect, since this slot runs each time it connects.
    const int tag = connection->GetContestTag();
    if (tag == 0)
        return;
    boost::shared_ptr<GetContestInfoCommand> command(new GetContestInfoCommand());
    command->SetContestId(tag);
    command->SetRangeSkip(0);
    command->SetRangeCount(-1);
    connection->SendCommandAsync(command);
}

void GameLobbyPresenter::OnSignalContestStart(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalContestStart");
    if (!response)
        return;
    const boost::shared_ptr<ContestStartResponse> reply = ReadAs<ContestStartResponse>(response);
    const GameTablePtr table = reply->GetGameTable();
    if (!table) {
        qDebug().noquote() << "ignored a tournament table start of a game the client does not play";
        return;
    }
    // Marked before the view gets the table, so the window it opens can already tell it from a
    // cash table.
    table->SetContestTable(true);
    if (const boost::shared_ptr<IGameLobbyView> view = m_view.lock())
        view->OpenContestGameTable(table, reply->IsFirstTime());
}

void GameLobbyPresenter::OnSignalGetAllocatedServer(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalGetAllocatedServer");
    // Only a reply with status 1 moves the connection; a refused one leaves it connected where it
    // is.
    if (!response || response->GetCommandStatus() != 1)
        return;
    // The connection that emitted the signal is preferred. The one named in the response serves
    // when the slot was not called by a connection's signal.
    boost::shared_ptr<Connection> connection = SendingConnection();
    if (!connection)
        connection = response->GetConnection();
    if (!connection)
        return;
    const boost::shared_ptr<GetAllocatedServerResponse> reply = ReadAs<GetAllocatedServerResponse>(response);
    const QString host = reply->GetHost();
    const int port = reply->GetPort();
    // Without a usable address the connection stays where it is rather than
    // being closed for good.
    if (host.isEmpty() || port < 1 || port > 65535) {
        qDebug().noquote() << "ignored a server move without a usable address";
        return;
    }
    // The same object goes to the new server, so its tag, its signal connections and its map
    // entries stay valid, and once connected it asks for its tournament again.
    connection->Close();
    connection->ConnectTo(host, port);
}

// Covers only the map of joined tournaments. A window's connection is pinged once
// OnDataRetrievedMyContest has entered it there.
void GameLobbyPresenter::OnPingContestConnections()
{
    TRACE_FUNCTION("OnPingContestConnections");
    // A map iterates in ascending contest id.
    for (const boost::shared_ptr<Connection> &connection : *m_myContestConnections)
        connection->SendCommandAsync(boost::shared_ptr<BaseCommand>(new PingCommand()));
}

boost::shared_ptr<Connection> GameLobbyPresenter::GetContestConnection(int contestId) const
{
    // Looks in the map of joined tournaments, not in the windows' map. Null for an unknown id and
    // before Initialize.
    return m_myContestConnections ? m_myContestConnections->value(contestId) : boost::shared_ptr<Connection>();
}

void GameLobbyPresenter::AddContestConnection(int contestId, const boost::shared_ptr<Connection> &connection)
{
    TRACE_FUNCTION("AddContestConnection");
    // The first connection registered for an id stays until RemoveContestConnection; a second is
    // ignored, so its signals are not hooked up. An id of 0 stands for no tournament.
    if (contestId == 0 || !connection || m_windowConnections->contains(contestId))
        return;
    m_windowConnections->insert(contestId, connection);
    ConnectContestSignals(connection.get());
}

void GameLobbyPresenter::RemoveContestConnection(int contestId)
{
    TRACE_FUNCTION("RemoveContestConnection");
    // Takes out the window's entry only. If the map of joined tournaments holds the same
    // connection, it lives on there and is still pinged.
    if (contestId != 0)
        m_windowConnections->remove(contestId);
}

void GameLobbyPresenter::RemoveMyContestConnection(int contestId)
{
    TRACE_FUNCTION("RemoveMyContestConnection");
    // Entries leave this map here and not when a reply no longer lists the tournament. While the
    // tournament is still reported running with a server, the next reply enters a connection
    // again.
    if (contestId != 0)
        m_myContestConnections->remove(contestId);
}
