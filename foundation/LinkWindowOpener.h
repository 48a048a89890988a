#ifndef LINKWINDOWOPENER_H
#define LINKWINDOWOPENER_H

#include <QtGlobal>

class QObject;
class QWidget;

// The windows that links of the operator's pages open: the tournament lobby
// (through the game lobby) and the player pages. The lobby registers its
// implementation with LinkOpener::SetWindowOpener when it starts; until then
// these links open nothing.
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

    // A new window, without parent, with the page of another player, shown.
    virtual void OpenOtherUser(qint64 userId) = 0;

    // A new contact window, without parent, shown.
    virtual void OpenContactUs() = 0;
};

#endif
