// GameTablePresenter: whose turn it is, the think-time countdown, the forced
// answers, the automatic actions, the action commands and their limits.

#include "GameTablePresenter.h"

#include "AssignDealerCommand.h"
#include "BetCommand.h"
#include "BigBlindCommand.h"
#include "CallCommand.h"
#include "CheckCommand.h"
#include "ChipAmount.h"
#include "FoldCommand.h"
#include "FunctionTrace.h"
#include "GetExtraThinkTimeCommand.h"
#include "PlayerActionInstructionResponse.h"
#include "RaiseCommand.h"
#include "ResponseAs.h"
#include "SmallBlindCommand.h"
#include "TexasPokerActions.h"
#include "TexasPokerGameTable.h"

#include <QDebug>
#include <QTimer>

namespace {
// CANNOT_RAISE_REASON that turns the raise button into an all-in button.
const int CANNOT_RAISE_ALL_IN = 2;
}

// Takes a new instruction in two halves. For any player it moves the highlight and restarts the
// countdown. After that, another player's turn only prepares my auto-action boxes, while my own
// turn tries one answer after another: a forced blind or dealer step, a ticked auto action, the
// sit-out answer at a tournament table, and last the buttons. Each step that answers returns, so
// that one instruction does not get a second answer from the steps below it.
void GameTablePresenter::OnSignalGamePlayerAction(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalGamePlayerAction");
    boost::shared_ptr<PlayerActionInstructionResponse> instruction =
        ResponseAs<PlayerActionInstructionResponse>(response);
    if (!instruction)
        return;
    boost::shared_ptr<IGameTableView> view = m_view.lock();
    // The old highlight has to go before m_actingSeat is overwritten, because that member is the
    // record of which seat was lit.
    if (m_actingSeat != 0 && view)
        view->UnHighlightPlayer(m_actingSeat);

    const int seat = instruction->GetSeatNo();
    if (!IsValidSeat(seat))
        qDebug() << "OnSignalGamePlayerAction: acting seat" << seat << "not highlighted";
    // Seat 0 stands for nobody. OnHighlightCurrentPlayer returns at once for it, so an instruction
    // with an invalid seat runs no countdown and no time-out answer.
    m_actingSeat = IsValidSeat(seat) ? seat : 0;
    m_thinkSecondsLeft = THINK_SECONDS;
    // Both flags hold for one instruction: extra time may be granted again, and the time-out
    // answer may be sent once more.
    m_extraThinkTimeUsed = false;
    m_timeOutActionSent = false;
    if (view)
        view->SetCounterNumber(THINK_SECONDS);
    m_highlightTimer->start(m_intervals[HighlightTimer]);

    const PlayerPtr me = Me();
    if (!me || instruction->GetPlayerId() != MyPlayerId()) {
        // Not my turn, whether I am seated or not: the time-out of this turn
        // is none of mine, and nothing is offered to me.
        m_isMyTurn = false;
        ClearOfferedActions();
    }
    if (!me)
        return;
    // These amounts belong to a single instruction. Clearing m_callAmount matters most:
    // GetCallAmount returns any non-zero value as it stands, so a leftover from an earlier turn
    // would hide the amount worked out from the bets on the table.
    m_myBalance = 0;
    m_myBetAmount = 0;
    m_callAmount = 0;
    m_raiseAmount = 0;

    if (instruction->GetPlayerId() != MyPlayerId()) {
        if (view)
            view->ShowActionButtons(false);
        PrepareAutoActionBoxes(view);
        return;
    }

    m_isMyTurn = true;
    if (view)
        view->ShowAutoActionBox(false);
    // The loop below only switches offers on, so those of the previous turn must be gone before it
    // runs.
    ClearOfferedActions();
    m_myBalance = instruction->GetBalance();
    m_myBetAmount = instruction->GetBetAmount();
    const int mySeat = GetMyPosition();
    // The instruction's figures win over those held in my player object. The player is corrected
    // first, since the forced blinds and an all-in call below read the balance from there.
    if (me->GetBalance() != m_myBalance) {
        me->SetBalance(m_myBalance);
        if (view)
            view->UpdatePlayerBalance(mySeat, m_myBalance);
    }
    if (me->GetBetAmount() != m_myBetAmount) {
        me->SetBetAmount(m_myBetAmount);
        if (view)
            view->UpdateBetAmount(mySeat, m_myBetAmount);
    }

    bool forced = false;
    const ActionListPtr actions = instruction->GetAvailableActions();
    if (actions) {
        for (_Texas_Poker_Actions action : *actions) {
            switch (action) {
            case TEXAS_POKER_ACTION_BET:
                m_canBet = true;
                break;
            case TEXAS_POKER_ACTION_CALL:
                m_canCall = true;
                m_callAmount = instruction->GetCallAmount();
                break;
            case TEXAS_POKER_ACTION_RAISE:
                m_canRaise = true;
                m_raiseAmount = instruction->GetRaiseAmount();
                break;
            case TEXAS_POKER_ACTION_CHECK:
                m_canCheck = true;
                break;
            case TEXAS_POKER_ACTION_FOLD:
                m_canFold = true;
                break;
            // Blinds and the dealer step are answered inside the loop without asking. The loop
            // still runs on, so further entries in the list are noted, but the forced flag then
            // keeps the buttons and auto actions out of this turn.
            case TEXAS_POKER_ACTION_SMALL_BLIND:
                m_postedSmallBlind = true;
                ++m_statistics.smallBlindHands;
                ShowStatistics();
                DoSmallBlindAction();
                forced = true;
                break;
            case TEXAS_POKER_ACTION_BIG_BLIND:
                m_postedBigBlind = true;
                ++m_statistics.bigBlindHands;
                ShowStatistics();
                DoBigBlindAction();
                forced = true;
                break;
            case TEXAS_POKER_ACTION_ASSIGN_DEALER:
                DoAssignDealerAction();
                forced = true;
                break;
            default:
                break;
            }
        }
    }
    if (forced)
        return;
    if (CarryOutAutoAction(view))
        return;
    if (!view)
        return;
    // Reached when no ticked box could be carried out. The boxes are reset here so that an old
    // tick does not answer a later turn.
    view->ResetAutoActions();
    if (m_contestId != -1 && view->IsSitOutNextHandChecked()) {
        // Sitting out at a tournament table: the turn is answered at once.
        if (m_canCheck)
            CheckAction();
        else
            FoldAction();
        return;
    }
    view->ShowCounter(true);
    view->RaiseActionPanel(true);
    EnableTurnButtons(instruction->GetCannotRaiseReason());
}

