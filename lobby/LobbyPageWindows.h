#ifndef LOBBYPAGEWINDOWS_H
#define LOBBYPAGEWINDOWS_H

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <boost/shared_ptr.hpp>

class AccountInfoWindow;
class ChatRoomWindow;
class ClubWindow;
class MailBoxWindow;
class PersonalInfoWindow;
class SystemMessageWindow;

// The player's page windows that the lobby's buttons open (personal page,
// account, rankings, club, mail box), at most one of each kind: the next one
// replaces the last. Also the pages in dialogs of their own that are not kept
// (the welcome page, the server's notices) and the header's links.
class LobbyPageWindows : public QObject
{
    Q_OBJECT
public:
    // Page windows are children of the lobby window.
    explicit LobbyPageWindows(QWidget *lobbyWindow, QObject *parent = nullptr);
    ~LobbyPageWindows() override;

    void OpenPersonalInfo();
    void OpenAccountInfo();
    void OpenRankings();
    void OpenClub();
    void OpenMailBox();

    // A new dialog on that address; each call opens one more.
    SystemMessageWindow *ShowSystemMessage(const QString &url);
    SystemMessageWindow *ShowWelcome();

    // The help and terms pages in the system browser, with nothing after
    // their "cid="; the customer-service dialog through the link opener.
    void OpenHelp();
    void OpenStatement();
    void OpenContactUs();

    PersonalInfoWindow *GetPersonalInfoWindow() const { return m_personal.get(); }
    AccountInfoWindow *GetAccountInfoWindow() const { return m_account.get(); }
    ChatRoomWindow *GetRankingsWindow() const { return m_rankings.get(); }
    ClubWindow *GetClubWindow() const { return m_club.get(); }
    MailBoxWindow *GetMailBoxWindow() const { return m_mailBox.get(); }

private:
    template <class W>
    void Replace(boost::shared_ptr<W> &member);

    QPointer<QWidget> m_lobbyWindow;
    boost::shared_ptr<PersonalInfoWindow> m_personal;
    boost::shared_ptr<AccountInfoWindow> m_account;
    boost::shared_ptr<ChatRoomWindow> m_rankings;
    boost::shared_ptr<ClubWindow> m_club;
    boost::shared_ptr<MailBoxWindow> m_mailBox;
};

#endif
