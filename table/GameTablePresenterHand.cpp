// GameTablePresenter: the first half of a hand, from the dealer button
// through blinds, antes and dealt cards to every announced action; and the
// table chat.

#include "GameTablePresenter.h"

#include "AssignDealerResponse.h"
#include "BetResponse.h"
#include "BigBlindResponse.h"
#include "CallResponse.h"
#include "ChatCommand.h"
#include "ChatResponse.h"
#include "CheckResponse.h"
#include "DispatchCardResponse.h"
#include "FoldResponse.h"
#include "FunctionTrace.h"
#include "MandatoryBlindResponse.h"
#include "PlayerAnteResponse.h"
#include "RaiseResponse.h"
#include "ResponseAs.h"
#include "SessionData.h"
#include "SmallBlindResponse.h"
#include "TexasPokerGameTable.h"

#include <QDebug>

namespace {
// CARD_TYPE of the dispatched cards.
enum CardType
{
    MY_HOLE_CARDS = 0,
    FLOP = 1,
    TURN = 2,
    RIVER = 3,
    HOLE_CARDS_SEEN_FROM_OUTSIDE = 4
};
}

void GameTablePresenter::OnSignalGameAssignDealer(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalGameAssignDealer");
    boost::shared_ptr<AssignDealerResponse> dealer = ResponseAs<AssignDealerResponse>(response);
    if (!dealer)
        return;
    StopTimer();
    boost::shared_ptr<IGameTableView> view = m_view.lock();
    const int seat = dealer->GetDealerPosition();
    if (seat != 0) {
        if (IsValidSeat(seat)) {
            m_dealerSeat = seat;
            if (view)
                view->SetDealer(seat);
        } else {
            qDebug() << "OnSignalGameAssignDealer: dealer seat" << seat << "ignored";
        }
    }
    if (!view)
        return;
    view->AppendHandsMessage(Text("******Game Started******"));
    const int mySeat = GetMyPosition();
    if (mySeat > 0 && m_table) {
        const PlayerPtr me = Me();
        const qint64 chips = me ? me->GetBalance() : 0;
        view->AppendHandsMessage(Text("You sit at position %1, have %2 chip.")
                                     .arg(SessionData::GetDisplayPosition(m_table->GetGameCapacity(), mySeat))
                                     .arg(chips));
    }
}

void GameTablePresenter::OnSignalGameSmallBlind(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalGameSmallBlind");
    boost::shared_ptr<SmallBlindResponse> blind = ResponseAs<SmallBlindResponse>(response);
    if (!blind)
        return;
    StopTimer();
    ApplyBlind(blind->GetSeatNo(), blind->GetSmallBlindAmount(), false);
}

void GameTablePresenter::OnSignalGameBigBlind(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalGameBigBlind");
    boost::shared_ptr<BigBlindResponse> blind = ResponseAs<BigBlindResponse>(response);
    if (!blind)
        return;
    StopTimer();
    ApplyBlind(blind->GetSeatNo(), blind->GetBigBlindAmount(), true);
}

void GameTablePresenter::ApplyBlind(int seat, qint64 amount, bool bigBlind)
{
    if (!m_table || !IsValidSeat(seat))
        return;
    const PlayerPtr player = m_table->GetPlayerByPosition(seat);
    if (!player)
        return;
    player->SetBalance(player->GetBalance() - amount);
    if (player->GetBalance() <= 0) {
        player->SetAllIn(true);
        player->SetBalance(0);
    }
    if (boost::shared_ptr<IGameTableView> view = m_view.lock()) {
        view->UpdatePlayerBalance(seat, player->GetBalance());
        // The window adds the blind to the seat's bet (AddBetAmount).
        if (bigBlind)
            view->SetBigBlind(seat, amount);
        else
            view->SetSmallBlind(seat, amount);
        m_table->SetPotAmount(m_table->GetPotAmount() + amount);
        view->SetPotAmount(m_table->GetPotAmount());
    }
}

