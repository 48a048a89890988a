/*
 * Shows one tournament and passes the player's actions on to a presenter, which answers through
 * the view methods. InitializePresenter has to run before SetConnection and SetContest, since
 * without a presenter neither passes anything on. Each record then arrives in UpdateContestInfo,
 * which refills the titles, buttons and lists. Choosing a table tells the presenter its id, and
 * ShowPlayersInTable fills in the players. Closing stops the presenter's timer and reports the
 * tournament's id to the outside.
 */
#include "ContestLobbyWindow.h"

#include "CommonInfoDialog.h"
#include "Connection.h"
#include "ContestInfoDialog.h"
#include "ContestLobbyPresenter.h"
#include "ContestLobbyRows.h"
#include "FunctionTrace.h"
#include "JoinContestWindow.h"
#include "LobbyRowsList.h"
#include "LinkOpener.h"
#include "ResourcePaths.h"
#include "TextFit.h"
#include "WebPageUrls.h"
#include "WindowFactory.h"
#include "ui_ContestLobbyWindow.h"

#include <QCloseEvent>
#include <QStringList>
#include <QListWidget>
#include <QTreeView>
#include <QUrl>

namespace
{
// The game categories OnWatchTable tells apart, each with its own signal; a table of another
// category emits none.
const int TEXAS_HOLDEM = 1;
const int OMAHA_HOLDEM = 2;

// The texts of a ";"-separated server field, empty ones kept.
QStringList Fields(const QString &text)
{
    // Empty parts are kept because the title is read by position: "A;;C;D" must still give four
    // fields, with the status at index 2.
    return text.split(QLatin1Char(';'), Qt::KeepEmptyParts);
}

// Fits the label's text again only when the text or the label's width
// changed: fitting lays the text out several times and sets its font anew.
void FitTitle(QLabel *label, const QString &text)
{
    // The label itself remembers its last fitting in three dynamic properties: the text asked for,
    // the text it showed afterwards and its width. Comparing the shown text as well notices when
    // other code has set the label since.
    static const char *const FittedText = "karvemoFittedText";
    static const char *const FittedShown = "karvemoFittedShown";
    static const char *const FittedWidth = "karvemoFittedWidth";
    // An invalid value means the label was never fitted. Without that check an empty text would
    // pass for already fitted, as an invalid variant also converts to an empty string.
    const QVariant fitted = label->property(FittedText);
    if (fitted.isValid() && fitted.toString() == text && label->property(FittedShown).toString() == label->text()
        && label->property(FittedWidth).toInt() == label->width())
        return;
    TextFit::FitLabel(label, text);
    label->setProperty(FittedText, text);
    // Read back after the fitting, because the next call compares it with what the label then
    // shows.
    label->setProperty(FittedShown, label->text());
    label->setProperty(FittedWidth, label->width());
}

// Makes the list's lines those given, changing only the lines that differ,
// so that the list keeps its scroll position and chosen line.
void SetLines(QListWidget *list, const QStringList &lines)
{
    // Surplus lines go from the end, so the indexes of the remaining ones hold. takeItem hands the
    // item over to the caller, which must delete it. With five lines present and three given, two
    // are deleted and the first three compared.
    while (list->count() > lines.size())
        delete list->takeItem(list->count() - 1);
    for (int i = 0; i < lines.size(); ++i) {
        if (i < list->count()) {
            if (list->item(i)->text() != lines.at(i))
                list->item(i)->setText(lines.at(i));
        } else {
            list->addItem(lines.at(i));
        }
    }
}
}

