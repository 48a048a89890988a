/*
 * Shows the lobby and passes what the player does to the presenter, whose answers come back
 * through the Populate, Show and Set methods. The constructor builds the widgets and helper
 * objects with no presenter; InitializePresenter then creates it and connects the table lists, and
 * must run before SetConnection. A tab click goes through SwitchTab, which swaps the visible
 * widgets and shows the chosen row's details, and then asks the presenter for a fresh list. The
 * checked state of the four tab buttons is the shared record of which tab is active. Opening
 * tables, tournament lobbies and web pages is left to helpers created here, and LeaveProgram is
 * the common way out.
 */
#include "GameLobbyWindow.h"

#include "CashTableList.h"
#include "CommonInfoDialog.h"
#include "ContestListsPanel.h"
#include "FunctionTrace.h"
#include "GameLobbyPresenter.h"
#include "ImageClipperWindow.h"
#include "LinkOpener.h"
#include "LobbyGameWindows.h"
#include "LobbyLinkWindowOpener.h"
#include "LobbyPageWindows.h"
#include "LobbyPlayerPanel.h"
#include "LobbyWebPanels.h"
#include "NaturalTreeWidgetItem.h"
#include "Player.h"
#include "RemoteImageHelper.h"
#include "ResourcePaths.h"
#include "ServerClock.h"
#include "SessionData.h"
#include "ui_GameLobbyWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMetaType>
#include <QMouseEvent>
#include <QTime>
#include <QTimer>
#include <QTreeWidgetItem>
#include <boost/make_shared.hpp>
#include <cstdlib>

namespace
{
// The function-local static is created at first use, and the returned reference lets
// SetExitHandler replace it. It is one handler for the whole process, not one per window.
std::function<void(int)> &ExitHandler()
{
    // QCoreApplication::exit only tells the event loop to end and then returns, so code after the
    // handler call still runs.
    static std::function<void(int)> handler = [](int status) { QCoreApplication::exit(status); };
    return handler;
}
}

