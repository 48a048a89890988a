/*
 * Builds the poker table window and passes calls between the presenter and the parts that draw the
 * table. Calls from the presenter arrive through the view methods and go on to the seats, cards,
 * chips, action panel, side panels or chat; user input returns through signals wired in the
 * constructor and ends in presenter calls. The parts share one set of widget tables and one
 * presenter host. The presenter is created after construction by InitializePresenter, so methods
 * that use it test for it first. Closing the window, by whatever route, ends in closeEvent, which
 * makes the presenter quit.
 */
#include "GameTableWindow.h"

#include "CommonInfoDialog.h"
#include "FunctionTrace.h"
#include "GameTablePresenter.h"
#include "GameTablePresenterHost.h"
#include "MoneyEditWindow.h"
#include "TableActionPanel.h"
#include "TableCardsView.h"
#include "TableChatPanel.h"
#include "TableChipsView.h"
#include "TableSeatLayout.h"
#include "TableSeatTables.h"
#include "TableSeatsView.h"
#include "TableSidePanels.h"
#include "WindowFactory.h"
#include "ui_GameTableWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace
{
void SetUpTexasForm(QMainWindow *window)
{
    // The form's widgets belong to the window; the form object only names them.
    Ui_GameTableWindow form;
    form.setupUi(window);
}

// Searches all descendants, not just direct children, and gives null when no widget has both this
// name and this type. The constructor uses the results directly, so the names there must match the
// form.
template <typename T> T *Find(QWidget *root, const char *name)
{
    return root->findChild<T *>(QLatin1String(name));
}
}

// Starts from the shared Texas settings and adds the form builder, which is local to this file and
// so cannot be filled in elsewhere.
GameTableWindowVariant GameTableWindow::TexasVariant()
{
    GameTableWindowVariant variant = GameTableWindowVariant::Texas();
    variant.setupForm = &SetUpTexasForm;
    return variant;
}

GameTableWindow::GameTableWindow(QWidget *parent, Qt::WindowFlags flags)
    : GameTableWindow(parent, flags, TexasVariant())
{
}

