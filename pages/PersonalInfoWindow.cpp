/*
 * Shows the player's own pages in one web view, switched by five menu buttons. The constructor
 * builds the form, hands the shared widgets to WebPageDialog and connects the buttons. Each
 * button's slot makes an address with the credential and passes it to LoadMenuPage, which covers
 * the view with the spinner until the page has loaded.
 */
#include "PersonalInfoWindow.h"
#include "ui_PersonalInfoWindow.h"

#include "FunctionTrace.h"
#include "WebPageUrls.h"

PersonalInfoWindow::PersonalInfoWindow(QWidget *parent, Qt::WindowFlags flags)
    : WebPageDialog(parent, flags),
      m_form(new Ui::PersonalInfoWindow)
{
    TRACE_FUNCTION("PersonalInfoWindow");
    m_form->setupUi(this);
    SetUpPage(m_form->webView, m_form->spinWidget, m_form->pushButton_close);
    connect(m_form->pushButton_info, &QPushButton::clicked, this, &PersonalInfoWindow::OnInfoClicked);
    connect(m_form->pushButton_statics, &QPushButton::clicked, this, &PersonalInfoWindow::OnStaticsClicked);
    connect(m_form->pushButton_score, &QPushButton::clicked, this, &PersonalInfoWindow::OnScoreClicked);
    connect(m_form->pushButton_achieve, &QPushButton::clicked, this, &PersonalInfoWindow::OnAchieveClicked);
    connect(m_form->pushButton_friend, &QPushButton::clicked, this, &PersonalInfoWindow::OnFriendClicked);
}

PersonalInfoWindow::~PersonalInfoWindow()
{
    delete m_form;
}

// Showing the window again comes back to this page, whichever menu page was open before.
QUrl PersonalInfoWindow::PageUrl() const
{
    return HostUrl(WebPageUrls::PersonalInfoUrl(), true);
}

void PersonalInfoWindow::OnInfoClicked()
{
    TRACE_FUNCTION("PersonalInfoWindow::OnInfoClicked");
    // This is the start page's address again, so the button leads back from the other pages.
    LoadMenuPage(HostUrl(WebPageUrls::PersonalInfoUrl(), true));
}

void PersonalInfoWindow::OnStaticsClicked()
{
    TRACE_FUNCTION("PersonalInfoWindow::OnStaticsClicked");
    LoadMenuPage(HostUrl(WebPageUrls::MyAnalyticUrl(), true));
}

void PersonalInfoWindow::OnScoreClicked()
{
    TRACE_FUNCTION("PersonalInfoWindow::OnScoreClicked");
    LoadMenuPage(HostUrl(WebPageUrls::MyContestsUrl(), true));
}

void PersonalInfoWindow::OnAchieveClicked()
{
    TRACE_FUNCTION("PersonalInfoWindow::OnAchieveClicked");
    LoadMenuPage(HostUrl(WebPageUrls::MyAchievementsUrl(), true));
}

void PersonalInfoWindow::OnFriendClicked()
{
    TRACE_FUNCTION("PersonalInfoWindow::OnFriendClicked");
    LoadMenuPage(HostUrl(WebPageUrls::MyInviteUrl(), true));
}