// m_presenter is still null all through the constructor. Callbacks set up here must therefore look
// it up when they are called and cope with null.
GameLobbyWindow::GameLobbyWindow(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags), m_form(new Ui::GameLobbyWindow), m_texasList(nullptr), m_omahaList(nullptr),
      m_playerPanel(nullptr), m_clock(nullptr),
      m_mailSignTimer(nullptr), m_mailSignShown(false), m_leaving(false)
{
    TRACE_FUNCTION("GameLobbyWindow");
    // Tournament lobbies hand tables to watch through queued signals.
    qRegisterMetaType<GameTablePtr>("shared_ptr<GameTable>");
    // The generator chooses among a tournament's servers.
    std::srand(static_cast<unsigned>(QTime(0, 0, 0, 0).secsTo(QTime::currentTime())));

    // Creates the widgets behind the m_form pointers, so it has to come before their first use.
    m_form->setupUi(this);
    // Without the system's frame there is no title bar: the form's own minimize and close buttons
    // and the mouse handlers below stand in for it.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    m_form->btn_minimize->SetImages(GetMinimizeButtonNormalImagePath(), GetMinimizeButtonHoverImagePath(),
                                    GetMinimizeButtonClickImagePath(), QString());
    m_form->btn_close->SetImages(GetCloseButtonNormalImagePath(), GetCloseButtonHoverImagePath(),
                                 GetCloseButtonClickImagePath(), QString());

    // Starting view: the Texas hold'em tab.
    m_form->tvContestList->hide();
    m_form->tvSngContestList->hide();
    m_form->tvOmahaGameTable->hide();
    // setChecked emits toggled but not clicked, so checking the tab here fetches nothing. The
    // first fetch comes from ShowWindow.
    m_form->texasTableBtn->setChecked(true);
    m_form->pb_display_filter->setVisible(false);
    m_form->pb_display_mycontests->setVisible(false);
    m_form->texas_group->show();
    m_form->omaha_group->hide();
    m_form->contest_group->hide();
    m_form->sng_group->hide();

    m_texasList = new CashTableList(m_form->tvGameTable, this);
    // Each button stands for one value of one filter dimension. The values are counted per
    // dimension, so a 1 under Limit, Level and Capacity means three different things, and a Level
    // of 0 belongs to the "all" button.
    m_texasList->AddFilterButton(m_form->pushButton_limit, TableFilter::Limit, 1, "OnLimitBtnClick");
    m_texasList->AddFilterButton(m_form->pushButton_nolimit, TableFilter::Limit, 2, "OnNoLimitBtnClick");
    m_texasList->AddFilterButton(m_form->pushButton_prof, TableFilter::Level, 1, "OnProfBtnClick");
    m_texasList->AddFilterButton(m_form->pushButton_adv, TableFilter::Level, 2, "OnAdvBtnClick");
    m_texasList->AddFilterButton(m_form->pushButton_medi, TableFilter::Level, 3, "OnMediBtnClick");
    m_texasList->AddFilterButton(m_form->pushButton_begin, TableFilter::Level, 4, "OnBeginerBtnClick");
    m_texasList->AddFilterButton(m_form->pushButton_all, TableFilter::Level, 0, "OnAllBtnClick");
    m_texasList->AddFilterButton(m_form->pushButton_nine, TableFilter::Capacity, 1, "OnNineBtnClick");
    m_texasList->AddFilterButton(m_form->pushButton_six, TableFilter::Capacity, 2, "OnSixBtnClick");
    m_texasList->AddFilterButton(m_form->pushButton_one, TableFilter::Capacity, 3, "OnOneBtnClick");
    m_texasList->SetFilter(TableFilter(2, 4, 1));

    m_omahaList = new CashTableList(m_form->tvOmahaGameTable, this);
    m_omahaList->AddFilterButton(m_form->pushButton_omaha_limit, TableFilter::Limit, 1);
    // The second Limit button here has the value 3, where the Texas list's second one has 2, so
    // pot limit and no limit keep separate numbers. The starting filter below has to use values
    // that this list's buttons carry.
    m_omahaList->AddFilterButton(m_form->pushButton_omaha_potlimit, TableFilter::Limit, 3);
    m_omahaList->AddFilterButton(m_form->pushButton_omaha_prof, TableFilter::Level, 1);
    m_omahaList->AddFilterButton(m_form->pushButton_omaha_adv, TableFilter::Level, 2);
    m_omahaList->AddFilterButton(m_form->pushButton_omaha_medi, TableFilter::Level, 3);
    m_omahaList->AddFilterButton(m_form->pushButton_omaha_begin, TableFilter::Level, 4);
    m_omahaList->AddFilterButton(m_form->pushButton_omaha_all, TableFilter::Level, 0);
    m_omahaList->AddFilterButton(m_form->pushButton_omaha_nine, TableFilter::Capacity, 1);
    m_omahaList->AddFilterButton(m_form->pushButton_omaha_six, TableFilter::Capacity, 2);
    m_omahaList->AddFilterButton(m_form->pushButton_omaha_one, TableFilter::Capacity, 3);
    m_omahaList->SetFilter(TableFilter(3, 4, 1));

    m_form->pushButton_all_contest->setChecked(true);
    m_form->pushButton_normal_sng->setChecked(true);
    m_form->pushButton_single_sng->setChecked(true);

    // These two panels alternate: SwitchTab shows tvGamePlayer on the cash tabs and contest_info
    // on the tournament tabs. This is the state that fits the Texas tab checked above.
    m_form->tvGamePlayer->show();
    m_form->contest_info->hide();

    m_playerPanel = new LobbyPlayerPanel(m_form, this);
    m_playerPanel->ResetLevelStars();

    connect(m_form->btn_minimize, &QPushButton::clicked, this, &GameLobbyWindow::OnMinimizeButtonClick);
    connect(m_form->btn_close, &QPushButton::clicked, this, &GameLobbyWindow::OnCloseButtonClick);
    connect(m_form->pushButton_enter, &QPushButton::clicked, this, &GameLobbyWindow::OnEnterButtonClick);
    connect(m_form->texasTableBtn, &QPushButton::clicked, this, &GameLobbyWindow::OnTexasBtnClick);
    connect(m_form->omahaTableBtn, &QPushButton::clicked, this, &GameLobbyWindow::OnOmahaTableBtnClick);
    connect(m_form->sitAndGoBtn, &QPushButton::clicked, this, &GameLobbyWindow::OnSitAndGoBtnClick);
    connect(m_form->tvContest, &QPushButton::clicked, this, &GameLobbyWindow::OnContestBtnClick);

    m_form->letter_mailbox->hide();

    QLabel *const digits[4] = {m_form->label_systime_1, m_form->label_systime_2, m_form->label_systime_3,
                               m_form->label_systime_4};
    m_clock = new ServerClock(digits, m_form->label_systime_colon, this);
    m_clock->Clear();

    // Tournament lists, web panels and openers
    ContestListsPanel::Widgets lists;
    lists.contestTree = m_form->tvContestList;
    lists.sngTree = m_form->tvSngContestList;
    lists.contestInfo = m_form->contest_info;
    lists.contestTab = m_form->tvContest;
    lists.sngTab = m_form->sitAndGoBtn;
    lists.myContests = m_form->pb_display_mycontests;
    lists.openContests = m_form->pb_display_filter;
    lists.allContest = m_form->pushButton_all_contest;
    lists.sponsorContest = m_form->pushButton_sponser_contest;
    lists.regularContest = m_form->pushButton_regular_contest;
    lists.qualifyContest = m_form->pushButton_qualify_contest;
    lists.regionalContest = m_form->pushButton_regional_contest;
    lists.normalSng = m_form->pushButton_normal_sng;
    lists.qualificationSng = m_form->pushButton_qualification_sng;
    lists.freeSng = m_form->pushButton_free_sng;
    lists.singleSng = m_form->pushButton_single_sng;
    lists.mttSng = m_form->pushButton_mtt_sng;
    lists.oneVsOneSng = m_form->pushButton_1v1_sng;
    // The panel gets its data through these callbacks instead of a presenter pointer, because the
    // presenter is created later. Each callback reads m_presenter at the moment of the call and
    // gives an empty result while it is null. They capture this, so the panel must not outlive the
    // window; the destructor deletes it first.
    ContestListsPanel::Source source;
    source.findContest = [this](int contestId) {
        return m_presenter ? m_presenter->GetContest(contestId) : ContestPtr();
    };
    source.myContestIds = [this]() {
        // The presenter's list pointer can be null even when the presenter exists, so both are
        // tested. Either way the panel receives a plain vector, empty if there are no ids.
        const GameLobbyPresenter::ContestIdListPtr ids = m_presenter ? m_presenter->GetMyContestIds()
                                                                     : GameLobbyPresenter::ContestIdListPtr();
        return ids ? *ids : QVector<int>();
    };
    source.rows = [this](bool isSng) {
        return m_presenter ? m_presenter->GetContestRows(isSng) : ContestListRows::Ptr();
    };
    m_contestLists = new ContestListsPanel(lists, source, this);
    m_contestLists->Initialize();
    connect(m_contestLists, &ContestListsPanel::SignalSatelliteRequested, this, &GameLobbyWindow::OnSitAndGoBtnClick);
    // The lists' columns exist once their models do.
    m_form->tvContestList->setColumnWidth(0, 200);
    m_form->tvContestList->setColumnWidth(1, 200);
    m_form->tvContestList->setColumnWidth(3, 150);
    for (int column = 0; column < 5; ++column)
        m_form->tvSngContestList->setColumnWidth(column, column == 0 ? 300 : 100);

    m_gameWindows = new LobbyGameWindows(this, this);
    // m_gameWindows is the context object of the lambda, so Qt drops the connection when the
    // destructor deletes it and the lambda cannot run on a dead pointer.
    connect(this, &GameLobbyWindow::SignalOpenGameTableRequested, m_gameWindows,
            [this](int tableId) { m_gameWindows->OpenGameTable(tableId); });
    connect(this, &GameLobbyWindow::SignalOpenOmahaGameTableRequested, m_gameWindows,
            [this](int tableId) { m_gameWindows->OpenOmahaGameTable(tableId); });
    connect(m_contestLists, &ContestListsPanel::SignalContestActivated, m_gameWindows,
            &LobbyGameWindows::OpenContestLobbyById);
    connect(m_gameWindows, &LobbyGameWindows::SignalTableMessage, this, &GameLobbyWindow::SignalTableMessage);

    m_webPanels = new LobbyWebPanels({m_form->webView, m_form->spinWidget}, {m_form->webView_2, m_form->spinWidget2},
                                     {m_form->webView_bottomLeft, m_form->spinWidget3}, this);
    m_pageWindows.reset(new LobbyPageWindows(this));
    connect(m_form->pushButton_personal, &QPushButton::clicked, this, &GameLobbyWindow::OnPersonalBtnClick);
    connect(m_form->pushButton_chat, &QPushButton::clicked, this, &GameLobbyWindow::OnChatBtnClick);
    connect(m_form->pushButton_club, &QPushButton::clicked, this, &GameLobbyWindow::OnClubBtnClick);
    connect(m_form->pushButton_account, &QPushButton::clicked, this, &GameLobbyWindow::OnAccountBtnClick);
    connect(m_form->pushButton_mailbox, &QPushButton::clicked, this, &GameLobbyWindow::OnMailBoxBtnClick);
    connect(m_form->label_help, &QPushButton::clicked, this, &GameLobbyWindow::OnTopHelpBtnClick);
    connect(m_form->label_statement, &QPushButton::clicked, this, &GameLobbyWindow::OnTopStatementBtnClick);
    connect(m_form->label_contactus, &QPushButton::clicked, this, &GameLobbyWindow::OnTopContactUsBtnClick);
    connect(m_form->actionPersonal_Page, &QAction::triggered, this, &GameLobbyWindow::OnPersonalBtnClick);

    // The opener is built on m_gameWindows but registered with the process-wide LinkOpener, which
    // outlives this window. That is why the destructor has to withdraw it before m_gameWindows is
    // deleted.
    m_linkWindowOpener = boost::make_shared<LobbyLinkWindowOpener>(m_gameWindows);
    LinkOpener::Instance().SetWindowOpener(m_linkWindowOpener);
}

