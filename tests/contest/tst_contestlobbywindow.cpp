/*
 * Drives the tournament lobby window through its form and its presenter, and checks what the
 * player sees, what reaches the server and which signals come out. init gives each test, and each
 * of its data rows, a new login, peer and window, and cleanup takes the last two down again. Reply
 * hands a record straight to the presenter, so the form has changed when it returns. Tests that
 * need a connection or the listed tournament call Start first; what the window then sends is
 * looked up at the peer by its command number.
 */
#include "CommonInfoDialog.h"
#include "ContestInfoDialog.h"
#include "ContestLobbyPresenter.h"
#include "ContestLobbyWindow.h"
#include "ContestTestSupport.h"
#include "JoinContestPresenter.h"
#include "JoinContestWindow.h"
#include "PingBarrier.h"
#include "TestPeer.h"
#include "TextFit.h"
#include "ui_ContestLobbyWindow.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QListWidget>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeWidget>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>
#include <QtTest>
#include <functional>

using ContestTest::Message;

namespace
{
const int CONTEST = 61;

// An item without text gives an empty string, so blank lines in a list show up in the comparison.
QStringList Lines(const QListWidget *list)
{
    QStringList lines;
    for (int row = 0; row < list->count(); ++row)
        lines << list->item(row)->text();
    return lines;
}

// Reads the model behind the view, so the rows come in their sorted order and hidden columns are
// included. The cells are joined with a bar, as in 31|6|5000000000|300.
QStringList Rows(const QTreeView *tree)
{
    const QAbstractItemModel *model = tree->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// The first column carries the row's key beside its text: the id for tables and their players, the
// nick for registered players. It stays right when sorting moves the row.
QVariant RowValue(const QTreeView *tree, int row)
{
    return tree->model()->index(row, 0).data(Qt::UserRole);
}

// A click on a row as the player gives it, or a double click.
void Click(QTreeView *tree, int row, bool twice = false)
{
    const QModelIndex index = tree->model()->index(row, 0);
    // The row becomes current before the signal, as with a real click, because slots may ask the
    // view for its current row. A double click sends doubleClicked alone here, without the clicked
    // that a mouse would cause first.
    tree->setCurrentIndex(index);
    if (twice)
        emit tree->doubleClicked(index);
    else
        emit tree->clicked(index);
}

// The status is a number and a text divided by a colon, as in 1:open; a test passes one without a
// colon to see what the list makes of it.
QVariantMap Satellite(int contestId, const QString &status)
{
    return QVariantMap{{"CONTEST_ID", contestId}, {"CONTEST_NAME", QString("sat %1").arg(contestId)},
                       {"CONTEST_START_TIME", "2026-12-24 20:00"}, {"CONTEST_REGISTER_FEE", "10+1"},
                       {"CONTEST_STATUS", status}, {"CONTEST_REGISTER_COUNT", 12}, {"CONTEST_CAPACITY", 90}};
}

QVariantMap Detail(const QVariantMap &extra = QVariantMap())
{
    // The defaults are edge cases on purpose: an empty part between semicolons, a chip count
    // beyond 32 bits, a table without chip counts, a nick that looks like markup and chips sent as
    // text with a comma.
    QVariantMap body{{"CONTEST_ID", CONTEST},
                     {"CONTEST_TITLE", "T;F;S;N"},
                     {"CONTEST_DETAIL", "one;;three"},
                     {"CONTEST_PRIZE", "one;;three;"},
                     {"CONTEST_PLAYER_ACTION", 1},
                     {"CONTEST_TABLES", QVariantList{QVariantMap{{"TABLE_ID", 31}, {"PLAYER_COUNT", 6},
                                                                 {"MAX_CHIP_COUNT", 5000000000LL},
                                                                 {"MIN_CHIP_COUNT", 300}},
                                                     QVariantMap{{"TABLE_ID", 32}, {"PLAYER_COUNT", 2}}}},
                     {"CONTEST_REGISTERS", QVariantList{QVariantMap{{"PLAYER_ID", 1}, {"USERNICK", "<b>An</b>"},
                                                                    {"CHIP_COUNT", "1,500"}, {"RANK", 2}}}}};
    // Replaces whole top-level values and does not merge lists: passing CONTEST_TABLES drops both
    // default tables.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        body[it.key()] = it.value();
    return body;
}

// A record of many players (ids first to first + count - 1, the chips
// falling with the id, plus shift) and a table for every nine of them.
QVariantMap BigDetail(int first, int count, int shift)
{
    QVariantList players;
    // With shift 0 each player has 7 chips fewer than the one before: id 1 has 99993, id 2 has
    // 99986. The shift adds 0, 1 or 2 times itself by id % 3. With 2 the steps down become 5, 5
    // and 11, so the order holds; with 40, id 1 gets 100033 and id 2 gets 100066, so they change
    // places.
    for (int i = 0; i < count; ++i) {
        const int id = first + i;
        players << QVariantMap{{"PLAYER_ID", id}, {"USERNICK", QString("p%1").arg(id)},
                               {"CHIP_COUNT", QString::number(100000 - 7 * id + shift * (id % 3))}, {"RANK", i + 1}};
    }
    QVariantList tables;
    // Rounds up: 400 players give 408 / 9 = 45 tables, with ids 500 to 544. The last one also
    // claims nine players, though fewer are left for it.
    for (int t = 0; t < (count + 8) / 9; ++t)
        tables << QVariantMap{{"TABLE_ID", 500 + t}, {"PLAYER_COUNT", 9}, {"MAX_CHIP_COUNT", 2000 + shift},
                              {"MIN_CHIP_COUNT", 100}};
    return Detail({{"CONTEST_REGISTERS", players}, {"CONTEST_TABLES", tables}});
}

// The message box the window opened last.
CommonInfoDialog *LastMessageBox(QWidget *window)
{
    // Children are listed in the order they were added, so the last box is the newest. With no box
    // the result is null, which callers check before use.
    const QList<CommonInfoDialog *> boxes = window->findChildren<CommonInfoDialog *>();
    return boxes.isEmpty() ? nullptr : boxes.last();
}
}

class TestContestLobbyWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init and cleanup around every data row as well, so no row sees what an earlier
    // one left in the window.
    void init();
    void cleanup();

