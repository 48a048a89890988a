/*
 * Runs one game table for its view. Initialize makes the timers and the client for the information
 * page and has to come first, because OnConnected uses the ping timer unchecked. SetGameTable then
 * binds the presenter to its single table and opens the connection, whose signals InitConnection
 * routes to the handlers. Each new connection asks for a snapshot of the game, and the ping
 * repeats the request until one has arrived. The view is held weakly, so a handler that outlives
 * it changes only the presenter's own state.
 */
#include "GameTablePresenter.h"

#include "BaseCommand.h"
#include "Connection.h"
#include "FunctionTrace.h"
#include "GetAllocatedServerResponse.h"
#include "PingCommand.h"
#include "PresenterFactory.h"
#include "ResponseAs.h"
#include "SessionData.h"
#include "SetWinnerResponse.h"
#include "TexasPokerGameTable.h"
#include "WebPageUrls.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTime>
#include <QTimer>

namespace {

// A timer may be replaced from inside its own timeout (the show-down end
// unblocks the connection, whose held lines can start the next show-down),
// so it is never deleted on the spot.
void ReleaseTimer(QTimer *timer)
{
    // The object lives on until the event loop deletes it, so it is stopped and cut off first and
    // cannot fire in between.
    timer->stop();
    timer->disconnect();
    timer->deleteLater();
}

// Start values in milliseconds, indexed by TableTimer. Order and number must follow the enum up to
// InfoTabTimer, as the constructor copies by index and would read past the end of a shorter list.
const int DEFAULT_INTERVALS[] = {1000, 60000, 2000, 5000, 60000};

} // namespace

GameTablePresenter::GameTablePresenter(const boost::weak_ptr<IGameTableView> &view, const TableVariant &variant)
    : m_view(view),
      m_variant(variant),
      m_tableId(0),
      m_contestId(-1),
      m_actingSeat(0),
      m_thinkSecondsLeft(THINK_SECONDS),
      m_extraThinkTimeUsed(false),
      m_isMyTurn(false),
      m_autoCallAmount(0),
      m_mainPotAmount(0),
      m_dealerSeat(0),
      m_sidePotAmounts(new QList<qint64>),
      m_postedSmallBlind(false),
      m_postedBigBlind(false),
      m_showdownReached(false),
      m_canCheck(false),
      m_canFold(false),
      m_canRaise(false),
      m_canBet(false),
      m_canCall(false),
      m_infoClient(nullptr),
      m_infoRequestId(0),
      m_highlightedWinnerId(0),
      m_myBalance(0),
      m_myBetAmount(0),
      m_callAmount(0),
      m_raiseAmount(0),
      m_statusReceived(false),
      m_timeOutActionSent(false),
      m_lastHandOnTable(false),
      m_antesPending(false),
      m_awayRequestPending(0)
{
    TRACE_FUNCTION("GameTablePresenter");
    // Each presenter has its own copy, so SetTimerInterval at one table leaves the others alone.
    for (int i = 0; i <= InfoTabTimer; ++i)
        m_intervals[i] = DEFAULT_INTERVALS[i];
    ClearStatistics();
}

GameTablePresenter::~GameTablePresenter()
{
    TRACE_FUNCTION("~GameTablePresenter");
    if (m_connection) {
        // The buy-in dialog may keep the connection a little longer.
        disconnect(m_connection.get(), nullptr, this, nullptr);
        // Both directions are cut before Close, so that closing cannot call back into a presenter
        // that is being destroyed.
        disconnect(this, nullptr, m_connection.get(), nullptr);
        m_connection->Close();
    }
    // Also takes the highlight off the acting seat, if the view is still there.
    StopTimer();
    if (m_pingTimer)
        m_pingTimer->stop();
    if (m_infoReply) {
        // Disconnected first, because abort emits finished at once and the handler would run in
        // the middle of the destruction.
        m_infoReply->disconnect(this);
        m_infoReply->abort();
    }
}

