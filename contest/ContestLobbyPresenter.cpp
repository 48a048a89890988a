/*
 * Keeps a tournament lobby's view up to date by asking the server and passing on its replies.
 * SetConnection must come before SetContest, which connects the reply signals, makes the two
 * timers, opens the connection and sends the first request. From then on each record reply sets
 * the time of the next request, while the players of the selected table are polled on a timer of
 * their own. The view is held weakly and locked for each reply, so a reply that comes after the
 * window has gone does no harm to it. Whether the player is registered before the start follows
 * both the records and his own join and withdraw replies.
 */
#include "ContestLobbyPresenter.h"

#include "Connection.h"
#include "ContestLobbyRows.h"
#include "FunctionTrace.h"
#include "GetContestInfoCommand.h"
#include "GetContestInfoResponse.h"
#include "GetPlayersInTableCommand.h"
#include "GetPlayersInTableResponse.h"
#include "JoinContestCommand.h"
#include "JoinContestResponse.h"
#include "PresenterFactory.h"
#include "ReturnContestCommand.h"
#include "TexasPokerGameTable.h"
#include "WithdrawContestCommand.h"
#include "WithdrawContestResponse.h"

#include <QMetaType>
#include <QTimer>

namespace
{
// Replies reach the presenter as the message table's class, or plain when
// parsed elsewhere; either way the reader is built from the message itself.
template <class Reader>
Reader Read(const boost::shared_ptr<BaseResponse> &response)
{
    // The response is used unchecked, so callers test it for null first.
    Reader reader;
    reader.SetMap(response->GetMap());
    return reader;
}

// The two game types GetGameTable makes a record for.
const int TEXAS_HOLDEM = 1;
const int OMAHA_HOLDEM = 2;
// CONTEST_PLAYER_ACTION: the player may withdraw.
const int WITHDRAW_ACTION = 2;
}

// With no table selected, the players' timer can tick without sending a request.
ContestLobbyPresenter::ContestLobbyPresenter(const boost::weak_ptr<IContestLobbyView> &view)
    : m_view(view),
      m_contestId(0),
      m_selectedTableId(NO_TABLE),
      m_contestInfoInterval(CONTEST_INFO_INTERVAL),
      m_playersInterval(PLAYERS_INTERVAL)
{
    TRACE_FUNCTION("ContestLobbyPresenter");
}

ContestLobbyPresenter::~ContestLobbyPresenter()
{
    TRACE_FUNCTION("~ContestLobbyPresenter");
    // Cuts only the links to this presenter; the connection is shared, and its other listeners
    // keep theirs.
    if (m_connection)
        disconnect(m_connection.get(), nullptr, this, nullptr);
}

void ContestLobbyPresenter::Initialize()
{
    TRACE_FUNCTION("ContestLobbyPresenter::Initialize");
    // A static local, so the type is registered once per process, however many lobbies are opened.
    static const int registered = qRegisterMetaType<ContestPtr>("SharedContestPtr");
    Q_UNUSED(registered);
    // The lists of a large record are made where it is read, off this thread.
    GetContestInfoResponse::SetPreparer(&ContestLobbyRows::Prepare);
}

// Only stores the connection; its signals are connected in SetContest.
void ContestLobbyPresenter::SetConnection(const boost::shared_ptr<Connection> &connection)
{
    TRACE_FUNCTION("ContestLobbyPresenter::SetConnection");
    m_connection = connection;
}

void ContestLobbyPresenter::SetContest(ContestPtr contest)
{
    TRACE_FUNCTION("ContestLobbyPresenter::SetContest");
    if (!contest || !m_connection)
        return;
    // The id goes into the requests, and the record itself is kept as well: GetGameTable and the
    // table image are served from it, not from the later replies.
    m_contestId = contest->GetContestId();
    m_contest = contest;

    InitConnection();

    // Made but not started: the first record reply starts it. The timer has both a parent and a
    // shared pointer; m_contestInfoTimer is released before QObject's destructor deletes the
    // children, and a deleted timer leaves its parent, so it is freed once. A copy from the getter
    // must not outlive the presenter.
    m_contestInfoTimer.reset(new QTimer(this));
    connect(m_contestInfoTimer.get(), &QTimer::timeout, this, &ContestLobbyPresenter::OnRetrieveContestInfoAsync);

    m_playersTimer.reset(new QTimer(this));
    connect(m_playersTimer.get(), &QTimer::timeout, this, &ContestLobbyPresenter::OnRefreshPlayersInTable);
    // This one runs from the start, at a fixed pace that does not wait for replies.
    m_playersTimer->start(m_playersInterval);

    // Opened after InitConnection, so that the connected signal finds its slot. The request below
    // does not wait for that signal, as the game lobby may have opened this shared connection
    // already.
    m_connection->Open();
    RetrieveContestInfo();
}

