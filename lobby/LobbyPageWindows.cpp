/*
 * Opens the player's page windows as children of the lobby window, and passes the header's links
 * to the link opener. The five page kinds share one route: Replace builds a new window and puts it
 * into the shared pointer kept for that kind, which destroys the window held there before. The
 * notice dialogs are not kept in a member and delete themselves on closing.
 */
#include "LobbyPageWindows.h"

#include "AccountInfoWindow.h"
#include "ChatRoomWindow.h"
#include "ClubWindow.h"
#include "FunctionTrace.h"
#include "LinkOpener.h"
#include "MailBoxWindow.h"
#include "PersonalInfoWindow.h"
#include "SystemMessageWindow.h"
#include "WebPageUrls.h"

#include <QUrl>

LobbyPageWindows::LobbyPageWindows(QWidget *lobbyWindow, QObject *parent)
    : QObject(parent),
      m_lobbyWindow(lobbyWindow)
{
}

LobbyPageWindows::~LobbyPageWindows()
{
}

template <class W>
void LobbyPageWindows::Replace(boost::shared_ptr<W> &member)
{
    TRACE_FUNCTION("LobbyPageWindows::Replace");
    // The window is a child of the lobby as well: whichever goes first, the
    // other does not delete it a second time.
    W *window = new W(m_lobbyWindow, Qt::WindowFlags());
    // The QPointer turns null when the lobby deletes its child first, and deleting null does
    // nothing.
    QPointer<W> alive(window);
    // The previous window of this kind is deleted here, after the new one is built and before it
    // is shown, so a pointer taken earlier from a getter must not be used after this.
    member.reset(window, [alive](W *) { delete alive.data(); });
    window->ShowDialog();
}

void LobbyPageWindows::OpenPersonalInfo()
{
    Replace(m_personal);
}

void LobbyPageWindows::OpenAccountInfo()
{
    Replace(m_account);
}

void LobbyPageWindows::OpenRankings()
{
    Replace(m_rankings);
}

void LobbyPageWindows::OpenClub()
{
    Replace(m_club);
}

void LobbyPageWindows::OpenMailBox()
{
    Replace(m_mailBox);
}

SystemMessageWindow *LobbyPageWindows::ShowSystemMessage(const QString &url)
{
    TRACE_FUNCTION("LobbyPageWindows::ShowSystemMessage");
    SystemMessageWindow *window = new SystemMessageWindow(m_lobbyWindow, Qt::WindowFlags());
    // Lives until it is closed or the lobby goes.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->SetUrl(url);
    window->ShowDialog();
    return window;
}

SystemMessageWindow *LobbyPageWindows::ShowWelcome()
{
    return ShowSystemMessage(WebPageUrls::WelcomeUrl());
}

void LobbyPageWindows::OpenHelp()
{
    TRACE_FUNCTION("OnTopHelpBtnClick");
    // Tolerant parsing corrects small encoding mistakes in the address, such as a lone percent
    // sign.
    LinkOpener::Instance().OpenInBrowser(QUrl(WebPageUrls::NewcomerHelpUrl(), QUrl::TolerantMode));
}

void LobbyPageWindows::OpenStatement()
{
    TRACE_FUNCTION("OnTopStatementBtnClick");
    LinkOpener::Instance().OpenInBrowser(QUrl(WebPageUrls::TermsUrl(), QUrl::TolerantMode));
}

void LobbyPageWindows::OpenContactUs()
{
    TRACE_FUNCTION("OnTopContactUsBtnClick");
    LinkOpener::Instance().OpenInternalLink(QStringLiteral("/contactus/"));
}
