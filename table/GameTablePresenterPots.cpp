// GameTablePresenter: the second half of a hand: pots, show-down, winners,
// winnings, the end of the hand, and the contest notices.

#include "GameTablePresenter.h"

#include "AddBlindResponse.h"
#include "BreakingTimeResponse.h"
#include "CalculatePotResponse.h"
#include "ChipAmount.h"
#include "ContestResultResponse.h"
#include "FunctionTrace.h"
#include "ReplyResetCommand.h"
#include "ResponseAs.h"
#include "SetWinnerResponse.h"
#include "ShowFinalResponse.h"
#include "WinMoneyResponse.h"

#include <QDebug>
#include <QTimer>

// Closes a betting round: seat bets are cleared, the pot amounts are stored for GetPotAmount and
// SubtractPotAmount, and the view starts moving the chips. The stored amounts change even without
// a view, but the pipeline is blocked only when there is one, since the view is what unblocks it.
void GameTablePresenter::OnSignalGameCalculatePot(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalGameCalculatePot");
    boost::shared_ptr<CalculatePotResponse> pots = ResponseAs<CalculatePotResponse>(response);
    if (!pots || !m_table)
        return;
    m_mainPotAmount = pots->GetMainPotAmount();
    for (int seat = 1; seat < m_table->GetMaxSeatCount(); ++seat) {
        const PlayerPtr player = m_table->GetPlayerByPosition(seat);
        if (!player)
            continue;
        player->SetActed(false);
        player->SetBetAmount(0);
    }
    SidePotListPtr sides = pots->GetSidePots();
    // Always a fresh list, empty when none was sent, because GetPotAmount and SubtractPotAmount
    // use the pointer without testing it.
    m_sidePotAmounts.reset(new QList<qint64>(sides ? *sides : QList<qint64>()));
    if (boost::shared_ptr<IGameTableView> view = m_view.lock()) {
        view->ResetAutoActions();
        SetTablePot(pots->GetPotAmount(), "a pot calculation");
        if (pots->CanBlockPipeline())
            emit SignalBlockConnectionPipeline();
        // Reads the amount back from the table after SetTablePot, so the label shows what the
        // table holds.
        view->SetPotAmount(m_table->GetPotAmount());
        // The view gets its own list, so a later SubtractPotAmount does not alter the amounts
        // handed over here.
        view->SetPotAmount(m_mainPotAmount, boost::shared_ptr<QList<qint64> >(new QList<qint64>(*m_sidePotAmounts)),
                           true);
        // The window unblocks when the bets have flown into the pots.
        view->StartCollectChipAnimation();
    }
    m_autoCallAmount = 0;
}

// Index 0 is the main pot and index n is side pot n, stored at n - 1. With two side pots, index 2
// reads element 1 and index 3 returns 0.
qint64 GameTablePresenter::GetPotAmount(int potIndex) const
{
    if (potIndex == 0)
        return m_mainPotAmount;
    if (potIndex > 0 && potIndex <= m_sidePotAmounts->size())
        return m_sidePotAmounts->at(potIndex - 1);
    return 0;
}

// Uses the same numbering as GetPotAmount and never leaves a pot below 0: taking 150 from a pot of
// 100 stores 0. An index with no pot is ignored.
void GameTablePresenter::SubtractPotAmount(int potIndex, qint64 amount)
{
    if (potIndex == 0) {
        m_mainPotAmount = qMax<qint64>(0, ChipAmount::Difference(m_mainPotAmount, amount));
    } else if (potIndex > 0 && potIndex <= m_sidePotAmounts->size()) {
        qint64 &pot = (*m_sidePotAmounts)[potIndex - 1];
        pot = qMax<qint64>(0, ChipAmount::Difference(pot, amount));
    }
}