    void form();
    void startState();
    void title_data();
    void title();
    void actionButtons_data();
    void actionButtons();
    void rulesPrizesTablesAndPlayers();
    void satellitesReplaceTheTables();
    void satelliteChosen_data();
    void satelliteChosen();
    void tablePlayers();
    void refreshKeepsWhatThePlayerChose_data();
    void refreshKeepsWhatThePlayerChose();
    void laterRecordsStillFit();
    void chosenTableGone();
    void watchingATable_data();
    void watchingATable();
    void registerWithdrawReturn();
    void registerReplacesTheJoinDialog();
    void resultsInAMessageBox_data();
    void resultsInAMessageBox();
    void informationDialog();
    void informationPageFromTheListedRecord_data();
    void informationPageFromTheListedRecord();
    void hallPage();
    void closing_data();
    void closing();

private:
    // The window on a connection to the test peer, started for the tournament;
    // listed changes the game lobby's record before it is handed over.
    void Start(int gameType = 1, const std::function<void(const ContestPtr &)> &listed = nullptr);
    // Goes past the connection, so it works without Start and needs no waiting. 25 is the command
    // of the tournament record.
    void Reply(const QVariantMap &body) { m_window->GetPresenter()->OnContestInfoRetrieved(Message(25, body)); }

    TestPeer *m_server;
    boost::shared_ptr<ContestLobbyWindow> m_window;
};

void TestContestLobbyWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    ContestTest::UseProgramFolder();
    Connection::SetReconnectInterval(50);
}

// The window has no connection and no tournament yet; tests of the form alone go on from here
// without Start.
void TestContestLobbyWindow::init()
{
    ContestTest::LogIn();
    m_server = new TestPeer(this);
    QVERIFY(m_server->listen());
    m_window = CreateContestLobbyWindow(nullptr, Qt::WindowFlags());
}

void TestContestLobbyWindow::cleanup()
{
    // The window goes before the peer, so that it does not see its connection break while it is
    // still alive.
    m_window.reset();
    delete m_server;
}

// Sets the connection first and the tournament after it, so that whatever the window does on
// getting the tournament finds the connection in place. A failed check here returns from Start
// only, and the calling test goes on.
void TestContestLobbyWindow::Start(int gameType, const std::function<void(const ContestPtr &)> &listed)
{
    // A null connection has to be accepted and read back as null before the real one is set.
    m_window->SetConnection(boost::shared_ptr<Connection>());
    QVERIFY(!m_window->GetConnection());
    m_window->SetConnection(ContestTest::ConnectTo(m_server->port()));
    QVERIFY(m_window->GetConnection());
    const ContestPtr contest = ContestTest::ListedContest(CONTEST, gameType);
    // Changes made by listed come before SetContest, so the window meets the record already
    // changed.
    if (listed)
        listed(contest);
    m_window->SetContest(contest);
    QCOMPARE(m_window->GetContestId(), long(CONTEST));
}