void GameTablePresenter::OnSignalPlayerAnte(boost::shared_ptr<BaseResponse> response)
{
    boost::shared_ptr<PlayerAnteResponse> antes = ResponseAs<PlayerAnteResponse>(response);
    if (!antes || !m_table)
        return;
    boost::shared_ptr<IGameTableView> view = m_view.lock();
    // Clears an untimed notice (a break) when the next hand is dealt.
    if (view)
        view->ShowInformation(QString(), -1);
    const PlayerAnteListPtr list = antes->GetPlayerAnteList();
    if (!list)
        return;
    for (const PlayerAnteInfoPtr &ante : *list) {
        if (!ante)
            continue;
        const PlayerPtr player = m_table->GetPlayerById(ante->playerId);
        if (!player)
            continue;
        player->SetBalance(player->GetBalance() - ante->ante);
        player->SetInGame(true);
        if (!view)
            continue;
        const PlayerPtr me = Me();
        if (me && me->GetPlayerId() == ante->playerId) {
            view->ShowWaitForBlind(false);
            view->ShowSitOutNextHand(true);
            ++m_statistics.handsPlayed;
            ShowStatistics();
        }
        const int seat = m_table->GetPlayerPosition(ante->playerId);
        if (!IsValidSeat(seat))
            continue;
        if (ante->anteStatus)
            view->SetAllInPlayer(seat);
        view->UpdatePlayerBalance(seat, player->GetBalance());
    }
}

void GameTablePresenter::OnSignalMandatoryBlind(boost::shared_ptr<BaseResponse> response)
{
    boost::shared_ptr<MandatoryBlindResponse> blinds = ResponseAs<MandatoryBlindResponse>(response);
    if (!blinds || !m_table)
        return;
    const BlindAmountMapPtr list = blinds->GetBlindList();
    if (!list || list->isEmpty())
        return;
    for (BlindAmountMap::const_iterator it = list->constBegin(); it != list->constEnd(); ++it) {
        const PlayerPtr player = m_table->GetPlayerById(it.key());
        if (!player)
            continue;
        const qint64 amount = it.value();
        player->SetBalance(player->GetBalance() - amount);
        player->SetBetAmount(player->GetBetAmount() + amount);
        const int seat = m_table->GetPlayerPosition(it.key());
        boost::shared_ptr<IGameTableView> view = m_view.lock();
        if (!view || !IsValidSeat(seat))
            continue;
        view->UpdateBetAmount(seat, player->GetBetAmount());
        view->UpdatePlayerBalance(seat, player->GetBalance());
        m_table->SetPotAmount(m_table->GetPotAmount() + amount);
        view->SetPotAmount(m_table->GetPotAmount());
    }
}