// Shows the hole cards of the players in the show-down and holds back further messages until
// OnEndShowFinalCard runs. With a view present, the timer starts even if no cards were sent, so
// each block gets its release.
void GameTablePresenter::OnSignalGameShowFinal(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalGameShowFinal");
    boost::shared_ptr<ShowFinalResponse> final = ResponseAs<ShowFinalResponse>(response);
    if (!final)
        return;
    const PlayerCardsMapPtr cards = final->GetFinalCards();
    if (boost::shared_ptr<IGameTableView> view = m_view.lock()) {
        // The faces stay for a while before the next message is read,
        // however the line was parsed.
        emit SignalBlockConnectionPipeline();
        if (cards && m_table) {
            for (PlayerCardsMap::const_iterator it = cards->constBegin(); it != cards->constEnd(); ++it) {
                // The map is keyed by player id, so the seat must be looked up; a player who has
                // no valid seat is skipped.
                const int seat = m_table->GetPlayerPosition(it.key());
                if (IsValidSeat(seat))
                    view->ShowFinalPrivateCard(seat,
                                               CheckedCards(it.value(), m_variant.GetHoleCardCount(), "a show-down"));
            }
        }
        RestartTimer(m_showFinalTimer, ShowFinalTimer, &GameTablePresenter::OnEndShowFinalCard);
    }
    // Set with or without a view, because OnSignalGameSetWinner reads it to decide which kind of
    // win to count.
    m_showdownReached = true;
    // Only a show-down I take part in counts among mine.
    if (AmIStillInTheHand()) {
        ++m_statistics.showdowns;
        ShowStatistics();
    }
}

void GameTablePresenter::OnEndShowFinalCard()
{
    TRACE_FUNCTION("OnEndShowFinalCard");
    UnblockPipeline();
}

// Keeps the winners for OnSignalWinMoney and updates my own win counts. Nothing is paid or
// highlighted here; that waits for the money messages.
void GameTablePresenter::OnSignalGameSetWinner(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalGameSetWinner");
    boost::shared_ptr<SetWinnerResponse> winners = ResponseAs<SetWinnerResponse>(response);
    if (!winners)
        return;
    // The acting seat keeps its highlight until the next hand moves it.
    if (m_highlightTimer)
        m_highlightTimer->stop();
    // Stored before the rank checks, so OnSignalWinMoney can look winners up even when the first
    // rank is missing.
    m_winnerResponse = winners;
    if (winners->GetRankCount() < 1)
        return;
    const WinnerListPtr best = winners->GetWinners(1);
    if (!best)
        return;
    const qint64 myId = MyPlayerId();
    bool counted = false;
    // Rank 1 may hold several players when a pot is split; only entries with my id count.
    for (const WinnerPtr &winner : *best) {
        if (!winner || winner->GetPlayerId() != myId)
            continue;
        if (m_showdownReached)
            ++m_statistics.showdownWins;
        else
            ++m_statistics.winsWithoutShowdown;
        counted = true;
    }
    if (counted)
        ShowStatistics();
}