ContestLobbyWindow::ContestLobbyWindow(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags),
      m_form(new Ui_ContestLobbyWindowClass),
      m_contestId(0)
{
    TRACE_FUNCTION("ContestLobbyWindow");
    // Creates the widgets, so it must come before everything below that reaches through m_form,
    // starting with the views handed to the four lists.
    m_form->setupUi(this);
    m_players = new LobbyRowsList(m_form->tvPlayerList, ContestLobbyRows::PlayerColumns(), this);
    m_tables = new LobbyRowsList(m_form->tableList, ContestLobbyRows::TableColumns(), this);
    m_tablePlayers = new LobbyRowsList(m_form->tablePlayerList, ContestLobbyRows::TablePlayerColumns(), this);
    m_satellites = new LobbyRowsList(m_form->satellite_list, ContestLobbyRows::SatelliteColumns(), this);
    // Replaces the flags passed to the constructor. Without a frame there is no system title bar,
    // so the window's own minimize and close buttons and the mouse handlers at the end take its
    // place.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);

    // The title lines come from the server and are shown as they are.
    m_form->lable_contestTitle->setTextFormat(Qt::PlainText);
    m_form->lable_contestFee->setTextFormat(Qt::PlainText);
    m_form->lable_conteststatus->setTextFormat(Qt::PlainText);
    m_form->lable_scroll_info->setTextFormat(Qt::PlainText);
    m_form->lable_scroll_info->clear();

    m_form->btn_minimize->SetImages(GetMinimizeButtonNormalImagePath(), GetMinimizeButtonHoverImagePath(),
                                    GetMinimizeButtonClickImagePath(), QString());
    m_form->btn_close->SetImages(GetCloseButtonNormalImagePath(), GetCloseButtonHoverImagePath(),
                                 GetCloseButtonClickImagePath(), QString());

    connect(m_form->btn_minimize, &QPushButton::clicked, this, &ContestLobbyWindow::OnMinimizeButtonClick);
    connect(m_form->btn_close, &QPushButton::clicked, this, &ContestLobbyWindow::OnCloseButtonClick);
    connect(m_form->pbRegister, &QPushButton::clicked, this, &ContestLobbyWindow::RegisterButtonClicked);
    connect(m_form->pbWithdraw, &QPushButton::clicked, this, &ContestLobbyWindow::WithdrawButtonClicked);
    connect(m_form->pbReturn, &QPushButton::clicked, this, &ContestLobbyWindow::ReturnButtonClicked);
    connect(m_form->contestInfo, &QPushButton::clicked, this, &ContestLobbyWindow::OnContestInfoBtnClicked);
    // Choosing a table only shows its players, while activating it opens it for watching. When the
    // chosen table drops out of the list, its players are cleared as well.
    connect(m_tables, &LobbyRowsList::SignalChosen, this, &ContestLobbyWindow::OnClickTableList);
    connect(m_tables, &LobbyRowsList::SignalActivated, this, &ContestLobbyWindow::OnWatchTable);
    connect(m_tables, &LobbyRowsList::SignalChoiceLost, this, &ContestLobbyWindow::OnChosenTableGone);
    connect(m_satellites, &LobbyRowsList::SignalActivated, this, &ContestLobbyWindow::OnSatelliteListClicked);

    // All three stay hidden until a record or the presenter says which action is open to the
    // player.
    m_form->pbReturn->hide();
    m_form->pbRegister->hide();
    m_form->pbWithdraw->hide();
    m_form->contest_view->hide();
    // The two spinners end separately: this one when the web page has loaded, spinWidget_2 at the
    // first call of UpdateContestInfo.
    m_form->spinWidget->start();
    m_form->spinWidget_2->show();
    m_form->spinWidget_2->start();
    // Whether tables or satellites are shown is known only from a record, so both table lists wait
    // for the first one.
    m_form->tableList->hide();
    m_form->tablePlayerList->hide();

    // Indexes follow ContestLobbyRows::SatelliteColumns: 0 is the id, 1 the date, 2 the game's
    // name. The rows still carry the start time for the hidden column.
    m_form->satellite_list->setColumnHidden(1, true);
    m_form->satellite_list->setColumnWidth(0, 50);
    m_form->satellite_list->setColumnWidth(2, 250);

    TextFit::FitLabels(this);
    FitColumns();
}

void ContestLobbyWindow::FitColumns()
{
    // Everything is fitted here, so the pending change marks are taken and dropped; otherwise the
    // next FitChangedColumns would fit the same lists again.
    for (LobbyRowsList *list : {m_players, m_tables, m_tablePlayers, m_satellites}) {
        list->TakeViewChanged();
        TextFit::FitColumns(list->View());
    }
}

