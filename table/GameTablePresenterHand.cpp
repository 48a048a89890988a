// GameTablePresenter: the first half of a hand, from the dealer button
// through blinds, antes and dealt cards to every announced action; and the
// table chat.

#include "GameTablePresenter.h"

#include "AssignDealerResponse.h"
#include "BetResponse.h"
#include "BigBlindResponse.h"
#include "CallResponse.h"
#include "ChipAmount.h"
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
    // These values are compared with the number in the server's message, so they can't be
    // renumbered. 0 and 4 share one branch in OnSignalGameDispatchCards and differ only in when
    // the cards are shown.
    MY_HOLE_CARDS = 0,
    FLOP = 1,
    TURN = 2,
    RIVER = 3,
    HOLE_CARDS_SEEN_FROM_OUTSIDE = 4
};
}

// The dealer message is the regular start of a hand. StartNewHand must run before the blinds and
// antes arrive, because those add to the bets and the pot it sets to zero. It runs without a
// window too, so the players' marks are reset either way.
void GameTablePresenter::OnSignalGameAssignDealer(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalGameAssignDealer");
    boost::shared_ptr<AssignDealerResponse> dealer = ResponseAs<AssignDealerResponse>(response);
    if (!dealer)
        return;
    StopTimer();
    boost::shared_ptr<IGameTableView> view = m_view.lock();
    StartNewHand(view);
    const int seat = dealer->GetDealerPosition();
    // Seat 0 is passed over silently, while another number outside 1 to 9 is logged. In both cases
    // m_dealerSeat keeps its former value and the hand still starts.
    if (seat != 0) {
        if (IsValidSeat(seat)) {
            m_dealerSeat = seat;
            if (view) {
                // One dealer button: the new hand's.
                view->ClearDealer();
                view->SetDealer(seat);
            }
        } else {
            qDebug() << "OnSignalGameAssignDealer: dealer seat" << seat << "ignored";
        }
    }
    if (!view)
        return;
    view->AppendHandsMessage(Text("******Game Started******"));
    // The two lines for the hands log are written after the reset. The seat is converted with the
    // table's capacity, so the number shown can differ from the server's seat number used in the
    // rest of this code.
    const int mySeat = GetMyPosition();
    if (mySeat > 0 && m_table) {
        const PlayerPtr me = Me();
        const qint64 chips = me ? me->GetBalance() : 0;
        view->AppendHandsMessage(Text("You sit at position %1, have %2 chip.")
                                     .arg(SessionData::GetDisplayPosition(m_table->GetGameCapacity(), mySeat))
                                     .arg(chips));
    }
}

// Resets the hand's own state, the players' marks and bets, and then the window. Balances are left
// alone because they carry over from hand to hand. The in-game marks also stay until the first
// antes say who is dealt in.
void GameTablePresenter::StartNewHand(const boost::shared_ptr<IGameTableView> &view)
{
    // A server that sends its status snapshot between hands has cleared all
    // this already; one that does not would leave the last hand's cards,
    // marks, bets and pots under the new one.
    m_lastHandOnTable = false;
    // Arms the one-time clearing of the in-game marks in OnSignalPlayerAnte.
    m_antesPending = true;
    m_postedSmallBlind = false;
    m_postedBigBlind = false;
    m_showdownReached = false;
    m_winnerResponse.reset();
    m_highlightedWinnerId = 0;
    m_mainPotAmount = 0;
    m_sidePotAmounts.reset(new QList<qint64>);
    if (m_table) {
        // Empty seats give a null player and are skipped. The bets must go to 0 here because calls
        // and raises add to them: a leftover bet of 40 would turn a call of 20 into a bet of 60.
        for (int seat = FIRST_SEAT; seat <= LAST_SEAT; ++seat) {
            const PlayerPtr player = m_table->GetPlayerByPosition(seat);
            if (!player)
                continue;
            player->SetFold(false);
            player->SetAllIn(false);
            player->SetActed(false);
            player->SetBetAmount(0);
        }
    }
    // The table's pot is reset only together with the window's. Blinds, antes and bets likewise
    // add to it only while a window exists.
    if (!view)
        return;
    view->ClearLastHand();
    view->ClearPlayerBetAmount();
    SetTablePot(0, "a new hand");
    view->SetPotAmount(0);
}

// Does less than StartNewHand on purpose. Bets, all-in marks and the pot may already hold this
// hand's blinds, so zeroing them at the deal would lose those chips. Only the fold marks and the
// last hand's picture go.
void GameTablePresenter::ClearLastHandOnDeal(const boost::shared_ptr<IGameTableView> &view)
{
    // A hand that began without its dealer message: the deal is the first
    // sure sign of it. The blinds of this hand are already on the table.
    if (!m_lastHandOnTable)
        return;
    // Lowering the flag first makes this a single step per hand: after StartNewHand, or on a
    // second deal message, the method returns at once.
    m_lastHandOnTable = false;
    if (m_table) {
        for (int seat = FIRST_SEAT; seat <= LAST_SEAT; ++seat)
            if (const PlayerPtr player = m_table->GetPlayerByPosition(seat))
                player->SetFold(false);
    }
    if (view)
        view->ClearLastHand();
}