// Pays one win to one player. The balance changes first and needs no view; the pot, the highlight
// and the chip animation follow only if there is a view and a valid seat. For a win of 200 with a
// balance of 1000 and a pot of 500, the balance becomes 1200 and the pot 300.
void GameTablePresenter::OnSignalWinMoney(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalWinMoney");
    boost::shared_ptr<WinMoneyResponse> win = ResponseAs<WinMoneyResponse>(response);
    if (!win || !m_table)
        return;
    const qint64 id = win->GetPlayerId();
    const PlayerPtr player = m_table->GetPlayerById(id);
    if (!player)
        return;
    const qint64 amount = ChipAmount::Stake(win->GetWinAmount(), "a win");
    player->SetBalance(ChipAmount::Sum(player->GetBalance(), amount));

    // Passed on as sent: the window guards its chip labels; every pot but
    // -1 (winnings out of no pot) is part of the table's pot.
    const int potType = win->GetPotType();
    // The seat looked up from the id serves the highlight, while the seat sent with the message is
    // where the chips go. They differ only if the message says so.
    const int ownSeat = m_table->GetPlayerPosition(id);
    int seat = win->GetSeatNo();
    if (!IsValidSeat(seat)) {
        qDebug() << "OnSignalWinMoney: seat" << seat << "replaced by the winner's seat" << ownSeat;
        seat = ownSeat;
    }
    boost::shared_ptr<IGameTableView> view = m_view.lock();
    if (!view || !IsValidSeat(seat))
        return;
    // A win larger than the pot the table holds is logged there.
    if (potType != -1)
        SetTablePot(ChipAmount::Difference(m_table->GetPotAmount(), amount), "a win");
    view->SetPotAmount(m_table->GetPotAmount());
    if (win->CanBlockPipeline())
        emit SignalBlockConnectionPipeline();
    // One player may be paid from several pots in a row, so the highlight is set only when the id
    // changes. Wins for ids 7, 7 and 9 highlight on the first and third message.
    if (m_winnerResponse && id != m_highlightedWinnerId) {
        if (IsValidSeat(ownSeat))
            view->SetWinnerPlayer(ownSeat);
        const WinnerPtr winner = m_winnerResponse->GetWinner(id);
        if (winner && winner->GetCardPositions() && IsValidSeat(ownSeat)) {
            // As sent: the window raises the cards it knows and skips the rest.
            boost::shared_ptr<QList<int> > positions(new QList<int>(*winner->GetCardPositions()));
            view->ResetPlayerCardPositions();
            view->ResetPublicCardPositions();
            view->HighlightWinningCards(ownSeat, positions);
        }
        m_highlightedWinnerId = id;
    }
    // The window unblocks when the chips have reached the seat.
    view->DispatchChipsToWinner(seat, amount, player->GetBalance(), potType);
}

// Forgets the winners so that the next hand's first win is highlighted again, even if the same
// player wins. The answer to the server is delayed until the timer calls OnEndResetTable.
void GameTablePresenter::OnSignalResetTable(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalResetTable");
    Q_UNUSED(response);
    m_winnerResponse.reset();
    m_highlightedWinnerId = 0;
    m_lastHandOnTable = true;
    RestartTimer(m_resetTableTimer, ResetTableTimer, &GameTablePresenter::OnEndResetTable);
}

// Seating is tested when the timer fires, not when the reset arrived, so someone who left in
// between sends no reply.
void GameTablePresenter::OnEndResetTable()
{
    TRACE_FUNCTION("OnEndResetTable");
    const PlayerPtr me = Me();
    if (!me || !IsPlayerInTable(me->GetPlayerId()))
        return;
    SendCommand(boost::shared_ptr<BaseCommand>(new ReplyResetCommand(m_tableId, m_contestId)));
}

void GameTablePresenter::OnSignalContestResult(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalContestResult");
    boost::shared_ptr<ContestResultResponse> result = ResponseAs<ContestResultResponse>(response);
    if (!result)
        return;
    if (boost::shared_ptr<IGameTableView> view = m_view.lock())
        view->ShowContestFinished(result->GetContestResultInfo());
}

void GameTablePresenter::OnSignalBreakingTime(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalBreakingTime");
    boost::shared_ptr<BreakingTimeResponse> breaking = ResponseAs<BreakingTimeResponse>(response);
    if (!breaking)
        return;
    // Stays empty for a type not listed below, and is passed to the view all the same.
    QString text;
    switch (breaking->GetBreakingType()) {
    case 1:
        text = Text("Breaking time.");
        break;
    case 2:
    case 3:
        text = Text("Split time.");
        break;
    case 4:
        text = Text("Contest canceled.");
        break;
    default:
        break;
    }
    if (boost::shared_ptr<IGameTableView> view = m_view.lock())
        view->ShowInformation(text, -1);
}

// Only informs the player: the table's low and high bets are not changed here but come with the
// status snapshot.
void GameTablePresenter::OnSignalAddBlind(boost::shared_ptr<BaseResponse> response)
{
    TRACE_FUNCTION("OnSignalAddBlind");
    boost::shared_ptr<AddBlindResponse> blind = ResponseAs<AddBlindResponse>(response);
    if (!blind)
        return;
    if (boost::shared_ptr<IGameTableView> view = m_view.lock())
        view->ShowInformation(Text("Blind is increased to: ") + blind->GetAddBlind(), 10000);
}