void GameTablePresenter::OnSignalGameDispatchCards(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalGameDispatchCards");
    boost::shared_ptr<DispatchCardResponse> dispatch = ResponseAs<DispatchCardResponse>(response);
    if (!dispatch || !m_table)
        return;
    const int type = dispatch->GetCardType();
    const boost::shared_ptr<TexasPokerGameTable> table = PokerTable();
    const CardListPtr cards = dispatch->GetPlayerCards();
    boost::shared_ptr<IGameTableView> view = m_view.lock();
    const bool block = dispatch->CanBlockPipeline();
    switch (type) {
    case MY_HOLE_CARDS:
    case HOLE_CARDS_SEEN_FROM_OUTSIDE: {
        const qint64 myId = MyPlayerId();
        const PlayerPtr mine = m_table->GetPlayerById(myId);
        // Seen from outside the hand, the deal is shown only to somebody who
        // is not dealt in: the own deal comes as type 0.
        const bool show = type == MY_HOLE_CARDS || !mine || !mine->IsInGame();
        if (view && show) {
            int seat = m_table->GetPlayerPosition(myId);
            if (!IsValidSeat(seat))
                seat = 0;
            if (block)
                emit SignalBlockConnectionPipeline();
            view->SetPrivateCard(seat, CheckedCards(cards, m_variant.GetHoleCardCount(), "the hole cards"));
        }
        if (table)
            table->SetGameState(TexasPokerGameTable::GAME_STATE_PREFLOP);
        break;
    }
    case FLOP:
        if (view) {
            if (block)
                emit SignalBlockConnectionPipeline();
            view->SetFlopCards(CheckedCards(cards, 3, "the flop"));
        }
        if (table)
            table->SetGameState(TexasPokerGameTable::GAME_STATE_FLOP);
        if (m_postedSmallBlind)
            ++m_statistics.smallBlindFlops;
        else if (m_postedBigBlind)
            ++m_statistics.bigBlindFlops;
        ++m_statistics.flopsSeen;
        break;
    case TURN:
        if (view) {
            if (block)
                emit SignalBlockConnectionPipeline();
            view->SetTurnCards(CheckedCards(cards, 1, "the turn"));
        }
        if (table)
            table->SetGameState(TexasPokerGameTable::GAME_STATE_TURN);
        break;
    case RIVER:
        if (view) {
            if (block)
                emit SignalBlockConnectionPipeline();
            view->SetRiverCards(CheckedCards(cards, 1, "the river"));
        }
        if (table)
            table->SetGameState(TexasPokerGameTable::GAME_STATE_RIVER);
        break;
    default:
        qDebug() << "OnSignalGameDispatchCards: card type" << type << "ignored";
        break;
    }
}

void GameTablePresenter::MarkActed(qint64 playerId)
{
    const PlayerPtr me = Me();
    if (me && me->GetPlayerId() == playerId)
        me->SetActed(true);
}

void GameTablePresenter::OnSignalGameCall(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalGameCall");
    boost::shared_ptr<CallResponse> call = ResponseAs<CallResponse>(response);
    if (!call)
        return;
    StopTimer();
    const qint64 id = call->GetPlayerId();
    if (id == 0 || !m_table)
        return;
    const PlayerPtr player = m_table->GetPlayerById(id);
    if (!player)
        return;
    const int seat = m_table->GetPlayerPosition(id);
    const qint64 amount = call->GetCallAmount();
    player->SetBalance(player->GetBalance() - amount);
    player->SetBetAmount(player->GetBetAmount() + amount);
    ShowChipsPutIn(player, seat, amount, call->IsAllIn(), &IGameTableView::SetCallPlayer);
    MarkActed(id);
}

void GameTablePresenter::OnSignalGameCheck(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalGameCheck");
    boost::shared_ptr<CheckResponse> check = ResponseAs<CheckResponse>(response);
    if (!check)
        return;
    StopTimer();
    const qint64 id = check->GetPlayerId();
    const int seat = m_table ? m_table->GetPlayerPosition(id) : 0;
    MarkActed(id);
    if (boost::shared_ptr<IGameTableView> view = m_view.lock()) {
        if (IsValidSeat(seat))
            view->SetCheckPlayer(seat);
        view->DisableActionButtons();
    }
}

void GameTablePresenter::OnSignalGameFold(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalGameFold");
    boost::shared_ptr<FoldResponse> fold = ResponseAs<FoldResponse>(response);
    if (!fold)
        return;
    StopTimer();
    const qint64 id = fold->GetPlayerId();
    const int seat = m_table ? m_table->GetPlayerPosition(id) : 0;
    const PlayerPtr player = m_table ? m_table->GetPlayerById(id) : PlayerPtr();
    if (player)
        player->SetFold(true);
    MarkActed(id);
    if (boost::shared_ptr<IGameTableView> view = m_view.lock()) {
        if (IsValidSeat(seat))
            view->SetFoldPlayer(seat);
        view->DisableActionButtons();
    }
}