// Both blind handlers pass on to ApplyBlind. The last argument selects the window call and the
// wording of the log text.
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

// Takes a blind from the balance and adds it to the pot. It doesn't touch the player's bet, since
// the window does that by calling back AddBetAmount; adding it here as well would count the blind
// twice.
void GameTablePresenter::ApplyBlind(int seat, qint64 sent, bool bigBlind)
{
    if (!m_table || !IsValidSeat(seat))
        return;
    // The balance, the bet and the pot must all use this checked amount and not the one sent, or
    // they would drift apart.
    const qint64 amount = ChipAmount::Stake(sent, bigBlind ? "a big blind" : "a small blind");
    const PlayerPtr player = m_table->GetPlayerByPosition(seat);
    if (!player)
        return;
    player->SetBalance(ChipAmount::Difference(player->GetBalance(), amount));
    // A blind that takes the last chips puts the player all in: a balance of 50 and a blind of 50
    // leave 0. The balance is then set to 0 so that it can't stay negative.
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
        // SetTablePot takes the new total and not an increase: a pot of 10 and a blind of 20 give
        // 30. The window is then given the figure read back from the table, so both show the same
        // pot.
        SetTablePot(ChipAmount::Sum(m_table->GetPotAmount(), amount), "a blind");
        view->SetPotAmount(m_table->GetPotAmount());
    }
}

// Besides taking the antes, this message decides who is in the hand: each listed player found at
// the table is marked in game. Unlike a mandatory blind, an ante isn't added to the player's bet.
void GameTablePresenter::OnSignalPlayerAnte(boost::shared_ptr<BaseResponse> response)
{
    boost::shared_ptr<PlayerAnteResponse> antes = ResponseAs<PlayerAnteResponse>(response);
    if (!antes || !m_table)
        return;
    boost::shared_ptr<IGameTableView> view = m_view.lock();
    // Clears an untimed notice (a break) when the next hand is dealt.
    if (view)
        view->ShowInformation(QString(), -1);
    // A message without a list returns before m_antesPending is used up, so the next antes of the
    // hand still clear the old in-game marks.
    const PlayerAnteListPtr list = antes->GetPlayerAnteList();
    if (!list)
        return;
    // Later antes of the same hand only add players. If one message names two players and the next
    // names a third, all three are in game.
    if (m_antesPending) {
        // The first antes of a hand name the players dealt in; whoever played
        // the last hand and is not among them sits this one out.
        m_antesPending = false;
        for (int seat = FIRST_SEAT; seat <= LAST_SEAT; ++seat)
            if (const PlayerPtr player = m_table->GetPlayerByPosition(seat))
                player->SetInGame(false);
    }
    // Collects the antes so that the pot is updated once after the loop: three antes of 5 raise it
    // by 15.
    qint64 antesTaken = 0;
    for (const PlayerAnteInfoPtr &ante : *list) {
        if (!ante)
            continue;
        const PlayerPtr player = m_table->GetPlayerById(ante->playerId);
        if (!player)
            continue;
        const qint64 amount = ChipAmount::Stake(ante->ante, "an ante");
        player->SetBalance(ChipAmount::Difference(player->GetBalance(), amount));
        player->SetInGame(true);
        if (!view)
            continue;
        antesTaken = ChipAmount::Sum(antesTaken, amount);
        const PlayerPtr me = Me();
        if (me && me->GetPlayerId() == ante->playerId) {
            view->ShowWaitForBlind(false);
            view->ShowSitOutNextHand(true);
            ++m_statistics.handsPlayed;
            ShowStatistics();
        }
        // The seat is needed only for the drawing below. An ante from a player without a valid
        // seat has already been taken from the balance and counted for the pot.
        const int seat = m_table->GetPlayerPosition(ante->playerId);
        if (!IsValidSeat(seat))
            continue;
        if (ante->anteStatus)
            view->SetAllInPlayer(seat);
        view->UpdatePlayerBalance(seat, player->GetBalance());
    }
    // The antes are chips in the pot, as the pot-limit ceilings count them.
    if (view && antesTaken != 0) {
        SetTablePot(ChipAmount::Sum(m_table->GetPotAmount(), antesTaken), "the antes");
        view->SetPotAmount(m_table->GetPotAmount());
    }
}

// The list maps player ids to amounts. Here the bet is changed directly, because the window
// receives the finished total through UpdateBetAmount: a bet of 20 and a mandatory blind of 10 are
// shown as 30.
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
        const qint64 amount = ChipAmount::Stake(it.value(), "a mandatory blind");
        player->SetBalance(ChipAmount::Difference(player->GetBalance(), amount));
        player->SetBetAmount(ChipAmount::Sum(player->GetBetAmount(), amount));
        const int seat = m_table->GetPlayerPosition(it.key());
        boost::shared_ptr<IGameTableView> view = m_view.lock();
        if (!view || !IsValidSeat(seat))
            continue;
        view->UpdateBetAmount(seat, player->GetBetAmount());
        view->UpdatePlayerBalance(seat, player->GetBalance());
        SetTablePot(ChipAmount::Sum(m_table->GetPotAmount(), amount), "a mandatory blind");
        view->SetPotAmount(m_table->GetPotAmount());
    }
}