// The order of the body matters: the form creates the widgets, the tables collect them, the layout
// works on the tables, and the parts are built on all of these. m_presenter is still empty
// throughout, so nothing here may rely on it.
GameTableWindow::GameTableWindow(QWidget *parent, Qt::WindowFlags flags, const GameTableWindowVariant &variant)
    : QMainWindow(parent, flags),
      m_tableId(0),
      m_contestId(-1),
      m_seatLayout(0),
      m_tables(new TableSeatTables),
      m_host(new GameTablePresenterHost(m_presenter))
{
    TRACE_FUNCTION("GameTableWindow");
    (variant.setupForm ? variant.setupForm : &SetUpTexasForm)(this);
    // Replaces the flags passed in by the caller. Without a system frame the window has no title
    // bar, which is why it has its own minimise and close buttons and handles dragging itself.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);

    m_tables->Fill(this, variant);
    m_tables->InitCardGeometry();
    m_layout.reset(new TableSeatLayout(this, *m_tables));
    m_layout->LoadTableImages();
    m_layout->ApplyTableSkin();
    m_cards = new TableCardsView(*m_tables, *m_host, this);
    m_chips = new TableChipsView(*m_tables, *m_host, this);
    // Takes references to the layout, the cards and the chips, so it must be created after all
    // three.
    m_seats = new TableSeatsView(*m_tables, *m_host, *m_layout, *m_cards, *m_chips, this);
    m_actions = new TableActionPanel(this, this, *m_host, this);
    m_sidePanels = new TableSidePanels(this, this);
    m_chat = new TableChatPanel(this, this);
    // The context comes from the variant, so each of these parts can look its texts up under the
    // variant's own translations. It is set before any table is shown.
    m_actions->SetTranslationContext(variant.translationContext);
    m_sidePanels->SetTranslationContext(variant.translationContext);
    m_chat->SetTranslationContext(variant.translationContext);

    // Kept in a member because SetGameTable changes its caption for cash and contest tables.
    m_lobbyButton = Find<QPushButton>(this, "pushButton_gotolobby");
    connect(Find<QPushButton>(this, "btn_minimize"), &QPushButton::clicked, this, &GameTableWindow::OnMinimizeButtonClick);
    connect(Find<QPushButton>(this, "btn_close"), &QPushButton::clicked, this, &GameTableWindow::OnCloseButtonClick);
    connect(m_lobbyButton, &QPushButton::clicked, this, &GameTableWindow::OnBackToContestLobbyBtnClick);
    // Whatever its name suggests, this button opens the way to adding money. A change of skin
    // comes from the side panels, through SignalSkinChanged below.
    connect(Find<QPushButton>(this, "pushButton_skin"), &QPushButton::clicked, this, &GameTableWindow::OnAddMoneyClicked);
    // Choosing a seat opens the buy-in without a countdown. The final 0 means that cancelling
    // leaves the user at the table as before.
    connect(m_seats, &TableSeatsView::SignalTakeSeat, this, [this](int seat) { GetMoneyTaken(seat, false, false, 0); });
    // The chips and the seats are linked here by signals: the action marks go when the bets have
    // been collected, and a winner's balance changes when the chips arrive rather than when they
    // set off.
    connect(m_chips, &TableChipsView::SignalBetsCollected, m_seats, &TableSeatsView::ClearPlayerActions);
    connect(m_chips, &TableChipsView::SignalWinningsArrived, m_seats, &TableSeatsView::UpdatePlayerBalance);
    // The chat panel is given as the context object, so Qt drops this connection when the panel is
    // deleted and the lambda cannot run on a dead one.
    connect(m_sidePanels, &TableSidePanels::SignalChatTabShown, m_chat, [this] { m_chat->ShowChatTabBlink(false); });
    connect(m_sidePanels, &TableSidePanels::SignalCopyHands, m_chat, &TableChatPanel::CopyHands);
    connect(m_sidePanels, &TableSidePanels::SignalSkinChanged, this, &GameTableWindow::OnSignalSkinChanged);
    connect(m_chat, &TableChatPanel::SignalSendChat, this, &GameTableWindow::OnSendChat);
    connect(m_chat, &TableChatPanel::SignalChatRefused, this, &GameTableWindow::ShowErrorMessage);
    connect(m_actions, &TableActionPanel::SignalNotice, m_chat, [this](const QString &text) { m_chat->AppendChatMessage(text); });

    // Seats count from 1. Their details stay hidden until there is a player to show.
    for (int seat = 1; seat <= TableSeatTables::SeatCount; ++seat)
        m_layout->ShowPlayerSeatDetail(seat, false);
}

GameTableWindow::~GameTableWindow()
{
    TRACE_FUNCTION("~GameTableWindow");
    // The dialogs are children of the window; their shared pointers go first.
    m_buyInDialog.reset();
    m_exitDialog.reset();
    // The parts stop their animations and timers before the widgets go.
    delete m_chat;
    delete m_sidePanels;
    delete m_actions;
    // The seats refer to the chips and cards, so they are deleted before both. Deleting a child
    // also takes it off the window's list of children, so Qt does not delete it a second time.
    delete m_seats;
    delete m_chips;
    delete m_cards;
}

// Cannot be part of the constructor: shared_from_this needs a shared pointer that already owns the
// window, and throws without one. The presenter gets a weak pointer, so presenter and window do
// not keep each other alive.
void GameTableWindow::InitializePresenter()
{
    TRACE_FUNCTION("InitializePresenter");
    m_presenter = CreateGameTablePresenter(boost::weak_ptr<IGameTableView>(shared_from_this()));
}

GameTablePtr GameTableWindow::GetGameTable() const
{
    return m_host->GetGameTable();
}

QStringList GameTableWindow::GetChatHistory() const
{
    return m_chat->GetChatHistory();
}

void GameTableWindow::SetDisplayIntervals(int awayMs, int blinkMs)
{
    m_seats->SetAwayDisplayInterval(awayMs);
    m_chat->SetBlinkInterval(blinkMs);
}

