#include "LobbyLinkWindowOpener.h"

#include "ContactUsWindow.h"
#include "FunctionTrace.h"
#include "ImageClipperWindow.h"
#include "LobbyGameWindows.h"
#include "OtherUserWindow.h"

#include <QWidget>

LobbyLinkWindowOpener::LobbyLinkWindowOpener(LobbyGameWindows *gameWindows)
    : m_gameWindows(gameWindows)
{
}

void LobbyLinkWindowOpener::OpenContestLobby(QWidget *lobbyWindow, int contestId)
{
    TRACE_FUNCTION("LobbyLinkWindowOpener::OpenContestLobby");
    if (lobbyWindow && m_gameWindows)
        m_gameWindows->OpenContestLobbyById(contestId);
}

QObject *LobbyLinkWindowOpener::OpenImageClipper(QWidget *lobbyWindow, QObject *sourceView)
{
    TRACE_FUNCTION("LobbyLinkWindowOpener::OpenImageClipper");
    if (!lobbyWindow)
        return nullptr;
    ImageClipperWindow *clipper = new ImageClipperWindow(lobbyWindow, Qt::WindowFlags());
    clipper->SetSourceView(sourceView);
    // The new avatar goes to the lobby window's player panel, whichever
    // class the lobby window is.
    if (lobbyWindow->metaObject()->indexOfSlot("OnSignalImageClipSuccess(const QPixmap*)") >= 0) {
        QObject::connect(clipper, SIGNAL(SignalImageClipSuccess(const QPixmap *)), lobbyWindow,
                         SLOT(OnSignalImageClipSuccess(const QPixmap *)));
    }
    clipper->ShowWindow(true);
    return clipper;
}

void LobbyLinkWindowOpener::OpenOtherUser(qint64 userId)
{
    TRACE_FUNCTION("LobbyLinkWindowOpener::OpenOtherUser");
    OtherUserWindow *window = new OtherUserWindow(userId);
    // Nobody keeps it: it goes when the player closes it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->ShowDialog();
}

void LobbyLinkWindowOpener::OpenContactUs()
{
    TRACE_FUNCTION("LobbyLinkWindowOpener::OpenContactUs");
    ContactUsWindow *window = new ContactUsWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->ShowDialog();
}
