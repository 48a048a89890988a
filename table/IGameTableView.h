#ifndef IGAMETABLEVIEW_H
#define IGAMETABLEVIEW_H

#include "Card.h"
#include "ChatResponse.h"
#include "IView.h"
#include "Player.h"
#include "TableStatistics.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <boost/shared_ptr.hpp>

class QPixmap;

// What a table presenter asks of its table window; both the Texas hold'em and
// the Omaha windows implement it. The presenter decides, the window draws,
// animates and plays sounds, and reports the user's clicks by calling the
// presenter directly.
//
// Seats are the server's seat numbers 1 to 9; a window ignores any other seat
// number, 0 included. Card lists are in the order the server sent them. Texts
// come translated or formatted by the caller. A contest id of -1 stands for a
// cash table.
class IGameTableView : public IView<IGameTableView>
{
public:
    // ShowWindow and InitializePresenter come from IView.

    // Stores the id; a change of a stored non-zero id is reported to the lobby.
    virtual void SetTableId(long tableId) = 0;
    // 0 before the first SetTableId.
    virtual long GetTableId() const = 0;
    virtual void SetPlayer(int seat, boost::shared_ptr<Player> player) = 0;
    // The dealer button (and its sound); one at another seat stays until
    // ClearDealer.
    virtual void SetDealer(int seat) = 0;
    virtual void SetSmallBlind(int seat, qint64 amount) = 0;
    virtual void SetBigBlind(int seat, qint64 amount) = 0;
    // Deals the hole cards to every seat in the hand; my seat ends with my
    // faces. The presenter's pipeline stays blocked until the deal ends.
    virtual void SetPrivateCard(int mySeat, CardListPtr myCards) = 0;
    virtual void ShowPlayerSmallCards(int seat) = 0;
    // The board at once, without animation.
    virtual void SetPublicCards(CardListPtr cards) = 0;
    // These three animate their cards onto the board, then unblock the
    // pipeline.
    virtual void SetFlopCards(CardListPtr cards) = 0;
    virtual void SetTurnCards(CardListPtr cards) = 0;
    virtual void SetRiverCards(CardListPtr cards) = 0;
    virtual void EnableBetButton(bool enable) = 0;
    virtual void EnableCallButton(bool enable, bool allIn) = 0;
    virtual void EnableRaiseButton(bool enable, bool allIn) = 0;
    virtual void EnableCheckButton(bool enable) = 0;
    // No visible effect: there is no all-in button.
    virtual void EnableAllInButton(bool enable) = 0;
    virtual void EnableFoldButton(bool enable) = 0;
    virtual void UpdateBetAmount(int seat, qint64 amount) = 0;
    // Disables and hides every action control and the think-time counter.
    virtual void DisableActionButtons() = 0;
    virtual void SetFoldPlayer(int seat) = 0;
    virtual void SetCallPlayer(int seat) = 0;
    virtual void SetCheckPlayer(int seat) = 0;
    virtual void SetBetPlayer(int seat) = 0;
    virtual void SetRaisePlayer(int seat) = 0;
    virtual void SetAllInPlayer(int seat) = 0;
    virtual void SetWinnerPlayer(int seat) = 0;
    // Raises the five cards of the winning hand; at a Texas table positions
    // 0 to 4 are the board and 5 and 6 the seat's own cards.
    virtual void HighlightWinningCards(int seat, boost::shared_ptr<QList<int> > positions) = 0;
    virtual void ClearPlayerActions() = 0;
    virtual void ClearPlayerBetAmount() = 0;
    virtual void ShowFinalPrivateCard(int seat, CardListPtr cards) = 0;
    // Main pot and side pots as chip stacks, animated when animate is true.
    virtual void SetPotAmount(qint64 mainPot, boost::shared_ptr<QList<qint64> > sidePots, bool animate) = 0;
    // The pot total.
    virtual void SetPotAmount(qint64 total) = 0;
    virtual void ClearPotChips() = 0;
    virtual void UpdatePlayerBalance(int seat, qint64 chips) = 0;
    // A system line (a lobby broadcast).
    virtual void AppendChatMessage(QString text) = 0;
    // A player's chat line.
    virtual void AppendChatMessage(boost::shared_ptr<ChatResponse> message) = 0;
    virtual void AppendHandsMessage(QString text) = 0;
    virtual void AppendHandsMessage(boost::shared_ptr<ChatResponse> message) = 0;
    // Clears dealer, bets, cards, pots, seats and actions for a new snapshot.
    virtual void ResetTable() = 0;
    virtual void ClearCards() = 0;
    virtual void RemovePlayer(int seat) = 0;
    virtual void HighlightPlayer(int seat) = 0;
    virtual void UnHighlightPlayer(int seat) = 0;
    virtual void CloseGameTable() = 0;
    virtual void ClearPlayerSeat(int seat) = 0;
    virtual void ClearDealer() = 0;
    // The think-time counter; an alert sound for 1 to 9.
    virtual void SetCounterNumber(int seconds) = 0;
    virtual void ShowActionButtons(bool show) = 0;
    // When I am seated: ticks sit-out-next-hand and opens the buy-in dialog
    // in refill mode with its count-down.
    virtual void ShowRenewMoneyDialog() = 0;
    virtual void ShowErrorMessage(QString text) = 0;
    virtual void ShowInfoMessage(QString text) = 0;
    // Every seat's bet into the pot, then bets and actions cleared and the
    // pipeline unblocked.
    virtual void StartCollectChipAnimation() = 0;
    // Won chips to the seat; pot potIndex (-1: none) lowered by winAmount;
    // then newBalance shown and the pipeline unblocked.
    virtual void DispatchChipsToWinner(int seat, qint64 winAmount, qint64 newBalance, int potIndex) = 0;
    virtual void ShowAutoActionBox(bool show) = 0;
    virtual bool IsAutoCheckFoldChecked() = 0;
    virtual bool IsAutoCallBBChecked() = 0;
    virtual bool IsAutoCallAnyChecked() = 0;
    virtual bool IsAutoCheckChecked() = 0;
    virtual bool IsAutoFoldChecked() = 0;
    // Hides and unticks the five automatic actions.
    virtual void ResetAutoActions() = 0;
    virtual void ShowCounter(bool show) = 0;
    virtual void SetTableSN(QString serial) = 0;
    virtual void SetTableName(QString name) = 0;
    virtual void ShowPlayerCards(int seat, CardListPtr cards) = 0;
    virtual void SetSeatsClickable(bool clickable) = 0;
    // -1 stands for the absent id.
    virtual void LoadTableInfoPage(long tableId, long contestId) = 0;
    // Tells the user the contest is over and tells the lobby.
    virtual void ShowContestFinished(QString text) = 0;
    // The automatic-action boxes: visible or not, and their tick, which is
    // set only when applyChecked is true.
    virtual void ShowAutoCheckFold(bool show, bool checked, bool applyChecked) = 0;
    virtual void ShowAutoCheck(bool show, bool checked, bool applyChecked) = 0;
    virtual void ShowAutoFold(bool show, bool checked, bool applyChecked) = 0;
    virtual void ShowAutoCallBB(bool show, qint64 amount, bool checked, bool applyChecked) = 0;
    virtual void ShowAutoCallAny(bool show, bool checked, bool applyChecked) = 0;
    virtual void ShowWaitForBlind(bool show) = 0;
    virtual void SetStatistics(TableStatistics statistics) = 0;
    // Shows text in the table's information line. Unless ms is -1 the line
    // is cleared after ms milliseconds; with -1 the text stays until the next.
    virtual void ShowInformation(QString text, int ms) = 0;
    // Undo the winning-card raise.
    virtual void ResetPublicCardPositions() = 0;
    virtual void ResetPlayerCardPositions() = 0;
    virtual void SetInfoHtml(QString html) = 0;
    // A null pointer changes nothing.
    virtual void SetTableBackground(QPixmap *pixmap) = 0;
    virtual void ResetEmptySeats() = 0;
    // An empty number hides its caption.
    virtual void SetHandNumber(QString number) = 0;
    virtual void ShowCertification(int seat) = 0;
    // No visible effect.
    virtual void ShowRoleMark(int seat) = 0;
    // Sets the sit-out-next-hand tick; a change of it goes to the server.
    virtual void SetSitOutNextHand(bool checked) = 0;
    // Unticks the sit-out-next-hand box without a word to the server: for a
    // player who no longer holds a seat.
    virtual void ResetSitOutNextHand() = 0;
    virtual void SetPlayerAway(int seat) = 0;
    virtual void ShowIAmBack(bool show) = 0;
    virtual void ShowSitOutNextHand(bool show) = 0;
    virtual bool IsSitOutNextHandChecked() = 0;
    virtual void RaiseActionPanel(bool raise) = 0;
    // Clears what the last hand left on the felt before the next one: the
    // board, every seat's cards and fold mark (back in place and fully
    // opaque), the pot chips and the action and winner marks. The players,
    // their bets, the dealer button and the pot total stay.
    virtual void ClearLastHand() = 0;

protected:
    ~IGameTableView() {}
};

#endif