void GameTablePresenter::Initialize()
{
    TRACE_FUNCTION("Initialize");
    // ReleaseTimer is the deleter, so a timer replaced from inside its own timeout is deleted
    // later and not under its running slot.
    m_highlightTimer.reset(new QTimer(this), ReleaseTimer);
    connect(m_highlightTimer.get(), &QTimer::timeout, this, &GameTablePresenter::OnHighlightCurrentPlayer);
    m_pingTimer.reset(new QTimer(this), ReleaseTimer);
    connect(m_pingTimer.get(), &QTimer::timeout, this, &GameTablePresenter::OnPing);
    m_infoTabTimer.reset(new QTimer(this), ReleaseTimer);
    connect(m_infoTabTimer.get(), &QTimer::timeout, this, &GameTablePresenter::OnRefreshInfoTab);
    m_infoTabTimer->start(m_intervals[InfoTabTimer]);
    // Needed before the first refresh, which returns without doing anything while there is no
    // client.
    m_infoClient = new QNetworkAccessManager(this);
    // The information page does not depend on the table.
    OnRefreshInfoTab();
}

void GameTablePresenter::SetGameTable(const GameTablePtr &table)
{
    TRACE_FUNCTION("SetGameTable");
    if (!table)
        return;
    // A table of another game leaves the presenter unbound: there is no connection, and
    // SendCommand drops what it is given.
    if (table->GetGameCategory() != m_variant.GetGameCategory()) {
        qDebug().noquote() << QTime::currentTime().toString("hh:mm:ss") + " : Out SetGameTable not "
                                  + m_variant.GetGameName();
        return;
    }
    // The first table stays for the presenter's whole life; a second one is logged and ignored,
    // and the running connection is not touched.
    if (m_table) {
        qDebug() << "SetGameTable: the presenter already has its table" << m_tableId << "; table"
                 << table->GetTableId() << "ignored";
        return;
    }
    m_table = table;
    m_tableId = table->GetTableId();
    m_contestId = table->GetContestId();

    m_connection = Connection::CreateConnection(table->GetIp(), table->GetPort());
    // The slots are connected before Open, so the first SignalConnected, which starts the status
    // request and the ping, is not missed.
    InitConnection();
    m_connection->SetMaxRetries(100);
    m_connection->Open();

    m_backgroundImageHelper.reset(new RemoteImageHelper);
    connect(m_backgroundImageHelper.get(), &RemoteImageHelper::ImageDownloaded, this,
            &GameTablePresenter::OnBackgroundImageDownloaded);
}

GameTablePtr GameTablePresenter::GetGameTable() const
{
    return m_table;
}

boost::shared_ptr<Connection> GameTablePresenter::GetConnection() const
{
    return m_connection;
}

// Lets a caller outside the presenter release the lines that the connection holds back.
void GameTablePresenter::UnblockPipeline()
{
    TRACE_FUNCTION("UnblockPipeline");
    emit SignalUnblockConnectionPipeline();
}

bool GameTablePresenter::IsCashTable() const
{
    // A contest id of -1 marks a cash table. It is also the value before a table is set, so an
    // unbound presenter answers true.
    return m_contestId == -1;
}