// The link opener is withdrawn only while it is still this window's own. If another one has been
// registered since, clearing it would leave that one's links without an opener.
GameLobbyWindow::~GameLobbyWindow()
{
    TRACE_FUNCTION("~GameLobbyWindow");
    // Tournament lists, web panels and openers: gone before the form's
    // widgets, which may still signal while they are destroyed.
    if (LinkOpener::Instance().GetWindowOpener() == m_linkWindowOpener)
        LinkOpener::Instance().SetWindowOpener(boost::shared_ptr<LinkWindowOpener>());
    delete m_contestLists;
    // ShowChosenRow tests this pointer, so a tab signal arriving from here on skips the deleted
    // panel.
    m_contestLists = nullptr;
    delete m_webPanels;
    m_webPanels = nullptr;
    delete m_gameWindows;
    m_gameWindows = nullptr;
    m_presenter.reset();
    // The dialog and the image clipper also have this window as their Qt parent. Destroying them
    // here takes them off the list of children, so the base class destructor does not delete them
    // a second time.
    m_exitDialog.reset();
    m_imageClipper.reset();
    m_avatarLoader.reset();
    // This frees only the structure of pointers. The widgets are children of the window and are
    // destroyed by its base class afterwards, so nothing may go through m_form after this line.
    delete m_form;
}

