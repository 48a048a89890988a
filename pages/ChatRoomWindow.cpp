/*
 * Shows ranking pages beside a menu whose Texas, Omaha and heads-up sections fold open and shut. A
 * header click toggles the section in m_menu, copies the new state to the section's box and, for
 * the first two, has PlaceMenu() shift what lies below. A click on an entry passes its address to
 * the base class, which loads it. m_menu holds the open state; the widgets only mirror it.
 */
#include "ChatRoomWindow.h"
#include "ui_ChatRoomWindow.h"

#include "FunctionTrace.h"
#include "WebPageUrls.h"

ChatRoomWindow::ChatRoomWindow(QWidget *parent, Qt::WindowFlags flags)
    : WebPageDialog(parent, flags),
      m_form(new Ui::ChatRoomWindow)
{
    TRACE_FUNCTION("ChatRoomWindow");
    m_form->setupUi(this);
    // The menu starts with the three headers alone.
    m_form->groupBox_headsup->hide();
    // The hidden boxes must agree with the state m_menu starts in, because the first click on a
    // header toggles m_menu and shows whatever it then reports.
    m_form->groupBox_texas->hide();
    m_form->groupBox_omaha->hide();
    SetUpPage(m_form->webView, m_form->spinWidget, m_form->pushButton_close);
    connect(m_form->pushButton_texasHD, &QPushButton::clicked, this, &ChatRoomWindow::OnTexasHDClicked);
    connect(m_form->pushButton_omaha, &QPushButton::clicked, this, &ChatRoomWindow::OnOmahaHDClicked);
    connect(m_form->pushButton_handsup, &QPushButton::clicked, this, &ChatRoomWindow::OnHeadsupHDClicked);
    connect(m_form->pushButton_cash, &QPushButton::clicked, this, &ChatRoomWindow::OnCashClicked);
    connect(m_form->pushButton_sng, &QPushButton::clicked, this, &ChatRoomWindow::OnSNGClicked);
    connect(m_form->pushButton_mtt, &QPushButton::clicked, this, &ChatRoomWindow::OnMTTClicked);
    connect(m_form->pushButton_cash_o, &QPushButton::clicked, this, &ChatRoomWindow::OnOmahaCashClicked);
    connect(m_form->pushButton_sng_o, &QPushButton::clicked, this, &ChatRoomWindow::OnOmahaSNGClicked);
    connect(m_form->pushButton_mtt_o, &QPushButton::clicked, this, &ChatRoomWindow::OnOmahaMTTClicked);
    connect(m_form->pushButton_headsup_omaha, &QPushButton::clicked, this, &ChatRoomWindow::OnHeadsupOmahaClicked);
    connect(m_form->pushButton_headsup_texas, &QPushButton::clicked, this, &ChatRoomWindow::OnHeadsupTexasClicked);
}

ChatRoomWindow::~ChatRoomWindow()
{
    delete m_form;
}

QUrl ChatRoomWindow::PageUrl() const
{
    return HostUrl(WebPageUrls::RankingsUrl(), false);
}

// Takes the positions from m_menu, so it must run after the toggle. The Texas header and box are
// not moved: only the Omaha and heads-up parts depend on what is open above them.
void ChatRoomWindow::PlaceMenu()
{
    const RankingsMenu::Places places = m_menu.GetPlaces();
    m_form->pushButton_omaha->move(places.omahaHeader);
    m_form->label_line_2->move(places.omahaLine);
    m_form->groupBox_omaha->move(places.omahaGroup);
    m_form->pushButton_handsup->move(places.headsUpHeader);
    m_form->label_line_3->move(places.headsUpLine);
    m_form->groupBox_headsup->move(places.headsUpGroup);
}

// Only the Texas box is shown or hidden here, so toggling one section in m_menu must leave the
// open state of the others alone.
void ChatRoomWindow::OnTexasHDClicked()
{
    TRACE_FUNCTION("ChatRoomWindow::OnTexasHDClicked");
    m_menu.ToggleTexas();
    m_form->groupBox_texas->setVisible(m_menu.IsTexasOpen());
    PlaceMenu();
}

// Opening or closing this section shifts the heads-up header, line and box, hence the PlaceMenu()
// call.
void ChatRoomWindow::OnOmahaHDClicked()
{
    TRACE_FUNCTION("ChatRoomWindow::OnOmahaHDClicked");
    m_menu.ToggleOmaha();
    m_form->groupBox_omaha->setVisible(m_menu.IsOmahaOpen());
    PlaceMenu();
}

// No PlaceMenu() is needed: this is the last section, so opening it pushes nothing down.
void ChatRoomWindow::OnHeadsupHDClicked()
{
    TRACE_FUNCTION("ChatRoomWindow::OnHeadsupHDClicked");
    m_menu.ToggleHeadsUp();
    m_form->groupBox_headsup->setVisible(m_menu.IsHeadsUpOpen());
}

// This and the handlers below differ only in the address they load; the menu's open sections stay
// as they are.
void ChatRoomWindow::OnCashClicked()
{
    LoadMenuPage(HostUrl(WebPageUrls::RankTexasCashUrl(), true));
}

void ChatRoomWindow::OnSNGClicked()
{
    LoadMenuPage(HostUrl(WebPageUrls::RankTexasSngUrl(), true));
}

void ChatRoomWindow::OnMTTClicked()
{
    LoadMenuPage(HostUrl(WebPageUrls::RankTexasMttUrl(), true));
}

void ChatRoomWindow::OnOmahaCashClicked()
{
    LoadMenuPage(HostUrl(WebPageUrls::RankOmahaCashUrl(), true));
}

void ChatRoomWindow::OnOmahaSNGClicked()
{
    LoadMenuPage(HostUrl(WebPageUrls::RankOmahaSngUrl(), true));
}

void ChatRoomWindow::OnOmahaMTTClicked()
{
    LoadMenuPage(HostUrl(WebPageUrls::RankOmahaMttUrl(), true));
}

void ChatRoomWindow::OnHeadsupTexasClicked()
{
    LoadMenuPage(HostUrl(WebPageUrls::RankTexasHeadsUpUrl(), true));
}

// A new ranking list needs three things: a button in the form, a connect() in the constructor and
// a handler like this one.
void ChatRoomWindow::OnHeadsupOmahaClicked()
{
    LoadMenuPage(HostUrl(WebPageUrls::RankOmahaHeadsUpUrl(), true));
}
