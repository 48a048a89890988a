#ifndef SESSIONDATA_H
#define SESSIONDATA_H

#include "Contest.h"
#include "GameTable.h"
#include "Player.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

// The record of the current login: the logged-in player, the lobby's main
// window and the last full lists of cash tables and tournaments, to which the
// incremental list messages are applied. Used on the GUI thread only.
class SessionData
{
public:
    static SessionData &Instance();

    SessionData();

    PlayerPtr GetCurrentPlayer() const;
    // An empty pointer throws GameException(2) and keeps the current player.
    void SetCurrentPlayer(PlayerPtr player);

    // "<player id>_<user name>" of the logged-in player, enciphered when
    // encrypt is true: the "cid" credential of the web pages. "" when nobody
    // is logged in.
    QString GetUserKey(bool encrypt) const;

    // The seat number shown to the player for a server seat position, by the
    // table's capacity code; 0 for a position the layout does not have.
    static int GetDisplayPosition(int tableType, int position);

    // The lobby's main window, held without owning it; null once it is gone.
    void SetLobbyWindow(QWidget *window);
    QWidget *GetLobbyWindow() const;

    GameTableListPtr GetTexasTableList() const;
    GameTableListPtr GetOmahaTableList() const;
    ContestListPtr GetContestList() const;
    ContestListPtr GetSngContestList() const;

    // Keep the very list given and note its ids in list order.
    void SetTexasTableList(GameTableListPtr list);
    void SetOmahaTableList(GameTableListPtr list);
    void SetContestList(ContestListPtr list);
    void SetSngContestList(ContestListPtr list);

    // Copy the changing figures of each increment row into the cached row
    // with its id, in place; stops at the first row whose id is not cached.
    // Nothing happens before a full list has been cached.
    void UpdateTexasTableList(GameTableListPtr increment);
    void UpdateOmahaTableList(GameTableListPtr increment);
    void UpdateContestList(ContestListPtr increment);
    void UpdateSngContestList(ContestListPtr increment);

    bool HasTexasTableList() const;
    bool HasOmahaTableList() const;
    bool HasContestList() const;
    bool HasSngContestList() const;

    SessionData(const SessionData &) = delete;
    SessionData &operator=(const SessionData &) = delete;

private:
    PlayerPtr m_currentPlayer;
    GameTableListPtr m_texasTableList;
    QList<int> m_texasTableIds;
    GameTableListPtr m_omahaTableList;
    QList<int> m_omahaTableIds;
    ContestListPtr m_contestList;
    QList<int> m_contestIds;
    ContestListPtr m_sngContestList;
    QList<int> m_sngContestIds;
    QPointer<QObject> m_lobbyWindow;
};

#endif