void ContestLobbyPresenter::InitConnection()
{
    TRACE_FUNCTION("ContestLobbyPresenter::InitConnection");
    Connection *connection = m_connection.get();
    // A second start on the same connection must not answer every reply twice.
    disconnect(connection, nullptr, this, nullptr);
    connect(connection, &Connection::SignalGetContestInfo, this, &ContestLobbyPresenter::OnContestInfoRetrieved);
    connect(connection, &Connection::SignalJoinContest, this, &ContestLobbyPresenter::OnJoinContest);
    connect(connection, &Connection::SignalWithdrawContest, this, &ContestLobbyPresenter::OnWithdrawContest);
    connect(connection, &Connection::SignalGetPlayersInTable, this, &ContestLobbyPresenter::OnGetPlayersInTable);
    connect(connection, &Connection::SignalConnected, this, &ContestLobbyPresenter::OnConnected);
}

void ContestLobbyPresenter::RetrieveContestInfo()
{
    OnRetrieveContestInfoAsync();
}

// Serves the timer, each new connect and the first start alike, so a reconnect brings a fresh
// record at once.
void ContestLobbyPresenter::OnRetrieveContestInfoAsync()
{
    TRACE_FUNCTION("ContestLobbyPresenter::OnRetrieveContestInfoAsync");
    if (!m_connection)
        return;
    boost::shared_ptr<GetContestInfoCommand> command(new GetContestInfoCommand);
    command->SetContestId(m_contestId);
    command->SetRangeSkip(0);
    command->SetRangeCount(-1);
    m_connection->SendCommandAsync(command);
}

void ContestLobbyPresenter::OnConnected()
{
    TRACE_FUNCTION("ContestLobbyPresenter::OnConnected");
    OnRetrieveContestInfoAsync();
}

void ContestLobbyPresenter::OnContestInfoRetrieved(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("ContestLobbyPresenter::OnContestInfoRetrieved");
    if (!response)
        return;
    // The message table's class has read the record already.
    const boost::shared_ptr<GetContestInfoResponse> typed = boost::dynamic_pointer_cast<GetContestInfoResponse>(response);
    // A reply of another class is read again from its map. Either way the record may be empty; the
    // view is then given the empty pointer and the player counts as not registered.
    m_detail = typed ? typed->GetContest() : Read<GetContestInfoResponse>(response).GetContest();
    // The tournament reply names no table image; the game lobby's list
    // record does, and the information dialog shows its page by it.
    if (m_detail && m_contest && m_detail->GetImageInTable().isEmpty())
        m_detail->SetImageInTable(m_contest->GetImageInTable());
    // The withdraw button is offered exactly while he is registered and the
    // tournament has not started.
    m_registeredBeforeStart = m_detail && m_detail->GetPlayerAction() == WITHDRAW_ACTION;
    if (boost::shared_ptr<IContestLobbyView> view = m_view.lock())
        view->UpdateContestInfo(m_detail);
    // Restarting a running timer restarts its interval: the next request
    // follows the latest reply.
    if (m_contestInfoTimer)
        m_contestInfoTimer->start(m_contestInfoInterval);
}

void ContestLobbyPresenter::OnJoinContest(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("ContestLobbyPresenter::OnJoinContest");
    boost::shared_ptr<IContestLobbyView> view = m_view.lock();
    if (!view || !response)
        return;
    const JoinContestResponse reply = Read<JoinContestResponse>(response);
    // Only the server's explicit 0 registers; a reply without a code is a refusal.
    if (reply.GetRegisterError() == 0) {
        // Set at once, without waiting for the next record, which then has the last word. The
        // result text below is shown for a refusal too, with the buttons left as they were.
        m_registeredBeforeStart = true;
        view->ShowWithdrawButton(true);
        view->ShowRegisterButton(false);
        view->ShowReturnButton(false);
    }
    view->ShowJoinContestResult(reply.GetRegisterResult());
}

void ContestLobbyPresenter::OnWithdrawContest(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("ContestLobbyPresenter::OnWithdrawContest");
    boost::shared_ptr<IContestLobbyView> view = m_view.lock();
    if (!view || !response)
        return;
    const WithdrawContestResponse reply = Read<WithdrawContestResponse>(response);
    // The mirror of joining: code 0 brings the register button back, any other code changes only
    // the text shown.
    if (reply.GetWithdrawCode() == 0) {
        m_registeredBeforeStart = false;
        view->ShowWithdrawButton(false);
        view->ShowRegisterButton(true);
        view->ShowReturnButton(false);
    }
    view->ShowWithdrawContestResult(reply.GetWithdrawResult());
}

void ContestLobbyPresenter::OnGetPlayersInTable(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("ContestLobbyPresenter::OnGetPlayersInTable");
    if (!response)
        return;
    const GetPlayersInTableResponse reply(*response);
    // If table 7 was chosen and then table 9, the answer for 7 is dropped here and the view waits
    // for the one for 9.
    const int tableId = reply.GetTableId();
    // A late answer for the table chosen before would replace the players
    // of the one chosen now.
    if (tableId != m_selectedTableId)
        return;
    const PlayerListPtr players = reply.GetPlayerList();
    if (boost::shared_ptr<IContestLobbyView> view = m_view.lock())
        view->ShowPlayersInTable(tableId, players);
}

