#ifndef IGAMELOBBYVIEW_H
#define IGAMELOBBYVIEW_H

#include "Contest.h"
#include "GameTable.h"
#include "IView.h"
#include "Player.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <boost/shared_ptr.hpp>

// The shared lists the lobby presenter hands to its window; the presenter
// registers them as "SharedGameTableListPtr" and "SharedContestListPtr".
Q_DECLARE_METATYPE(GameTableListPtr)
Q_DECLARE_METATYPE(ContestListPtr)

// What the lobby presenter asks of the lobby window. The order of the
// operations is part of the interface. A list handed over is the window's to
// keep: the presenter never changes it afterwards, it only drops its pointer.
class IGameLobbyView : public IView<IGameLobbyView>
{
public:
    // Slots 0 and 1 (ShowWindow, InitializePresenter) come from IView.

    virtual void PopulateGameTableView(GameTableListPtr tables) = 0;
    virtual void PopulateOmahaGameTableView(GameTableListPtr tables) = 0;
    virtual void PopulateContestsView(ContestListPtr contests) = 0;
    virtual void PopulateSngContestsView(ContestListPtr contests) = 0;
    // A new player carrying only the account figures.
    virtual void RefreshPlayerInfo(PlayerPtr player) = 0;
    // contestId is -1 for a cash table.
    virtual void ShowPlayersInTable(long contestId, long tableId,
                                    boost::shared_ptr<QList<PlayerPtr>> players) = 0;
    // Read the check state of the tab buttons only.
    virtual bool IsTexasPokerTabChecked() = 0;
    virtual bool IsOmahaTabChecked() = 0;
    virtual bool IsContestTabChecked() = 0;
    virtual bool IsSngTabChecked() = 0;
    // Another login took over the account: tell the player, end the program.
    virtual void ShowForceShutDown() = 0;
    virtual void ShowLobbyMessage(QString text) = 0;
    // A blinking sign while count is not 0.
    virtual void SetMailCount(int count) = 0;
    virtual void ShowContestResult(QString text, int contestId, int newTableId) = 0;
    // Opens or brings forward the window of a tournament table.
    virtual void OpenContestGameTable(GameTablePtr table, bool firstTime) = 0;
    // Opens a system-message window on that page of the web host.
    virtual void ShowSystemMessage(QString url) = 0;
    // Hours and minutes joined by ":".
    virtual void SetServerTime(QString time) = 0;
    // Passes a lobby notice on to the open table windows.
    virtual void BroadcastTableMessage(QString text) = 0;

protected:
    ~IGameLobbyView() {}
};

#endif