// A null table is ignored and leaves the window as it was. The id is written directly, not through
// SetTableId, so SignalTableIdChanged is not sent from here.
void GameTableWindow::SetGameTable(const GameTablePtr &table)
{
    TRACE_FUNCTION("SetGameTable");
    if (!table)
        return;
    m_tableId = table->GetTableId();
    m_contestId = table->GetContestId();
    m_seats->SetContestId(m_contestId);
    if (m_presenter)
        m_presenter->SetGameTable(table);
    // Not a number of seats but a code for the arrangement. It is kept because ResetTable uses it
    // to decide which seats to clear.
    m_seatLayout = table->GetGameCapacity();
    m_layout->ShowPlayerSeats(m_seatLayout);
    setWindowTitle(table->GetTableName());
    // Contest id -1 marks a cash table, so the button leads to the game lobby there and to the
    // contest lobby otherwise.
    m_lobbyButton->setText(m_contestId == -1 ? m_tables->variant.Translate("Go to game lobby") : m_tables->variant.Translate("Go to contest lobby"));
}

void GameTableWindow::ShowWindow(bool show)
{
    TRACE_FUNCTION("ShowWindow");
    if (show)
        this->show();
    else
        hide();
}

void GameTableWindow::SetTableId(long tableId)
{
    // Announces a move from one real table to another, before the member changes. Going from 0 to
    // 5 or from 5 to 5 is silent; going from 5 to 7 sends 5 and 7.
    if (m_tableId != 0 && m_tableId != tableId)
        emit SignalTableIdChanged(m_tableId, tableId);
    m_tableId = tableId;
}

// The three mouse handlers feed one drag object, which moves the frameless window in place of a
// title bar.
void GameTableWindow::mousePressEvent(QMouseEvent *event)
{
    m_drag.Press(event);
}

void GameTableWindow::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.Move(this, event);
}

void GameTableWindow::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.Release(event);
}

void GameTableWindow::OnMinimizeButtonClick()
{
    setWindowState(Qt::WindowMinimized);
}

void GameTableWindow::OnCloseButtonClick()
{
    TRACE_FUNCTION("OnCloseButtonClick");
    // A watcher gives nothing up by leaving; only a seat is worth a question.
    if (!m_presenter || m_presenter->GetMyPosition() == 0) {
        close();
        return;
    }
    // Held in a member because the answer arrives later through OnExitSignalOKCancel. Asking again
    // replaces the earlier dialog.
    m_exitDialog.reset(new CommonInfoDialog(this));
    connect(m_exitDialog.get(), &CommonInfoDialog::SignalOKCancel, this, &GameTableWindow::OnExitSignalOKCancel);
    m_exitDialog->ShowInfo(0, m_tables->variant.Translate("Are you sure to exit?"), true);
}

void GameTableWindow::OnExitSignalOKCancel(bool ok)
{
    if (ok)
        close();
}

void GameTableWindow::CloseGameTable()
{
    TRACE_FUNCTION("CloseGameTable");
    close();
}

// The common end of the close button, the confirmed exit question and CloseGameTable. The
// presenter quits first; then the signal tells listeners which table and contest were closed, with
// the ids still held here.
void GameTableWindow::closeEvent(QCloseEvent *event)
{
    TRACE_FUNCTION("closeEvent");
    event->accept();
    if (m_presenter)
        m_presenter->QuitGameTable(0);
    emit SignalGameTableWindowClosed(m_tableId, m_contestId);
}

void GameTableWindow::OnBackToContestLobbyBtnClick()
{
    // The presenter's answer comes first, with the contest id as the fallback while there is none.
    // The window itself stays open; only a signal goes out.
    const bool cash = m_presenter ? m_presenter->IsCashTable() : m_contestId == -1;
    if (cash)
        emit SignalOpenGameLobby();
    else
        emit SignalOpenContestLobby(m_contestId);
}

// Each message gets a dialog of its own, held in no member, so a new one does not replace one
// still on screen. In this window errors use type 2, and information uses type 0.
void GameTableWindow::ShowMessage(int type, const QString &text)
{
    // Nobody waits for the answer: the dialog goes when it is closed.
    CommonInfoDialog *dialog = new CommonInfoDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->ShowInfo(type, text, false);
}

void GameTableWindow::ShowErrorMessage(QString text)
{
    ShowMessage(2, text);
}

void GameTableWindow::ShowInfoMessage(QString text)
{
    ShowMessage(0, text);
}

void GameTableWindow::ShowContestFinished(QString text)
{
    ShowMessage(0, text);
    emit SignalContestFinished(m_contestId);
}

