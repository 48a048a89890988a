#ifndef LOBBYLINKWINDOWOPENER_H
#define LOBBYLINKWINDOWOPENER_H

#include "LinkWindowOpener.h"

#include <QPointer>

class LobbyGameWindows;

// The lobby's part of what links in the operator's pages open: tournament
// lobbies through the lobby's game windows, and the avatar clipper as a child
// of the lobby window, which goes once it has closed.
class LobbyLinkWindowOpener : public LinkWindowOpener
{
public:
    explicit LobbyLinkWindowOpener(LobbyGameWindows *gameWindows);

    void OpenContestLobby(QWidget *lobbyWindow, int contestId) override;
    QObject *OpenImageClipper(QWidget *lobbyWindow, QObject *sourceView) override;

private:
    QPointer<LobbyGameWindows> m_gameWindows;
};

#endif