// The function must be callable: LeaveProgram calls it without a test, and an empty std::function
// throws.
void GameLobbyWindow::SetExitHandler(const std::function<void(int)> &handler)
{
    ExitHandler() = handler;
}

// The window must already be owned by a shared_ptr, since shared_from_this has nothing to share
// otherwise; this is why the work is not done in the constructor. Call it once, because a second
// call would make every connection below again and each click would be handled twice.
void GameLobbyWindow::InitializePresenter()
{
    TRACE_FUNCTION("GameLobbyWindow::InitializePresenter");
    // The presenter holds its view by weak_ptr while the window holds the presenter by a strong
    // pointer, so the two do not keep each other alive.
    m_presenter = CreateGameLobbyPresenter(boost::weak_ptr<IGameLobbyView>(shared_from_this()));

    connect(m_form->actionChange_image, &QAction::triggered, this, &GameLobbyWindow::OnImageMenuClicked);
    m_form->label_usericon->AddMenuAction(m_form->actionChange_image);
    m_form->label_usericon->AddMenuAction(m_form->actionPersonal_Page);

    connect(m_texasList, &CashTableList::SignalTableActivated, this, &GameLobbyWindow::OpenGameTable);
    connect(m_omahaList, &CashTableList::SignalTableActivated, this, &GameLobbyWindow::OpenOmahaGameTable);
    connect(m_texasList, &CashTableList::SignalTableSelected, this, &GameLobbyWindow::OnClickTableList);
    connect(m_omahaList, &CashTableList::SignalTableSelected, this, &GameLobbyWindow::OnClickOmahaTableList);
    // A cleared choice is passed on as table -1. ShowPlayersOf sees that it differs from the
    // selected table, empties the players panel and hands the -1 to the presenter.
    connect(m_texasList, &CashTableList::SignalChoiceCleared, this, [this] { OnClickTableList(-1); });
    connect(m_omahaList, &CashTableList::SignalChoiceCleared, this, [this] { OnClickOmahaTableList(-1); });

    // Replaces the width of 200 that the constructor gave this column.
    m_form->tvContestList->setColumnWidth(0, 170);
    // Tournament lists, web panels and openers
    m_gameWindows->SetPresenter(m_presenter);
}

// Needs InitializePresenter to have run, as the presenter is used without a test.
void GameLobbyWindow::SetConnection(const boost::shared_ptr<Connection> &connection)
{
    m_presenter->SetConnection(connection);
}

// The window registers itself with the session even when it is asked to hide. Showing needs a
// current player: without one the method returns before anything is filled in or displayed.
void GameLobbyWindow::ShowWindow(bool show)
{
    TRACE_FUNCTION("ShowWindow");
    SessionData::Instance().SetLobbyWindow(this);
    if (!show) {
        qDebug().noquote() << QTime::currentTime().toString("hh:mm:ss") + " : In ShowWindow false";
        hide();
        return;
    }
    qDebug().noquote() << QTime::currentTime().toString("hh:mm:ss") + " : In ShowWindow true";
    const PlayerPtr player = SessionData::Instance().GetCurrentPlayer();
    if (!player)
        return;
    setWindowTitle(tr("GameLobby") + " - " + player->GetUserNick());
    m_playerPanel->ShowPlayer(*player);

    // Replacing the loader destroys the one from an earlier call, so a late picture from that one
    // cannot arrive any more. The signal is connected before Download so that a quick result is
    // not missed.
    m_avatarLoader.reset(new RemoteImageHelper());
    connect(m_avatarLoader.get(), &RemoteImageHelper::ImageDownloaded, this, &GameLobbyWindow::OnImageDownloaded);
    m_avatarLoader->Download(0, LobbyPlayerPanel::AvatarAddress(*player));

    this->show();
    // Supplies the Texas tab with its first list, because the constructor checked that tab without
    // a click.
    RetrieveGameTableAsync();
    // Tournament lists, web panels and openers
    m_pageWindows->ShowWelcome();
}