// For a player who needs chips to go on, so without a seat nothing happens. Sitting out is ticked
// before the dialog opens. The dialog runs a countdown, and its last argument makes cancelling
// leave the table, unlike the other two callers of GetMoneyTaken.
void GameTableWindow::ShowRenewMoneyDialog()
{
    const int seat = m_presenter ? m_presenter->GetMyPosition() : 0;
    if (!TableSeatTables::IsSeat(seat))
        return;
    m_actions->SetSitOutNextHand(true);
    GetMoneyTaken(seat, true, true, 1);
}

// Serves both sitting down and refilling. A new dialog takes the place of the previous one, and
// the signals are connected and the values filled in before it is shown, so that it opens complete
// and no answer is missed.
void GameTableWindow::GetMoneyTaken(int seat, bool countDown, bool refill, int quitOnCancel)
{
    TRACE_FUNCTION("GetMoneyTaken");
    m_buyInDialog = CreateBuyInDialog(this);
    connect(m_buyInDialog.get(), &MoneyEditWindow::SignalTakeMoney, this, &GameTableWindow::OnSignalTakeMoney);
    connect(m_buyInDialog.get(), &MoneyEditWindow::SignalTakenMoneyCancel, this,
            &GameTableWindow::OnSignalTakenMoneyCancel);
    IMoneyEditView *view = m_buyInDialog.get();
    view->SetConnection(m_presenter ? m_presenter->GetConnection() : boost::shared_ptr<Connection>());
    view->SetGameTable(GetGameTable());
    // The variant may bring its own game name through a function; without one the Texas name is
    // used.
    view->SetGameType(m_tables->variant.gameName ? m_tables->variant.gameName() : tr("Texas Holdem"));
    view->SetSeat(seat);
    view->SetRefill(refill);
    view->SetQuitOnCancel(quitOnCancel);
    m_buyInDialog->ShowWithCounter(true, countDown);
}

void GameTableWindow::OnSignalTakeMoney(int seat, qint64 money, bool refill)
{
    if (seat <= 0 || money <= 0 || !m_presenter)
        return;
    if (refill)
        m_presenter->RenewMoney(money);
    else
        m_presenter->SitButtonClicked(seat, money);
}

void GameTableWindow::OnSignalTakenMoneyCancel(int quit)
{
    // The value is 1 for the dialog of ShowRenewMoneyDialog and 0 for taking a seat or adding
    // money, where cancelling changes nothing. Refusing the refill hides the sit-out controls and
    // makes the presenter quit.
    if (quit != 1)
        return;
    ShowSitOutNextHand(false);
    ShowIAmBack(false);
    if (m_presenter)
        m_presenter->QuitGameTable(1);
}

void GameTableWindow::OnAddMoneyClicked()
{
    // Contest tables refuse before the seat is looked at, so a watcher there gets the contest
    // message, not the one about sitting down.
    if (!(m_presenter ? m_presenter->IsCashTable() : m_contestId == -1)) {
        ShowInfoMessage(m_tables->variant.Translate("You are in a contest, you cannot add money."));
        return;
    }
    const int seat = m_presenter ? m_presenter->GetMyPosition() : 0;
    if (seat != 0)
        GetMoneyTaken(seat, false, true, 0);
    else
        ShowInfoMessage(m_tables->variant.Translate("You need to seat before adding money."));
}

void GameTableWindow::OnSignalSkinChanged()
{
    m_layout->ApplyTableSkin();
}

void GameTableWindow::OnSendChat(QString message)
{
    if (m_presenter)
        m_presenter->OnInputChatMessage(message);
}

void GameTableWindow::OnSignalTableMessage(QString text)
{
    m_chat->AppendNoticeMessage(text);
}