// Runs while somebody else acts. The caller has just set m_callAmount to 0, so the call amount
// here comes from comparing bets: with a top bet of 200 and 50 of mine, the boxes offered are
// fold, call 150 and call any. With nothing to call they are check/fold, check and call any.
void GameTablePresenter::PrepareAutoActionBoxes(const boost::shared_ptr<IGameTableView> &view)
{
    const PlayerPtr me = Me();
    if (!me || !me->IsInGame() || me->IsFold() || me->IsAllIn())
        return;
    const qint64 call = GetMyCallAmount();
    if (call > 0) {
        if (view) {
            view->ShowAutoActionBox(m_contestId == -1 || !view->IsSitOutNextHandChecked());
            // A ticked check/fold becomes a ticked fold once there is a bet to call.
            const bool fold = view->IsAutoCheckFoldChecked();
            view->ShowAutoFold(true, fold, fold);
            // The last argument drops the tick when the price has moved. A box ticked at 100 is
            // unticked once the call becomes 300, but stays as the user left it while the call is
            // still 100.
            view->ShowAutoCallBB(true, call, false, call != m_autoCallAmount);
            view->ShowAutoCallAny(true, false, false);
            view->ShowAutoCheckFold(false, false, true);
            view->ShowAutoCheck(false, false, true);
        }
        // Remembered even without a view. CarryOutAutoAction compares it with the amount on my
        // turn, to catch a raise made in between.
        m_autoCallAmount = call;
    } else if (!me->HasActed() && view) {
        view->ShowAutoActionBox(m_contestId == -1 || !view->IsSitOutNextHandChecked());
        view->ShowAutoFold(false, false, true);
        view->ShowAutoCallBB(false, 0, false, true);
        view->ShowAutoCallAny(true, false, false);
        view->ShowAutoCheckFold(true, false, false);
        view->ShowAutoCheck(true, false, false);
    }
}

