#ifndef ICONTESTLOBBYVIEW_H
#define ICONTESTLOBBYVIEW_H

#include "Contest.h"
#include "IView.h"

// What the tournament lobby's presenter, and the game lobby, ask of the
// tournament lobby window.
class IContestLobbyView : public IView<IContestLobbyView>
{
public:
    // Slots 0 and 1 (ShowWindow, InitializePresenter) come from IView.

    // Keeps the tournament; with a connection given before, that connection
    // is opened for it.
    virtual void SetContest(ContestPtr contest) = 0;

protected:
    ~IContestLobbyView() {}
};

#endif
