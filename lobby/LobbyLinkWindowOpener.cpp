#include "LobbyLinkWindowOpener.h"

#include "FunctionTrace.h"
#include "ImageClipperWindow.h"
#include "LobbyGameWindows.h"

#include <QDialog>
#include <QWidget>

namespace
{
// Deletes a closed clipper once the messages it still shows (the upload's
// outcome) have been closed as well, since they are its children.
void DeleteWhenMessagesClosed(QDialog *clipper)
{
    for (QDialog *message : clipper->findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (message->isVisible()) {
            QObject::connect(message, &QDialog::finished, clipper,
                             [clipper]() { DeleteWhenMessagesClosed(clipper); }, Qt::QueuedConnection);
            return;
        }
    }
    clipper->deleteLater();
}
}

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
    // Every link makes a new clipper: each goes once it has closed.
    QObject::connect(clipper, &QDialog::finished, clipper, [clipper]() { DeleteWhenMessagesClosed(clipper); });
    clipper->ShowWindow(true);
    return clipper;
}