// Returns true when a ticked box has answered the turn, false when the user must. The first ticked
// box in the order fold, check, check/fold, call decides alone. If its action is not on offer
// nothing is sent: a ticked check that meets a bet ends in false, and the buttons appear instead.
bool GameTablePresenter::CarryOutAutoAction(const boost::shared_ptr<IGameTableView> &view)
{
    if (!view)
        return false;
    const qint64 call = GetMyCallAmount();
    // The amount to call changed since the box was ticked: it no longer holds.
    if (call != m_autoCallAmount)
        view->ShowAutoCallBB(true, call, false, true);

    bool done = false;
    if (view->IsAutoFoldChecked()) {
        if (m_canFold) {
            FoldAction();
            done = true;
        }
    } else if (view->IsAutoCheckChecked()) {
        if (m_canCheck) {
            CheckAction();
            done = true;
        }
    } else if (view->IsAutoCheckFoldChecked()) {
        if (m_canCheck) {
            CheckAction();
            done = true;
        } else if (m_canFold) {
            FoldAction();
            done = true;
        }
    } else if (view->IsAutoCallAnyChecked() || view->IsAutoCallBBChecked()) {
        // With neither a call nor a check on offer, agreeing to call means putting in the whole
        // balance. When a check is possible but no call, the tick sends nothing and the choice
        // goes back to the user.
        if (m_canCall) {
            CallAction(false);
            done = true;
        } else if (!m_canCheck) {
            CallAction(true);
            done = true;
        }
    }
    if (!done)
        return false;
    view->ResetAutoActions();
    NotifyUserActivity();
    return true;
}

// Fold and check are enabled independently; bet, call and raise form one chain in which the first
// match wins. A bet therefore hides the call and raise cases.
void GameTablePresenter::EnableTurnButtons(int cannotRaiseReason)
{
    if (m_canFold)
        DoFoldAction();
    if (m_canCheck)
        DoCheckAction();
    if (m_canBet) {
        DoBetAction();
    } else if (m_canCall && m_canRaise) {
        DoCallAction(false);
        DoRaiseAction(false);
    } else if (m_canCall) {
        DoCallAction(false);
        // A call without a raise normally leaves the raise button alone; this one reason offers
        // all-in on it.
        if (cannotRaiseReason == CANNOT_RAISE_ALL_IN)
            DoRaiseAction(true);
    } else if (m_canRaise) {
        DoRaiseAction(false);
    } else if (!m_canCheck) {
        // No bet, call, raise or check is on offer, for instance fold alone: the call button then
        // stands for all-in.
        DoCallAction(true);
    } else {
        // Check without bet, call or raise: the raise button stands for all-in.
        DoRaiseAction(true);
    }
}

// A forced bet is the amount asked, or all my chips when I have fewer.
qint64 GameTablePresenter::MyChipsUpTo(qint64 amount) const
{
    const PlayerPtr me = Me();
    // With a blind of 100, a player holding 250 posts 100 and one holding 60 posts 60. Without a
    // seat the result is 0.
    const qint64 chips = me ? me->GetBalance() : 0;
    return chips >= amount ? amount : chips;
}

// Sends the blind by itself, with no button involved. The timer stops before the table is tested,
// so the countdown ends even when no command can be built.
void GameTablePresenter::DoSmallBlindAction()
{
    TRACE_FUNCTION("DoSmallBlindAction");
    StopTimer();
    if (!m_table)
        return;
    boost::shared_ptr<SmallBlindCommand> command(new SmallBlindCommand(m_tableId, m_table->GetContestId()));
    command->SetSmallBlindAmount(MyChipsUpTo(m_table->GetBetLow()));
    SendCommand(command);
}

void GameTablePresenter::DoBigBlindAction()
{
    TRACE_FUNCTION("DoBigBlindAction");
    StopTimer();
    if (!m_table)
        return;
    boost::shared_ptr<BigBlindCommand> command(new BigBlindCommand(m_tableId, m_table->GetContestId()));
    command->SetBigBlindAmount(MyChipsUpTo(m_table->GetBetHigh()));
    SendCommand(command);
}

void GameTablePresenter::DoAssignDealerAction()
{
    TRACE_FUNCTION("DoAssignDealerAction");
    StopTimer();
    if (!m_table)
        return;
    SendCommand(boost::shared_ptr<BaseCommand>(new AssignDealerCommand(m_tableId, m_table->GetContestId())));
}

// Sends nothing, unlike the blind methods above: this and the next four methods only enable a
// button. The commands go out through BetAction, CallAction, RaiseAction, CheckAction and
// FoldAction.
void GameTablePresenter::DoBetAction()
{
    if (boost::shared_ptr<IGameTableView> view = m_view.lock())
        view->EnableBetButton(true);
}

void GameTablePresenter::DoCallAction(bool allIn)
{
    if (boost::shared_ptr<IGameTableView> view = m_view.lock())
        view->EnableCallButton(true, allIn);
}

void GameTablePresenter::DoRaiseAction(bool allIn)
{
    if (boost::shared_ptr<IGameTableView> view = m_view.lock())
        view->EnableRaiseButton(true, allIn);
}

