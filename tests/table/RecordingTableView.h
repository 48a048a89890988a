/*
 * Plays the view's side of the talk with a presenter, without any widgets. Orders become texts in
 * one shared list that tests search by whole text or by prefix, and a few of them also change
 * fields that later questions read back. Some orders call back into the presenter: blinds, pot
 * payments and a changed sit-out tick at once, the end of an animation only from the event loop.
 * The presenter therefore has to be assigned once both objects exist, and a test that relies on
 * autoUnblock has to let events run.
 */
#ifndef RECORDINGTABLEVIEW_H
#define RECORDINGTABLEVIEW_H

#include "GameTablePresenter.h"
#include "IGameTableView.h"

#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <boost/weak_ptr.hpp>

// A table view that records what the presenter asks of it, one text per call
// ("SetPlayer(3,1001)", cards as colour:number, lists in brackets). Like the
// table window it keeps the ticks of the automatic-action and sit-out boxes
// (a changed sit-out tick is sent through the presenter), hands a posted
// blind back through AddBetAmount, and, when autoUnblock is set, ends every
// animation that holds the pipeline at once.
class RecordingTableView : public IGameTableView
{
public:
    QStringList calls;
    // Held weakly, so this pointer does not keep the presenter alive. While it is empty or
    // expired, the calls back are skipped and only the text is recorded.
    boost::weak_ptr<GameTablePresenter> presenter;
    // When off, nothing here releases the pipeline; the test calls UnblockPipeline itself and can
    // look at the state in between.
    bool autoUnblock = false;

    // The five automatic ticks are set by a test directly or by the matching ShowAuto call with
    // apply true, and ResetAutoActions clears them together. The sit-out tick is apart from them
    // and has a reset of its own.
    bool autoFold = false;
    bool autoCheck = false;
    bool autoCheckFold = false;
    bool autoCallAny = false;
    bool autoCallBB = false;
    bool sitOutNextHand = false;
    TableStatistics statistics;
    // The last page handed over. The call list notes only that SetInfoHtml came, so the content
    // has to be checked here.
    QString infoHtml;
    long tableId = 0;
    // Counts the calls that brought a picture. A null one leaves the same text in the list, so
    // only this number tells the two apart.
    int backgrounds = 0;

    // Empties the list of texts alone: ticks, table id, statistics, page and background count keep
    // their values.
    void Clear() { calls.clear(); }
    // Compares the whole text, arguments included, so "SetDealer(3)" does not count a
    // "SetDealer(4)". Zero means that this exact call has not come since the last Clear.
    int Count(const QString &call) const { return calls.count(call); }
    // Calls whose text starts with the prefix.
    QStringList Starting(const QString &prefix) const
    {
        // Keeps the order of the calls and their repeats. The opening bracket belongs in the
        // prefix where one name begins another: "ShowAutoCheck" also finds the "ShowAutoCheckFold"
        // calls, "ShowAutoCheck(" does not.
        QStringList found;
        for (const QString &c : calls)
            if (c.startsWith(prefix))
                found << c;
        return found;
    }

    static QString Cards(const CardListPtr &cards)
    {
        // A null list and an empty one both give "[]", so the text cannot tell them apart. A card
        // of colour 1 and number 14 followed by one of colour 2 and number 3 gives "[1:14,2:3]".
        QStringList texts;
        if (cards)
            for (const CardPtr &card : *cards)
                texts << QString("%1:%2").arg(card->GetCardColor()).arg(card->GetCardNumber());
        return "[" + texts.join(",") + "]";
    }
    template <class T>
    static QString List(const boost::shared_ptr<QList<T> > &values)
    {
        // Serves both the int positions of winning cards and the qint64 side pots: 50 and 120 give
        // "[50,120]", and a null list gives "[]" like an empty one.
        QStringList texts;
        if (values)
            for (const T &v : *values)
                texts << QString::number(v);
        return "[" + texts.join(",") + "]";
    }

