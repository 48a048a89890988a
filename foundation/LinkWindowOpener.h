#ifndef LINKWINDOWOPENER_H
#define LINKWINDOWOPENER_H

class QObject;
class QWidget;

// The lobby's part of what links of the operator's pages open: the
// tournament lobby (through the game lobby) and the avatar clipper. The lobby
// registers its implementation with LinkOpener::SetWindowOpener when it
// starts; until then these links open nothing. The player pages are
// LinkPageOpener's.
class LinkWindowOpener
{
public:
    virtual ~LinkWindowOpener() = default;

    // The lobby window opens, or brings forward, the lobby of the tournament.
    virtual void OpenContestLobby(QWidget *lobbyWindow, int contestId) = 0;

    // A new avatar clipper with lobbyWindow as parent: it is given the source
    // view (or none), its upload success goes to the lobby window, and it is
    // shown. Returns the clipper, whose SignalImageClipOK(QObject*) the link
    // opener connects to its Reload; null when none was made.
    virtual QObject *OpenImageClipper(QWidget *lobbyWindow, QObject *sourceView) = 0;
};

#endif
