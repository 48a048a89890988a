/*
 * Forwards each call from the table window's parts to the presenter, adding no logic of its own
 * beyond a test that the presenter is there. The test is made anew on every call, because the
 * pointer is watched through a reference and may be filled or emptied between two calls. Queries
 * hand back the presenter's answer unchanged, and actions return nothing, so a caller cannot learn
 * whether an action was passed on or dropped.
 */
#include "GameTablePresenterHost.h"

#include "GameTablePresenter.h"

// Binds the reference to the caller's own pointer without copying it, so pass a variable that
// outlives this object, never a temporary.
GameTablePresenterHost::GameTablePresenterHost(const boost::shared_ptr<GameTablePresenter> &presenter)
    : m_presenter(presenter)
{
}

GameTablePtr GameTablePresenterHost::GetGameTable() const
{
    return m_presenter ? m_presenter->GetGameTable() : GameTablePtr();
}

bool GameTablePresenterHost::IsSeatTaken(int seat) const
{
    return m_presenter ? m_presenter->IsSeatTaken(seat) : false;
}

bool GameTablePresenterHost::IsPlayerInGame(int seat) const
{
    return m_presenter ? m_presenter->IsPlayerInGame(seat) : false;
}

bool GameTablePresenterHost::IsMySeat(int seat) const
{
    return m_presenter ? m_presenter->IsMySeat(seat) : false;
}

bool GameTablePresenterHost::IsPlayerInTable(qint64 playerId) const
{
    return m_presenter ? m_presenter->IsPlayerInTable(playerId) : false;
}

// Seats count from 1, so the 0 given without a presenter matches no seat.
int GameTablePresenterHost::GetDealerPosition() const
{
    return m_presenter ? m_presenter->GetDealerPosition() : 0;
}

void GameTablePresenterHost::UnblockPipeline()
{
    if (m_presenter)
        m_presenter->UnblockPipeline();
}

void GameTablePresenterHost::AddBetAmount(int seat, qint64 amount)
{
    if (m_presenter)
        m_presenter->AddBetAmount(seat, amount);
}

// The fallback 0 is also what the presenter returns for an index with no pot, so the two cases
// look alike to the caller.
qint64 GameTablePresenterHost::GetPotAmount(int potIndex) const
{
    return m_presenter ? m_presenter->GetPotAmount(potIndex) : 0;
}

void GameTablePresenterHost::SubtractPotAmount(int potIndex, qint64 amount)
{
    if (m_presenter)
        m_presenter->SubtractPotAmount(potIndex, amount);
}

void GameTablePresenterHost::BetAction(qint64 amount)
{
    if (m_presenter)
        m_presenter->BetAction(amount);
}

void GameTablePresenterHost::RaiseAction(qint64 amount)
{
    if (m_presenter)
        m_presenter->RaiseAction(amount);
}

void GameTablePresenterHost::CallAction(bool allIn)
{
    if (m_presenter)
        m_presenter->CallAction(allIn);
}

void GameTablePresenterHost::CheckAction()
{
    if (m_presenter)
        m_presenter->CheckAction();
}

void GameTablePresenterHost::FoldAction()
{
    if (m_presenter)
        m_presenter->FoldAction();
}

// Without a presenter the minimum and maximum are both 0, which leaves a range of 0 to 0.
qint64 GameTablePresenterHost::GetMinimumBetAmount() const
{
    return m_presenter ? m_presenter->GetMinimumBetAmount() : 0;
}

qint64 GameTablePresenterHost::GetMaximumBetAmount() const
{
    return m_presenter ? m_presenter->GetMaximumBetAmount() : 0;
}

qint64 GameTablePresenterHost::GetMinimumRaiseAmount() const
{
    return m_presenter ? m_presenter->GetMinimumRaiseAmount() : 0;
}

qint64 GameTablePresenterHost::GetMaximumRaiseAmount() const
{
    return m_presenter ? m_presenter->GetMaximumRaiseAmount() : 0;
}

qint64 GameTablePresenterHost::GetMyBetAmount() const
{
    return m_presenter ? m_presenter->GetMyBetAmount() : 0;
}

qint64 GameTablePresenterHost::GetMyCallAmount() const
{
    return m_presenter ? m_presenter->GetMyCallAmount() : 0;
}

void GameTablePresenterHost::NotifyUserActivity()
{
    if (m_presenter)
        m_presenter->NotifyUserActivity();
}

void GameTablePresenterHost::SetWaitForBlind(bool wait)
{
    if (m_presenter)
        m_presenter->SetWaitForBlind(wait);
}

void GameTablePresenterHost::TempAway()
{
    if (m_presenter)
        m_presenter->TempAway();
}

void GameTablePresenterHost::BackToGame()
{
    if (m_presenter)
        m_presenter->BackToGame();
}