void ContestLobbyWindow::FitChangedColumns(const QVector<bool> &hiddenBefore)
{
    // hiddenBefore must list the views in the order of this loop: players, tables, table players,
    // satellites. If the tables were hidden and now show, entry 1 is true while isHidden gives
    // false, and that list is fitted even with unchanged rows. isHidden reports a view's own
    // state, whereas isVisible would also be false whenever the window is not shown.
    int i = 0;
    for (LobbyRowsList *list : {m_players, m_tables, m_tablePlayers, m_satellites}) {
        // Both asked, so that neither is left for the next time.
        const bool changed = list->TakeViewChanged();
        if (changed || list->View()->isHidden() != hiddenBefore.value(i))
            TextFit::FitColumns(list->View());
        ++i;
    }
}

ContestLobbyWindow::~ContestLobbyWindow()
{
    TRACE_FUNCTION("~ContestLobbyWindow");
    // The form object only holds pointers to the widgets. The widgets belong to the window and are
    // destroyed after this by the base class.
    delete m_form;
}

void ContestLobbyWindow::ShowWindow(bool show)
{
    TRACE_FUNCTION("ContestLobbyWindow::ShowWindow");
    if (show)
        this->show();
    else
        hide();
}

void ContestLobbyWindow::InitializePresenter()
{
    TRACE_FUNCTION("ContestLobbyWindow::InitializePresenter");
    // shared_from_this needs a shared pointer that already owns the window, so this cannot be done
    // in the constructor. The presenter gets a weak pointer because the window holds the
    // presenter, and a strong one back would keep both alive for good.
    m_presenter = CreateContestLobbyPresenter(boost::weak_ptr<IContestLobbyView>(shared_from_this()));
    // Made without a parent, so it does not close along with this window; closeEvent sees to that.
    m_infoDialog = CreateContestInfoDialog(nullptr, Qt::WindowFlags());
}

void ContestLobbyWindow::SetConnection(const boost::shared_ptr<Connection> &connection)
{
    TRACE_FUNCTION("ContestLobbyWindow::SetConnection");
    // A connection given before InitializePresenter is dropped, not kept for later.
    if (connection && m_presenter)
        m_presenter->SetConnection(connection);
}

boost::shared_ptr<Connection> ContestLobbyWindow::GetConnection() const
{
    return m_presenter ? m_presenter->GetConnection() : boost::shared_ptr<Connection>();
}

void ContestLobbyWindow::SetContest(ContestPtr contest)
{
    TRACE_FUNCTION("ContestLobbyWindow::SetContest");
    if (!contest)
        return;
    m_contest = contest;
    // The id is kept even without a presenter: the join dialog, the page address and the closing
    // signal all use it. A null tournament leaves the former one in place.
    m_contestId = contest->GetContestId();
    if (m_presenter)
        m_presenter->SetContest(contest);
}