void ContestLobbyPresenter::OnRefreshPlayersInTable()
{
    TRACE_FUNCTION("ContestLobbyPresenter::OnRefreshPlayersInTable");
    // The timer keeps ticking while no table is selected, so polling resumes by itself once one
    // is.
    if (m_selectedTableId == NO_TABLE || !m_connection)
        return;
    m_connection->SendCommandAsync(
        boost::shared_ptr<BaseCommand>(new GetPlayersInTableCommand(m_selectedTableId, m_contestId)));
}

// Only sends the request; the buttons and the registered state change in OnJoinContest, when the
// server has answered.
void ContestLobbyPresenter::JoinContest()
{
    TRACE_FUNCTION("ContestLobbyPresenter::JoinContest");
    if (m_connection)
        m_connection->SendCommandAsync(boost::shared_ptr<BaseCommand>(new JoinContestCommand(m_contestId)));
}

void ContestLobbyPresenter::WithdrawContest()
{
    TRACE_FUNCTION("ContestLobbyPresenter::WithdrawContest");
    if (m_connection)
        m_connection->SendCommandAsync(boost::shared_ptr<BaseCommand>(new WithdrawContestCommand(m_contestId)));
}

// InitConnection connects no reply signal for this command, so nothing in the presenter changes
// after it.
void ContestLobbyPresenter::ReturnContest()
{
    TRACE_FUNCTION("ContestLobbyPresenter::ReturnContest");
    if (m_connection)
        m_connection->SendCommandAsync(boost::shared_ptr<BaseCommand>(new ReturnContestCommand(m_contestId)));
}

// Sends nothing itself: the players are asked for at the next tick of the players' timer, or by a
// direct call of OnRefreshPlayersInTable. NO_TABLE pauses the polling.
void ContestLobbyPresenter::SetSelectedTableId(int tableId)
{
    TRACE_FUNCTION("ContestLobbyPresenter::SetSelectedTableId");
    m_selectedTableId = tableId;
}

// The players' timer is separate and goes on.
void ContestLobbyPresenter::StopContestInfoTimer()
{
    TRACE_FUNCTION("ContestLobbyPresenter::StopContestInfoTimer");
    if (m_contestInfoTimer)
        m_contestInfoTimer->stop();
}

boost::shared_ptr<GameTable> ContestLobbyPresenter::GetGameTable(int tableId) const
{
    TRACE_FUNCTION("ContestLobbyPresenter::GetGameTable");
    // Works from the record given to SetContest, so a table can be made before the first reply.
    // Callers must expect an empty pointer, for a missing record as for a game of another type.
    if (!m_contest)
        return boost::shared_ptr<GameTable>();
    const int gameType = m_contest->GetGameType();
    if (gameType != TEXAS_HOLDEM && gameType != OMAHA_HOLDEM)
        return boost::shared_ptr<GameTable>();
    boost::shared_ptr<TexasPokerGameTable> table(new TexasPokerGameTable);
    table->SetGameLimitType(m_contest->GetGameLimit());
    table->SetContestId(m_contestId);
    table->SetTableName(m_contest->GetContestName());
    table->SetTableId(tableId);
    table->SetGameCategory(gameType);
    table->SetGameCapacity(m_contest->GetGameCapacity());
    // The tournament's server is where this lobby's connection points: a
    // record opened on a connection the game lobby already kept carries no
    // address, and a server move re-points the connection, not the record.
    QString ip = m_contest->GetIp();
    int port = m_contest->GetPort();
    // Host and port are taken as a pair: a connection with a host but port 0 leaves both to the
    // record, so the two sources are never mixed.
    if (m_connection && !m_connection->GetHost().isEmpty() && m_connection->GetPort() != 0) {
        ip = m_connection->GetHost();
        port = m_connection->GetPort();
    }
    table->SetIp(ip);
    table->SetPort(port);
    table->SetContestTable(true);
    return table;
}

// Zero or less keeps an interval: (50, 0) changes only the record's. That one counts from the next
// record reply, while a running players' timer is restarted at once with its new interval.
void ContestLobbyPresenter::SetIntervals(int contestInfoMs, int playersMs)
{
    if (contestInfoMs > 0)
        m_contestInfoInterval = contestInfoMs;
    if (playersMs > 0) {
        m_playersInterval = playersMs;
        if (m_playersTimer && m_playersTimer->isActive())
            m_playersTimer->start(m_playersInterval);
    }
}

boost::shared_ptr<ContestLobbyPresenter> CreateContestLobbyPresenter(const boost::weak_ptr<IContestLobbyView> &view)
{
    return CreatePresenter<ContestLobbyPresenter>(view);
}
