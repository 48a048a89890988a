/*
 * Takes the place of the lobby's window in tests: each call of the presenter becomes one text line
 * in calls, in order of arrival, so a test can compare a whole exchange with a list of strings.
 * Tournament records are also kept in details, for tests that compare the pointers themselves.
 */
#ifndef RECORDINGCONTESTLOBBYVIEW_H
#define RECORDINGCONTESTLOBBYVIEW_H

#include "IContestLobbyView.h"

#include <QStringList>

// Records every call of the tournament lobby's presenter as one line.
class RecordingContestLobbyView : public IContestLobbyView
{
public:
    void ShowWindow(bool show) override { calls << QStringLiteral("ShowWindow %1").arg(show); }
    void InitializePresenter() override { calls << QStringLiteral("InitializePresenter"); }
    void SetContest(ContestPtr) override { calls << QStringLiteral("SetContest"); }
    void UpdateContestInfo(ContestPtr detail) override
    {
        // A null record is kept as well, and its line ends in -1.
        details << detail;
        calls << QStringLiteral("UpdateContestInfo %1").arg(detail ? detail->GetContestId() : -1);
    }
    void ShowJoinContestResult(QString text) override { calls << QStringLiteral("JoinResult [%1]").arg(text); }
    void ShowWithdrawContestResult(QString text) override { calls << QStringLiteral("WithdrawResult [%1]").arg(text); }
    void ShowPlayersInTable(long tableId, boost::shared_ptr<QList<boost::shared_ptr<Player>>> players) override
    {
        QStringList nicks;
        // A null list and an empty one give the same line, such as "Players 12 []".
        if (players) {
            for (const PlayerPtr &player : *players)
                nicks << QStringLiteral("%1:%2:%3").arg(player->GetPlayerId()).arg(player->GetUserNick()).arg(player->GetBalance());
        }
        calls << QStringLiteral("Players %1 [%2]").arg(tableId).arg(nicks.join(QLatin1Char(',')));
    }
    // The bool is formatted as a number, so the line reads "Withdraw 1" or "Withdraw 0".
    void ShowWithdrawButton(bool visible) override { calls << QStringLiteral("Withdraw %1").arg(visible); }
    void ShowRegisterButton(bool visible) override { calls << QStringLiteral("Register %1").arg(visible); }
    void ShowReturnButton(bool visible) override { calls << QStringLiteral("Return %1").arg(visible); }

    QStringList calls;
    QList<ContestPtr> details;
};

#endif