void ContestLobbyWindow::UpdateContestInfo(ContestPtr detail)
{
    TRACE_FUNCTION("ContestLobbyWindow::UpdateContestInfo");
    // The wait ends even when the answer is null, which otherwise changes nothing in the window.
    m_form->spinWidget_2->stop();
    m_form->spinWidget_2->hide();
    if (!detail)
        return;

    const QStringList title = Fields(detail->GetContestTitle());
    // With fewer than four fields the labels keep their former texts. "Cup;10+1;Open;Starts soon"
    // fills the first three labels in turn and makes the notice "10+1 Cup Starts soon".
    if (title.size() >= 4) {
        FitTitle(m_form->lable_contestTitle, title.at(0));
        FitTitle(m_form->lable_contestFee, title.at(1));
        FitTitle(m_form->lable_conteststatus, title.at(2));
        FitTitle(m_form->lable_scroll_info, title.at(1) + QLatin1Char(' ') + title.at(0) + QLatin1Char(' ') + title.at(3));
    }

    // 1 offers registering, 2 withdrawing and 3 returning. Any other value hides all three
    // buttons, so at most one shows after a record.
    const int action = detail->GetPlayerAction();
    m_form->pbWithdraw->setVisible(action == 2);
    m_form->pbRegister->setVisible(action == 1);
    m_form->pbReturn->setVisible(action == 3);

    SetLines(m_form->contestInfoView, Fields(detail->GetContestDetail()));
    // Empty prize lines are dropped, whereas the details above keep theirs as blank lines: "a;;b"
    // gives two prizes but three detail lines.
    QStringList prizes = Fields(detail->GetPrize());
    prizes.removeAll(QString());
    SetLines(m_form->PrizeList, prizes);

    // Made where the record was read, a pool thread for a large one.
    const boost::shared_ptr<const ContestLobbyRows::Prepared> rows = ContestLobbyRows::PreparedOf(*detail);
    m_tables->Populate(rows->tables);
    m_players->Populate(rows->players);

    // Taken before the visibility changes below, and in the order FitChangedColumns walks the
    // lists, so that it can tell which ones were switched.
    const QVector<bool> hiddenBefore = {m_form->tvPlayerList->isHidden(), m_form->tableList->isHidden(),
                                        m_form->tablePlayerList->isHidden(), m_form->satellite_list->isHidden()};
    const ContestListPtr satellites = detail->GetSatelliteList();
    const bool hasSatellites = satellites && !satellites->isEmpty();
    // Filled with no rows when there are no satellites, so that those of an earlier record do not
    // linger.
    m_satellites->Populate(hasSatellites ? ContestLobbyRows::SatelliteRows(*satellites)
                                         : QVector<LobbyRowsModel::Row>());
    // Either the two table lists or the satellite list with its label is shown, never both.
    m_form->tableList->setVisible(!hasSatellites);
    m_form->tablePlayerList->setVisible(!hasSatellites);
    m_form->satellite_list->setVisible(hasSatellites);
    m_form->label_5->setVisible(hasSatellites);
    // Comes last because it needs both the new rows and the new visibility.
    FitChangedColumns(hiddenBefore);
}

void ContestLobbyWindow::ShowResult(const QString &text)
{
    CommonInfoDialog *dialog = new CommonInfoDialog(this);
    // No answer is awaited here, so the last argument is false; the closing question passes true
    // and listens for the player's choice.
    dialog->ShowInfo(0, text, false);
}

void ContestLobbyWindow::OnPlayerSeated()
{
    TRACE_FUNCTION("ContestLobbyWindow::OnPlayerSeated");
    if (m_presenter)
        m_presenter->OnPlayerSeated();
}

void ContestLobbyWindow::ShowJoinContestResult(QString text)
{
    TRACE_FUNCTION("ContestLobbyWindow::ShowJoinContestResult");
    ShowResult(text);
}

void ContestLobbyWindow::ShowWithdrawContestResult(QString text)
{
    TRACE_FUNCTION("ContestLobbyWindow::ShowWithdrawContestResult");
    ShowResult(text);
}

void ContestLobbyWindow::ShowPlayersInTable(long tableId, boost::shared_ptr<QList<boost::shared_ptr<Player>>> players)
{
    TRACE_FUNCTION("ContestLobbyWindow::ShowPlayersInTable");
    Q_UNUSED(tableId);
    // A null list empties the view just as an empty one does.
    m_tablePlayers->Populate(players ? ContestLobbyRows::TablePlayerRows(*players) : QVector<LobbyRowsModel::Row>());
    TextFit::FitColumns(m_form->tablePlayerList);
}

void ContestLobbyWindow::ShowWithdrawButton(bool visible)
{
    // This and the two methods below change a single button between records; the next
    // UpdateContestInfo sets all three again from the player's action.
    m_form->pbWithdraw->setVisible(visible);
}

void ContestLobbyWindow::ShowRegisterButton(bool visible)
{
    m_form->pbRegister->setVisible(visible);
}

void ContestLobbyWindow::ShowReturnButton(bool visible)
{
    m_form->pbReturn->setVisible(visible);
}