void TestContestLobbyWindow::form()
{
    Ui_ContestLobbyWindowClass *form = m_window->Form();
    QCOMPARE(m_window->objectName(), QString("ContestLobbyWindowClass"));
    QCOMPARE(m_window->size(), QSize(835, 526));
    QCOMPARE(m_window->minimumSize(), QSize(835, 526));
    // Minimum and maximum are equal, so the window cannot be resized and the fixed positions below
    // hold.
    QCOMPARE(m_window->maximumSize(), QSize(835, 526));
    QVERIFY(m_window->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(form->pbRegister->geometry(), QRect(720, 472, 104, 30));
    // The three buttons share one place, which works because a record shows one of them at most.
    QCOMPARE(form->pbWithdraw->geometry(), form->pbRegister->geometry());
    QCOMPARE(form->pbReturn->geometry(), form->pbRegister->geometry());
    QCOMPARE(form->pbRegister->text(), QString::fromUtf8("登记参赛"));
    QCOMPARE(form->satellite_list->geometry(), QRect(10, 310, 531, 140));
    QCOMPARE(form->tvPlayerList->model()->headerData(2, Qt::Horizontal).toString(), QString::fromUtf8("排名"));
    // The register button lies on top of the other two.
    const QObjectList children = form->centralWidget->children();
    // Among siblings a later child is drawn over an earlier one, so the index tells the stacking
    // order. label_19 at index 0 lies beneath everything else.
    QVERIFY(children.indexOf(form->pbRegister) > children.indexOf(form->pbWithdraw));
    QVERIFY(children.indexOf(form->pbWithdraw) > children.indexOf(form->pbReturn));
    QCOMPARE(children.indexOf(form->label_19), 0);
    QVERIFY(form->satellite_list->isColumnHidden(1));
    // The columns of 50 and 250 and three of 85 are narrowed together to fit
    // the list, the name column keeping the most.
    QVERIFY(form->satellite_list->columnWidth(0) <= 50);
    QVERIFY(form->satellite_list->columnWidth(2) <= 250);
    QVERIFY(form->satellite_list->columnWidth(2) > 2 * form->satellite_list->columnWidth(3));
    QVERIFY(TextFit::ColumnsFit(form->satellite_list));
    QVERIFY(m_window->GetPresenter());
    QVERIFY(m_window->GetInfoDialog());
}

void TestContestLobbyWindow::startState()
{
    Ui_ContestLobbyWindowClass *form = m_window->Form();
    // A child of a hidden window is never visible, so the window is shown first; otherwise the
    // checks for hidden widgets would pass whatever their state.
    m_window->ShowWindow(true);
    QVERIFY(m_window->isVisible());
    QVERIFY(!form->pbRegister->isVisible());
    QVERIFY(!form->pbWithdraw->isVisible());
    QVERIFY(!form->pbReturn->isVisible());
    QVERIFY(!form->tableList->isVisible());
    QVERIFY(!form->tablePlayerList->isVisible());
    QVERIFY(form->spinWidget_2->isVisible());
    QVERIFY(form->spinWidget->isVisible());

    // The first record stops its spinner; the page's end stops the other.
    Reply(Detail());
    QVERIFY(!form->spinWidget_2->isVisible());
    // The signal is sent by hand, so the test does not depend on a page that really loads.
    emit form->contest_view->loadFinished(true);
    QVERIFY(!form->spinWidget->isVisible());
    QVERIFY(form->contest_view->isVisible());
    m_window->ShowWindow(false);
    QVERIFY(!m_window->isVisible());
}

void TestContestLobbyWindow::title_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("labels");
    // The first three parts go to one label each. The fourth label joins the fee, the title and
    // the fourth part, so T;F;S;N gives F T N.
    QTest::newRow("four parts") << "T;F;S;N" << QStringList{"T", "F", "S", "F T N"};
    QTest::newRow("five parts") << "T;F;S;N;X" << QStringList{"T", "F", "S", "F T N"};
    // Four empty parts still count as four: the first three labels are cleared and the joined one
    // keeps its two spaces.
    QTest::newRow("empty parts") << ";;;" << QStringList{"", "", "", "  "};
    // With fewer than four parts no label is touched; a fifth part is ignored.
    QTest::newRow("three parts") << "T;F;S" << QStringList{"old", "old", "old", "old"};
    QTest::newRow("markup as text") << "<i>T</i>;F;S;N" << QStringList{"<i>T</i>", "F", "S", "F <i>T</i> N"};
}

void TestContestLobbyWindow::title()
{
    QFETCH(QString, title);
    QFETCH(QStringList, labels);
    Ui_ContestLobbyWindowClass *form = m_window->Form();
    const QList<QLabel *> targets{form->lable_contestTitle, form->lable_contestFee, form->lable_conteststatus,
                                  form->lable_scroll_info};
    // Marks the labels, so that one left alone can be told from one set to an empty text.
    for (QLabel *label : targets)
        label->setText("old");
    Reply(Detail({{"CONTEST_TITLE", title}}));
    QStringList shown;
    for (QLabel *label : targets) {
        shown << label->text();
        // With plain text the label shows tags from the server as they are written and does not
        // format them.
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
    QCOMPARE(shown, labels);
}

void TestContestLobbyWindow::actionButtons_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QList<bool>>("withdrawRegisterReturn");
    // The flags stand for withdraw, register and return, in that order. 0 and 5 show none of them.
    QTest::newRow("0") << 0 << QList<bool>{false, false, false};
    QTest::newRow("1 register") << 1 << QList<bool>{false, true, false};
    QTest::newRow("2 withdraw") << 2 << QList<bool>{true, false, false};
    QTest::newRow("3 return") << 3 << QList<bool>{false, false, true};
    QTest::newRow("5") << 5 << QList<bool>{false, false, false};
}

void TestContestLobbyWindow::actionButtons()
{
    QFETCH(int, action);
    QFETCH(QList<bool>, withdrawRegisterReturn);
    m_window->ShowWindow(true);
    Ui_ContestLobbyWindowClass *form = m_window->Form();
    // Brings up the withdraw button first, so the row also proves that the button of the earlier
    // record goes away.
    Reply(Detail({{"CONTEST_PLAYER_ACTION", 2}}));
    Reply(Detail({{"CONTEST_PLAYER_ACTION", action}}));
    // The brackets around the list are needed: the macro would otherwise take the commas inside
    // the braces as its own.
    QCOMPARE((QList<bool>{form->pbWithdraw->isVisible(), form->pbRegister->isVisible(), form->pbReturn->isVisible()}),
             withdrawRegisterReturn);
}