// Called once, from SetGameTable. A second call on the same connection would run each handler
// twice per message.
void GameTablePresenter::InitConnection()
{
    TRACE_FUNCTION("InitConnection");
    Connection *c = m_connection.get();
    connect(c, &Connection::SignalGetGameStatusInfo, this, &GameTablePresenter::OnSignalGetGameStatusInfo);
    connect(c, &Connection::SignalJoinGameTable, this, &GameTablePresenter::OnSignalJoinGameTable);
    connect(c, &Connection::SignalQuitGameTable, this, &GameTablePresenter::OnSignalQuitGameTable);
    connect(c, &Connection::SignalGamePlayerAction, this, &GameTablePresenter::OnSignalGamePlayerAction);
    connect(c, &Connection::SignalGameAssignDealer, this, &GameTablePresenter::OnSignalGameAssignDealer);
    connect(c, &Connection::SignalGameSmallBlind, this, &GameTablePresenter::OnSignalGameSmallBlind);
    connect(c, &Connection::SignalGameBigBlind, this, &GameTablePresenter::OnSignalGameBigBlind);
    connect(c, &Connection::SignalGameDispatchCards, this, &GameTablePresenter::OnSignalGameDispatchCards);
    connect(c, &Connection::SignalGameCall, this, &GameTablePresenter::OnSignalGameCall);
    connect(c, &Connection::SignalGameCheck, this, &GameTablePresenter::OnSignalGameCheck);
    connect(c, &Connection::SignalGameFold, this, &GameTablePresenter::OnSignalGameFold);
    connect(c, &Connection::SignalGameShowFinal, this, &GameTablePresenter::OnSignalGameShowFinal);
    connect(c, &Connection::SignalGameSetWinner, this, &GameTablePresenter::OnSignalGameSetWinner);
    connect(c, &Connection::SignalGameCalculatePot, this, &GameTablePresenter::OnSignalGameCalculatePot);
    connect(c, &Connection::SignalGameBet, this, &GameTablePresenter::OnSignalGameBet);
    connect(c, &Connection::SignalGameRaise, this, &GameTablePresenter::OnSignalGameRaise);
    connect(c, &Connection::SignalChatMessage, this, &GameTablePresenter::OnSignalChatMessage);
    connect(c, &Connection::SignalWinMoney, this, &GameTablePresenter::OnSignalWinMoney);
    connect(c, &Connection::SignalResetTable, this, &GameTablePresenter::OnSignalResetTable);
    connect(c, &Connection::SignalPlayerAnte, this, &GameTablePresenter::OnSignalPlayerAnte);
    connect(c, &Connection::SignalRenewMoney, this, &GameTablePresenter::OnSignalRenewMoney);
    connect(c, &Connection::SignalRefreshMoney, this, &GameTablePresenter::OnSignalRefreshMoney);
    connect(c, &Connection::SignalMandatoryBlind, this, &GameTablePresenter::OnSignalMandatoryBlind);
    connect(c, &Connection::SignalContestResult, this, &GameTablePresenter::OnSignalContestResult);
    connect(c, &Connection::SignalPlayerTempAway, this, &GameTablePresenter::OnSignalPlayerTempAway);
    connect(c, &Connection::SignalPlayerBackToGame, this, &GameTablePresenter::OnSignalPlayerBackToGame);
    connect(c, &Connection::SignalConnected, this, &GameTablePresenter::OnConnected);
    connect(c, &Connection::SignalDisconnected, this, &GameTablePresenter::OnSignalDisconnected);
    connect(c, &Connection::SignalBreakingTime, this, &GameTablePresenter::OnSignalBreakingTime);
    connect(c, &Connection::SignalGetAllocatedServer, this, &GameTablePresenter::OnSignalGetAllocatedServer);
    connect(c, &Connection::SignalAddBlind, this, &GameTablePresenter::OnSignalAddBlind);
    // These two run the other way: the presenter tells the connection to hold back incoming lines
    // while something is being shown, and later to let them go on.
    connect(this, &GameTablePresenter::SignalBlockConnectionPipeline, c, &Connection::OnSignalBlockConnectionPipeline);
    connect(this, &GameTablePresenter::SignalUnblockConnectionPipeline, c,
            &Connection::OnSignalUnblockConnectionPipeline);
    connect(c, &Connection::SignalGetExtraThinkTime, this, &GameTablePresenter::OnGetExtraThinkTime);
    connect(c, &Connection::SignalConnectionLost, this, &GameTablePresenter::OnSignalConnectionLost);
}

void GameTablePresenter::OnConnected()
{
    TRACE_FUNCTION("OnConnected");
    // The former snapshot may be out of date after a break, so it counts as missing until the new
    // connection delivers one.
    m_statusReceived = false;
    // A request sent over a lost connection is never answered; the new
    // connection's snapshot tells how the server has me.
    m_awayRequestPending = 0;
    GetGameStatusInfo();
    // The ping runs on through a break, and a reconnect does not restart its interval.
    if (!m_pingTimer->isActive())
        m_pingTimer->start(m_intervals[PingTimer]);
}