void ContestLobbyWindow::RegisterButtonClicked()
{
    TRACE_FUNCTION("ContestLobbyWindow::RegisterButtonClicked");
    // Each click makes a new dialog in place of the former one. Nothing is sent to join yet: that
    // waits for the dialog's OK, handled in OnJoinOKCancelButtonClick.
    m_joinDialog = CreateJoinContestWindow(nullptr, Qt::WindowFlags());
    if (m_presenter)
        m_joinDialog->SetConnection(m_presenter->GetConnection());
    // Connected before the dialog is shown, so that no answer can be missed.
    connect(m_joinDialog.get(), &JoinContestWindow::OnOKCancelButtonClick, this,
            &ContestLobbyWindow::OnJoinOKCancelButtonClick);
    m_joinDialog->SetContestId(static_cast<int>(m_contestId));
    m_joinDialog->ShowWindow(true);
}

void ContestLobbyWindow::OnJoinOKCancelButtonClick(bool ok)
{
    TRACE_FUNCTION("ContestLobbyWindow::OnJoinOKCancelButtonClick");
    if (ok && m_presenter)
        m_presenter->JoinContest();
}

void ContestLobbyWindow::WithdrawButtonClicked()
{
    TRACE_FUNCTION("ContestLobbyWindow::WithdrawButtonClicked");
    if (m_presenter)
        m_presenter->WithdrawContest();
}

void ContestLobbyWindow::ReturnButtonClicked()
{
    TRACE_FUNCTION("ContestLobbyWindow::ReturnButtonClicked");
    if (m_presenter)
        m_presenter->ReturnContest();
}

void ContestLobbyWindow::OnClickTableList()
{
    TRACE_FUNCTION("ContestLobbyWindow::OnClickTableList");
    // The value is the table id that ContestLobbyRows::TableRows put in the row; it is invalid
    // when no table is chosen.
    const QVariant table = m_tables->ChosenValue();
    if (!table.isValid() || !m_presenter)
        return;
    const int tableId = static_cast<int>(table.toLongLong());
    // The players shown are another table's until the chosen one's answer
    // comes: none is shown meanwhile.
    if (tableId != m_presenter->GetSelectedTableId())
        m_tablePlayers->Clear();
    // Set only after the comparison above, which needs the former id. Choosing the same table
    // again keeps its players on screen but still reaches the presenter.
    m_presenter->SetSelectedTableId(tableId);
}

void ContestLobbyWindow::OnChosenTableGone()
{
    TRACE_FUNCTION("ContestLobbyWindow::OnChosenTableGone");
    if (m_presenter)
        m_presenter->SetSelectedTableId(ContestLobbyPresenter::NO_TABLE);
    m_tablePlayers->Clear();
}

void ContestLobbyWindow::OnWatchTable()
{
    TRACE_FUNCTION("ContestLobbyWindow::OnWatchTable");
    const QVariant chosen = m_tables->ChosenValue();
    if (!chosen.isValid() || !m_presenter)
        return;
    // The row holds only an id, so the table itself is looked up through the presenter; if it
    // finds none, the activation is ignored.
    const GameTablePtr table = m_presenter->GetGameTable(static_cast<int>(chosen.toLongLong()));
    if (!table)
        return;
    if (table->GetGameCategory() == TEXAS_HOLDEM)
        emit SignalWatchTable(table);
    else if (table->GetGameCategory() == OMAHA_HOLDEM)
        emit SignalWatchOmahaTable(table);
}

void ContestLobbyWindow::OnContestInfoBtnClicked()
{
    TRACE_FUNCTION("ContestLobbyWindow::OnContestInfoBtnClicked");
    if (!m_infoDialog)
        return;
    // Takes the presenter's current record, not the one given to SetContest. Without a presenter
    // the dialog gets a null record, which leaves its contents as they were.
    m_infoDialog->SetContestInfo(m_presenter ? m_presenter->GetContest() : ContestPtr());
    m_infoDialog->ShowWindow(true);
}

void ContestLobbyWindow::OnSatelliteListClicked()
{
    TRACE_FUNCTION("ContestLobbyWindow::OnSatelliteListClicked");
    const QVariant row = m_satellites->ChosenValue();
    if (!row.isValid())
        return;
    const qint64 id = row.toLongLong();
    ContestPtr chosen;
    // The satellite is looked up by id in the current record, which may be newer than the row
    // activated. If it is no longer there, the signal still goes out, with a null tournament.
    const ContestPtr detail = m_presenter ? m_presenter->GetContest() : ContestPtr();
    if (const ContestListPtr satellites = detail ? detail->GetSatelliteList() : ContestListPtr()) {
        for (const ContestPtr &satellite : *satellites) {
            if (satellite && satellite->GetContestId() == id) {
                chosen = satellite;
                break;
            }
        }
    }
    emit SignalOpenSatelliteContest(chosen);
}