// Seats and players.
void GameTableWindow::SetPlayer(int seat, boost::shared_ptr<Player> player) { m_seats->SetPlayer(seat, player); }
void GameTableWindow::SetDealer(int seat)
{
    // A new dealer means a new hand, so an open question about folding the old one no longer
    // applies. The question is closed for the same reason when the table is reset, bets are
    // collected or a pot is paid.
    m_actions->CloseFoldQuestion();
    m_seats->SetDealer(seat);
}
void GameTableWindow::SetSmallBlind(int seat, qint64 amount) { m_seats->SetSmallBlind(seat, amount); }
void GameTableWindow::SetBigBlind(int seat, qint64 amount) { m_seats->SetBigBlind(seat, amount); }
void GameTableWindow::SetFoldPlayer(int seat) { m_seats->SetFoldPlayer(seat); }
void GameTableWindow::SetCallPlayer(int seat) { m_seats->SetCallPlayer(seat); }
void GameTableWindow::SetCheckPlayer(int seat) { m_seats->SetCheckPlayer(seat); }
void GameTableWindow::SetBetPlayer(int seat) { m_seats->SetBetPlayer(seat); }
void GameTableWindow::SetRaisePlayer(int seat) { m_seats->SetRaisePlayer(seat); }
void GameTableWindow::SetAllInPlayer(int seat) { m_seats->SetAllInPlayer(seat); }
void GameTableWindow::SetWinnerPlayer(int seat) { m_seats->SetWinnerPlayer(seat); }
void GameTableWindow::ClearPlayerActions() { m_seats->ClearPlayerActions(); }
void GameTableWindow::UpdatePlayerBalance(int seat, qint64 chips) { m_seats->UpdatePlayerBalance(seat, chips); }
void GameTableWindow::RemovePlayer(int seat) { m_seats->RemovePlayer(seat); }
void GameTableWindow::HighlightPlayer(int seat) { m_seats->HighlightPlayer(seat); }
void GameTableWindow::UnHighlightPlayer(int seat) { m_seats->UnHighlightPlayer(seat); }
void GameTableWindow::ClearPlayerSeat(int seat) { m_seats->ClearPlayerSeat(seat); }
void GameTableWindow::ClearDealer() { m_seats->ClearDealer(); }
void GameTableWindow::SetSeatsClickable(bool clickable) { m_seats->SetSeatsClickable(clickable); }
void GameTableWindow::ShowCertification(int seat) { m_seats->ShowCertification(seat); }
void GameTableWindow::ShowRoleMark(int) {}
void GameTableWindow::SetPlayerAway(int seat) { m_seats->SetPlayerAway(seat); }
void GameTableWindow::ResetEmptySeats() { m_seats->ResetEmptySeats(); }
void GameTableWindow::SetTableBackground(QPixmap *pixmap) { m_layout->SetTableBackground(pixmap); }

// Takes the whole table back to empty: dealer, bets, cards, pots, seats and action marks.
// ClearLastHand is the lighter form, which leaves the dealer, the bets and the seated players
// alone.
void GameTableWindow::ResetTable()
{
    TRACE_FUNCTION("ResetTable");
    m_actions->CloseFoldQuestion();
    ClearDealer();
    ClearPlayerBetAmount();
    ClearCardsAndPots();
    // The label is optional, so it is tested before use.
    if (m_tables->potAmountLabel)
        m_tables->potAmountLabel->setText("0");
    // Lists the seats that each arrangement uses: code 1 has all nine, code 2 has six, and code 3
    // has the two facing seats 2 and 8. With any other value, such as the 0 held before a table is
    // set, no seat is cleared.
    QList<int> seats;
    if (m_seatLayout == 1)
        seats = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    else if (m_seatLayout == 2)
        seats = {1, 2, 4, 6, 8, 9};
    else if (m_seatLayout == 3)
        seats = {2, 8};
    for (int seat : seats)
        ClearPlayerSeat(seat);
    ClearPlayerActions();
    m_seats->RenewAwayTimer();
}

// Shared by ResetTable and ClearLastHand. Clearing comes first; then positions and opacity return
// to their starting values, so the next deal does not begin where the last one ended. The opacity
// loop covers every seat, whatever the arrangement.
void GameTableWindow::ClearCardsAndPots()
{
    ClearCards();
    ClearPotChips();
    m_cards->ResetCardBackPositions();
    ResetPublicCardPositions();
    ResetPlayerCardPositions();
    for (int seat = 1; seat <= TableSeatTables::SeatCount; ++seat) {
        m_cards->ResetCardBackOpacity(seat);
        m_cards->ResetThumbnailOpacity(seat);
    }
}

void GameTableWindow::ClearLastHand()
{
    TRACE_FUNCTION("ClearLastHand");
    ClearCardsAndPots();
    ClearPlayerActions();
}

