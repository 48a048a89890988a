// GameTablePresenter: the status snapshot, seating, leaving, adding chips,
// sitting out and the seat queries.

#include "GameTablePresenter.h"

#include "BackToGameCommand.h"
#include "Connection.h"
#include "FunctionTrace.h"
#include "GetGameTableStatusCommand.h"
#include "GetGameTableStatusResponse.h"
#include "JoinGameTableCommand.h"
#include "JoinGameTableResponse.h"
#include "QuitGameTableCommand.h"
#include "QuitGameTableResponse.h"
#include "RefreshMoneyResponse.h"
#include "RenewMoneyCommand.h"
#include "ResponseAs.h"
#include "SetWaitForBlindCommand.h"
#include "TempAwayCommand.h"
#include "TexasPokerActions.h"

#include <QDebug>

namespace {
// Compared with the user status of each player in a snapshot.
const int USER_STATUS_AWAY = 2;
// This and the next number are the values of m_awayRequestPending, naming which request still
// waits for its answer; 0 there means none does.
const int TempAwayCommandId = 83;
const int BackToGameCommandId = 82;
}

// Only asks for the snapshot; the table and the view are rebuilt in OnSignalGetGameStatusInfo when
// it arrives.
void GameTablePresenter::GetGameStatusInfo()
{
    TRACE_FUNCTION("GetGameStatusInfo");
    if (!m_table)
        return;
    boost::shared_ptr<GetGameTableStatusCommand> command(new GetGameTableStatusCommand);
    command->SetTableId(m_tableId);
    command->SetPlayerId(MyPlayerId());
    command->SetContestId(m_table->GetContestId());
    command->SetIsContestTable(m_table->IsContestTable());
    SendCommand(command);
}