void GameTablePresenter::OnPing()
{
    TRACE_FUNCTION("OnPing");
    SendCommand(boost::shared_ptr<BaseCommand>(new PingCommand));
    // A status request that got no answer is asked again once a minute.
    if (!m_statusReceived)
        GetGameStatusInfo();
}

void GameTablePresenter::OnSignalDisconnected()
{
    TRACE_FUNCTION("OnSignalDisconnected");
    // A timed notice, since the connection may come back; OnSignalConnectionLost shows a lasting
    // one when it will not.
    if (boost::shared_ptr<IGameTableView> view = m_view.lock())
        view->ShowInformation(Text("Network is disconnected, please wait for connected."), 10000);
}

void GameTablePresenter::OnSignalConnectionLost(bool retryFollows)
{
    TRACE_FUNCTION("OnSignalConnectionLost");
    if (retryFollows)
        return;
    // Untimed: nothing will replace it, the table keeps its last picture.
    if (boost::shared_ptr<IGameTableView> view = m_view.lock())
        view->ShowInformation(Text("The connection to the table is lost."), -1);
}

// Moves the table to the server named in the reply. The new connection then passes through
// OnConnected, which asks for the game's state again.
void GameTablePresenter::OnSignalGetAllocatedServer(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalGetAllocatedServer");
    boost::shared_ptr<GetAllocatedServerResponse> reply = ResponseAs<GetAllocatedServerResponse>(response);
    if (!reply)
        return;
    // With a usable address the old connection is closed before the new one is opened. A port of
    // 70000, for example, is logged and the present connection stays.
    if (reply->GetCommandStatus() == 1 && m_connection) {
        const QString host = reply->GetHost();
        const int port = reply->GetPort();
        // Closing first and then being refused the new address would leave
        // the table without a connection for good.
        if (host.isEmpty() || port <= 0 || port > 65535) {
            qDebug() << "OnSignalGetAllocatedServer: unusable server address" << host << port << "ignored";
        } else {
            m_connection->Close();
            m_connection->ConnectTo(host, port);
        }
    }
    // Shown whatever the status was, and without a time limit.
    if (boost::shared_ptr<IGameTableView> view = m_view.lock())
        view->ShowInformation(Text("Waiting for table merge info."), -1);
}

void GameTablePresenter::OnRefreshInfoTab()
{
    TRACE_FUNCTION("OnRefreshInfoTab");
    if (!m_infoClient)
        return;
    if (m_infoReply) {
        // A request still running is replaced: its answer is not wanted.
        QNetworkReply *former = m_infoReply;
        m_infoReply.clear();
        // Disconnected before abort, which emits finished at once. The handler that would delete
        // the reply no longer runs, so deleteLater is called here.
        former->disconnect(this);
        former->abort();
        former->deleteLater();
    }
    m_infoData.clear();
    // Numbers the requests, so that GetNewGameInfoFinished can tell the latest answer from an
    // older one.
    const int requestId = ++m_infoRequestId;
    QNetworkRequest request{QUrl(WebPageUrls::TableInfoRefreshUrl())};
    // A server that stops sending ends the request with an error, and the next refresh tries
    // again.
    request.setTransferTimeout(INFO_TRANSFER_TIMEOUT_MS);
    // Redirects are not followed: a 302 lies outside 200 to 299 and counts as an error below.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = m_infoClient->get(request);
    m_infoReply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply, requestId]() {
        // Without an HTTP answer the attribute is empty and gives 0, which is an error as well.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool error = reply->error() != QNetworkReply::NoError || status < 200 || status > 299;
        if (!error)
            m_infoData = reply->readAll();
        // Cleared only while it still points to this reply, so a newer request is not forgotten.
        if (m_infoReply == reply)
            m_infoReply.clear();
        // Deleted later, because this code runs inside the reply's own signal.
        reply->deleteLater();
        GetNewGameInfoFinished(requestId, error);
    });
}