// Cards.
void GameTableWindow::SetPrivateCard(int mySeat, CardListPtr myCards) { m_cards->SetPrivateCard(mySeat, myCards); }
void GameTableWindow::ShowPlayerSmallCards(int seat) { m_cards->ShowPlayerSmallCards(seat); }
void GameTableWindow::SetPublicCards(CardListPtr cards) { m_cards->SetPublicCards(cards); }
void GameTableWindow::SetFlopCards(CardListPtr cards) { m_cards->SetFlopCards(cards); }
void GameTableWindow::SetTurnCards(CardListPtr cards) { m_cards->SetTurnCards(cards); }
void GameTableWindow::SetRiverCards(CardListPtr cards) { m_cards->SetRiverCards(cards); }
void GameTableWindow::ShowFinalPrivateCard(int seat, CardListPtr cards) { m_cards->ShowFinalPrivateCard(seat, cards); }
void GameTableWindow::ShowPlayerCards(int seat, CardListPtr cards) { m_cards->ShowPlayerCards(seat, cards); }
void GameTableWindow::ClearCards() { m_cards->ClearCards(); }
void GameTableWindow::ResetPublicCardPositions() { m_cards->ResetPublicCardPositions(); }
void GameTableWindow::ResetPlayerCardPositions() { m_cards->ResetPlayerCardPositions(); }
void GameTableWindow::HighlightWinningCards(int seat, boost::shared_ptr<QList<int>> positions)
{
    m_cards->HighlightWinningCards(seat, positions);
}

// Bets and pots.
void GameTableWindow::UpdateBetAmount(int seat, qint64 amount) { m_chips->UpdateBetAmount(seat, amount); }
void GameTableWindow::ClearPlayerBetAmount() { m_chips->ClearPlayerBetAmount(); }
void GameTableWindow::SetPotAmount(qint64 total) { m_chips->SetPotAmount(total); }
void GameTableWindow::ClearPotChips() { m_chips->ClearPotChips(); }
void GameTableWindow::StartCollectChipAnimation()
{
    m_actions->CloseFoldQuestion();
    m_chips->StartCollectChipAnimation();
}
void GameTableWindow::SetPotAmount(qint64 mainPot, boost::shared_ptr<QList<qint64>> sidePots, bool animate)
{
    m_chips->SetPotAmount(mainPot, sidePots, animate);
}
// The new balance travels with the chips. The seat shows it once the chips report their arrival,
// through the connection made in the constructor.
void GameTableWindow::DispatchChipsToWinner(int seat, qint64 winAmount, qint64 newBalance, int potIndex)
{
    m_actions->CloseFoldQuestion();
    m_chips->DispatchChipsToWinner(seat, winAmount, newBalance, potIndex);
}