// Rebuilds the table and the view from a full snapshot, replacing what was there rather than
// merging. Both are cleared first, then the ids, the players seat by seat, and finally the pots,
// the board and the limits are filled in. Without a view or a table only m_statusReceived changes.
void GameTablePresenter::OnSignalGetGameStatusInfo(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalGetGameStatusInfo");
    boost::shared_ptr<GetGameTableStatusResponse> status = ResponseAs<GetGameTableStatusResponse>(response);
    if (!status)
        return;
    m_statusReceived = true;
    const SeatedPlayerMapPtr players = status->GetSeatedPlayers();
    boost::shared_ptr<IGameTableView> view = m_view.lock();
    if (!view || !m_table)
        return;

    view->ResetTable();
    const bool wasSeated = IsValidSeat(m_table->GetMyPosition());
    m_table->ClearAllPlayers();
    m_tableId = status->GetTableId();
    m_table->SetTableId(m_tableId);
    m_table->SetContestId(status->GetContestId());
    m_table->SetGameLimitType(status->GetLimitType());
    view->SetTableId(m_tableId);
    view->ShowIAmBack(false);
    view->ShowSitOutNextHand(false);
    // What was noted about the previous hand no longer holds once the snapshot replaces it.
    m_postedSmallBlind = false;
    m_postedBigBlind = false;
    m_showdownReached = false;
    m_lastHandOnTable = false;

    // With state 0 no hand runs, so dealer, bets and cards are left undrawn even if the players
    // carry such values.
    const bool handRunning = status->GetGameState() != 0;
    const qint64 myId = MyPlayerId();
    if (players) {
        for (SeatedPlayerMap::const_iterator it = players->constBegin(); it != players->constEnd(); ++it) {
            const int seat = it.key();
            const PlayerPtr player = it.value();
            if (!player)
                continue;
            if (!IsValidSeat(seat)) {
                qDebug() << "OnSignalGetGameStatusInfo: player" << player->GetPlayerId() << "at seat" << seat
                         << "dropped";
                continue;
            }
            const bool away = player->GetUserStatus() == USER_STATUS_AWAY;
            if (player->GetPlayerId() == myId) {
                m_table->SetMyPosition(seat);
                // While the server has not answered my last away or back
                // request, the snapshot may predate it: my own choice
                // stands rather than being sent back the other way.
                const bool predatesMyRequest = (away && m_awayRequestPending == BackToGameCommandId)
                                               || (!away && m_awayRequestPending == TempAwayCommandId);
                if (predatesMyRequest) {
                    qDebug() << "OnSignalGetGameStatusInfo: my away state waits for the answer to"
                             << m_awayRequestPending;
                } else if (away) {
                    view->ShowIAmBack(true);
                    view->ShowSitOutNextHand(true);
                    view->ShowWaitForBlind(false);
                    view->SetSitOutNextHand(true);
                } else {
                    view->SetSitOutNextHand(false);
                }
            }
            view->SetPlayer(seat, player);
            if (handRunning) {
                if (player->IsDealer())
                    view->SetDealer(seat);
                if (player->GetBetAmount() != 0)
                    view->UpdateBetAmount(seat, player->GetBetAmount());
                // A folded player gets no cards. Otherwise the cards sent are shown, and a player
                // in the game whose cards were not sent gets the small cards instead.
                if (player->GetAction() != TEXAS_POKER_ACTION_FOLD) {
                    const CardListPtr cards = player->GetCards();
                    if (cards && !cards->isEmpty())
                        view->ShowPlayerCards(seat, CheckedCards(cards, m_variant.GetHoleCardCount(), "a seat"));
                    else if (player->IsInGame())
                        view->ShowPlayerSmallCards(seat);
                }
            }
            m_table->AddPlayer(seat, player);
            if (away)
                view->SetPlayerAway(seat);
        }
    }
    view->ResetEmptySeats();
    if (wasSeated && !IsValidSeat(m_table->GetMyPosition()))
        PutAwayMySeatChoices(view);

    const qint64 pot = status->GetPotAmount();
    // A negative pot is shown as 0, while SetTablePot further down receives the amount as sent.
    view->SetPotAmount(qMax<qint64>(0, pot));
    SidePotListPtr sidePots = status->GetSidePots();
    // Gives the view an empty list instead of null when no side pots were sent.
    if (!sidePots)
        sidePots.reset(new SidePotList);
    view->SetPotAmount(status->GetPot(), sidePots, false);
    view->SetTableSN(status->GetTableSn());
    view->SetHandNumber(status->GetHandNo());
    if (status->IsFinalTable())
        view->SetTableName(m_table->GetTableName() + Text("(final table)"));
    else
        view->SetTableName(m_table->GetTableName());
    view->SetPublicCards(CheckedCards(status->GetPublicCards(), 5, "the board"));
    // A contest id of -1 means an ordinary table. The page is loaded by table id or by contest id,
    // with -1 in the place of the other.
    if (m_contestId == -1)
        view->LoadTableInfoPage(m_tableId, -1);
    else
        view->LoadTableInfoPage(-1, m_contestId);
    SetTablePot(pot, "a status snapshot");
    m_table->SetBetLow(status->GetBetLow());
    m_table->SetBetHigh(status->GetBetHigh());
    // Comes last, so seats can be clicked only after the table id, players and limits are those of
    // the snapshot.
    view->SetSeatsClickable(true);
}

// Only sends the request. The seat is not mine until OnSignalJoinGameTable receives the player and
// the seat, so nothing is changed here.
void GameTablePresenter::SitButtonClicked(int seat, qint64 money)
{
    TRACE_FUNCTION("SitButtonClicked");
    if (!IsValidSeat(seat))
        return;
    boost::shared_ptr<JoinGameTableCommand> command(new JoinGameTableCommand(m_tableId));
    command->SetMoneyTaken(money);
    command->SetSeatNo(seat);
    SendCommand(command);
}

// Seats whichever player has joined, me or another. Status 2 is a refusal and shows an error; a
// missing player or an invalid seat is logged and dropped before anything changes.
void GameTablePresenter::OnSignalJoinGameTable(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalJoinGameTable");
    boost::shared_ptr<JoinGameTableResponse> join = ResponseAs<JoinGameTableResponse>(response);
    if (!join || !m_table)
        return;
    if (join->GetCommandStatus() == 2) {
        if (boost::shared_ptr<IGameTableView> view = m_view.lock())
            view->ShowErrorMessage(Text("Error when join table."));
        return;
    }
    const PlayerPtr player = join->GetPlayer();
    const int seat = join->GetSeatPosition();
    if (!player || !IsValidSeat(seat)) {
        qDebug() << "OnSignalJoinGameTable: join at seat" << seat << "dropped";
        return;
    }
    const bool mine = player->GetPlayerId() == MyPlayerId();
    if (mine) {
        NotifyUserActivity();
        m_table->SetMyPosition(seat);
    }
    // Set before the player goes to the view, so the seat is drawn with the money brought to the
    // table.
    player->SetBalance(join->GetMoneyTaken());
    if (boost::shared_ptr<IGameTableView> view = m_view.lock()) {
        view->SetPlayer(seat, player);
        if (join->IsGameRunning() && mine)
            view->ShowWaitForBlind(true);
        m_table->AddPlayer(seat, player);
    }
}