void TestContestLobbyWindow::rulesPrizesTablesAndPlayers()
{
    Ui_ContestLobbyWindowClass *form = m_window->Form();
    Reply(Detail());
    // The same kind of text is treated in two ways: the rules keep an empty part as a blank line,
    // the prizes leave it out.
    QCOMPARE(Lines(form->contestInfoView), (QStringList{"one", "", "three"}));
    QCOMPARE(Lines(form->PrizeList), (QStringList{"one", "three"}));
    // 5000000000 does not fit in 32 bits and must arrive whole. Chip counts the record does not
    // give are shown as 0.
    QCOMPARE(Rows(form->tableList), (QStringList{"31|6|5000000000|300", "32|2|0|0"}));
    QCOMPARE(RowValue(form->tableList, 0).toLongLong(), 31LL);
    QCOMPARE(Rows(form->tvPlayerList), (QStringList{"<b>An</b>|1,500|2"}));
    QCOMPARE(RowValue(form->tvPlayerList, 0).toString(), QString("<b>An</b>"));

    // A second record replaces every list.
    Reply(Detail({{"CONTEST_TABLES", QVariantList()}, {"CONTEST_DETAIL", ""}, {"CONTEST_PRIZE", ""}}));
    // An empty rules text still makes one blank line, while an empty prize text makes no line at
    // all.
    QCOMPARE(Lines(form->contestInfoView), QStringList{""});
    QVERIFY(Lines(form->PrizeList).isEmpty());
    QVERIFY(Rows(form->tableList).isEmpty());
}

void TestContestLobbyWindow::satellitesReplaceTheTables()
{
    m_window->ShowWindow(true);
    Ui_ContestLobbyWindowClass *form = m_window->Form();
    // One satellite has a status with a colon and one without; the second gets an empty status
    // cell below.
    Reply(Detail({{"CONTEST_SATELLITE_LIST", QVariantList{Satellite(70, "1:open"), Satellite(71, "closed")}}}));
    QVERIFY(!form->tableList->isVisible());
    QVERIFY(!form->tablePlayerList->isVisible());
    QVERIFY(form->satellite_list->isVisible());
    QVERIFY(form->label_5->isVisible());
    // The start time is in the row although its column is hidden. The last cell is the registered
    // count over the capacity, 12/90.
    QCOMPARE(Rows(form->satellite_list),
             (QStringList{"70|2026-12-24 20:00|sat 70|10+1|open|12/90", "71|2026-12-24 20:00|sat 71|10+1||12/90"}));

    // A later record without satellites switches back.
    Reply(Detail());
    QVERIFY(form->tableList->isVisible());
    QVERIFY(form->tablePlayerList->isVisible());
    QVERIFY(!form->satellite_list->isVisible());
    QVERIFY(!form->label_5->isVisible());
    QCOMPARE(form->satellite_list->model()->rowCount(), 0);
}

void TestContestLobbyWindow::satelliteChosen_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("stale");
    QTest::addColumn<int>("expected");
    QTest::newRow("first") << 0 << false << 70;
    QTest::newRow("second") << 1 << false << 71;
    // The row on screen is no longer in the record the presenter holds.
    QTest::newRow("no longer listed") << 1 << true << -1;
}

void TestContestLobbyWindow::satelliteChosen()
{
    QFETCH(int, row);
    QFETCH(bool, stale);
    QFETCH(int, expected);
    Start();
    Ui_ContestLobbyWindowClass *form = m_window->Form();
    Reply(Detail({{"CONTEST_SATELLITE_LIST", QVariantList{Satellite(70, "1:open"), Satellite(71, "1:open")}}}));
    // Takes satellite 71 out of the presenter's record while its row stays in the view, as if the
    // record had changed behind the list.
    if (stale)
        m_window->GetPresenter()->GetContest()->GetSatelliteList()->removeLast();
    QList<ContestPtr> opened;
    connect(m_window.get(), &ContestLobbyWindow::SignalOpenSatelliteContest, this,
            [&](ContestPtr contest) { opened << contest; });
    Click(form->satellite_list, row, true);
    // The signal comes once even for a satellite that is no longer listed. It then carries a null
    // contest, which counts as -1 below.
    QCOMPARE(opened.size(), 1);
    const ContestPtr chosen = opened.first();
    QCOMPARE(chosen ? chosen->GetContestId() : -1, expected);
}

void TestContestLobbyWindow::tablePlayers()
{
    Start();
    m_window->ShowWindow(true);
    Ui_ContestLobbyWindowClass *form = m_window->Form();
    Reply(Detail());
    Click(form->tableList, 1);
    QCOMPARE(m_window->GetPresenter()->GetSelectedTableId(), 32);

    // The 32 given to Message is the command; the table is the one in TABLE_ID, which here happens
    // to be 32 too. Both the player id and the chips are too large for a signed 32-bit number.
    m_window->GetPresenter()->OnGetPlayersInTable(Message(
        32, {{"TABLE_ID", 32}, {"PLAYER_LIST", QVariantList{QVariantMap{{"PLAYER_ID", 9000000001LL}, {"USERNICK", "Bo"},
                                                                       {"CHIP_COUNT", 4000000000LL}}}}}));
    QCOMPARE(Rows(form->tablePlayerList), QStringList{"Bo|4000000000"});
    QCOMPARE(RowValue(form->tablePlayerList, 0).toLongLong(), 9000000001LL);

    // Another click on the same table keeps its players; choosing another
    // table shows none until its own answer, and a late one for the table
    // before changes nothing.
    Click(form->tableList, 1);
    QCOMPARE(Rows(form->tablePlayerList), QStringList{"Bo|4000000000"});
    Click(form->tableList, 0);
    QCOMPARE(m_window->GetPresenter()->GetSelectedTableId(), 31);
    QVERIFY(Rows(form->tablePlayerList).isEmpty());
    // An answer for table 32 after the player has moved to 31: it must be dropped by its TABLE_ID,
    // or players of the wrong table would appear.
    m_window->GetPresenter()->OnGetPlayersInTable(
        Message(32, {{"TABLE_ID", 32}, {"PLAYER_LIST", QVariantList{QVariantMap{{"PLAYER_ID", 5}, {"USERNICK", "Bo"}}}}}));
    QVERIFY(Rows(form->tablePlayerList).isEmpty());
    // Command 32 again, now for table 31, the chosen one, so it is shown. Cy comes without a chip
    // count and gets 0.
    m_window->GetPresenter()->OnGetPlayersInTable(
        Message(32, {{"TABLE_ID", 31}, {"PLAYER_LIST", QVariantList{QVariantMap{{"PLAYER_ID", 6}, {"USERNICK", "Cy"}}}}}));
    QCOMPARE(Rows(form->tablePlayerList), QStringList{"Cy|0"});
}