// Connected through its name: setupUi links slots called on_<object>_<signal> by themselves.
// Renaming this slot or the contest_view widget would break the link without a compile error.
void ContestLobbyWindow::on_contest_view_loadFinished()
{
    TRACE_FUNCTION("ContestLobbyWindow::on_contest_view_loadFinished");
    m_form->spinWidget->stop();
    m_form->contest_view->setVisible(true);
}

void ContestLobbyWindow::OnMinimizeButtonClick()
{
    TRACE_FUNCTION("ContestLobbyWindow::OnMinimizeButtonClick");
    setWindowState(Qt::WindowMinimized);
}

void ContestLobbyWindow::OnCloseButtonClick()
{
    TRACE_FUNCTION("ContestLobbyWindow::OnCloseButtonClick");
    // The warning is true only of a registration waiting for the start.
    if (!m_presenter || !m_presenter->IsRegisteredBeforeStart()) {
        close();
        return;
    }
    // Replaces the dialog of an earlier press. The window stays open until OnExitSignalOKCancel
    // hears the answer, so the dialog is held in a member beyond this call.
    m_exitConfirmation.reset(new CommonInfoDialog(this));
    m_exitConfirmation->ShowInfo(0,
                                 tr("If you close the contest window, the contest will not be popup when starting. "
                                    "Are you sure to exit?"),
                                 true);
    connect(m_exitConfirmation.get(), &CommonInfoDialog::SignalOKCancel, this, &ContestLobbyWindow::OnExitSignalOKCancel);
}

void ContestLobbyWindow::OnExitSignalOKCancel(bool ok)
{
    TRACE_FUNCTION("ContestLobbyWindow::OnExitSignalOKCancel");
    // Only the window's own close button asks first; closing by other means goes straight to
    // closeEvent.
    if (ok)
        close();
}

void ContestLobbyWindow::mousePressEvent(QMouseEvent *event)
{
    // The three mouse handlers let the player move the frameless window by dragging it; m_drag
    // carries the state from press to release.
    m_drag.Press(event);
}

void ContestLobbyWindow::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.Release(event);
}

void ContestLobbyWindow::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.Move(this, event);
}

void ContestLobbyWindow::closeEvent(QCloseEvent *event)
{
    TRACE_FUNCTION("ContestLobbyWindow::closeEvent");
    // Stopped first, so that a closed window that someone still holds does not go on asking for
    // the tournament.
    if (m_presenter)
        m_presenter->StopContestInfoTimer();
    if (m_infoDialog)
        m_infoDialog->close();
    event->accept();
    // Last: the game lobby's slot may release this window's last reference.
    emit SignalContestLobbyWindowClosed(m_contestId);
}

void ContestLobbyWindow::showEvent(QShowEvent *event)
{
    TRACE_FUNCTION("ContestLobbyWindow::showEvent");
    QMainWindow::showEvent(event);
    // Runs at every show, not just the first, so the page is attached and loaded anew each time.
    // This also undoes the constructor's hiding of the page.
    m_form->contest_view->setVisible(true);
    // Attached first, so that the page's own policy is in place before it loads.
    LinkOpener::Instance().Attach(m_form->contest_view);
    // The id is appended directly to the address, so SetContest has to come before the window is
    // shown; until then the id is 0.
    m_form->contest_view->load(QUrl(WebPageUrls::ContestHallUrl() + QString::number(m_contestId)));
}

boost::shared_ptr<ContestLobbyWindow> CreateContestLobbyWindow(QWidget *parent, Qt::WindowFlags flags)
{
    // Windows should be made here and not with plain new, since InitializePresenter relies on a
    // shared owner.
    return CreateWindow<ContestLobbyWindow>(parent, flags);
}