    void ShowWindow(bool show) override { calls << QString("ShowWindow(%1)").arg(show); }
    void InitializePresenter() override { calls << "InitializePresenter"; }
    void SetTableId(long id) override
    {
        tableId = id;
        calls << QString("SetTableId(%1)").arg(id);
    }
    long GetTableId() const override { return tableId; }
    void SetPlayer(int seat, boost::shared_ptr<Player> player) override
    {
        // A null player is written as -1, so "SetPlayer(3,-1)" is a seat that was handed no
        // player.
        calls << QString("SetPlayer(%1,%2)").arg(seat).arg(player ? player->GetPlayerId() : -1);
    }
    void SetDealer(int seat) override { calls << QString("SetDealer(%1)").arg(seat); }
    void SetSmallBlind(int seat, qint64 amount) override
    {
        calls << QString("SetSmallBlind(%1,%2)").arg(seat).arg(amount);
        // The text goes into the list first, so whatever the presenter asks of the view while it
        // books the blind stands behind the blind itself. The big blind below follows the same
        // order.
        if (boost::shared_ptr<GameTablePresenter> p = presenter.lock())
            p->AddBetAmount(seat, amount);
    }
    void SetBigBlind(int seat, qint64 amount) override
    {
        calls << QString("SetBigBlind(%1,%2)").arg(seat).arg(amount);
        if (boost::shared_ptr<GameTablePresenter> p = presenter.lock())
            p->AddBetAmount(seat, amount);
    }
    void SetPrivateCard(int seat, CardListPtr cards) override
    {
        calls << QString("SetPrivateCard(%1,%2)").arg(seat).arg(Cards(cards));
        // Private cards count as an animation here, and so do the flop, turn and river, the
        // collecting of chips and the payment of a winner. These are the calls that release the
        // pipeline when autoUnblock is set.
        Unblock();
    }
    void ShowPlayerSmallCards(int seat) override { calls << QString("ShowPlayerSmallCards(%1)").arg(seat); }
    // Unlike the three street calls below, this one releases nothing, so a test must not wait for
    // the pipeline to move on because of it.
    void SetPublicCards(CardListPtr cards) override { calls << QString("SetPublicCards(%1)").arg(Cards(cards)); }
    void SetFlopCards(CardListPtr cards) override
    {
        calls << QString("SetFlopCards(%1)").arg(Cards(cards));
        Unblock();
    }
    void SetTurnCards(CardListPtr cards) override
    {
        calls << QString("SetTurnCards(%1)").arg(Cards(cards));
        Unblock();
    }
    void SetRiverCards(CardListPtr cards) override
    {
        calls << QString("SetRiverCards(%1)").arg(Cards(cards));
        Unblock();
    }
    void EnableBetButton(bool enable) override { calls << QString("EnableBetButton(%1)").arg(enable); }
    void EnableCallButton(bool enable, bool allIn) override
    {
        // Flags are written as 1 or 0: an enabled call that takes the whole stack reads
        // "EnableCallButton(1,1)".
        calls << QString("EnableCallButton(%1,%2)").arg(enable).arg(allIn);
    }
    void EnableRaiseButton(bool enable, bool allIn) override
    {
        calls << QString("EnableRaiseButton(%1,%2)").arg(enable).arg(allIn);
    }
    void EnableCheckButton(bool enable) override { calls << QString("EnableCheckButton(%1)").arg(enable); }
    void EnableAllInButton(bool enable) override { calls << QString("EnableAllInButton(%1)").arg(enable); }
    void EnableFoldButton(bool enable) override { calls << QString("EnableFoldButton(%1)").arg(enable); }
    void UpdateBetAmount(int seat, qint64 amount) override
    {
        calls << QString("UpdateBetAmount(%1,%2)").arg(seat).arg(amount);
    }
    void DisableActionButtons() override { calls << "DisableActionButtons"; }
    void SetFoldPlayer(int seat) override { calls << QString("SetFoldPlayer(%1)").arg(seat); }
    void SetCallPlayer(int seat) override { calls << QString("SetCallPlayer(%1)").arg(seat); }
    void SetCheckPlayer(int seat) override { calls << QString("SetCheckPlayer(%1)").arg(seat); }
    void SetBetPlayer(int seat) override { calls << QString("SetBetPlayer(%1)").arg(seat); }
    void SetRaisePlayer(int seat) override { calls << QString("SetRaisePlayer(%1)").arg(seat); }
    void SetAllInPlayer(int seat) override { calls << QString("SetAllInPlayer(%1)").arg(seat); }
    void SetWinnerPlayer(int seat) override { calls << QString("SetWinnerPlayer(%1)").arg(seat); }
    void HighlightWinningCards(int seat, boost::shared_ptr<QList<int> > positions) override
    {
        calls << QString("HighlightWinningCards(%1,%2)").arg(seat).arg(List(positions));
    }
    void ClearPlayerActions() override { calls << "ClearPlayerActions"; }
    void ClearPlayerBetAmount() override { calls << "ClearPlayerBetAmount"; }
    void ShowFinalPrivateCard(int seat, CardListPtr cards) override
    {
        calls << QString("ShowFinalPrivateCard(%1,%2)").arg(seat).arg(Cards(cards));
    }
    void SetPotAmount(qint64 mainPot, boost::shared_ptr<QList<qint64> > sidePots, bool animate) override
    {
        // Shares its name with the overload below; the number of arguments tells them apart, as
        // "SetPotAmount(500,[50],1)" against "SetPotAmount(500)". A search for the prefix
        // "SetPotAmount(" finds both.
        calls << QString("SetPotAmount(%1,%2,%3)").arg(mainPot).arg(List(sidePots)).arg(animate);
    }
    void SetPotAmount(qint64 total) override { calls << QString("SetPotAmount(%1)").arg(total); }
    void ClearPotChips() override { calls << "ClearPotChips"; }
    void UpdatePlayerBalance(int seat, qint64 chips) override
    {
        calls << QString("UpdatePlayerBalance(%1,%2)").arg(seat).arg(chips);
    }
    void AppendChatMessage(QString text) override { calls << QString("AppendChatMessage(%1)").arg(text); }
    void AppendChatMessage(boost::shared_ptr<ChatResponse> message) override
    {
        // The "chat:" mark keeps a player's message apart from a plain text with the same words.
        // The message is read at once, so it must not be null.
        calls << QString("AppendChatMessage(chat:%1)").arg(message->GetChatMessage());
    }
    void AppendHandsMessage(QString text) override { calls << QString("AppendHandsMessage(%1)").arg(text); }
    void AppendHandsMessage(boost::shared_ptr<ChatResponse> message) override
    {
        calls << QString("AppendHandsMessage(chat:%1)").arg(message->GetChatMessage());
    }
    void ResetTable() override { calls << "ResetTable"; }
    void ClearCards() override { calls << "ClearCards"; }
    void RemovePlayer(int seat) override { calls << QString("RemovePlayer(%1)").arg(seat); }
    void HighlightPlayer(int seat) override { calls << QString("HighlightPlayer(%1)").arg(seat); }
    void UnHighlightPlayer(int seat) override { calls << QString("UnHighlightPlayer(%1)").arg(seat); }
    void CloseGameTable() override { calls << "CloseGameTable"; }
    void ClearPlayerSeat(int seat) override { calls << QString("ClearPlayerSeat(%1)").arg(seat); }
    void ClearDealer() override { calls << "ClearDealer"; }
    void SetCounterNumber(int seconds) override { calls << QString("SetCounterNumber(%1)").arg(seconds); }
    void ShowActionButtons(bool show) override { calls << QString("ShowActionButtons(%1)").arg(show); }
    void ShowRenewMoneyDialog() override { calls << "ShowRenewMoneyDialog"; }
    void ShowErrorMessage(QString text) override { calls << QString("ShowErrorMessage(%1)").arg(text); }
    void ShowInfoMessage(QString text) override { calls << QString("ShowInfoMessage(%1)").arg(text); }
    void StartCollectChipAnimation() override
    {
        calls << "StartCollectChipAnimation";
        Unblock();
    }
    void DispatchChipsToWinner(int seat, qint64 winAmount, qint64 newBalance, int potIndex) override
    {
        calls << QString("DispatchChipsToWinner(%1,%2,%3,%4)").arg(seat).arg(winAmount).arg(newBalance).arg(potIndex);
        // Index -1 names no pot and leaves the pots alone. Any other index is paid out before the
        // release below is queued, so held lines handled after that release find the pot already
        // reduced.
        if (boost::shared_ptr<GameTablePresenter> p = presenter.lock())
            if (potIndex != -1)
                p->SubtractPotAmount(potIndex, winAmount);
        Unblock();
    }
    void ShowAutoActionBox(bool show) override { calls << QString("ShowAutoActionBox(%1)").arg(show); }
    bool IsAutoCheckFoldChecked() override { return autoCheckFold; }
    bool IsAutoCallBBChecked() override { return autoCallBB; }
    bool IsAutoCallAnyChecked() override { return autoCallAny; }
    bool IsAutoCheckChecked() override { return autoCheck; }
    bool IsAutoFoldChecked() override { return autoFold; }
    void ResetAutoActions() override
    {
        calls << "ResetAutoActions";
        // sitOutNextHand is left out on purpose of the chain: it outlasts this reset and goes only
        // through its own two methods or a test.
        autoFold = autoCheck = autoCheckFold = autoCallAny = autoCallBB = false;
    }
    void ShowCounter(bool show) override { calls << QString("ShowCounter(%1)").arg(show); }
    void SetTableSN(QString serial) override { calls << QString("SetTableSN(%1)").arg(serial); }
    void SetTableName(QString name) override { calls << QString("SetTableName(%1)").arg(name); }
    void ShowPlayerCards(int seat, CardListPtr cards) override
    {
        calls << QString("ShowPlayerCards(%1,%2)").arg(seat).arg(Cards(cards));
    }
    void SetSeatsClickable(bool clickable) override { calls << QString("SetSeatsClickable(%1)").arg(clickable); }
    void LoadTableInfoPage(long id, long contestId) override
    {
        calls << QString("LoadTableInfoPage(%1,%2)").arg(id).arg(contestId);
    }
    void ShowContestFinished(QString text) override { calls << QString("ShowContestFinished(%1)").arg(text); }
    void ShowAutoCheckFold(bool show, bool checked, bool apply) override
    {
        // Only apply moves the tick: (1,1,0) is recorded but leaves autoCheckFold as it was.
        // Whether the box is shown has no effect on the tick either. The four ShowAuto methods
        // below keep the same rule.
        calls << QString("ShowAutoCheckFold(%1,%2,%3)").arg(show).arg(checked).arg(apply);
        if (apply)
            autoCheckFold = checked;
    }
    void ShowAutoCheck(bool show, bool checked, bool apply) override
    {
        calls << QString("ShowAutoCheck(%1,%2,%3)").arg(show).arg(checked).arg(apply);
        if (apply)
            autoCheck = checked;
    }
    void ShowAutoFold(bool show, bool checked, bool apply) override
    {
        calls << QString("ShowAutoFold(%1,%2,%3)").arg(show).arg(checked).arg(apply);
        if (apply)
            autoFold = checked;
    }
    void ShowAutoCallBB(bool show, qint64 amount, bool checked, bool apply) override
    {
        // The amount is in the text only; the tick is the one thing kept from this call.
        calls << QString("ShowAutoCallBB(%1,%2,%3,%4)").arg(show).arg(amount).arg(checked).arg(apply);
        if (apply)
            autoCallBB = checked;
    }
    void ShowAutoCallAny(bool show, bool checked, bool apply) override
    {
        calls << QString("ShowAutoCallAny(%1,%2,%3)").arg(show).arg(checked).arg(apply);
        if (apply)
            autoCallAny = checked;
    }
    void ShowWaitForBlind(bool show) override { calls << QString("ShowWaitForBlind(%1)").arg(show); }
    void SetStatistics(TableStatistics s) override
    {
        statistics = s;
        // For each blind and for the whole, hands stand before flops; then come showdown wins
        // before showdowns, and last the wins without one. An expected text has to follow this
        // order.
        calls << QString("SetStatistics(%1,%2,%3,%4,%5,%6,%7,%8,%9)")
                     .arg(s.smallBlindHands).arg(s.smallBlindFlops).arg(s.bigBlindHands).arg(s.bigBlindFlops)
                     .arg(s.handsPlayed).arg(s.flopsSeen).arg(s.showdownWins).arg(s.showdowns)
                     .arg(s.winsWithoutShowdown);
    }
    void ShowInformation(QString text, int ms) override
    {
        calls << QString("ShowInformation(%1,%2)").arg(text).arg(ms);
    }
    void ResetPublicCardPositions() override { calls << "ResetPublicCardPositions"; }
    void ResetPlayerCardPositions() override { calls << "ResetPlayerCardPositions"; }
    void SetInfoHtml(QString html) override
    {
        infoHtml = html;
        calls << "SetInfoHtml";
    }
    void SetTableBackground(QPixmap *pixmap) override
    {
        if (pixmap)
            ++backgrounds;
        calls << "SetTableBackground";
    }
    void ResetEmptySeats() override { calls << "ResetEmptySeats"; }
    void SetHandNumber(QString number) override { calls << QString("SetHandNumber(%1)").arg(number); }
    void ShowCertification(int seat) override { calls << QString("ShowCertification(%1)").arg(seat); }
    void ShowRoleMark(int seat) override { calls << QString("ShowRoleMark(%1)").arg(seat); }
    void SetSitOutNextHand(bool checked) override
    {
        // Recorded even when the tick does not change, so this text alone does not prove that the
        // presenter was told.
        calls << QString("SetSitOutNextHand(%1)").arg(checked);
        // The box's change of state is what tells the server.
        if (checked == sitOutNextHand)
            return;
        // Stored before the presenter is told. Should TempAway or BackToGame set the same tick
        // again from inside, the check above finds it unchanged and the calls do not go round in a
        // circle.
        sitOutNextHand = checked;
        if (boost::shared_ptr<GameTablePresenter> p = presenter.lock()) {
            if (checked)
                p->TempAway();
            else
                p->BackToGame();
        }
    }
    void ResetSitOutNextHand() override
    {
        // Drops the tick without a word to the presenter, whereas SetSitOutNextHand(false) on a
        // ticked box would call BackToGame.
        calls << "ResetSitOutNextHand";
        sitOutNextHand = false;
    }
    void SetPlayerAway(int seat) override { calls << QString("SetPlayerAway(%1)").arg(seat); }
    void ShowIAmBack(bool show) override { calls << QString("ShowIAmBack(%1)").arg(show); }
    void ShowSitOutNextHand(bool show) override { calls << QString("ShowSitOutNextHand(%1)").arg(show); }
    bool IsSitOutNextHandChecked() override { return sitOutNextHand; }
    void RaiseActionPanel(bool raise) override { calls << QString("RaiseActionPanel(%1)").arg(raise); }
    void ClearLastHand() override { calls << "ClearLastHand"; }

private:
    void Unblock()
    {
        if (!autoUnblock)
            return;
        // As a window does, at the end of the animation, not inside the call.
        boost::weak_ptr<GameTablePresenter> weak = presenter;
        // The lambda holds a weak copy and not this view, because the timer may fire after the
        // test has let go of both objects; lock then gives null and nothing is called. Each
        // animation queues a release of its own, so two animations before the next run of events
        // give two UnblockPipeline calls.
        QTimer::singleShot(0, [weak]() {
            if (boost::shared_ptr<GameTablePresenter> p = weak.lock())
                p->UnblockPipeline();
        });
    }
};

#endif
