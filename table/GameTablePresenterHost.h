/*
 * Declares the adapter through which the parts of the table window reach the presenter by way of
 * the TableWindowHost interface. It holds no game state: each override passes its arguments on and
 * returns what comes back. The presenter is only forward declared, so including this header does
 * not pull in the presenter's own.
 */
#ifndef GAMETABLEPRESENTERHOST_H
#define GAMETABLEPRESENTERHOST_H

#include "TableWindowHost.h"

#include <boost/shared_ptr.hpp>

class GameTablePresenter;

// The table window's parts ask and tell the window's presenter. Before the
// presenter exists every question has its empty answer and nothing is told.
class GameTablePresenterHost : public TableWindowHost
{
public:
    explicit GameTablePresenterHost(const boost::shared_ptr<GameTablePresenter> &presenter);

    GameTablePtr GetGameTable() const override;
    bool IsSeatTaken(int seat) const override;
    bool IsPlayerInGame(int seat) const override;
    bool IsMySeat(int seat) const override;
    bool IsPlayerInTable(qint64 playerId) const override;
    int GetDealerPosition() const override;
    void UnblockPipeline() override;
    void AddBetAmount(int seat, qint64 amount) override;
    qint64 GetPotAmount(int potIndex) const override;
    void SubtractPotAmount(int potIndex, qint64 amount) override;
    void BetAction(qint64 amount) override;
    void RaiseAction(qint64 amount) override;
    void CallAction(bool allIn) override;
    void CheckAction() override;
    void FoldAction() override;
    qint64 GetMinimumBetAmount() const override;
    qint64 GetMaximumBetAmount() const override;
    qint64 GetMinimumRaiseAmount() const override;
    qint64 GetMaximumRaiseAmount() const override;
    qint64 GetMyBetAmount() const override;
    qint64 GetMyCallAmount() const override;
    void NotifyUserActivity() override;
    void SetWaitForBlind(bool wait) override;
    void TempAway() override;
    void BackToGame() override;

private:
    // A reference to the owner's pointer, not a share in the presenter: it adds no reference count
    // and sees later assignments at once. The owner's pointer must live longer than this object.
    const boost::shared_ptr<GameTablePresenter> &m_presenter;
};

#endif