void TestContestLobbyWindow::refreshKeepsWhatThePlayerChose_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("shift");
    // The last number is the shift of BigDetail: 0 changes nothing, 2 changes chips but not their
    // order, and 40 lets neighbours change places.
    QTest::newRow("the same record") << 1 << 400 << 0;
    QTest::newRow("chips changed, order kept") << 1 << 400 << 2;
    QTest::newRow("chips changed, order changed") << 1 << 400 << 40;
    // Ids 11 to 430: ten players are gone and thirty are new. The chosen player, near id 200, and
    // the chosen table are in both records.
    QTest::newRow("players gone and come") << 11 << 420 << 0;
}

// The player sorts the registered players by their chips, chooses one far
// down the list and a table; a refresh leaves all of it as it was.
void TestContestLobbyWindow::refreshKeepsWhatThePlayerChose()
{
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(int, shift);
    Start();
    m_window->ShowWindow(true);
    Ui_ContestLobbyWindowClass *form = m_window->Form();
    QTreeView *players = form->tvPlayerList;
    Reply(BigDetail(1, 400, 0));
    QCOMPARE(players->model()->rowCount(), 400);
    // Before the header is clicked the rows stand as the server sent them; p1 has 100000 - 7 =
    // 99993 chips.
    QCOMPARE(Rows(players).first(), QString("p1|99993|1"));

    QHeaderView *header = players->header();
    // A real mouse click on the header, so that its own sorting takes part. It goes to the
    // viewport, which is the widget that receives the mouse, a few pixels inside the chips column.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    QCOMPARE(header->sortIndicatorSection(), 1);
    // Whichever direction the first click gives is accepted; what counts is that the refresh keeps
    // it.
    const Qt::SortOrder order = header->sortIndicatorOrder();
    Click(players, 200);
    // Scrolling the row to the middle moves the bar away from the top. At 0 the later comparison
    // would also pass for a list that jumped back to its start, hence the check below.
    players->scrollTo(players->currentIndex(), QAbstractItemView::PositionAtCenter);
    // The player is remembered by the nick in the row, not by the row number, which may change
    // with the refresh.
    const QString chosenPlayer = players->currentIndex().data(Qt::UserRole).toString();
    const int scrolled = players->verticalScrollBar()->value();
    QVERIFY(scrolled > 0);
    Click(form->tableList, 20);
    const int chosenTable = RowValue(form->tableList, 20).toInt();
    QCOMPARE(m_window->GetPresenter()->GetSelectedTableId(), chosenTable);

    Reply(BigDetail(first, count, shift));
    QCOMPARE(players->model()->rowCount(), count);
    QCOMPARE(players->currentIndex().data(Qt::UserRole).toString(), chosenPlayer);
    // The current row and the selection are separate in Qt, so the selection is checked too: one
    // row, with nothing left over from before.
    QCOMPARE(players->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(players->verticalScrollBar()->value(), scrolled);
    QCOMPARE(header->sortIndicatorSection(), 1);
    QCOMPARE(header->sortIndicatorOrder(), order);
    // Compares each row with the one above; equal chips are allowed. The values are compared as
    // numbers, because as text 99993 would come after 100033.
    for (int row = 1; row < count; ++row) {
        const qint64 above = players->model()->index(row - 1, 1).data().toLongLong();
        const qint64 below = players->model()->index(row, 1).data().toLongLong();
        QVERIFY2(order == Qt::AscendingOrder ? above <= below : above >= below, qPrintable(QString::number(row)));
    }
    QCOMPARE(form->tableList->currentIndex().data(Qt::UserRole).toInt(), chosenTable);
    QCOMPARE(m_window->GetPresenter()->GetSelectedTableId(), chosenTable);
    // The players of the chosen table are still asked for.
    m_server->clearReceived();
    // The second number is the pause in milliseconds between requests for the chosen table's
    // players; a short one keeps the wait brief.
    m_window->GetPresenter()->SetIntervals(0, 20);
    QVERIFY(m_server->waitForCommand(32));
    QCOMPARE(m_server->received(32).first().body.value("TABLE_ID").toInt(), chosenTable);
}

// A refresh refits only what changed: a long name that comes with a later
// record still fits its column, and the title shows what the server sent
// even when something else wrote over it in between.
void TestContestLobbyWindow::laterRecordsStillFit()
{
    Start();
    m_window->ShowWindow(true);
    Ui_ContestLobbyWindowClass *form = m_window->Form();
    Reply(Detail());
    // The same record again goes through a refresh in which nothing has changed, and the columns
    // must fit after that as well.
    Reply(Detail());
    QVERIFY(TextFit::ColumnsFit(form->tvPlayerList));
    const int nickWidth = form->tvPlayerList->header()->sectionSize(0);
    // Forty letters, far wider than the nick An with its tags, so the column has to grow.
    const QString nick = QString("Wilhelmina-Alexandra").repeated(2);
    Reply(Detail({{"CONTEST_REGISTERS", QVariantList{QVariantMap{{"PLAYER_ID", 1}, {"USERNICK", nick},
                                                                 {"CHIP_COUNT", "123,456,789,012"}, {"RANK", 2}}}}}));
    QCOMPARE(Rows(form->tvPlayerList), QStringList{nick + "|123,456,789,012|2"});
    QVERIFY(form->tvPlayerList->header()->sectionSize(0) > nickWidth);
    QVERIFY(TextFit::ColumnsFit(form->tvPlayerList));
    // The next record has the same title as the last one. A refresh that compared only the two
    // records would leave this text standing.
    form->lable_contestTitle->setText("old");
    Reply(Detail());
    QCOMPARE(form->lable_contestTitle->text(), QString("T"));
}

// A table that breaks up is no longer chosen: its players go from the list
// and are no longer asked for.
void TestContestLobbyWindow::chosenTableGone()
{
    Start();
    m_window->ShowWindow(true);
    Ui_ContestLobbyWindowClass *form = m_window->Form();
    Reply(Detail());
    Click(form->tableList, 1);
    // Fills the list of table 32 first, so there is something to clear when the table goes.
    m_window->GetPresenter()->OnGetPlayersInTable(
        Message(32, {{"TABLE_ID", 32}, {"PLAYER_LIST", QVariantList{QVariantMap{{"PLAYER_ID", 5}, {"USERNICK", "Bo"}}}}}));
    QCOMPARE(Rows(form->tablePlayerList), QStringList{"Bo|0"});

    // Table 31 stays, table 32 goes: the view must not choose 31 instead.
    Reply(Detail({{"CONTEST_TABLES", QVariantList{QVariantMap{{"TABLE_ID", 31}, {"PLAYER_COUNT", 6}}}}}));
    // A view tends to move its current row to a neighbour when the row is removed, which would
    // choose table 31 without the player asking for it.
    QVERIFY(!form->tableList->currentIndex().isValid());
    QCOMPARE(m_window->GetPresenter()->GetSelectedTableId(), int(ContestLobbyPresenter::NO_TABLE));
    QVERIFY(Rows(form->tablePlayerList).isEmpty());
    // Polled every 20 ms, nothing is asked while the next record is awaited.
    m_window->GetPresenter()->SetIntervals(150, 20);
    Reply(Detail({{"CONTEST_TABLES", QVariantList{QVariantMap{{"TABLE_ID", 31}, {"PLAYER_COUNT", 6}}}}}));
    m_server->clearReceived();
    // The request for the next record marks the end of the stretch in which no command 32 may
    // arrive.
    QVERIFY(m_server->waitForCommand(25));
    QVERIFY(m_server->received(32).isEmpty());
}

void TestContestLobbyWindow::watchingATable_data()
{
    QTest::addColumn<int>("gameType");
    QTest::addColumn<bool>("recordHasAddress");
    QTest::addColumn<int>("texas");
    QTest::addColumn<int>("omaha");
    QTest::newRow("texas") << 1 << true << 1 << 0;
    QTest::newRow("omaha") << 2 << true << 0 << 1;
    // A game type other than 1 and 2 gives neither signal, so double clicking its tables opens
    // nothing.
    QTest::newRow("type 3") << 3 << true << 0 << 0;
    // Opened on the connection the game lobby keeps: the record names no server.
    QTest::newRow("texas, record without address") << 1 << false << 1 << 0;
    QTest::newRow("omaha, record without address") << 2 << false << 0 << 1;
}

void TestContestLobbyWindow::watchingATable()
{
    QFETCH(int, gameType);
    QFETCH(bool, recordHasAddress);
    QFETCH(int, texas);
    QFETCH(int, omaha);
    Start(gameType, [recordHasAddress](const ContestPtr &contest) {
        if (!recordHasAddress) {
            // Without an address and port in the record, the table can get them only from the
            // lobby's connection; the checks at the end expect the peer's.
            contest->SetIp(QString());
            contest->SetPort(0);
        }
    });
    Ui_ContestLobbyWindowClass *form = m_window->Form();
    Reply(Detail());
    QList<GameTablePtr> texasSpy;
    QList<GameTablePtr> omahaSpy;
    connect(m_window.get(), &ContestLobbyWindow::SignalWatchTable, this, [&](GameTablePtr table) { texasSpy << table; });
    connect(m_window.get(), &ContestLobbyWindow::SignalWatchOmahaTable, this,
            [&](GameTablePtr table) { omahaSpy << table; });
    // Without a current row nothing happens.
    m_window->OnWatchTable();
    Click(form->tableList, 0, true);
    QCOMPARE(texasSpy.size(), texas);
    QCOMPARE(omahaSpy.size(), omaha);
    // For type 3 both lists are empty, so the test ends here, as there is no table to look at.
    const QList<GameTablePtr> &heard = texas ? texasSpy : omahaSpy;
    if (heard.isEmpty())
        return;
    const GameTablePtr table = heard.first();
    QCOMPARE(table->GetTableId(), 31);
    QCOMPARE(table->GetGameCategory(), gameType);
    QVERIFY(table->IsContestTable());
    QCOMPARE(table->GetContestId(), CONTEST);
    // The table is watched on the tournament's server, where the lobby's
    // connection runs.
    QCOMPARE(table->GetIp(), QString("127.0.0.1"));
    QCOMPARE(table->GetPort(), int(m_server->port()));
}

void TestContestLobbyWindow::registerWithdrawReturn()
{
    Start();
    m_window->ShowWindow(true);
    Ui_ContestLobbyWindowClass *form = m_window->Form();
    // The window asks for the record by itself once it has a connection and a tournament.
    QVERIFY(m_server->waitForCommand(25));

    Reply(Detail({{"CONTEST_PLAYER_ACTION", 1}}));
    form->pbRegister->click();
    const boost::shared_ptr<JoinContestWindow> join = m_window->GetJoinDialog();
    QVERIFY(join && join->isVisible());
    // The join dialog uses the lobby's own connection and does not open another, so its requests
    // reach the same server.
    QCOMPARE(join->GetPresenter()->GetConnection(), m_window->GetConnection());
    QCOMPARE(join->GetPresenter()->GetContestId(), CONTEST);
    // Opening the dialog already sends command 42, before the player has decided anything.
    QVERIFY(m_server->waitForCommand(42));
    // Cancel sends nothing; OK registers.
    join->findChild<QPushButton *>("pushButton_cancel")->click();
    form->pbRegister->click();
    // The dialog is fetched again, because the second click on register has put a new one in place
    // of the cancelled one.
    m_window->GetJoinDialog()->findChild<QPushButton *>("pushButton_ok")->click();
    QVERIFY(m_server->waitForCommand(23));
    // Lets what has been sent so far arrive before counting. One command 23 in all then means that
    // the cancelled dialog sent none.
    QVERIFY(PingBarrier(*m_server, *m_window->GetConnection()));
    QCOMPARE(m_server->received(23).size(), 1);

    // The server's answer switches to the withdraw button.
    m_server->send(23, {{"CONTEST_REG_ERROR", 0}, {"CONTEST_REGISTER_RESULT", "registered"}});
    // This answer travels over the connection, unlike Reply, so the change of buttons has to be
    // waited for.
    QTRY_VERIFY_WITH_TIMEOUT(form->pbWithdraw->isVisible(), 3000);
    QVERIFY(!form->pbRegister->isVisible());
    // Withdrawing sends its command at once, without a question to the player.
    form->pbWithdraw->click();
    QVERIFY(m_server->waitForCommand(24));
    QCOMPARE(m_server->received(24).first().body.value("CONTEST_ID").toInt(), CONTEST);

    Reply(Detail({{"CONTEST_PLAYER_ACTION", 3}}));
    form->pbReturn->click();
    QVERIFY(m_server->waitForCommand(41));
}

void TestContestLobbyWindow::registerReplacesTheJoinDialog()
{
    Start();
    // click() works on a button that is not on screen, so the lobby need not be shown here.
    m_window->Form()->pbRegister->click();
    // A weak pointer, so that the test does not keep the first dialog alive. It expires only when
    // the window has let go of its own reference.
    boost::weak_ptr<JoinContestWindow> first = m_window->GetJoinDialog();
    QVERIFY(first.lock()->isVisible());
    m_window->Form()->pbRegister->click();
    QVERIFY(first.expired());
    QVERIFY(m_window->GetJoinDialog()->isVisible());
}

void TestContestLobbyWindow::resultsInAMessageBox_data()
{
    QTest::addColumn<bool>("join");
    QTest::newRow("join") << true;
    QTest::newRow("withdraw") << false;
}

void TestContestLobbyWindow::resultsInAMessageBox()
{
    QFETCH(bool, join);
    m_window->ShowWindow(true);
    if (join)
        m_window->ShowJoinContestResult("<b>full</b>");
    else
        m_window->ShowWithdrawContestResult("<b>full</b>");
    CommonInfoDialog *box = LastMessageBox(m_window.get());
    QVERIFY(box && box->isVisible());
    // The server's text stays as sent, tags included, and the box has no Cancel because there is
    // nothing to decide.
    QCOMPARE(box->findChild<QLabel *>("label_text")->text(), QString("<b>full</b>"));
    QVERIFY(!box->findChild<QPushButton *>("pushButton_cancel")->isVisible());
}

void TestContestLobbyWindow::informationDialog()
{
    Start();
    // Before the first record the dialog opens with the form's texts.
    m_window->Form()->contestInfo->click();
    // The window keeps one information dialog, so this pointer stays good for the second click,
    // which fills it with the new record.
    const boost::shared_ptr<ContestInfoDialog> info = m_window->GetInfoDialog();
    QVERIFY(info->isVisible());
    QCOMPARE(info->findChild<QLabel *>("label_contest_name")->text(), QString::fromUtf8("锦标赛名称"));
    // GAME_CAPACITY is not a number of seats: the value 2 is shown as 6.
    Reply(Detail({{"CONTEST_NAME", "Moon cup"}, {"GAME_CAPACITY", 2}}));
    m_window->Form()->contestInfo->click();
    QCOMPARE(info->findChild<QLabel *>("label_contest_name")->text(), QString("Moon cup"));
    QCOMPARE(info->findChild<QLabel *>("label_table_capacity")->text(), QString("6"));
    // Closing the lobby closes the dialog.
    m_window->close();
    QVERIFY(!info->isVisible());
}

void TestContestLobbyWindow::informationPageFromTheListedRecord_data()
{
    QTest::addColumn<QString>("image");
    QTest::newRow("listed with a table image") << "moon.png";
    QTest::newRow("listed without") << QString();
}

void TestContestLobbyWindow::informationPageFromTheListedRecord()
{
    QFETCH(QString, image);
    Start(1, [image](const ContestPtr &contest) { contest->SetImageInTable(image); });
    // This record names no table image. The dialog must still go by the one the game lobby listed,
    // so the later record may not wipe it out.
    Reply(Detail({{"CONTEST_NAME", "Moon cup"}}));
    m_window->Form()->contestInfo->click();
    const boost::shared_ptr<ContestInfoDialog> info = m_window->GetInfoDialog();
    QVERIFY(info->isVisible());
    QWebView *page = info->findChild<QWebView *>("webView_contest");
    QTreeWidget *prizes = info->findChild<QTreeWidget *>("prizelist");
    QCOMPARE(page->isVisible(), !image.isEmpty());
    if (image.isEmpty()) {
        // Without the page the list takes the full width. With it the list starts at 120 and is
        // 251 wide, ending at the same right edge: 120 + 251 = 10 + 361.
        QCOMPARE(prizes->geometry(), QRect(10, 230, 361, 91));
        return;
    }
    QCOMPARE(prizes->geometry(), QRect(120, 230, 251, 91));
    // Only the end of the address is compared, as the server part comes from the settings. The
    // requested address is known even when the page does not load.
    QVERIFY(page->page()->mainFrame()->requestedUrl().toString().endsWith("/gamec/media/contestinfo.do?ctid=61"));
}

void TestContestLobbyWindow::hallPage()
{
    Start();
    m_window->ShowWindow(true);
    QWebView *page = m_window->Form()->contest_view;
    QVERIFY(page->isVisible());
    QVERIFY(page->page()->mainFrame()->requestedUrl().toString().endsWith("/gamec/media/contesthall.do?ctid=61"));
}

// Closing warns that the table will not open at the start only while the
// player is registered and the tournament has not started for him.
void TestContestLobbyWindow::closing_data()
{
    QTest::addColumn<int>("action");
    // What happens between the record and the closing: an answer to joining or withdrawing, or a
    // seat at the table. Empty means nothing does.
    QTest::addColumn<QString>("since");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("ok");
    QTest::newRow("registered: Cancel keeps it open") << 2 << "" << true << false;
    QTest::newRow("registered: OK closes it") << 2 << "" << true << true;
    QTest::newRow("not registered") << 1 << "" << false << true;
    QTest::newRow("playing") << 3 << "" << false << true;
    QTest::newRow("over") << 0 << "" << false << true;
    // The record still says 1, but the accepted registration counts from the moment of the answer,
    // without waiting for the next record.
    QTest::newRow("registered just now") << 1 << "join" << true << true;
    // Error 3 stands against the 0 of the accepted case: the player is not registered, so nothing
    // is asked.
    QTest::newRow("refused") << 1 << "refused" << false << true;
    QTest::newRow("withdrawn just now") << 2 << "withdraw" << false << true;
    // The record still says registered, but the player already sits at his table, so the warning
    // would be out of place.
    QTest::newRow("seated at its table since") << 2 << "seated" << false << true;
}

void TestContestLobbyWindow::closing()
{
    QFETCH(int, action);
    QFETCH(QString, since);
    QFETCH(bool, asks);
    QFETCH(bool, ok);
    Start();
    m_window->ShowWindow(true);
    Reply(Detail({{"CONTEST_PLAYER_ACTION", action}}));
    if (since == "join" || since == "refused")
        m_window->GetPresenter()->OnJoinContest(Message(23, {{"CONTEST_REG_ERROR", since == "join" ? 0 : 3}}));
    else if (since == "withdraw")
        m_window->GetPresenter()->OnWithdrawContest(Message(24, {{"CONTEST_WITHDRAW_CODE", 0}}));
    else if (since == "seated")
        m_window->OnPlayerSeated();
    // Checked while the window is open, so that the stopped timer at the end is really the work of
    // closing.
    QVERIFY(m_window->GetPresenter()->GetContestInfoTimer()->isActive());
    QSignalSpy closed(m_window.get(), &ContestLobbyWindow::SignalContestLobbyWindowClosed);
    m_window->Form()->btn_close->click();
    const boost::shared_ptr<CommonInfoDialog> question = m_window->GetExitConfirmation();
    // The question may be null when it was never asked, so the pointer is tested first; both cases
    // count as not asked.
    QCOMPARE(question && question->isVisible(), asks);
    if (asks) {
        QVERIFY(question->findChild<QPushButton *>("pushButton_cancel")->isVisible());
        question->findChild<QPushButton *>(ok ? "pushButton_ok" : "pushButton_cancel")->click();
    }
    QCOMPARE(m_window->isVisible(), !ok);
    // Cancel leaves things as they were: the window visible, no signal and the record still
    // polled. Closing hides it, stops the timer and sends the signal once, with the tournament's
    // id.
    QCOMPARE(closed.size(), ok ? 1 : 0);
    QCOMPARE(m_window->GetPresenter()->GetContestInfoTimer()->isActive(), !ok);
    if (ok)
        QCOMPARE(closed.first().first().toLongLong(), qint64(CONTEST));
}

QTEST_MAIN(TestContestLobbyWindow)
#include "tst_contestlobbywindow.moc"