// The loading label stays up until a cash list arrives: PopulateGameTableView and
// PopulateOmahaGameTableView both hide it.
void GameLobbyWindow::RetrieveGameTableAsync()
{
    TRACE_FUNCTION("RetrieveGameTableAsync");
    m_form->label_Loading->show();
    if (m_presenter)
        m_presenter->RetrieveGameTableAsync();
}

void GameLobbyWindow::PopulateGameTableView(GameTableListPtr tables)
{
    TRACE_FUNCTION("PopulateGameTableView");
    m_texasList->Populate(tables);
    m_form->label_Loading->hide();
}

void GameLobbyWindow::PopulateOmahaGameTableView(GameTableListPtr tables)
{
    TRACE_FUNCTION("PopulateOmahaGameTableView");
    m_omahaList->Populate(tables);
    m_form->label_Loading->hide();
}

void GameLobbyWindow::PopulateContestsView(ContestListPtr contests)
{
    // Tournament lists
    m_contestLists->PopulateContestsView(contests);
}

void GameLobbyWindow::PopulateSngContestsView(ContestListPtr contests)
{
    // Tournament lists
    m_contestLists->PopulateSngContestsView(contests);
}

// A null player leaves the figures last shown in place.
void GameLobbyWindow::RefreshPlayerInfo(PlayerPtr player)
{
    TRACE_FUNCTION("RefreshPlayerInfo");
    if (player)
        m_playerPanel->RefreshFigures(*player);
}

// Only lists marked with contest id -1, the mark for a cash table, are shown; others are dropped.
// A null list leaves the panel as it is, while an empty one clears it, which ShowPlayersOf uses to
// blank the panel. The table id is not read.
void GameLobbyWindow::ShowPlayersInTable(long contestId, long, boost::shared_ptr<QList<PlayerPtr>> players)
{
    TRACE_FUNCTION("ShowPlayersInTable");
    if (!players || contestId != -1)
        return;
    QTreeWidget *tree = m_form->tvGamePlayer;
    tree->clear();
    for (const PlayerPtr &player : *players) {
        if (!player)
            continue;
        // Constructing the item with the tree as parent appends it and gives the tree ownership,
        // so the next clear() deletes it.
        QTreeWidgetItem *row = new NaturalTreeWidgetItem(tree);
        row->setData(0, Qt::UserRole, player->GetPlayerId());
        row->setText(0, player->GetUserNick());
        row->setText(1, player->GetUserGeoip());
        row->setData(2, Qt::DisplayRole, player->GetBalance());
    }
}

// The current tab is read from the buttons and stored nowhere else. SwitchTab leaves exactly one
// of the four checked, but between a click and its loop the old and the new tab can both be
// checked.
bool GameLobbyWindow::IsTexasPokerTabChecked()
{
    return m_form->texasTableBtn->isChecked();
}

bool GameLobbyWindow::IsOmahaTabChecked()
{
    return m_form->omahaTableBtn->isChecked();
}

bool GameLobbyWindow::IsContestTabChecked()
{
    return m_form->tvContest->isChecked();
}

bool GameLobbyWindow::IsSngTabChecked()
{
    return m_form->sitAndGoBtn->isChecked();
}

void GameLobbyWindow::ShowForceShutDown()
{
    TRACE_FUNCTION("ShowForceShutDown");
    CommonInfoDialog *dialog = new CommonInfoDialog(this);
    // However the message is dismissed, the program ends: the account is
    // played elsewhere and the lobby connection is already closed.
    connect(dialog, &QDialog::finished, this, &GameLobbyWindow::OnForceShutDownDismissed);
    // deleteLater waits for the event loop, because the dialog is still emitting finished at this
    // point and must not be deleted inside its own signal.
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    dialog->ShowInfo(0, tr("Another player use this ID login."), false);
}

void GameLobbyWindow::OnForceShutDownDismissed()
{
    TRACE_FUNCTION("OnForceShutDownDismissed");
    LeaveProgram();
}

void GameLobbyWindow::ShowLobbyMessage(QString text)
{
    TRACE_FUNCTION("ShowLobbyMessage");
    CommonInfoDialog *dialog = new CommonInfoDialog(this);
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    dialog->ShowInfo(0, text, false);
}

// The two integers are not used; the result appears as an ordinary lobby message.
void GameLobbyWindow::ShowContestResult(QString text, int, int)
{
    TRACE_FUNCTION("ShowContestResult");
    ShowLobbyMessage(text);
}

