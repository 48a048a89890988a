#ifndef LOBBYLINKWINDOWOPENER_H
#define LOBBYLINKWINDOWOPENER_H

#include "LinkWindowOpener.h"

#include <QPointer>

class LobbyGameWindows;

// The windows that links in the operator's pages open once the lobby is
// there: tournament lobbies through the lobby's game windows, the avatar
// clipper as a child of the lobby window, other players' pages and the
// contact dialog as windows of their own.
class LobbyLinkWindowOpener : public LinkWindowOpener
{
public:
    explicit LobbyLinkWindowOpener(LobbyGameWindows *gameWindows);

    void OpenContestLobby(QWidget *lobbyWindow, int contestId) override;
    QObject *OpenImageClipper(QWidget *lobbyWindow, QObject *sourceView) override;
    void OpenOtherUser(qint64 userId) override;
    void OpenContactUs() override;

private:
    QPointer<LobbyGameWindows> m_gameWindows;
};

#endif