// Empties the seat of anyone who left. Seat 0 is passed over silently, while other invalid seats
// are logged. After my own QuitGameTable my position is already 0, so a later response for that
// seat does not put my choices away a second time.
void GameTablePresenter::OnSignalQuitGameTable(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalQuitGameTable");
    boost::shared_ptr<QuitGameTableResponse> quit = ResponseAs<QuitGameTableResponse>(response);
    if (!quit || !m_table)
        return;
    const int seat = quit->GetSeatNo();
    if (seat == 0)
        return;
    if (!IsValidSeat(seat)) {
        qDebug() << "OnSignalQuitGameTable: seat" << seat << "ignored";
        return;
    }
    if (boost::shared_ptr<IGameTableView> view = m_view.lock()) {
        view->ClearPlayerSeat(seat);
        view->RemovePlayer(seat);
        m_table->removePlayer(seat);
        // A seat I no longer hold is not mine: the next player there is not me.
        if (m_table->GetMyPosition() == seat) {
            m_table->SetMyPosition(0);
            PutAwayMySeatChoices(view);
        }
    }
}

// Leaves at once without waiting for the server: the command goes out, then my seat is emptied
// locally. A watcher also sends the command but has no seat to empty.
void GameTablePresenter::QuitGameTable(int reason)
{
    TRACE_FUNCTION("QuitGameTable");
    if (!m_table)
        return;
    boost::shared_ptr<QuitGameTableCommand> command(new QuitGameTableCommand(m_tableId, m_contestId));
    command->SetIsContestTable(m_table->IsContestTable());
    command->SetQuitReason(reason);
    SendCommand(command);
    // Read before the position is set to 0 below, since it names the seat to clear.
    const int seat = m_table->GetMyPosition();
    if (!IsValidSeat(seat))
        return;
    if (boost::shared_ptr<IGameTableView> view = m_view.lock()) {
        view->ClearPlayerSeat(seat);
        view->RemovePlayer(seat);
        m_table->removePlayer(seat);
        m_table->SetMyPosition(0);
        PutAwayMySeatChoices(view);
        // Leaving because the renewal was not taken is not the player's click.
        if (reason == 1)
            view->AppendChatMessage(Text("You did not buy in again, so you left your seat."));
    }
}

// Shared by the ways of losing a seat: a snapshot without me, a quit response and my own leaving.
// The caller must pass a view that is not null.
void GameTablePresenter::PutAwayMySeatChoices(const boost::shared_ptr<IGameTableView> &view)
{
    // Away or back is nothing to tell the server of a seat I have left.
    m_awayRequestPending = 0;
    view->ResetSitOutNextHand();
    view->ShowSitOutNextHand(false);
    view->ShowIAmBack(false);
    view->ShowWaitForBlind(false);
}

// The arrival of the message is the whole signal; its content is not read.
void GameTablePresenter::OnSignalRenewMoney(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalRenewMoney");
    Q_UNUSED(response);
    boost::shared_ptr<IGameTableView> view = m_view.lock();
    if (!view)
        return;
    // The offer sits me out until I buy in again; a watcher is offered nothing.
    if (IsValidSeat(GetMyPosition()))
        view->AppendChatMessage(Text("You have no chips left, so you sit out; buy in again to play on."));
    view->ShowRenewMoneyDialog();
}

// Sends the chosen amount and leaves my balance alone; OnSignalRefreshMoney is what changes it.
void GameTablePresenter::RenewMoney(qint64 money)
{
    TRACE_FUNCTION("RenewMoney");
    if (!m_table)
        return;
    boost::shared_ptr<RenewMoneyCommand> command(new RenewMoneyCommand(m_tableId, m_table->GetContestId()));
    command->SetUserMoney(money);
    SendCommand(command);
}