// A count of 3 gives the translated caption followed by "(3)", and 0 gives the bare caption and
// ends the blinking. The timer exists only while the sign blinks, so a repeated non-zero count
// updates the number without restarting the rhythm.
void GameLobbyWindow::SetMailCount(int count)
{
    TRACE_FUNCTION("SetMailCount");
    if (count == 0) {
        m_form->pushButton_mailbox->setText(tr("MailBox"));
        StopMailSign();
        return;
    }
    m_form->pushButton_mailbox->setText(tr("MailBox") + "(" + QString::number(count) + ")");
    if (!m_mailSignTimer) {
        m_mailSignTimer = new QTimer(this);
        connect(m_mailSignTimer, &QTimer::timeout, this, &GameLobbyWindow::OnShinningMail);
        m_mailSignTimer->start(MAIL_SIGN_INTERVAL);
    }
}

// The pointer must go back to null, because SetMailCount takes a null timer as the sign that
// blinking has to be started. Calling this with no timer just hides the letter.
void GameLobbyWindow::StopMailSign()
{
    if (m_mailSignTimer) {
        m_mailSignTimer->stop();
        delete m_mailSignTimer;
        m_mailSignTimer = nullptr;
    }
    m_form->letter_mailbox->hide();
}

// m_mailSignShown holds what the next tick will show, not what is visible now. It starts as false,
// so the first tick hides the letter, the second shows it, and so on.
void GameLobbyWindow::OnShinningMail()
{
    m_form->letter_mailbox->setVisible(m_mailSignShown);
    m_mailSignShown = !m_mailSignShown;
}

void GameLobbyWindow::OpenContestGameTable(GameTablePtr table, bool firstTime)
{
    // Opening tables
    m_gameWindows->OpenContestGameTable(table, firstTime);
}

void GameLobbyWindow::ShowSystemMessage(QString url)
{
    // Web panels and page windows
    TRACE_FUNCTION("ShowSystemMessage");
    m_pageWindows->ShowSystemMessage(url);
}

void GameLobbyWindow::SetServerTime(QString time)
{
    m_clock->SetServerTime(time);
}

void GameLobbyWindow::BroadcastTableMessage(QString text)
{
    // Opening tables: relayed back as SignalTableMessage, empty texts not.
    m_gameWindows->BroadcastTableMessage(text);
}

// The table is taken from the list's current row, so activating a row and pressing the enter
// button open the same table. With no current row nothing is emitted. The signal is received by
// m_gameWindows.
void GameLobbyWindow::OpenGameTable()
{
    TRACE_FUNCTION("OpenGameTable");
    int tableId = 0;
    if (m_texasList->CurrentTableId(&tableId))
        emit SignalOpenGameTableRequested(tableId);
}

void GameLobbyWindow::OpenOmahaGameTable()
{
    TRACE_FUNCTION("OpenOmahaGameTable");
    int tableId = 0;
    if (m_omahaList->CurrentTableId(&tableId))
        emit SignalOpenOmahaGameTableRequested(tableId);
}

void GameLobbyWindow::OnClickTableList(int tableId)
{
    // A list behind another tab chooses nothing the player sees.
    if (IsTexasPokerTabChecked())
        ShowPlayersOf(tableId, GameLobbyPresenter::TEXAS_GAME_TYPE);
}

// Follows the same rule as the Texas list: a change of choice counts only while this list's tab is
// the checked one.
void GameLobbyWindow::OnClickOmahaTableList(int tableId)
{
    if (IsOmahaTabChecked())
        ShowPlayersOf(tableId, GameLobbyPresenter::OMAHA_GAME_TYPE);
}

// A tableId of -1 stands for no table. The comparison has to come before the request, which
// changes the presenter's selection. Both values are compared because the same id in the other
// game is a different table: going from 7 in Texas to 7 in Omaha blanks the panel, while choosing
// 7 in Texas again keeps the rows until new ones arrive.
void GameLobbyWindow::ShowPlayersOf(int tableId, int gameType)
{
    if (!m_presenter)
        return;
    // Until the chosen table's players arrive, the panel shows nobody's.
    if (tableId != m_presenter->GetSelectedTableId() || gameType != m_presenter->GetSelectedGameType())
        ShowPlayersInTable(-1, tableId, boost::make_shared<QList<PlayerPtr>>());
    m_presenter->RetrievePlayersInTableAsync(tableId, gameType);
}

void GameLobbyWindow::ShowChosenRow(Tab tab)
{
    int tableId = -1;
    switch (tab) {
    case Tab::Texas:
    case Tab::Omaha: {
        CashTableList *list = tab == Tab::Texas ? m_texasList : m_omahaList;
        // No current row is always passed on as -1, whatever the failed call left in tableId.
        if (!list->CurrentTableId(&tableId))
            tableId = -1;
        ShowPlayersOf(tableId, tab == Tab::Texas ? GameLobbyPresenter::TEXAS_GAME_TYPE
                                                 : GameLobbyPresenter::OMAHA_GAME_TYPE);
        break;
    }
    case Tab::Contest:
    case Tab::Sng:
        // The players panel is hidden here; nobody's players are asked for.
        ShowPlayersOf(-1, GameLobbyPresenter::TEXAS_GAME_TYPE);
        if (m_contestLists)
            m_contestLists->ShowContestInfo(tab == Tab::Sng);
        break;
    }
}

