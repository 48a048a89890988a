#ifndef TABLEWINDOWHOST_H
#define TABLEWINDOWHOST_H

#include "GameTable.h"

#include <QtGlobal>

// What the parts of a table window ask of the table they show and tell it:
// the window answers through its presenter, the tests through a fake.
class TableWindowHost
{
public:
    virtual ~TableWindowHost() {}

    virtual GameTablePtr GetGameTable() const = 0;
    virtual bool IsSeatTaken(int seat) const = 0;
    virtual bool IsPlayerInGame(int seat) const = 0;
    virtual bool IsMySeat(int seat) const = 0;
    virtual bool IsPlayerInTable(qint64 playerId) const = 0;
    virtual int GetDealerPosition() const = 0;
    // Lets the table's connection read on after an animation.
    virtual void UnblockPipeline() = 0;
    virtual void AddBetAmount(int seat, qint64 amount) = 0;
    virtual qint64 GetPotAmount(int potIndex) const = 0;
    virtual void SubtractPotAmount(int potIndex, qint64 amount) = 0;

    virtual void BetAction(qint64 amount) = 0;
    virtual void RaiseAction(qint64 amount) = 0;
    virtual void CallAction(bool allIn) = 0;
    virtual void CheckAction() = 0;
    virtual void FoldAction() = 0;
    virtual qint64 GetMinimumBetAmount() const = 0;
    virtual qint64 GetMaximumBetAmount() const = 0;
    virtual qint64 GetMinimumRaiseAmount() const = 0;
    virtual qint64 GetMaximumRaiseAmount() const = 0;
    virtual qint64 GetMyBetAmount() const = 0;
    virtual qint64 GetMyCallAmount() const = 0;
    virtual void NotifyUserActivity() = 0;
    virtual void SetWaitForBlind(bool wait) = 0;
    virtual void TempAway() = 0;
    virtual void BackToGame() = 0;

    // The table's big blind and limit type, 0 without a table.
    qint64 GetBigBlind() const
    {
        const GameTablePtr table = GetGameTable();
        return table ? qint64(table->GetBetHigh()) : 0;
    }
    int GetLimitType() const
    {
        const GameTablePtr table = GetGameTable();
        return table ? table->GetGameLimitType() : 0;
    }
};

#endif