void GameTablePresenter::GetNewGameInfoFinished(int requestId, bool error)
{
    TRACE_FUNCTION("GetNewGameInfoFinished");
    // After a failed or outdated request the view keeps the page it already shows.
    if (requestId != m_infoRequestId || error)
        return;
    // The page ends at the first zero byte, or at the end of the data if there is none. The bytes
    // "ab", zero, "cd" give "ab".
    int end = m_infoData.indexOf('\0');
    if (end < 0)
        end = m_infoData.size();
    const QString html = QString::fromUtf8(m_infoData.constData(), end);
    if (boost::shared_ptr<IGameTableView> view = m_view.lock())
        view->SetInfoHtml(html);
}

void GameTablePresenter::OnRefreshBackground()
{
    TRACE_FUNCTION("OnRefreshBackground");
    // The helper is made in SetGameTable, so a refresh before that does nothing.
    if (!m_backgroundImageHelper)
        return;
    // A cash table takes the folder of its game variant, a contest the one named by its number:
    // contest 57 uses "57".
    const QString folder = m_contestId == -1 ? m_variant.GetBackgroundFolder() : QString::number(m_contestId);
    m_backgroundImageHelper->Download(0, WebPageUrls::TableBackgroundUrl().arg(folder));
}

void GameTablePresenter::OnBackgroundImageDownloaded(int imageId, boost::shared_ptr<QPixmap> pixmap)
{
    TRACE_FUNCTION("OnBackgroundImageDownloaded");
    Q_UNUSED(imageId);
    // A failed download leaves the present background in place.
    if (!pixmap || pixmap->isNull())
        return;
    if (boost::shared_ptr<IGameTableView> view = m_view.lock())
        view->SetTableBackground(pixmap.get());
}

// Stops the thinking clock: no more highlight ticks, the mark taken off the seat, and the full
// time restored for the next player. The acting seat itself is not cleared; 0 means there is none.
void GameTablePresenter::StopTimer()
{
    TRACE_FUNCTION("StopTimer");
    if (m_highlightTimer)
        m_highlightTimer->stop();
    if (m_actingSeat > 0) {
        if (boost::shared_ptr<IGameTableView> view = m_view.lock())
            view->UnHighlightPlayer(m_actingSeat);
    }
    m_thinkSecondsLeft = THINK_SECONDS;
}

// Keeps the pot from going below zero. An amount of -50 is logged together with why and stored as
// 0.
void GameTablePresenter::SetTablePot(qint64 amount, const char *why)
{
    if (!m_table)
        return;
    if (amount < 0) {
        qDebug() << "The table's pot would be" << amount << "after" << why << "; kept at 0";
        amount = 0;
    }
    m_table->SetPotAmount(amount);
}

// Withdraws the five actions together, so none is left over from an earlier offer.
void GameTablePresenter::ClearOfferedActions()
{
    m_canCheck = m_canFold = m_canRaise = m_canBet = m_canCall = false;
}

// Resets the numbers only; the view shows the old ones until ShowStatistics is called.
void GameTablePresenter::ClearStatistics()
{
    m_statistics = TableStatistics();
}

void GameTablePresenter::ShowStatistics()
{
    TRACE_FUNCTION("ShowStatistics");
    if (boost::shared_ptr<IGameTableView> view = m_view.lock())
        view->SetStatistics(m_statistics);
}

// May return an empty pointer: Initialize does not make the show-final and reset-table timers.
// Callers have to check.
boost::shared_ptr<QTimer> GameTablePresenter::Timer(TableTimer timer) const
{
    switch (timer) {
    case HighlightTimer: return m_highlightTimer;
    case PingTimer: return m_pingTimer;
    case ShowFinalTimer: return m_showFinalTimer;
    case ResetTableTimer: return m_resetTableTimer;
    case InfoTabTimer: return m_infoTabTimer;
    }
    return boost::shared_ptr<QTimer>();
}