// On the tournament tabs neither branch applies; ShowTabCaption hides the button there.
void GameLobbyWindow::OnEnterButtonClick()
{
    TRACE_FUNCTION("OnEnterButtonClick");
    if (IsTexasPokerTabChecked())
        OpenGameTable();
    else if (IsOmahaTabChecked())
        OpenOmahaGameTable();
}

// Expects the tab's button to have been toggled already, as a click does. A checked button means a
// newly chosen tab and the whole switch is made. An unchecked one means the click fell on the
// current tab and switched it off, so it is checked again and false tells the caller not to fetch.
// A caller other than a click must check the button first to get a switch.
bool GameLobbyWindow::SwitchTab(Tab tab)
{
    // The three arrays run in parallel and are indexed by the value of Tab, so Tab must number
    // Texas, Omaha, Contest and Sng from 0 to 3. A new tab needs an entry at the same place in
    // each array and a larger loop bound.
    QAbstractButton *const tabs[4] = {m_form->texasTableBtn, m_form->omahaTableBtn, m_form->tvContest,
                                      m_form->sitAndGoBtn};
    QWidget *const groups[4] = {m_form->texas_group, m_form->omaha_group, m_form->contest_group, m_form->sng_group};
    QWidget *const trees[4] = {m_form->tvGameTable, m_form->tvOmahaGameTable, m_form->tvContestList,
                               m_form->tvSngContestList};
    const int chosen = static_cast<int>(tab);
    if (!tabs[chosen]->isChecked()) {
        tabs[chosen]->setChecked(true);
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        // setChecked does not emit clicked, so unchecking the other tabs does not call their
        // handlers.
        tabs[i]->setChecked(i == chosen);
        groups[i]->setVisible(i == chosen);
        trees[i]->setVisible(i == chosen);
    }
    const bool contests = tab == Tab::Contest || tab == Tab::Sng;
    m_form->pb_display_mycontests->setVisible(contests);
    m_form->pb_display_filter->setVisible(contests);
    m_form->tvGamePlayer->setVisible(!contests);
    m_form->contest_info->setVisible(contests);
    // Fills the side panel from the row still chosen in the new tab's list, without waiting for
    // the fetch the caller starts next.
    ShowChosenRow(tab);
    return true;
}

// Also runs when SwitchTab returned false. That does no harm, since it sets the same values again
// for the same tab.
void GameLobbyWindow::ShowTabCaption(Tab tab)
{
    const bool contests = tab == Tab::Contest || tab == Tab::Sng;
    m_form->tableContestInfol_text->setText(contests ? tr("contest info") : tr("player info"));
    m_form->pushButton_enter->setVisible(!contests);
}

// The four tab handlers share this pattern: the list is fetched only on a real switch, so clicking
// the current tab again sends no request. The order matters, as SwitchTab settles the checked
// buttons before the presenter is asked for data.
void GameLobbyWindow::OnTexasBtnClick()
{
    TRACE_FUNCTION("OnTexasBtnClick");
    if (SwitchTab(Tab::Texas) && m_presenter)
        m_presenter->RetrieveGameTableAsync();
    ShowTabCaption(Tab::Texas);
}

void GameLobbyWindow::OnOmahaTableBtnClick()
{
    TRACE_FUNCTION("OnOmahaTableBtnClick");
    if (SwitchTab(Tab::Omaha) && m_presenter)
        m_presenter->RetrieveOmahaGameTableAsync();
    ShowTabCaption(Tab::Omaha);
}

void GameLobbyWindow::OnContestBtnClick()
{
    TRACE_FUNCTION("OnContestBtnClick");
    if (SwitchTab(Tab::Contest))
        RetrieveContests(false);
    ShowTabCaption(Tab::Contest);
}

void GameLobbyWindow::OnSitAndGoBtnClick()
{
    TRACE_FUNCTION("OnSitAndGoBtnClick");
    if (SwitchTab(Tab::Sng))
        RetrieveContests(true);
    ShowTabCaption(Tab::Sng);
}

void GameLobbyWindow::RetrieveContests(bool isSng)
{
    if (!m_presenter)
        return;
    m_presenter->RetrieveContestsAsync(isSng, 0, 0);
    // The player's own tournaments follow, as at every refresh: the list
    // shows his registrations from the first time it is shown.
    m_presenter->RetrieveMyContestsAsync();
}

void GameLobbyWindow::OnImageMenuClicked()
{
    TRACE_FUNCTION("OnImageMenuClicked");
    // A clipper window left from an earlier click is destroyed here, so there is at most one, and
    // its result can no longer arrive.
    m_imageClipper.reset(new ImageClipperWindow(this, Qt::WindowFlags()));
    connect(m_imageClipper.get(), &ImageClipperWindow::SignalImageClipSuccess, this,
            &GameLobbyWindow::OnSignalImageClipSuccess);
    static_cast<IImageClipperView *>(m_imageClipper.get())->ShowWindow(true);
}