// The action panel.
void GameTableWindow::EnableBetButton(bool) { m_actions->EnableBetButton(); }
// The first argument is ignored here, as in the other enabling methods that forward to the panel:
// they can only switch a button on. Switching off goes through DisableActionButtons.
void GameTableWindow::EnableCallButton(bool, bool allIn) { m_actions->EnableCallButton(allIn); }
void GameTableWindow::EnableRaiseButton(bool, bool allIn) { m_actions->EnableRaiseButton(allIn); }
void GameTableWindow::EnableCheckButton(bool) { m_actions->EnableCheckButton(); }
void GameTableWindow::EnableAllInButton(bool) {}
void GameTableWindow::EnableFoldButton(bool) { m_actions->EnableFoldButton(); }
void GameTableWindow::DisableActionButtons() { m_actions->DisableActionButtons(); }
void GameTableWindow::SetCounterNumber(int seconds) { m_actions->SetCounterNumber(seconds); }
void GameTableWindow::ShowActionButtons(bool show) { m_actions->ShowActionButtons(show); }
void GameTableWindow::ShowAutoActionBox(bool show) { m_actions->ShowAutoActionBox(show); }
bool GameTableWindow::IsAutoCheckFoldChecked() { return m_actions->IsAutoCheckFoldChecked(); }
bool GameTableWindow::IsAutoCallBBChecked() { return m_actions->IsAutoCallBBChecked(); }
bool GameTableWindow::IsAutoCallAnyChecked() { return m_actions->IsAutoCallAnyChecked(); }
bool GameTableWindow::IsAutoCheckChecked() { return m_actions->IsAutoCheckChecked(); }
bool GameTableWindow::IsAutoFoldChecked() { return m_actions->IsAutoFoldChecked(); }
void GameTableWindow::ResetAutoActions() { m_actions->ResetAutoActions(); }
void GameTableWindow::ShowCounter(bool show) { m_actions->ShowCounter(show); }
void GameTableWindow::ShowAutoCheckFold(bool show, bool checked, bool apply) { m_actions->ShowAutoCheckFold(show, checked, apply); }
void GameTableWindow::ShowAutoCheck(bool show, bool checked, bool apply) { m_actions->ShowAutoCheck(show, checked, apply); }
void GameTableWindow::ShowAutoFold(bool show, bool checked, bool apply) { m_actions->ShowAutoFold(show, checked, apply); }
void GameTableWindow::ShowAutoCallAny(bool show, bool checked, bool apply) { m_actions->ShowAutoCallAny(show, checked, apply); }
void GameTableWindow::ShowAutoCallBB(bool show, qint64 amount, bool checked, bool apply)
{
    m_actions->ShowAutoCallBB(show, amount, checked, apply);
}
void GameTableWindow::ShowWaitForBlind(bool show) { m_actions->ShowWaitForBlind(show); }
void GameTableWindow::SetSitOutNextHand(bool checked) { m_actions->SetSitOutNextHand(checked); }
void GameTableWindow::ResetSitOutNextHand() { m_actions->ResetSitOutNextHand(); }
void GameTableWindow::ShowIAmBack(bool show) { m_actions->ShowIAmBack(show); }
void GameTableWindow::ShowSitOutNextHand(bool show) { m_actions->ShowSitOutNextHand(show); }
bool GameTableWindow::IsSitOutNextHandChecked() { return m_actions->IsSitOutNextHandChecked(); }
void GameTableWindow::RaiseActionPanel(bool raise) { m_actions->RaiseActionPanel(raise); }

// Side panels.
void GameTableWindow::SetTableSN(QString serial) { m_sidePanels->SetTableSN(serial); }
void GameTableWindow::SetTableName(QString name) { m_sidePanels->SetTableName(name); }
void GameTableWindow::LoadTableInfoPage(long tableId, long contestId) { m_sidePanels->LoadTableInfoPage(tableId, contestId); }
void GameTableWindow::SetStatistics(TableStatistics statistics) { m_sidePanels->SetStatistics(statistics); }
void GameTableWindow::ShowInformation(QString text, int ms) { m_sidePanels->ShowInformation(text, ms); }
void GameTableWindow::SetInfoHtml(QString html) { m_sidePanels->SetInfoHtml(html); }
void GameTableWindow::SetHandNumber(QString number) { m_sidePanels->SetHandNumber(number); }

// Chat and hand history.
void GameTableWindow::AppendChatMessage(QString text) { m_chat->AppendChatMessage(text); }
void GameTableWindow::AppendHandsMessage(QString text) { m_chat->AppendHandsMessage(text); }
void GameTableWindow::AppendHandsMessage(boost::shared_ptr<ChatResponse> message) { m_chat->AppendHandsMessage(message); }

// Gathers the ids of the players at the table at this moment and hands them to the chat with the
// message, since the chat panel is not given the table. Without a table the list is empty and the
// message is still passed on.
void GameTableWindow::AppendChatMessage(boost::shared_ptr<ChatResponse> message)
{
    QVector<qint64> seated;
    if (const GameTablePtr table = GetGameTable())
        for (int seat = 0; seat <= TableSeatTables::SeatCount; ++seat)
            if (const PlayerPtr player = table->GetPlayerByPosition(seat))
                seated.append(player->GetPlayerId());
    m_chat->AppendChatMessage(message, seated);
}

// Returns the window in a shared pointer, which is the kind of ownership InitializePresenter
// depends on. A window created on the stack or held by a plain pointer could not get its
// presenter.
boost::shared_ptr<GameTableWindow> CreateGameTableWindow(QWidget *parent, Qt::WindowFlags flags)
{
    return CreateWindow<GameTableWindow>(parent, flags);
}
