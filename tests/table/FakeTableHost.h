/*
 * Stands in for the table so that one part of the window can be run alone. Questions are answered
 * from public fields that a test fills beforehand, and bets, moves and away orders are appended as
 * texts to one list in the order they come. Pot payments and pipeline releases change a field
 * instead of adding a text, so a test reads those from the field.
 */
#ifndef FAKETABLEHOST_H
#define FAKETABLEHOST_H

#include "TableWindowHost.h"

#include <QMap>
#include <QSet>
#include <QStringList>
#include <functional>

// A table for the window's parts to ask and tell, recording what it is told.
class FakeTableHost : public TableWindowHost
{
public:
    GameTablePtr table;
    QSet<int> takenSeats;
    QSet<int> inGameSeats;
    int mySeat = 0;
    bool meAtTable = false;
    int dealer = 0;
    int unblocks = 0;
    QMap<int, qint64> pots;
    // Returned exactly as set, with no check of one against another, so a test has to choose
    // amounts that fit together.
    qint64 minimumBet = 0, maximumBet = 0, minimumRaise = 0, maximumRaise = 0, myBet = 0, myCall = 0;
    QStringList calls;
    // Runs where the table would read its held lines.
    std::function<void()> onUnblock;

    GameTablePtr GetGameTable() const override { return table; }
    bool IsSeatTaken(int seat) const override { return takenSeats.contains(seat); }
    bool IsPlayerInGame(int seat) const override { return inGameSeats.contains(seat); }
    // Seat 0 means no seat: with mySeat left at 0, even IsMySeat(0) is false.
    bool IsMySeat(int seat) const override { return seat != 0 && seat == mySeat; }
    // The id is ignored; the one flag answers for whichever player is asked about.
    bool IsPlayerInTable(qint64) const override { return meAtTable; }
    int GetDealerPosition() const override { return dealer; }
    void UnblockPipeline() override
    {
        // Counted before the callback runs, so a callback that reads the counter finds its own
        // call included.
        ++unblocks;
        if (onUnblock)
            onUnblock();
    }
    void AddBetAmount(int seat, qint64 amount) override { calls << QString("AddBetAmount %1 %2").arg(seat).arg(amount); }
    qint64 GetPotAmount(int potIndex) const override { return pots.value(potIndex); }
    // Stops at zero: 100 less 150 leaves 0. A pot not yet in the map counts as 0 and gets an
    // entry.
    void SubtractPotAmount(int potIndex, qint64 amount) override { pots[potIndex] = qMax<qint64>(0, pots.value(potIndex) - amount); }
    void BetAction(qint64 amount) override { calls << QString("Bet %1").arg(amount); }
    void RaiseAction(qint64 amount) override { calls << QString("Raise %1").arg(amount); }
    // The bool is written as a number: "Call 1" when all in, "Call 0" otherwise.
    void CallAction(bool allIn) override { calls << QString("Call %1").arg(allIn); }
    void CheckAction() override { calls << "Check"; }
    void FoldAction() override { calls << "Fold"; }
    qint64 GetMinimumBetAmount() const override { return minimumBet; }
    qint64 GetMaximumBetAmount() const override { return maximumBet; }
    qint64 GetMinimumRaiseAmount() const override { return minimumRaise; }
    qint64 GetMaximumRaiseAmount() const override { return maximumRaise; }
    qint64 GetMyBetAmount() const override { return myBet; }
    qint64 GetMyCallAmount() const override { return myCall; }
    void NotifyUserActivity() override {}
    void SetWaitForBlind(bool wait) override { calls << QString("Wait %1").arg(wait); }
    void TempAway() override { calls << "TempAway"; }
    void BackToGame() override { calls << "BackToGame"; }
};

#endif