// The pixmap belongs to the sender and is used only during this call. A null pointer leaves the
// avatar unchanged.
void GameLobbyWindow::OnSignalImageClipSuccess(const QPixmap *image)
{
    TRACE_FUNCTION("OnSignalImageClipSuccess");
    if (image)
        m_playerPanel->ShowClippedAvatar(*image);
}

// A missing picture is passed on as an empty pixmap, so the panel is told about a failed download
// too.
void GameLobbyWindow::OnImageDownloaded(int, boost::shared_ptr<QPixmap> image)
{
    TRACE_FUNCTION("OnImageDownloaded");
    m_playerPanel->ShowAvatar(image ? *image : QPixmap());
}

void GameLobbyWindow::OnMinimizeButtonClick()
{
    TRACE_FUNCTION("OnMinimizeButtonClick");
    setWindowState(Qt::WindowMinimized);
}

// reset destroys a question still open from an earlier click, so there is at most one. After a
// refusal the dialog object stays in m_exitDialog until the next click or the destructor.
void GameLobbyWindow::OnCloseButtonClick()
{
    TRACE_FUNCTION("OnCloseButtonClick");
    m_exitDialog.reset(new CommonInfoDialog(this));
    m_exitDialog->ShowInfo(0, tr("Are you sure to exit?"), true);
    connect(m_exitDialog.get(), &CommonInfoDialog::SignalOKCancel, this, &GameLobbyWindow::OnExitSignalOKCancel);
}

void GameLobbyWindow::OnExitSignalOKCancel(bool ok)
{
    TRACE_FUNCTION("OnExitSignalOKCancel");
    if (ok)
        LeaveProgram();
}

// A confirmed exit and a dismissed shutdown message can both lead here, so the flag lets the exit
// handler run once per window. It is set before close() to cover a second call made while the
// window is closing, and it is never cleared.
void GameLobbyWindow::LeaveProgram()
{
    if (m_leaving)
        return;
    m_leaving = true;
    close();
    ExitHandler()(0);
}

// Dragging needs all three mouse events: press and release mark its start and end, and the move
// handler also passes the window that is to be moved.
void GameLobbyWindow::mousePressEvent(QMouseEvent *event)
{
    m_drag.Press(event);
}

void GameLobbyWindow::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.Release(event);
}

void GameLobbyWindow::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.Move(this, event);
}

// Qt delivers the event already accepted, so leaving it untouched closes the window. Ignoring it
// here would also stop the close() in LeaveProgram. Closing this way does not by itself call the
// exit handler.
void GameLobbyWindow::closeEvent(QCloseEvent *)
{
    // Only the close button asks for confirmation; any other close request
    // closes the window at once.
}

// Tournament lists, web panels and openers

void GameLobbyWindow::OpenContestLobbyById(long contestId)
{
    m_gameWindows->OpenContestLobbyById(contestId);
}

// Qt sends this event each time the window is shown, including when it is restored after being
// minimized, so LoadPages can be called more than once. The panels must exist by then; the
// constructor creates them.
void GameLobbyWindow::showEvent(QShowEvent *)
{
    TRACE_FUNCTION("GameLobbyWindow::showEvent");
    m_webPanels->LoadPages();
}

// Shared by the personal button and the entry in the avatar's menu.
void GameLobbyWindow::OnPersonalBtnClick()
{
    TRACE_FUNCTION("OnPersonalBtnClick");
    m_pageWindows->OpenPersonalInfo();
}

// The button is named for chat but leads to the rankings.
void GameLobbyWindow::OnChatBtnClick()
{
    TRACE_FUNCTION("OnChatBtnClick");
    m_pageWindows->OpenRankings();
}

void GameLobbyWindow::OnClubBtnClick()
{
    TRACE_FUNCTION("OnClubBtnClick");
    m_pageWindows->OpenClub();
}

void GameLobbyWindow::OnAccountBtnClick()
{
    TRACE_FUNCTION("OnAccountBtnClick");
    m_pageWindows->OpenAccountInfo();
}

// Only the blinking stops here. The caption keeps its number until the next SetMailCount, and if
// that count is still not zero the sign starts to blink again.
void GameLobbyWindow::OnMailBoxBtnClick()
{
    TRACE_FUNCTION("OnMailBoxBtnClick");
    StopMailSign();
    m_pageWindows->OpenMailBox();
}

// The page handlers need no presenter, since m_pageWindows is created in the constructor; they
// work before InitializePresenter too.
void GameLobbyWindow::OnTopHelpBtnClick()
{
    m_pageWindows->OpenHelp();
}

void GameLobbyWindow::OnTopStatementBtnClick()
{
    m_pageWindows->OpenStatement();
}

void GameLobbyWindow::OnTopContactUsBtnClick()
{
    m_pageWindows->OpenContactUs();
}