void GameTablePresenter::SetTimerInterval(TableTimer timer, int ms)
{
    if (timer < HighlightTimer || timer > InfoTabTimer || ms < 0)
        return;
    // Stored even when the timer does not exist yet, because RestartTimer reads the value when it
    // makes one.
    m_intervals[timer] = ms;
    // On an active timer this starts the countdown again with the new length; a stopped one stays
    // stopped.
    if (const boost::shared_ptr<QTimer> running = Timer(timer))
        running->setInterval(ms);
}

int GameTablePresenter::GetTimerInterval(TableTimer timer) const
{
    if (timer < HighlightTimer || timer > InfoTabTimer)
        return 0;
    return m_intervals[timer];
}

bool GameTablePresenter::IsTimerActive(TableTimer timer) const
{
    const boost::shared_ptr<QTimer> running = Timer(timer);
    return running && running->isActive();
}

// A missing timer and a stopped one both give -1, as QTimer returns -1 while it is inactive.
int GameTablePresenter::GetTimerRemaining(TableTimer timer) const
{
    const boost::shared_ptr<QTimer> running = Timer(timer);
    return running ? running->remainingTime() : -1;
}

// Takes the member by reference and replaces it with a single-shot timer that calls the slot once.
// The interval is read here, so an earlier SetTimerInterval counts.
void GameTablePresenter::RestartTimer(boost::shared_ptr<QTimer> &timer, TableTimer which,
                                      void (GameTablePresenter::*slot)())
{
    // Made anew each time; the former one, replaced, never fires.
    timer.reset(new QTimer(this), ReleaseTimer);
    timer->setSingleShot(true);
    connect(timer.get(), &QTimer::timeout, this, slot);
    timer->start(m_intervals[which]);
}

void GameTablePresenter::SendCommand(const boost::shared_ptr<BaseCommand> &command)
{
    // Unbound (no table, or one of another game): nothing is ever sent.
    if (!m_connection)
        return;
    m_connection->SendCommandAsync(command);
}

// Copies the usable cards into a new list and leaves the given one unchanged. The result is never
// null, so callers can loop over it directly. With most at 2, a list of null, A, B and C gives A
// and B: the null does not count, and C is logged as dropped.
CardListPtr GameTablePresenter::CheckedCards(const CardListPtr &cards, int most, const char *what) const
{
    CardListPtr checked(new CardList);
    if (!cards)
        return checked;
    for (const CardPtr &card : *cards) {
        if (!card)
            continue;
        if (checked->size() == most) {
            qDebug() << "More cards than" << most << "for" << what << "; the rest dropped";
            break;
        }
        checked->append(card);
    }
    return checked;
}

bool GameTablePresenter::IsValidSeat(int seat)
{
    return seat >= FIRST_SEAT && seat <= LAST_SEAT;
}

// Gives 0 while no player is logged in.
qint64 GameTablePresenter::MyPlayerId() const
{
    const PlayerPtr current = SessionData::Instance().GetCurrentPlayer();
    return current ? current->GetPlayerId() : 0;
}

// Empty before a table is set, so the result is checked before use, as AmIStillInTheHand does.
boost::shared_ptr<Player> GameTablePresenter::Me() const
{
    return m_table ? m_table->GetMe() : PlayerPtr();
}

bool GameTablePresenter::AmIStillInTheHand() const
{
    const PlayerPtr me = Me();
    return me && me->IsInGame() && !me->IsFold();
}

// Empty when there is no table or it is of another class, so callers must check before they use
// poker-only data.
boost::shared_ptr<TexasPokerGameTable> GameTablePresenter::PokerTable() const
{
    return boost::dynamic_pointer_cast<TexasPokerGameTable>(m_table);
}

// Goes through the variant and not through tr, so the game variant decides the wording.
QString GameTablePresenter::Text(const char *sourceText) const
{
    return m_variant.Translate(sourceText);
}

boost::shared_ptr<GameTablePresenter> CreateGameTablePresenter(const boost::weak_ptr<IGameTableView> &view)
{
    return CreatePresenter<GameTablePresenter>(view);
}