void GameTablePresenter::OnSignalGameBet(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalGameBet");
    boost::shared_ptr<BetResponse> bet = ResponseAs<BetResponse>(response);
    if (!bet)
        return;
    StopTimer();
    const qint64 id = bet->GetPlayerId();
    const PlayerPtr player = m_table ? m_table->GetPlayerById(id) : PlayerPtr();
    if (!player)
        return;
    const int seat = m_table->GetPlayerPosition(id);
    const qint64 amount = bet->GetBetAmount();
    player->SetBalance(player->GetBalance() - amount);
    // A bet is the whole bet of the round.
    player->SetBetAmount(amount);
    ShowChipsPutIn(player, seat, amount, bet->IsAllIn(), &IGameTableView::SetBetPlayer);
    MarkActed(id);
}

void GameTablePresenter::OnSignalGameRaise(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalGameRaise");
    boost::shared_ptr<RaiseResponse> raise = ResponseAs<RaiseResponse>(response);
    if (!raise)
        return;
    StopTimer();
    const qint64 id = raise->GetPlayerId();
    const PlayerPtr player = m_table ? m_table->GetPlayerById(id) : PlayerPtr();
    if (!player)
        return;
    const int seat = m_table->GetPlayerPosition(id);
    // The chips put in with this raise, on top of the bet so far.
    const qint64 amount = raise->GetRaiseAmount();
    player->SetBalance(player->GetBalance() - amount);
    player->SetBetAmount(player->GetBetAmount() + amount);
    ShowChipsPutIn(player, seat, amount, raise->IsAllIn(), &IGameTableView::SetRaisePlayer);
    MarkActed(id);
}

// Shows chips a player put in with a bet, call or raise, once the player's
// figures are changed: the action's mark (or all in, after which the player
// has no chips left and is offered no automatic actions), the bet, the
// balance and the pot.
void GameTablePresenter::ShowChipsPutIn(const PlayerPtr &player, int seat, qint64 amount, bool allIn,
                                        void (IGameTableView::*markAction)(int))
{
    boost::shared_ptr<IGameTableView> view = m_view.lock();
    if (!view)
        return;
    if (allIn) {
        player->SetAllIn(true);
        player->SetBalance(0);
        if (IsValidSeat(seat))
            view->SetAllInPlayer(seat);
    } else if (IsValidSeat(seat)) {
        (view.get()->*markAction)(seat);
    }
    if (IsValidSeat(seat)) {
        view->UpdateBetAmount(seat, player->GetBetAmount());
        view->UpdatePlayerBalance(seat, player->GetBalance());
    }
    view->DisableActionButtons();
    m_table->SetPotAmount(m_table->GetPotAmount() + amount);
    view->SetPotAmount(m_table->GetPotAmount());
}

void GameTablePresenter::AddBetAmount(int seat, qint64 amount)
{
    if (!m_table || !IsValidSeat(seat))
        return;
    const PlayerPtr player = m_table->GetPlayerByPosition(seat);
    if (player)
        player->SetBetAmount(player->GetBetAmount() + amount);
}

int GameTablePresenter::GetDealerPosition() const
{
    return m_dealerSeat;
}

void GameTablePresenter::OnInputChatMessage(QString text)
{
    TRACE_FUNCTION("OnInputChatMessage");
    if (!m_table)
        return;
    boost::shared_ptr<ChatCommand> command(new ChatCommand(m_tableId, m_table->GetContestId()));
    command->SetChatMessage(text);
    SendCommand(command);
}

void GameTablePresenter::OnSignalChatMessage(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalChatMessage");
    boost::shared_ptr<ChatResponse> chat = ResponseAs<ChatResponse>(response);
    if (!chat)
        return;
    boost::shared_ptr<IGameTableView> view = m_view.lock();
    if (!view)
        return;
    switch (chat->GetChatMessageType()) {
    case 1:
        view->AppendChatMessage(chat);
        break;
    case 2:
        view->AppendHandsMessage(chat);
        break;
    default:
        break;
    }
}