// The number of seated players decides when new money counts. Alone at the table, an answer of 500
// makes my balance 500 at once, replacing the old amount rather than adding to it. With two or
// more seated, a hand may be running, so the balance stays and only a notice appears.
void GameTablePresenter::OnSignalRefreshMoney(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalRefreshMoney");
    boost::shared_ptr<RefreshMoneyResponse> refresh = ResponseAs<RefreshMoneyResponse>(response);
    if (!refresh || !m_table)
        return;
    boost::shared_ptr<IGameTableView> view = m_view.lock();
    if (refresh->GetCommandStatus() == 2) {
        if (view)
            view->ShowErrorMessage(Text("Bad input."));
        return;
    }
    if (m_table->GetSeatedPlayerCount() < 2) {
        // No hand can be running: the new amount replaces the old one now.
        const PlayerPtr me = Me();
        if (me) {
            me->SetBalance(refresh->GetMoneyTaken());
            if (view)
                view->UpdatePlayerBalance(GetMyPosition(), refresh->GetMoneyTaken());
        }
    } else if (view) {
        view->ShowInfoMessage(Text("Your money will be added in next round."));
    }
}

// Marks the request as pending before sending it, so a snapshot that arrives ahead of the answer
// does not overrule my choice.
void GameTablePresenter::TempAway()
{
    TRACE_FUNCTION("TempAway");
    m_awayRequestPending = TempAwayCommandId;
    SendCommand(boost::shared_ptr<BaseCommand>(new TempAwayCommand(m_tableId, m_contestId)));
}

void GameTablePresenter::BackToGame()
{
    TRACE_FUNCTION("BackToGame");
    m_awayRequestPending = BackToGameCommandId;
    SendCommand(boost::shared_ptr<BaseCommand>(new BackToGameCommand(m_tableId, m_contestId)));
}

// Status 1 is success and needs no more work. A failure also ends the wait, so the next snapshot
// may set my away state again; a null response changes nothing.
void GameTablePresenter::OnSignalPlayerTempAway(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalPlayerTempAway");
    if (response && m_awayRequestPending == TempAwayCommandId)
        m_awayRequestPending = 0;
    if (!response || response->GetCommandStatus() == 1)
        return;
    if (boost::shared_ptr<IGameTableView> view = m_view.lock())
        view->ShowErrorMessage(Text("Error when changing to away status."));
}

// Ends the wait whether or not the request succeeded, then adjusts the controls only on success,
// which is status 1.
void GameTablePresenter::OnSignalPlayerBackToGame(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalPlayerBackToGame");
    if (!response)
        return;
    if (m_awayRequestPending == BackToGameCommandId)
        m_awayRequestPending = 0;
    boost::shared_ptr<IGameTableView> view = m_view.lock();
    if (!view)
        return;
    if (response->GetCommandStatus() != 1) {
        view->ShowErrorMessage(Text("Error when return back to game."));
        return;
    }
    const PlayerPtr me = Me();
    if (!me)
        return;
    if (m_contestId == -1) {
        if (!me->IsInGame()) {
            view->ShowWaitForBlind(true);
            view->ShowIAmBack(false);
        }
    } else {
        view->ShowIAmBack(false);
    }
}

// Sends the choice and keeps no record of it, unlike the away and back requests.
void GameTablePresenter::SetWaitForBlind(bool wait)
{
    TRACE_FUNCTION("SetWaitForBlind");
    boost::shared_ptr<SetWaitForBlindCommand> command(new SetWaitForBlindCommand(m_tableId));
    command->SetWaitForBlind(wait);
    SendCommand(command);
}

bool GameTablePresenter::IsSeatTaken(int seat) const
{
    return m_table && IsValidSeat(seat) && m_table->GetPlayerByPosition(seat);
}

// A position of 0 or below means the player has no seat.
bool GameTablePresenter::IsPlayerInTable(qint64 playerId) const
{
    return m_table && m_table->GetPlayerPosition(playerId) > 0;
}

// Holding a seat is not enough: a seated player who is not in the game gives false, as does an
// empty or invalid seat.
bool GameTablePresenter::IsPlayerInGame(int seat) const
{
    if (!m_table || !IsValidSeat(seat))
        return false;
    const PlayerPtr player = m_table->GetPlayerByPosition(seat);
    return player && player->IsInGame();
}

bool GameTablePresenter::IsMySeat(int seat) const
{
    return m_table && IsValidSeat(seat) && seat == m_table->GetMyPosition();
}

// Returns 0 both without a table and without a seat, so check the result with IsValidSeat before
// using it as a seat.
int GameTablePresenter::GetMyPosition() const
{
    return m_table ? m_table->GetMyPosition() : 0;
}