void GameTablePresenter::DoCheckAction()
{
    if (boost::shared_ptr<IGameTableView> view = m_view.lock())
        view->EnableCheckButton(true);
}

void GameTablePresenter::DoFoldAction()
{
    if (boost::shared_ptr<IGameTableView> view = m_view.lock())
        view->EnableFoldButton(true);
}

void GameTablePresenter::CallAction(bool allIn)
{
    TRACE_FUNCTION("CallAction");
    if (!m_table)
        return;
    const PlayerPtr me = Me();
    boost::shared_ptr<CallCommand> command(new CallCommand(m_tableId, m_table->GetContestId()));
    // All-in sends the whole balance whatever the call costs. Otherwise the amount is the
    // instruction's own figure, or the one computed from the table when the instruction gave none.
    command->SetCallAmount(allIn ? (me ? me->GetBalance() : 0) : GetMyCallAmount());
    SendCommand(command);
}

void GameTablePresenter::CheckAction()
{
    TRACE_FUNCTION("CheckAction");
    if (!m_table)
        return;
    SendCommand(boost::shared_ptr<BaseCommand>(new CheckCommand(m_tableId, m_table->GetContestId())));
}

void GameTablePresenter::FoldAction()
{
    TRACE_FUNCTION("FoldAction");
    if (!m_table)
        return;
    SendCommand(boost::shared_ptr<BaseCommand>(new FoldCommand(m_tableId, m_table->GetContestId())));
}

void GameTablePresenter::BetAction(qint64 amount)
{
    TRACE_FUNCTION("BetAction");
    // Both limits are inclusive, and an amount outside them sends nothing. The table test must
    // stay first, because the maximum is worked out from the table's limit type and pot.
    if (!m_table || amount < GetMinimumBetAmount() || amount > GetMaximumBetAmount())
        return;
    boost::shared_ptr<BetCommand> command(new BetCommand(m_tableId, m_table->GetContestId()));
    command->SetBetAmount(amount);
    SendCommand(command);
}

void GameTablePresenter::RaiseAction(qint64 amount)
{
    TRACE_FUNCTION("RaiseAction");
    if (!m_table || amount < GetMinimumRaiseAmount() || amount > GetMaximumRaiseAmount())
        return;
    boost::shared_ptr<RaiseCommand> command(new RaiseCommand(m_tableId, m_table->GetContestId()));
    command->SetRaiseAmount(amount);
    SendCommand(command);
}

void GameTablePresenter::NotifyUserActivity()
{
}

void GameTablePresenter::RequestExtraThinkTime()
{
    TRACE_FUNCTION("RequestExtraThinkTime");
    // The flag is not set here but in OnGetExtraThinkTime, once the request has been granted, so a
    // refused request may be repeated in the same turn.
    if (m_extraThinkTimeUsed || !m_table)
        return;
    SendCommand(boost::shared_ptr<BaseCommand>(new GetExtraThinkTimeCommand(m_tableId, m_contestId)));
}

qint64 GameTablePresenter::GetRoundBetUnit() const
{
    if (!m_table)
        return 0;
    const qint64 bigBlind = m_table->GetBetHigh();
    const int limitType = m_table->GetGameLimitType();
    const boost::shared_ptr<TexasPokerGameTable> table = PokerTable();
    const int state = table ? table->GetGameState() : 0;
    // Tables that are neither no-limit nor pot-limit double the unit on the last two betting
    // rounds: a big blind of 20 gives 20 before the turn card and 40 from then on.
    if (limitType != TableVariant::NO_LIMIT && limitType != TableVariant::POT_LIMIT
        && (state == TexasPokerGameTable::GAME_STATE_TURN || state == TexasPokerGameTable::GAME_STATE_RIVER))
        return 2 * bigBlind;
    return bigBlind;
}

qint64 GameTablePresenter::GetMinimumBetAmount() const
{
    const PlayerPtr me = Me();
    if (!me)
        return 0;
    TableVariant::BetFigures figures;
    figures.chips = me->GetBalance();
    figures.roundBetUnit = GetRoundBetUnit();
    return m_variant.GetMinimumBet(figures);
}

qint64 GameTablePresenter::GetMaximumBetAmount() const
{
    const PlayerPtr me = Me();
    if (!me)
        return 0;
    TableVariant::BetFigures figures;
    figures.limitType = m_table->GetGameLimitType();
    figures.chips = me->GetBalance();
    figures.roundBetUnit = GetRoundBetUnit();
    figures.minimumRaise = m_raiseAmount;
    figures.callAmount = GetMyCallAmount();
    figures.tablePot = m_table->GetPotAmount();
    return m_variant.GetMaximumBet(figures);
}

