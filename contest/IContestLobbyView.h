#ifndef ICONTESTLOBBYVIEW_H
#define ICONTESTLOBBYVIEW_H

#include "Contest.h"
#include "IView.h"
#include "Player.h"

#include <QList>
#include <QString>
#include <boost/shared_ptr.hpp>

// What the tournament lobby's presenter, and the game lobby, ask of the
// tournament lobby window.
class IContestLobbyView : public IView<IContestLobbyView>
{
public:
    // Slots 0 and 1 (ShowWindow, InitializePresenter) come from IView.

    // Keeps the tournament and starts its presenter on the connection given
    // before.
    virtual void SetContest(ContestPtr contest) = 0;
    // The tournament's record as the server last described it.
    virtual void UpdateContestInfo(ContestPtr detail) = 0;
    virtual void ShowJoinContestResult(QString text) = 0;
    virtual void ShowWithdrawContestResult(QString text) = 0;
    virtual void ShowPlayersInTable(long tableId, boost::shared_ptr<QList<boost::shared_ptr<Player>>> players) = 0;
    virtual void ShowWithdrawButton(bool visible) = 0;
    virtual void ShowRegisterButton(bool visible) = 0;
    virtual void ShowReturnButton(bool visible) = 0;

protected:
    ~IContestLobbyView() {}
};

#endif