// Each stage shows its cards if there is a window and then moves the table's game state, which
// happens without a window too. The pipeline is blocked only when a window takes the cards, and
// always before they are handed over.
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
        // Must come before the new cards are shown, since it clears the last hand's cards. It also
        // runs when this deal isn't shown to me.
        ClearLastHandOnDeal(view);
        if (view && show) {
            // Somebody without a seat is passed to the window as seat 0, whatever out-of-range
            // number the lookup gave.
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
        // A flop counts as one I saw when I am still in the hand; a flop the
        // others play after my fold, or of a hand I sit out, is not mine.
        if (AmIStillInTheHand()) {
            // At most one blind counter goes up per flop, and the small blind is tested first. A
            // player who posted the small blind and is still in gets one more in smallBlindFlops
            // and one in flopsSeen; a player who posted neither gets only the latter.
            if (m_postedSmallBlind)
                ++m_statistics.smallBlindFlops;
            else if (m_postedBigBlind)
                ++m_statistics.bigBlindFlops;
            ++m_statistics.flopsSeen;
            ShowStatistics();
        }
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
        // An unknown type changes neither the cards nor the game state.
        qDebug() << "OnSignalGameDispatchCards: card type" << type << "ignored";
        break;
    }
}

// Only my own mark is set; the id of another player has no effect. StartNewHand takes the mark
// back.
void GameTablePresenter::MarkActed(qint64 playerId)
{
    const PlayerPtr me = Me();
    if (me && me->GetPlayerId() == playerId)
        me->SetActed(true);
}

// The amount is what the player adds now, not the total reached. With 10 already in and a call of
// 10, the bet becomes 20 while balance and pot move by 10. The player's figures must change before
// ShowChipsPutIn, which reads them for the window.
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
    const qint64 amount = ChipAmount::Stake(call->GetCallAmount(), "a call");
    player->SetBalance(ChipAmount::Difference(player->GetBalance(), amount));
    player->SetBetAmount(ChipAmount::Sum(player->GetBetAmount(), amount));
    ShowChipsPutIn(player, seat, amount, call->IsAllIn(), &IGameTableView::SetCallPlayer);
    MarkActed(id);
}

// No chips move on a check. Without a table the seat is 0, so no seat is marked, but the action
// buttons are still disabled.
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

// The fold mark set here is what keeps a later flop out of my statistics. It stays until the next
// hand clears it.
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

// The bet replaces the player's bet figure, where a call or raise adds to it. A bet of 50 from a
// balance of 500 leaves 450 and a bet of 50.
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
    const qint64 amount = ChipAmount::Stake(bet->GetBetAmount(), "a bet");
    player->SetBalance(ChipAmount::Difference(player->GetBalance(), amount));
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
    const qint64 amount = ChipAmount::Stake(raise->GetRaiseAmount(), "a raise");
    // With a bet of 50 and a balance of 450, a raise of 100 gives a balance of 350 and a bet of
    // 150; the pot grows by 100.
    player->SetBalance(ChipAmount::Difference(player->GetBalance(), amount));
    player->SetBetAmount(ChipAmount::Sum(player->GetBetAmount(), amount));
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
    // The callers have made sure that m_table is set, which the pot lines below rely on. Without a
    // window, the pot and the all-in mark stay as they are.
    boost::shared_ptr<IGameTableView> view = m_view.lock();
    if (!view)
        return;
    // Has to come before the balance is drawn, so that an all-in player is shown with 0 whatever
    // the subtraction left.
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
    // The buttons and the pot don't depend on the seat: chips from a player without a valid seat
    // still count. The amount is only what was put in now, so a pot of 30 and a call of 10 give
    // 40.
    view->DisableActionButtons();
    SetTablePot(ChipAmount::Sum(m_table->GetPotAmount(), amount), "a bet");
    view->SetPotAmount(m_table->GetPotAmount());
}

// Changes only the bet. For a blind, ApplyBlind has already taken the chips from the balance and
// adds them to the pot itself.
void GameTablePresenter::AddBetAmount(int seat, qint64 amount)
{
    if (!m_table || !IsValidSeat(seat))
        return;
    const PlayerPtr player = m_table->GetPlayerByPosition(seat);
    if (player)
        player->SetBetAmount(ChipAmount::Sum(player->GetBetAmount(), amount));
}

int GameTablePresenter::GetDealerPosition() const
{
    return m_dealerSeat;
}

// Only sends the text and adds nothing to the window. Without a table there is no contest id to
// address the message with, so the text is dropped.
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
    // The type chooses the place: 1 goes to the chat and 2 to the hands log. Other types are
    // dropped without a log line.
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