qint64 GameTablePresenter::GetMinimumRaiseAmount() const
{
    return m_raiseAmount;
}

qint64 GameTablePresenter::GetMaximumRaiseAmount() const
{
    const PlayerPtr me = Me();
    if (!me)
        return 0;
    TableVariant::BetFigures figures;
    figures.limitType = m_table->GetGameLimitType();
    figures.chips = me->GetBalance();
    figures.roundBetUnit = GetRoundBetUnit();
    figures.minimumRaise = GetMinimumRaiseAmount();
    figures.callAmount = GetMyCallAmount();
    figures.tablePot = m_table->GetPotAmount();
    return m_variant.GetMaximumRaise(figures);
}

qint64 GameTablePresenter::GetMyBetAmount() const
{
    const PlayerPtr me = Me();
    return me ? me->GetBetAmount() : 0;
}

qint64 GameTablePresenter::GetMyCallAmount() const
{
    return GetCallAmount(Me());
}

qint64 GameTablePresenter::GetCallAmount(const boost::shared_ptr<Player> &player) const
{
    // An amount named by the instruction wins, whichever player is passed in. The search through
    // the seats below serves the turns for which none was given.
    if (m_callAmount != 0)
        return m_callAmount;
    if (!player || !m_table)
        return 0;
    qint64 highest = 0;
    for (int seat = 1; seat <= m_table->GetMaxSeatCount(); ++seat) {
        if (!IsSeatTaken(seat))
            continue;
        const PlayerPtr other = m_table->GetPlayerByPosition(seat);
        if (other && other->GetBetAmount() > highest)
            highest = other->GetBetAmount();
    }
    if (highest == 0)
        return 0;
    qint64 difference = ChipAmount::Difference(highest, player->GetBetAmount());
    if (difference <= 0)
        return 0;
    const int limitType = m_table->GetGameLimitType();
    // With a big blind of 100, a top bet of 40 and nothing bet by the player, the call is 100, not
    // 40. A player with 70 chips left gets 70, since the result is capped by the balance.
    const qint64 bigBlind = m_table->GetBetHigh();
    // At no-limit and pot-limit tables a call always reaches the big blind,
    // even after a short all-in blind.
    if ((limitType == TableVariant::NO_LIMIT || limitType == TableVariant::POT_LIMIT) && highest < bigBlind)
        difference = ChipAmount::Difference(bigBlind, player->GetBetAmount());
    return player->GetBalance() < difference ? player->GetBalance() : difference;
}

// Each call takes one step off the countdown. The highlight is renewed for whoever acts, while the
// counter and the time-out answer are for my turn only.
void GameTablePresenter::OnHighlightCurrentPlayer()
{
    if (m_actingSeat == 0)
        return;
    // A turn of mine ends with my seat: once I have left, its countdown is
    // somebody else's business.
    const bool myTurn = m_isMyTurn && Me();
    if (m_thinkSecondsLeft != 0) {
        boost::shared_ptr<IGameTableView> view = m_view.lock();
        if (!view)
            return;
        view->HighlightPlayer(m_actingSeat);
        if (myTurn)
            view->SetCounterNumber(m_thinkSecondsLeft);
        // Lowered after it was shown, so 1 is the last number displayed; the next call finds 0 and
        // goes on to the time-out part. Without a view the method has returned already and the
        // count stands still.
        --m_thinkSecondsLeft;
        return;
    }
    if (!myTurn || m_timeOutActionSent)
        return;
    // Time is up: check when allowed, else fold, and sit out from the next
    // hand; once for this instruction.
    m_timeOutActionSent = true;
    if (m_canCheck)
        CheckAction();
    else
        FoldAction();
    if (boost::shared_ptr<IGameTableView> view = m_view.lock()) {
        view->SetSitOutNextHand(true);
        view->AppendChatMessage(
            m_canCheck ? Text("Your think time ran out: you checked, and you sit out from the next hand.")
                       : Text("Your think time ran out: you folded, and you sit out from the next hand."));
    }
}

void GameTablePresenter::OnGetExtraThinkTime(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnGetExtraThinkTime");
    if (!response || response->GetCommandStatus() != 1)
        return;
    // Status 1 means the time was granted, which uses up this turn's request. A count that has
    // already reached 0 is not revived. Otherwise the direct call shows the new total at once, and
    // also takes one step off it.
    m_extraThinkTimeUsed = true;
    if (m_thinkSecondsLeft > 0) {
        m_thinkSecondsLeft += EXTRA_THINK_SECONDS;
        OnHighlightCurrentPlayer();
    }
}
