// The lobby window on its own: the form, the start state, the player panel,
// stars, server clock, mail sign, dragging, leaving, the server's warnings,
// tab switching with its requests, the players panel and choosing a table.
#include "CashTableList.h"
#include "CommonInfoDialog.h"
#include "Connection.h"
#include "GameLobbyPresenter.h"
#include "GameLobbyWindow.h"
#include "GameTableListModel.h"
#include "GameTableSortFilterModel.h"
#include "ImageClipperWindow.h"
#include "LobbyPlayerPanel.h"
#include "LobbyTestSupport.h"
#include "PingBarrier.h"
#include "ResourcePaths.h"
#include "ServerClock.h"
#include "SessionData.h"
#include "TestPeer.h"
#include "WindowFactory.h"
#include "ui_GameLobbyWindow.h"

#include <QHeaderView>
#include <QMenu>
#include <QMovie>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

namespace
{
// Exit codes collected by the handler that initTestCase installs, so a test can see that the
// window asked to end the program while the test run goes on. init empties the list before each
// test.
QList<int> g_exits;

// The name follows from the id, so table 8 is "t8". Limit, level and capacity come in the same
// order as in TableFilter: a table built with 2, 4, 1 passes the filter TableFilter(2, 4, 1).
GameTablePtr Table(int id, int limit, int level, int capacity, int players)
{
    GameTablePtr t(new GameTable);
    t->SetTableId(id);
    t->SetGameLimitType(limit);
    t->SetGameLevel(level);
    t->SetGameCapacity(capacity);
    t->SetPlayerCount(players);
    t->SetTableName(QString("t%1").arg(id));
    return t;
}

// Nick, city and chips end up in columns 0, 1 and 2 of the players panel, and the id in the user
// role of column 0. Id and chips are 64-bit because the tests use values above the 32-bit range.
PlayerPtr MakePlayer(qint64 id, const QString &nick, const QString &city, qint64 chips)
{
    PlayerPtr p(new Player);
    p->SetPlayerId(id);
    p->SetUserNick(nick);
    p->SetUserGeoip(city);
    p->SetBalance(chips);
    return p;
}

// A cash-table row as the server lists it, shown by the default filters.
QVariantMap ServedTable(int category, int id, int port)
{
    // Category 2 gets limit 3 and any other category limit 2. With level 4 and capacity 1 a row
    // therefore passes the start filter of its own list: (3, 4, 1) for Omaha and (2, 4, 1) for
    // Texas. The address is the loopback, so with the test peer's port a connection opened from
    // the row ends at that same peer.
    return QVariantMap{{"GAME_CATEGORY", category}, {"TABLE_ID", id},          {"TABLE_NAME", QString("t%1").arg(id)},
                       {"PLAYER_COUNT", 3},         {"GAME_LIMIT_TYPE", category == 2 ? 3 : 2},
                       {"GAME_LEVEL", 4},           {"GAME_CAPACITY", 1},      {"IP", "127.0.0.1"},
                       {"PORT", port}};
}

// The players at a table as its server answers: one player named after it.
QVariantMap PlayersAt(int tableId)
{
    // The name tells which table's answer is on screen: table 8 gives "at 8". The contest id -1
    // marks a cash table; playersPanel shows that an answer with another contest id leaves the
    // panel as it was.
    return QVariantMap{{"CONTEST_ID", -1},
                       {"TABLE_ID", tableId},
                       {"PLAYER_LIST", QVariantList{QVariantMap{{"PLAYER_ID", tableId}, {"USERNICK", QString("at %1").arg(tableId)},
                                                                {"CHIP_COUNT", 100}}}}};
}

// Names come in the order the tree shows at the moment. An empty tree gives an empty list, which
// is how panelsShowTheChosenRow checks that nobody is shown.
QStringList PlayerNames(QTreeWidget *tree)
{
    QStringList names;
    for (int r = 0; r < tree->topLevelItemCount(); ++r)
        names << tree->topLevelItem(r)->text(0);
    return names;
}

// An empty panel gives a null string, which compares equal to QString(), so callers can test for
// "no information" without asking for the row count.
QString FirstInfoLine(QListWidget *panel)
{
    return panel->count() ? panel->item(0)->text() : QString();
}

// Closed dialogs can stay children of the lobby until the event loop deletes them, so a plain
// count of children would include answered ones. Filtering by visibility gives the dialogs the
// user sees now.
QList<CommonInfoDialog *> VisibleDialogs(QWidget *lobby)
{
    QList<CommonInfoDialog *> dialogs;
    for (CommonInfoDialog *d : lobby->findChildren<CommonInfoDialog *>())
        if (d->isVisible())
            dialogs << d;
    return dialogs;
}

// The four pictures of the clock digits.
QStringList ClockDigits(GameLobbyWindow *w)
{
    // The clock shows pictures, so the digits are found by comparing each label's image with the
    // ten digit pictures. "-" stands for a label without a picture and also for one that matches
    // none of the ten.
    QStringList digits;
    for (QLabel *l : {w->Form()->label_systime_1, w->Form()->label_systime_2, w->Form()->label_systime_3,
                      w->Form()->label_systime_4}) {
        // The by-value overload gives a null pixmap instead of a null pointer for a label without
        // a picture, so isNull is all the check that is needed.
        const QPixmap p = l->pixmap(Qt::ReturnByValue);
        QString digit = "-";
        if (!p.isNull())
            for (int d = 0; d <= 9; ++d)
                if (p.toImage() == QPixmap(GetSystemTimeDigitImagePath(d)).toImage())
                    digit = QString::number(d);
        // The labels are read from left to right, hours before minutes: "09:05" gives 0, 9, 0, 5.
        digits << digit;
    }
    return digits;
}
}

// Qt Test calls the private slots by itself, and a slot ending in _data supplies the rows for the
// slot it is named after. init and cleanup run around each data row too, so no row inherits a
// window from the one before. Most tests push state in through View() or a widget and then read
// the widgets back.
class TestGameLobbyWindow : public QObject
{
    Q_OBJECT
private:
    // The fixture's own reference to the window under test. The accessors below hand out plain
    // pointers into it, which must not be kept beyond cleanup.
    boost::shared_ptr<GameLobbyWindow> m_window;
    GameLobbyWindow *W() const { return m_window.get(); }
    Ui::GameLobbyWindow *F() const { return m_window->Form(); }
    // Reaches the window through the interface, so a test that uses it depends on the contract of
    // the view. W() gives the concrete class where a test needs its timers, lists or dialogs.
    IGameLobbyView *View() const { return m_window.get(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void form_data();
    void form();
    void stackingOrder();
    void startState();
    void playerPanel();
    void avatarMenu();
    void stars_data();
    void stars();
    void serverTime_data();
    void serverTime();
    void colonBlinks();
    void mailSign();
    void dragging_data();
    void dragging();
    void minimise();
    void exitDialog_data();
    void exitDialog();
    void forceShutDown_data();
    void forceShutDown();
    void serverTextIsPlain();
    void playersPanel_data();
    void playersPanel();
    void playersSortAsAPersonReads_data();
    void playersSortAsAPersonReads();
    void tabs_data();
    void tabs();
    void choosingATable();
    void choiceSurvivesARefresh();
    void panelsShowTheChosenRow();
    void registrationShowsFromTheFirstList();
};

// Runs once before the first test. The exit handler has to stand before any test closes the
// window, since exitDialog and forceShutDown let the window end the program and then go on
// checking.
void TestGameLobbyWindow::initTestCase()
{
    // Makes the standard locations resolve to separate test folders, so the run does not work on
    // the files of the user who starts it.
    QStandardPaths::setTestModeEnabled(true);
    // The tree the build generated, for the getters' pictures.
    qputenv(kResourceDirectoryVariable, qgetenv("KARVEMO_PROGRAM_DIR"));
    // Set on the class, not on a window, so one call serves the windows of the whole run. The
    // lambda captures nothing and writes to the list at namespace level.
    GameLobbyWindow::SetExitHandler([](int status) { g_exits << status; });
}

// The session is reset before the window is built, so the window starts from a known player.
// playerPanel counts on this: it expects the user name "lina" without setting it.
void TestGameLobbyWindow::init()
{
    LobbyTest::ResetSession();
    g_exits.clear();
    m_window = CreateWindow<GameLobbyWindow>();
}

// Drops the window at the end of the test instead of leaving it to init, where it would still be
// alive while the session is reset under it.
void TestGameLobbyWindow::cleanup()
{
    m_window.reset();
}

// A geometry is relative to the parent, so it means something only together with the parent
// column. For a widget whose class has no text property the last column is not compared.
void TestGameLobbyWindow::form_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    // Rectangles read x, y, width, height. The close button starts at 960 and is 44 wide, so it
    // ends at 1004 in a window 1024 wide.
    QTest::newRow("close") << "btn_close" << "QImageButton" << "centralwidget" << QRect(960, 0, 44, 17) << "";
    QTest::newRow("minimise") << "btn_minimize" << "QImageButton" << "centralwidget" << QRect(935, 0, 29, 17) << "";
    QTest::newRow("avatar") << "label_usericon" << "ContextLabel" << "centralwidget" << QRect(44, 67, 80, 80) << "";
    QTest::newRow("avatar frame") << "label_usericon_background" << "ContextLabel" << "centralwidget"
                                  << QRect(42, 65, 84, 84) << "";
    // Wider than the window on both sides: it starts 10 to the left and reaches 1040, so a window
    // of 1024 shows no edge of it.
    QTest::newRow("black back") << "label_19" << "QLabel" << "centralwidget" << QRect(-10, 0, 1050, 738) << "";
    QTest::newRow("help") << "label_help" << "QPushButton" << "centralwidget" << QRect(677, 11, 30, 25) << "帮助";
    QTest::newRow("contact") << "label_contactus" << "QPushButton" << "centralwidget" << QRect(757, 11, 60, 25)
                             << "联系客服";
    QTest::newRow("mail sign") << "letter_mailbox" << "QLabel" << "centralwidget" << QRect(780, 630, 239, 65) << "";
    QTest::newRow("clock colon") << "label_systime_colon" << "QLabel" << "groupBox_systime" << QRect(32, 0, 16, 24) << "";
    // The gap in the caption is the full-width space U+3000; an ordinary space there would fail
    // the comparison.
    QTest::newRow("nickname caption") << "label_4" << "QLabel" << "groupBox" << QRect(120, 38, 51, 16)
                                      << QString::fromUtf8("昵\u3000称：");
    // The text the form carries before a player is shown. playerPanel checks that ShowWindow
    // replaces it.
    QTest::newRow("money") << "label_money" << "QLabel" << "groupBox" << QRect(173, 57, 111, 16) << "987654321012";
    QTest::newRow("star 6") << "label_star6" << "QLabel" << "groupBox" << QRect(454, 19, 21, 20) << "";
    // A progress bar forms its text from its value, so this row also pins how far the bar is
    // filled at the start.
    QTest::newRow("level bar") << "label_level_background" << "QProgressBar" << "groupBox" << QRect(309, 58, 154, 13)
                               << "20%";
    // The button starts 40 above its parent and is 29 high, so it ends 11 above the parent's top
    // edge and is clipped away completely. startState checks this again by intersecting the
    // rectangles.
    QTest::newRow("club, above the bar") << "pushButton_club" << "QPushButton" << "groupBox_5" << QRect(906, -40, 111, 29)
                                         << "俱乐部";
    QTest::newRow("rankings") << "pushButton_chat" << "QPushButton" << "groupBox_5" << QRect(892, 9, 126, 56) << "牌手榜";
    QTest::newRow("players") << "tvGamePlayer" << "QTreeWidget" << "groupBox_2" << QRect(7, 26, 262, 306) << "";
    QTest::newRow("enter") << "pushButton_enter" << "QPushButton" << "groupBox_2" << QRect(113, 337, 155, 33) << "";
    // The same rectangle as the players tree. The two lie on top of each other, and the current
    // tab decides which one is hidden, as tabs() checks.
    QTest::newRow("info") << "contest_info" << "QListWidget" << "groupBox_2" << QRect(7, 26, 262, 306) << "";
    QTest::newRow("texas list") << "tvGameTable" << "QTreeView" << "groupBox_main" << QRect(2, 135, 701, 345) << "";
    // The same rectangle as the Texas list, for the same reason: the lists share one place and
    // must not be shown together.
    QTest::newRow("sng list") << "tvSngContestList" << "QTreeView" << "groupBox_main" << QRect(2, 135, 701, 345) << "";
    QTest::newRow("display filter") << "pb_display_filter" << "QPushButton" << "groupBox_main" << QRect(440, 487, 251, 33)
                                    << "显示开放登记和即将开始的比赛";
    QTest::newRow("loading") << "label_Loading" << "QLabel" << "groupBox_main" << QRect(310, 170, 91, 21) << "载入中 ...";
    QTest::newRow("mtt tab") << "tvContest" << "QPushButton" << "groupBox_3" << QRect(521, 2, 184, 40) << "锦标赛";
    QTest::newRow("pot limit") << "pushButton_omaha_potlimit" << "QPushButton" << "omaha_group" << QRect(10, 41, 342, 21)
                               << "底 池 限 注";
    QTest::newRow("one to one") << "pushButton_one" << "QPushButton" << "texas_group" << QRect(474, 100, 224, 21)
                                << "一 对 一";
    QTest::newRow("regional") << "pushButton_regional_contest" << "QPushButton" << "contest_group"
                              << QRect(531, 87, 167, 21) << "地 区 赛";
    QTest::newRow("heads up sng") << "pushButton_1v1_sng" << "QPushButton" << "sng_group" << QRect(520, 87, 132, 21)
                                  << "两人对决";
}

// The first half checks the widget of the row. The checks on spinners and window size do not
// depend on the row and simply run again with each one.
void TestGameLobbyWindow::form()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QWidget *widget = W()->findChild<QWidget *>(name);
    QVERIFY(widget);
    // Compares by class name through the meta object and accepts derived classes, so the class
    // needs no header here.
    QVERIFY(widget->inherits(className.toLatin1()));
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), geometry);
    // The variant is invalid for a class without a text property, such as the tree views, and the
    // caption check is then left out.
    const QVariant caption = widget->property("text");
    if (caption.isValid())
        QCOMPARE(caption.toString(), text);

    // The spinners keep the size of their picture whatever their place.
    QMovie spinner(GetSpinnerImagePath());
    // Loads the first picture without starting the movie. Before that there is no current pixmap
    // whose size could be compared.
    spinner.jumpToFrame(0);
    for (QWidget *w : {static_cast<QWidget *>(F()->spinWidget), static_cast<QWidget *>(F()->spinWidget2),
                       static_cast<QWidget *>(F()->spinWidget3)})
        QCOMPARE(w->size(), spinner.currentPixmap().size());
    // The width is fixed at 1024, while the height may lie between 738 and 768.
    QCOMPARE(W()->minimumSize(), QSize(1024, 738));
    QCOMPARE(W()->maximumSize(), QSize(1024, 768));
    // Without a system frame there is no title bar, which is why the form has its own close and
    // minimise buttons and the window handles dragging itself.
    QVERIFY(W()->windowFlags() & Qt::FramelessWindowHint);
}

// Sibling widgets are painted in the order of their parent's child list, the last one on top. Many
// widgets of this form overlap, so a changed order could hide one behind another although its
// geometry is still right.
void TestGameLobbyWindow::stackingOrder()
{
    // Leaves out children that are not widgets, and the web views and animation labels, which
    // would otherwise stand among the names. The places of some of these are checked separately by
    // index below.
    auto order = [](QWidget *parent) {
        QStringList names;
        for (QObject *child : parent->children())
            if (child->isWidgetType() && !child->inherits("QAnimationLabel") && !child->inherits("QWebView"))
                names << child->objectName();
        return names;
    };
    // Read from back to front. The avatar must come after its frame: the frame is 84 wide at x 42
    // and the avatar 80 wide at x 44, so a border of 2 shows around it. In the opposite order the
    // frame would lie over the avatar.
    QCOMPARE(order(F()->centralwidget),
             (QStringList{"label_19", "label_18", "label_logo", "groupBox", "groupBox_5", "label_20", "groupBox_2",
                          "groupBox_main", "label_usericon_background", "label_usericon", "label_header", "label_statement",
                          "label_help", "label_separator_2", "label_separator_1", "label_contactus", "btn_close",
                          "btn_minimize", "letter_mailbox", "groupBox_systime"}));
    QCOMPARE(order(F()->groupBox_main),
             (QStringList{"label_24", "groupBox_4", "tvContestList", "tvSngContestList", "tvGameTable", "tvOmahaGameTable",
                          "pb_display_mycontests", "pb_display_filter", "label_Loading", "groupBox_3"}));
    QCOMPARE(order(F()->groupBox_4), (QStringList{"contest_group", "sng_group", "omaha_group", "texas_group"}));
    QCOMPARE(order(F()->groupBox_2).last(), QString("tableContestInfol_text"));
    QCOMPARE(order(F()->groupBox).last(), QString("label_name"));
    QCOMPARE(order(F()->groupBox_3), (QStringList{"texasTableBtn", "omahaTableBtn", "tvContest", "sitAndGoBtn"}));
    // The web panel and its spinner lie above the avatar and below the mail sign.
    const QObjectList all = F()->centralwidget->children();
    QVERIFY(all.indexOf(F()->webView) > all.indexOf(F()->btn_minimize));
    QVERIFY(all.indexOf(F()->spinWidget) < all.indexOf(F()->letter_mailbox));
    // Being last among the children puts this web view on top of the whole bottom bar.
    QCOMPARE(F()->groupBox_5->children().last(), static_cast<QObject *>(F()->webView_bottomLeft));
}

// Looks at the window as init built it, before ShowWindow. In a window not yet shown no child
// counts as visible, so the checks ask isHidden, which tells whether the widget itself is hidden.
void TestGameLobbyWindow::startState()
{
    QVERIFY(F()->texasTableBtn->isChecked());
    QVERIFY(!F()->omahaTableBtn->isChecked() && !F()->tvContest->isChecked() && !F()->sitAndGoBtn->isChecked());
    QVERIFY(!F()->tvGameTable->isHidden());
    QVERIFY(F()->tvOmahaGameTable->isHidden() && F()->tvContestList->isHidden() && F()->tvSngContestList->isHidden());
    QVERIFY(!F()->texas_group->isHidden());
    QVERIFY(F()->omaha_group->isHidden() && F()->contest_group->isHidden() && F()->sng_group->isHidden());
    QVERIFY(F()->pb_display_filter->isHidden() && F()->pb_display_mycontests->isHidden());
    QVERIFY(!F()->tvGamePlayer->isHidden());
    QVERIFY(F()->contest_info->isHidden());
    QVERIFY(F()->letter_mailbox->isHidden());
    QVERIFY(F()->label_systime_colon->isHidden());
    // No time has come from the server yet, so the digit labels have no pictures, which is not the
    // same as showing 00:00.
    QCOMPARE(ClockDigits(W()), (QStringList{"-", "-", "-", "-"}));

    // The values are limit, level and capacity. The two lists differ only in the limit: 2 for
    // Texas and 3 for Omaha.
    QCOMPARE(W()->TexasList()->Filter(), TableFilter(2, 4, 1));
    QCOMPARE(W()->OmahaList()->Filter(), TableFilter(3, 4, 1));
    // These buttons have to agree with the filters above; otherwise the form would show one choice
    // while the lists use another. The button's name is passed as the message because all failures
    // in this loop report the same place.
    for (QPushButton *b : {F()->pushButton_nolimit, F()->pushButton_begin, F()->pushButton_nine,
                           F()->pushButton_omaha_potlimit, F()->pushButton_omaha_begin, F()->pushButton_omaha_nine,
                           F()->pushButton_all_contest, F()->pushButton_normal_sng, F()->pushButton_single_sng})
        QVERIFY2(b->isChecked(), qPrintable(b->objectName()));
    for (QPushButton *b : {F()->pushButton_limit, F()->pushButton_all, F()->pushButton_prof, F()->pushButton_six,
                           F()->pushButton_omaha_limit, F()->pushButton_omaha_all})
        QVERIFY2(!b->isChecked(), qPrintable(b->objectName()));

    // The defaults show only no-limit beginner nine-seat Texas tables and
    // pot-limit beginner nine-seat Omaha tables.
    GameTableListPtr tables(new GameTableList{Table(1, 2, 4, 1, 3), Table(2, 1, 4, 1, 3), Table(3, 2, 3, 1, 3),
                                              Table(4, 2, 4, 2, 3), Table(5, 3, 4, 1, 3)});
    // Shown by hand first, so the check after the two calls proves that filling the lists hides
    // it.
    F()->label_Loading->show();
    // Both lists get the same five tables and filter for themselves. Table 1 passes the Texas
    // filter; table 2 fails on the limit, table 3 on the level and table 4 on the capacity. Table
    // 5 has limit 3, so only the Omaha list keeps it.
    View()->PopulateGameTableView(tables);
    View()->PopulateOmahaGameTableView(tables);
    QVERIFY(F()->label_Loading->isHidden());
    QCOMPARE(W()->TexasList()->Rows()->rowCount(), 1);
    QCOMPARE(W()->TexasList()->Rows()->index(0, 0).data(Qt::UserRole).toInt(), 1);
    QCOMPARE(W()->OmahaList()->Rows()->rowCount(), 1);
    QCOMPARE(W()->OmahaList()->Rows()->index(0, 0).data(Qt::UserRole).toInt(), 5);

    QVERIFY(!F()->label_level_background->isTextVisible());
    // The text is formed from the value even when it is not drawn, so it can still be used to read
    // the start value.
    QCOMPARE(F()->label_level_background->text(), QString("20%"));
    QCOMPARE(F()->label_usericon->Menu()->actions(),
             (QList<QAction *>{F()->actionChange_image, F()->actionPersonal_Page}));
    // The bottom bar clips the club button away.
    QVERIFY(!QRect(QPoint(0, 0), F()->groupBox_5->size()).intersects(F()->pushButton_club->geometry()));
}

// Follows the two ways a player reaches the panel: ShowWindow fills it whole from the session's
// current player, and RefreshPlayerInfo updates figures from a player handed to it. The setters
// work on the session's own object, so they must run before ShowWindow.
void TestGameLobbyWindow::playerPanel()
{
    PlayerPtr player = SessionData::Instance().GetCurrentPlayer();
    player->SetUserNick(QString::fromUtf8("小李"));
    // Above the 32-bit range, so the check on the label fails if the amount is narrowed anywhere
    // on the way.
    player->SetUserMoney(5000000000LL);
    player->SetUserExperience(77);
    player->SetStarCount(2);
    player->SetExperiencePercent(45);
    View()->ShowWindow(true);
    QVERIFY(W()->isVisible());
    QCOMPARE(W()->windowTitle(), QString::fromUtf8("GameLobby - 小李"));
    QCOMPARE(F()->label_username->text(), QString("lina"));
    QCOMPARE(F()->label_name->text(), QString::fromUtf8("小李"));
    QCOMPARE(F()->label_money->text(), QString("5000000000"));
    QCOMPARE(F()->label_experience->text(), QString("77"));
    QCOMPARE(F()->label_level_background->value(), 45);
    // Two stars are silver and the third is dark, which marks the edge exactly.
    QCOMPARE(W()->PlayerPanel()->StarPicture(2), GetUserLevelSilverImagePath());
    QCOMPARE(W()->PlayerPanel()->StarPicture(3), GetUserLevelDarkImagePath());
    // Showing the window also makes it known to the session as the lobby window.
    QCOMPARE(SessionData::Instance().GetLobbyWindow(), static_cast<QWidget *>(W()));
    // No table list has arrived yet, so the loading sign is still due.
    QVERIFY(!F()->label_Loading->isHidden());

    // A refresh changes the figures only; a null player nothing.
    PlayerPtr figures(new Player);
    // Different from the name on screen, so the check below can tell that a refresh leaves the
    // name alone.
    figures->SetUserNick("other");
    figures->SetUserMoney(12);
    figures->SetUserExperience(-3);
    // Counts above 100 mean light stars, the number being what exceeds 100: 104 lights four, and
    // the fifth is dark.
    figures->SetStarCount(104);
    figures->SetExperiencePercent(90);
    View()->RefreshPlayerInfo(figures);
    // Comes after the real refresh, so the checks below also prove that a null player wipes
    // nothing.
    View()->RefreshPlayerInfo(PlayerPtr());
    QCOMPARE(F()->label_name->text(), QString::fromUtf8("小李"));
    QCOMPARE(F()->label_money->text(), QString("12"));
    QCOMPARE(F()->label_experience->text(), QString("-3"));
    QCOMPARE(F()->label_level_background->value(), 90);
    QCOMPARE(W()->PlayerPanel()->StarPicture(4), GetUserLevelLightImagePath());
    QCOMPARE(W()->PlayerPanel()->StarPicture(5), GetUserLevelDarkImagePath());

    // The avatar fills its place; a clipped one is shown as it is.
    boost::shared_ptr<QPixmap> image(new QPixmap(160, 120));
    W()->OnImageDownloaded(0, image);
    // The avatar's place is 80 by 80. The picture of 160 by 120 is halved to 80 by 60: its width
    // fills the place and its proportions are kept.
    QCOMPARE(F()->label_usericon->pixmap(Qt::ReturnByValue).size(), QSize(80, 60));
    QPixmap clipped(30, 30);
    W()->OnSignalImageClipSuccess(&clipped);
    QCOMPARE(F()->label_usericon->pixmap(Qt::ReturnByValue).size(), QSize(30, 30));
    // A null picture must leave the last one in place, hence the same size as before.
    W()->OnSignalImageClipSuccess(nullptr);
    QCOMPARE(F()->label_usericon->pixmap(Qt::ReturnByValue).size(), QSize(30, 30));

    View()->ShowWindow(false);
    QVERIFY(!W()->isVisible());
}

void TestGameLobbyWindow::avatarMenu()
{
    View()->ShowWindow(true);
    F()->actionChange_image->trigger();
    // Good only until the next trigger: a new clipper then takes its place, and this pointer must
    // not be used any more.
    ImageClipperWindow *first = W()->ImageClipper();
    QVERIFY(first && first->isVisible());
    QCOMPARE(first->parentWidget(), static_cast<QWidget *>(W()));
    // A new clipper replaces the last one; its success shows the picture.
    F()->actionChange_image->trigger();
    QVERIFY(W()->ImageClipper() && W()->ImageClipper()->isVisible());
    // findChildren counts hidden children too, so a result of 1 shows that the old clipper is gone
    // and not merely hidden.
    QCOMPARE(W()->findChildren<ImageClipperWindow *>().size(), 1);
    QPixmap clipped(40, 40);
    // Plays the part of a finished clip. The pixmap is a local object, which is enough because the
    // picture is taken over before emit returns, as the next check shows.
    emit W()->ImageClipper()->SignalImageClipSuccess(&clipped);
    QCOMPARE(F()->label_usericon->pixmap(Qt::ReturnByValue).size(), QSize(40, 40));
}

// Counts from 1 to 6 give silver stars and counts from 101 to 106 light ones. Any other count in
// the table leaves the panel as it is.
void TestGameLobbyWindow::stars_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("stars");
    // Starting from two silver stars; s silver, l light, d dark.
    QTest::newRow("0 keeps") << 0 << "ssdddd";
    // 7, like 0, 100 and 107, lies right next to a valid range, so a limit that is off by one
    // shows up here.
    QTest::newRow("7 keeps") << 7 << "ssdddd";
    QTest::newRow("100 keeps") << 100 << "ssdddd";
    QTest::newRow("107 keeps") << 107 << "ssdddd";
    QTest::newRow("-1 keeps") << -1 << "ssdddd";
    QTest::newRow("1") << 1 << "sddddd";
    QTest::newRow("6") << 6 << "ssssss";
    QTest::newRow("101") << 101 << "lddddd";
    QTest::newRow("106") << 106 << "llllll";
}

void TestGameLobbyWindow::stars()
{
    QFETCH(int, count);
    QFETCH(QString, stars);
    LobbyPlayerPanel *panel = W()->PlayerPanel();
    // Gives a known state first: an ignored count must leave "ssdddd". It also lets the row with
    // count 1 prove that a star no longer earned goes dark again.
    panel->SetStarCount(2);
    panel->SetStarCount(count);
    QString shown;
    for (int star = 1; star <= 6; ++star) {
        const QString picture = panel->StarPicture(star);
        shown += picture == GetUserLevelSilverImagePath() ? "s" : picture == GetUserLevelLightImagePath() ? "l" : "d";
        // StarPicture gives only a path. The label is checked as well, since a picture that could
        // not be loaded would leave it empty while the path still looked right.
        QVERIFY(!W()->findChild<QLabel *>(QString("label_star%1").arg(star))->pixmap(Qt::ReturnByValue).isNull());
    }
    QCOMPARE(shown, stars);
}

// A time counts only when the colon splits it into exactly two parts; otherwise the digits stay
// unset. Parts that are no numbers read as 0, so ":" gives four zeros and not four dashes.
void TestGameLobbyWindow::serverTime_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<QStringList>("digits");
    const QStringList none{"-", "-", "-", "-"};
    QTest::newRow("empty") << "" << none;
    QTest::newRow("no colon") << "0905" << none;
    QTest::newRow("three parts") << "09:05:01" << none;
    QTest::newRow("09:05") << "09:05" << QStringList{"0", "9", "0", "5"};
    QTest::newRow("23:59") << "23:59" << QStringList{"2", "3", "5", "9"};
    QTest::newRow("not numbers") << "ab:cd" << QStringList{"0", "0", "0", "0"};
    QTest::newRow("empty parts") << ":" << QStringList{"0", "0", "0", "0"};
    // The units survive and the tens are held at 9: 123 has 12 tens, shown as 9, and 3 units; 456
    // has 45 tens, shown as 9, and 6 units.
    QTest::newRow("too large, clamped") << "123:456" << QStringList{"9", "3", "9", "6"};
    // Digits below zero are held at 0, for tens and units alike.
    QTest::newRow("negative, clamped") << "-5:-17" << QStringList{"0", "0", "0", "0"};
}

void TestGameLobbyWindow::serverTime()
{
    QFETCH(QString, time);
    QFETCH(QStringList, digits);
    View()->SetServerTime(time);
    QCOMPARE(ClockDigits(W()), digits);
    // The expected digits tell whether the row is a valid time: a dash in front means it is
    // ignored, and then the colon must not start either.
    const bool valid = digits.first() != "-";
    QCOMPARE(W()->Clock()->IsColonRunning(), valid);
    if (valid) {
        // A change every 500 ms gives one full blink per second. The timer is looked at only here,
        // where a valid time has started it.
        QCOMPARE(W()->Clock()->ColonTimer()->interval(), 500);
        QVERIFY(W()->Clock()->ColonTimer()->isActive());
    }
}

// Calls the timer's slot by hand, so the test needs no waiting. No event loop runs in between, so
// real ticks cannot mix with these.
void TestGameLobbyWindow::colonBlinks()
{
    View()->SetServerTime("10:00");
    QTimer *timer = W()->Clock()->ColonTimer();
    View()->SetServerTime("10:01");
    // A new time must keep the running timer; a second one would toggle the colon too and spoil
    // the rhythm.
    QCOMPARE(W()->Clock()->ColonTimer(), timer);
    QList<bool> shown;
    for (int tick = 0; tick < 3; ++tick) {
        W()->Clock()->OnServerTimeTimeout();
        shown << !F()->label_systime_colon->isHidden();
    }
    // The colon is hidden at the start, so the first tick shows it.
    QCOMPARE(shown, (QList<bool>{true, false, true}));
    // A malformed time later leaves clock and colon running.
    View()->SetServerTime("bad");
    // Still 10:01: an unreadable time changes neither the digits nor the blinking.
    QCOMPARE(ClockDigits(W()), (QStringList{"1", "0", "0", "1"}));
    QVERIFY(timer->isActive());
}

// The sign's timer exists only while mail is waiting: a count above zero creates it, and a count
// of zero or StopMailSign removes it, after which MailSignTimer gives null.
void TestGameLobbyWindow::mailSign()
{
    View()->SetMailCount(3);
    QCOMPARE(F()->pushButton_mailbox->text(), QString("MailBox(3)"));
    QTimer *timer = W()->MailSignTimer();
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    View()->SetMailCount(3);
    // The same count again keeps the timer, so repeated counts from the server do not disturb the
    // blinking.
    QCOMPARE(W()->MailSignTimer(), timer);
    QList<bool> shown;
    for (int tick = 0; tick < 3; ++tick) {
        W()->OnShinningMail();
        shown << !F()->letter_mailbox->isHidden();
    }
    // The first tick hides the sign, so it was already showing when the count came in. The clock's
    // colon is the other way round and starts hidden.
    QCOMPARE(shown, (QList<bool>{false, true, false}));
    // One more tick brings the sign back, so that the count of zero below has something to hide.
    W()->OnShinningMail();
    QVERIFY(!F()->letter_mailbox->isHidden());

    View()->SetMailCount(0);
    QCOMPARE(F()->pushButton_mailbox->text(), QString("MailBox"));
    QVERIFY(!W()->MailSignTimer());
    QVERIFY(F()->letter_mailbox->isHidden());
    // Mail after an empty box has to start the sign anew, with a fresh timer.
    View()->SetMailCount(2);
    QVERIFY(W()->MailSignTimer() && W()->MailSignTimer()->isActive());
    QCOMPARE(F()->pushButton_mailbox->text(), QString("MailBox(2)"));
    // Opening the mail box stops the sign the same way.
    W()->OnShinningMail();
    W()->StopMailSign();
    QVERIFY(!W()->MailSignTimer());
    QVERIFY(F()->letter_mailbox->isHidden());
}

// The buttons of the press and those held during the move are separate columns, because the window
// has to look at both. The last column is the distance the window should travel.
void TestGameLobbyWindow::dragging_data()
{
    QTest::addColumn<int>("pressButton");
    QTest::addColumn<int>("moveButtons");
    QTest::addColumn<bool>("releaseFirst");
    QTest::addColumn<QPoint>("moved");
    // The pointer goes from (300, 300) to (310, 295) on the screen, and the window follows by the
    // same (10, -5).
    QTest::newRow("left drag") << int(Qt::LeftButton) << int(Qt::LeftButton) << false << QPoint(10, -5);
    QTest::newRow("right drag") << int(Qt::RightButton) << int(Qt::RightButton) << false << QPoint(0, 0);
    // Covers a release that did not reach the window: the drag must not go on when the move
    // reports no button held.
    QTest::newRow("left press, move without button") << int(Qt::LeftButton) << int(Qt::NoButton) << false << QPoint(0, 0);
    // The release ends the drag, even if a later move still reports the left button.
    QTest::newRow("after the release") << int(Qt::LeftButton) << int(Qt::LeftButton) << true << QPoint(0, 0);
}

void TestGameLobbyWindow::dragging()
{
    QFETCH(int, pressButton);
    QFETCH(int, moveButtons);
    QFETCH(bool, releaseFirst);
    QFETCH(QPoint, moved);
    W()->move(100, 100);
    // Read back instead of taken as (100, 100), because the window system may put the window
    // elsewhere. Only the difference is compared later.
    const QPoint start = W()->pos();
    const QPoint global(300, 300);
    // The event goes straight to the window through sendEvent, so no child lying under the point
    // can take it first.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 50), QPointF(global), Qt::MouseButton(pressButton),
                      Qt::MouseButtons(pressButton), Qt::NoModifier);
    QApplication::sendEvent(W(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(50, 50), QPointF(global), Qt::MouseButton(pressButton),
                        Qt::NoButton, Qt::NoModifier);
    if (releaseFirst)
        QApplication::sendEvent(W(), &release);
    // A move event names no button of its own; the ones held down are in the argument after it,
    // which the row sets.
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 45), QPointF(global + QPoint(10, -5)), Qt::NoButton,
                     Qt::MouseButtons(moveButtons), Qt::NoModifier);
    QApplication::sendEvent(W(), &move);
    QCOMPARE(W()->pos() - start, moved);
    // Ends the drag in the rows that have not released yet, so the press has its counterpart
    // before the window goes away.
    if (!releaseFirst)
        QApplication::sendEvent(W(), &release);
}

void TestGameLobbyWindow::minimise()
{
    View()->ShowWindow(true);
    F()->btn_minimize->click();
    // The state is a set of flags, so the one bit is tested instead of comparing the whole value.
    QVERIFY(W()->windowState() & Qt::WindowMinimized);
}

// Only OK may end the program. The other three answers must leave the lobby open, including
// Escape, which is sent as a key and is not the name of a button.
void TestGameLobbyWindow::exitDialog_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("exits");
    QTest::newRow("OK") << "pushButton_ok" << true;
    QTest::newRow("Cancel") << "pushButton_cancel" << false;
    QTest::newRow("close button") << "pushButton_close" << false;
    QTest::newRow("Escape") << "escape" << false;
}

// The close button only asks; the exit depends on the answer. The later part needs a lobby that is
// still open, so it is left out after OK.
void TestGameLobbyWindow::exitDialog()
{
    QFETCH(QString, answer);
    QFETCH(bool, exits);
    View()->ShowWindow(true);
    F()->btn_close->click();
    QList<CommonInfoDialog *> dialogs = VisibleDialogs(W());
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs.first(), W()->ExitDialog());
    QCOMPARE(dialogs.first()->findChild<QLabel *>("label_text")->text(), QString("Are you sure to exit?"));
    // Cancel has to be offered here, in contrast to forceShutDown, where it is hidden.
    QVERIFY(dialogs.first()->findChild<QPushButton *>("pushButton_cancel")->isVisible());
    if (answer == "escape")
        QTest::keyClick(dialogs.first(), Qt::Key_Escape);
    else
        dialogs.first()->findChild<QPushButton *>(answer)->click();
    // The status reaches the handler from initTestCase instead of ending the process: OK leaves
    // one 0 in the list, the other answers leave it empty.
    QCOMPARE(g_exits, exits ? QList<int>{0} : QList<int>{});
    QCOMPARE(W()->isVisible(), !exits);
    // A second close asks again with a new dialog.
    if (!exits) {
        CommonInfoDialog *first = W()->ExitDialog();
        // Turns null by itself when the dialog is deleted. The comparison below is therefore
        // allowed whether the old dialog is already gone or only closed.
        QPointer<CommonInfoDialog> old(first);
        F()->btn_close->click();
        QVERIFY(W()->ExitDialog() && W()->ExitDialog()->isVisible());
        QVERIFY(old.isNull() || old != W()->ExitDialog());
    }
    // A close request of the system closes without asking.
    W()->close();
    QVERIFY(!W()->isVisible());
}

void TestGameLobbyWindow::forceShutDown_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("OK") << "pushButton_ok";
    QTest::newRow("close button") << "pushButton_close";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("closed by the system") << "close";
}

// The player can only acknowledge this message, not refuse it. Each way of getting rid of the
// dialog has to end the program and hide the lobby.
void TestGameLobbyWindow::forceShutDown()
{
    QFETCH(QString, answer);
    View()->ShowWindow(true);
    View()->ShowForceShutDown();
    QList<CommonInfoDialog *> dialogs = VisibleDialogs(W());
    QCOMPARE(dialogs.size(), 1);
    CommonInfoDialog *dialog = dialogs.first();
    QCOMPARE(dialog->findChild<QLabel *>("label_text")->text(), QString("Another player use this ID login."));
    QVERIFY(!dialog->findChild<QPushButton *>("pushButton_cancel")->isVisible());
    // Showing the message must not end the program yet, or the player would not get to read it.
    QVERIFY(g_exits.isEmpty());
    if (answer == "escape")
        QTest::keyClick(dialog, Qt::Key_Escape);
    else if (answer == "close")
        dialog->close();
    else
        dialog->findChild<QPushButton *>(answer)->click();
    // Exactly one exit: a click on OK also closes the dialog, and the two together must not report
    // twice.
    QCOMPARE(g_exits, QList<int>{0});
    QVERIFY(!W()->isVisible());
}

// Names and messages may contain markup. A label left on automatic format would render text that
// looks like HTML, so the format has to be set to plain.
void TestGameLobbyWindow::serverTextIsPlain()
{
    PlayerPtr player = SessionData::Instance().GetCurrentPlayer();
    player->SetUserName("<i>lina</i>");
    player->SetUserNick("<b>Li</b><img src=x>");
    View()->ShowWindow(true);
    // The format is checked and not only the text, because text() gives back the raw string in
    // either format and would not reveal rendering.
    for (QLabel *label : {F()->label_username, F()->label_name, F()->label_money, F()->label_experience})
        QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(F()->label_name->text(), QString("<b>Li</b><img src=x>"));

    View()->ShowLobbyMessage("<a href='x'>network</a>");
    QList<CommonInfoDialog *> dialogs = VisibleDialogs(W());
    QCOMPARE(dialogs.size(), 1);
    QLabel *text = dialogs.first()->findChild<QLabel *>("label_text");
    QCOMPARE(text->textFormat(), Qt::PlainText);
    QCOMPARE(text->text(), QString("<a href='x'>network</a>"));
    // Closed before the next message, so that the count of one visible dialog below can only mean
    // the new one.
    dialogs.first()->findChild<QPushButton *>("pushButton_ok")->click();
    View()->ShowContestResult("<b>won</b>", 3, 4);
    dialogs = VisibleDialogs(W());
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs.first()->findChild<QLabel *>("label_text")->text(), QString("<b>won</b>"));
    dialogs.first()->findChild<QPushButton *>("pushButton_close")->click();
    // These dialogs just inform; unlike the forced shutdown, closing them must not end the
    // program.
    QVERIFY(g_exits.isEmpty());
    // Dialogs may be deleted only when the event loop runs, so the check is repeated while it
    // does. Without the deletion each message would leave a dialog behind in the lobby.
    QTRY_VERIFY(W()->findChildren<CommonInfoDialog *>().isEmpty());
}

void TestGameLobbyWindow::playersPanel_data()
{
    // Rows must write their values with the suffix L, since Qt Test checks the type of each value
    // against the column.
    QTest::addColumn<long>("contestId");
    QTest::addColumn<int>("players");
    QTest::addColumn<QStringList>("rows");
    // What the first filling in playersPanel leaves behind; a row that expects it says that the
    // second call is ignored.
    const QStringList before{"old|here|1"};
    QTest::newRow("cash table") << -1L << 2 << QStringList{"<b>a</b>|Beijing|5000000000", "b||0"};
    // An empty list is an answer, nobody at the table, and clears the panel. The last row is
    // different: a null list is no answer and changes nothing.
    QTest::newRow("empty list empties") << -1L << 0 << QStringList{};
    QTest::newRow("tournament table: unchanged") << 7L << 2 << before;
    QTest::newRow("null list: unchanged") << -1L << -1 << before;
}

void TestGameLobbyWindow::playersPanel()
{
    QFETCH(long, contestId);
    QFETCH(int, players);
    QFETCH(QStringList, rows);
    boost::shared_ptr<QList<PlayerPtr>> first(new QList<PlayerPtr>{MakePlayer(1, "old", "here", 1)});
    // Fills the panel beforehand; on an empty one "unchanged" and "emptied" would look the same.
    View()->ShowPlayersInTable(-1, 5, first);
    boost::shared_ptr<QList<PlayerPtr>> list;
    // A negative number leaves the pointer null. Otherwise the list gets that many players from
    // the front: 0 gives an empty list, 2 gives both.
    if (players >= 0) {
        list.reset(new QList<PlayerPtr>);
        const QList<PlayerPtr> all{MakePlayer(6000000000LL, "<b>a</b>", "Beijing", 5000000000LL),
                                   MakePlayer(2, "b", "", 0)};
        *list = all.mid(0, players);
    }
    View()->ShowPlayersInTable(contestId, 5, list);
    QStringList shown;
    QTreeWidget *tree = F()->tvGamePlayer;
    // Puts the rows in a fixed order, so the expected texts do not depend on how the panel happens
    // to be sorted.
    tree->sortItems(0, Qt::AscendingOrder);
    for (int r = 0; r < tree->topLevelItemCount(); ++r) {
        QTreeWidgetItem *item = tree->topLevelItem(r);
        shown << item->text(0) + "|" + item->text(1) + "|" + item->text(2);
    }
    QCOMPARE(shown, rows);
    if (contestId == -1 && players == 2) {
        QTreeWidgetItem *a = tree->findItems("<b>a</b>", Qt::MatchExactly).value(0);
        QVERIFY(a);
        // Both this id and the chips below exceed 32 bits and must come back unchanged from the
        // item.
        QCOMPARE(a->data(0, Qt::UserRole).toLongLong(), 6000000000LL);
        QCOMPARE(a->data(2, Qt::DisplayRole).toLongLong(), 5000000000LL);
    }
}

void TestGameLobbyWindow::playersSortAsAPersonReads_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("ascending");
    // Digits count as whole numbers: 91 comes before 907. Compared character by character, 907
    // would come first, since 0 is less than 1.
    QTest::newRow("names, numbers by value") << 0 << QStringList{"静怡91", "静怡907", "静怡923"};
    // The order is Beijing, Guangzhou, Shanghai. By character code Shanghai would come first.
    QTest::newRow("cities by pinyin") << 1 << QStringList{"北京", "广州", "上海"};
    // As text the order would be 700, 80, 9.
    QTest::newRow("chips by value") << 2 << QStringList{"9", "80", "700"};
}

void TestGameLobbyWindow::playersSortAsAPersonReads()
{
    QFETCH(int, column);
    // The order given here matches none of the expected ones, so a sort that does nothing fails
    // for each column.
    boost::shared_ptr<QList<PlayerPtr>> players(new QList<PlayerPtr>{
        MakePlayer(1, "静怡907", "上海", 80), MakePlayer(2, "静怡91", "北京", 700), MakePlayer(3, "静怡923", "广州", 9)});
    View()->ShowPlayersInTable(-1, 5, players);
    QTreeWidget *tree = F()->tvGamePlayer;
    tree->sortItems(column, Qt::AscendingOrder);
    QStringList shown;
    for (int r = 0; r < tree->topLevelItemCount(); ++r)
        shown << tree->topLevelItem(r)->text(column);
    // Compares with the column of that name in the current data row, which is why it is not
    // fetched above.
    QTEST(shown, "ascending");
}

// The clicks are made in order, and the requests are the ids of the list commands the peer should
// see: 2 for cash tables and 22 for tournaments, with sit-and-go among the latter.
void TestGameLobbyWindow::tabs_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QList<int>>("requests");
    QTest::addColumn<QString>("caption");
    QTest::newRow("texas again: nothing asked") << QStringList{"texasTableBtn"} << "texasTableBtn" << QList<int>{}
                                                << "player info";
    QTest::newRow("omaha") << QStringList{"omahaTableBtn"} << "omahaTableBtn" << QList<int>{2} << "player info";
    QTest::newRow("mtt") << QStringList{"tvContest"} << "tvContest" << QList<int>{22} << "contest info";
    // Two clicks but one request: clicking the tab that is already open asks for nothing.
    QTest::newRow("sng, twice") << QStringList{"sitAndGoBtn", "sitAndGoBtn"} << "sitAndGoBtn" << QList<int>{22}
                                << "contest info";
    // Coming back to a tab does ask again, so Texas is requested here although the first row asks
    // nothing for it.
    QTest::newRow("mtt then texas") << QStringList{"tvContest", "texasTableBtn"} << "texasTableBtn" << QList<int>{22, 2}
                                    << "player info";
}

void TestGameLobbyWindow::tabs()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, current);
    QFETCH(QList<int>, requests);
    QFETCH(QString, caption);
    TestPeer peer;
    QVERIFY(peer.listen());
    boost::shared_ptr<Connection> connection = LobbyTest::ConnectTo(peer.port());
    QVERIFY(connection);
    // Has to come before the clicks, since their requests go out over this connection. The window
    // is not shown, and the first row expects no list request from handing over the connection
    // alone.
    W()->SetConnection(connection);
    for (const QString &name : clicks)
        W()->findChild<QPushButton *>(name)->click();
    // These three lists run in parallel: the same index means the same tab in each. The
    // comparisons with fixed numbers below rely on this order as well.
    const QStringList tabNames{"texasTableBtn", "omahaTableBtn", "tvContest", "sitAndGoBtn"};
    const QStringList groups{"texas_group", "omaha_group", "contest_group", "sng_group"};
    const QStringList trees{"tvGameTable", "tvOmahaGameTable", "tvContestList", "tvSngContestList"};
    const int chosen = tabNames.indexOf(current);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(W()->findChild<QPushButton *>(tabNames[i])->isChecked(), i == chosen);
        QCOMPARE(W()->findChild<QWidget *>(groups[i])->isHidden(), i != chosen);
        QCOMPARE(W()->findChild<QWidget *>(trees[i])->isHidden(), i != chosen);
    }
    QCOMPARE(View()->IsTexasPokerTabChecked(), chosen == 0);
    QCOMPARE(View()->IsOmahaTabChecked(), chosen == 1);
    QCOMPARE(View()->IsContestTabChecked(), chosen == 2);
    QCOMPARE(View()->IsSngTabChecked(), chosen == 3);
    // The two tournament tabs come last in the lists, so an index from 2 on means a contest.
    const bool contests = chosen >= 2;
    QCOMPARE(F()->tableContestInfol_text->text(), caption);
    QCOMPARE(F()->pushButton_enter->isHidden(), contests);
    QCOMPARE(F()->tvGamePlayer->isHidden(), contests);
    QCOMPARE(F()->contest_info->isHidden(), !contests);
    QCOMPARE(F()->pb_display_filter->isHidden(), !contests);
    QCOMPARE(F()->pb_display_mycontests->isHidden(), !contests);

    // The requests travel through a socket, so the test synchronises with the peer before reading
    // what it received. Otherwise one could be missed just because it had not arrived.
    QVERIFY(PingBarrier(peer, *connection));
    QList<int> seen;
    // Keeps only the commands this test is about, so others such as pings do not disturb the
    // order. 47 and 48 stand in no expected list, so sending either fails the test.
    for (const TestPeer::Command &c : peer.received())
        if (c.id == 2 || c.id == 22 || c.id == 47 || c.id == 48)
            seen << c.id;
    QCOMPARE(seen, requests);

}

void TestGameLobbyWindow::choosingATable()
{
    // The spies record the signals with their argument, the table id. One for each game shows that
    // a choice goes out through the right signal and not through the other.
    QSignalSpy texas(W(), &GameLobbyWindow::SignalOpenGameTableRequested);
    QSignalSpy omaha(W(), &GameLobbyWindow::SignalOpenOmahaGameTableRequested);
    View()->PopulateGameTableView(GameTableListPtr(new GameTableList{Table(8, 2, 4, 1, 1), Table(9, 2, 4, 1, 6)}));
    View()->PopulateOmahaGameTableView(GameTableListPtr(new GameTableList{Table(31, 3, 4, 1, 1)}));
    // Enter without a chosen row does nothing.
    F()->pushButton_enter->click();
    QCOMPARE(texas.count(), 0);

    View()->ShowWindow(true);
    // The clicks below are aimed at a cell's position, which can be relied on only once the window
    // is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(W()));
    QTreeView *view = F()->tvGameTable;
    const QRect cell = view->visualRect(W()->TexasList()->Rows()->index(0, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // A click and a double click together open the table once: the click only chooses the row. Row
    // 0 is table 9, the one with six players, although table 8 was handed over first.
    QCOMPARE(texas.count(), 1);
    QCOMPARE(texas.last().at(0).toInt(), 9);
    // Uses the row that is still chosen, so a second request follows without another click on the
    // list.
    F()->pushButton_enter->click();
    QCOMPARE(texas.count(), 2);

    F()->omahaTableBtn->click();
    // Chosen without the mouse this time. Enter must follow the tab in front: table 31 goes out
    // through the Omaha signal, while the Texas count stays at 2 until the end.
    F()->tvOmahaGameTable->setCurrentIndex(W()->OmahaList()->Rows()->index(0, 0));
    F()->pushButton_enter->click();
    QCOMPARE(omaha.count(), 1);
    QCOMPARE(omaha.last().at(0).toInt(), 31);

    // Enter with a tournament tab does nothing.
    F()->tvContest->click();
    F()->pushButton_enter->click();
    QCOMPARE(texas.count(), 2);
    QCOMPARE(omaha.count(), 1);
}

void TestGameLobbyWindow::choiceSurvivesARefresh()
{
    QSignalSpy texas(W(), &GameLobbyWindow::SignalOpenGameTableRequested);
    // Sorted by name, table 8 is in the middle whether the order is ascending or descending, so
    // the test does not depend on which one the click on the header gives.
    const GameTableListPtr tables(new GameTableList{Table(7, 2, 4, 1, 2), Table(8, 2, 4, 1, 4), Table(9, 2, 4, 1, 6)});
    View()->PopulateGameTableView(tables);
    View()->ShowWindow(true);
    QVERIFY(QTest::qWaitForWindowExposed(W()));
    QTreeView *view = F()->tvGameTable;
    // The player sorts by name and clicks the second row, table 8.
    QTest::mouseClick(view->header()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(view->header()->sectionViewportPosition(0) + 5, view->header()->height() / 2));
    // Recorded instead of assumed; the refreshes below must keep this same order and column.
    const Qt::SortOrder order = view->header()->sortIndicatorOrder();
    QCOMPARE(view->header()->sortIndicatorSection(), 0);
    const QModelIndex second = W()->TexasList()->Rows()->index(1, 0);
    QCOMPARE(second.data(GameTableListModel::TableIdRole).toInt(), 8);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(second).center());
    // The choice is held as a table id by the presenter, which is what lets it outlast a change of
    // rows.
    QCOMPARE(W()->GetPresenter()->GetSelectedTableId(), 8);

    // The refresh changes the figures in the list the window holds, and
    // again with a list of its own.
    tables->at(1)->SetPlayerCount(9);
    // The same list with a changed table in it: a comparison with what the window already holds
    // would find no difference, because both are one object.
    View()->PopulateGameTableView(tables);
    // New objects in the opposite order. Neither a pointer nor the place in the list can lead back
    // to table 8 here, only its id.
    View()->PopulateGameTableView(
        GameTableListPtr(new GameTableList{Table(9, 2, 4, 1, 1), Table(8, 2, 4, 1, 3), Table(7, 2, 4, 1, 5)}));
    QCOMPARE(view->header()->sortIndicatorSection(), 0);
    QCOMPARE(view->header()->sortIndicatorOrder(), order);
    // Asked for anew, because an index taken before a refresh, such as "second", may no longer be
    // valid.
    const QModelIndex chosen = view->currentIndex();
    QCOMPARE(chosen.data(GameTableListModel::TableIdRole).toInt(), 8);
    // Current and selected are two separate states of a view; without the second the row would be
    // chosen but not highlighted.
    QVERIFY(view->selectionModel()->isSelected(chosen));
    // Column 1 shows the number of players. 3 comes from the last list; 4 or 9 would mean old
    // figures.
    QCOMPARE(chosen.sibling(chosen.row(), 1).data().toInt(), 3);
    F()->pushButton_enter->click();
    QCOMPARE(texas.count(), 1);
    QCOMPARE(texas.last().at(0).toInt(), 8);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(chosen).center());
    QCOMPARE(texas.count(), 2);
    QCOMPARE(texas.last().at(0).toInt(), 8);
}

// The peer plays both the lobby server and the server of the tables. The steps build on one
// another, since later ones rely on rows chosen earlier, so they cannot be reordered freely.
void TestGameLobbyWindow::panelsShowTheChosenRow()
{
    TestPeer peer;
    QVERIFY(peer.listen());
    const int port = peer.port();
    peer.onCommand(2, [port](const QVariantMap &body) {
        // Type 2 gets the one Omaha table, 31; any other type gets the Texas tables 8 and 9.
        const int type = body.value("GAME_TYPE").toInt();
        const QVariantList rows = type == 2 ? QVariantList{ServedTable(2, 31, port)}
                                            : QVariantList{ServedTable(1, 8, port), ServedTable(1, 9, port)};
        return QVariantMap{{"GAME_TYPE", type}, {"GAME_TABLES", rows}};
    });
    peer.onCommand(22, [](const QVariantMap &body) {
        // The two tournament lists use the same command and differ only in this condition. The
        // answer carries the kind back, and different ids and names show which list was filled.
        const bool sng = body.value("CONTEST_SEARCH_CONDITION").toString() == "isSNG=1";
        // A normal single-table sit-and-go: the kind the list shows at first.
        const QVariantMap contest{{"CONTEST_ID", sng ? 81 : 71}, {"CONTEST_NAME", sng ? "six seats" : "major"},
                                  {"CONTEST_STATUS", "2:open"}, {"CONTEST_REGISTER_COUNT", 2},
                                  {"CONTEST_TYPE", "1"}, {"GAME_CAPACITY", 2}, {"CONTEST_CAPACITY", 6}};
        return QVariantMap{{"CONTEST_LIST_TYPE", sng}, {"CONTEST_LIST", QVariantList{contest}}};
    });
    // Captured by reference, so the test can switch the answers off in the middle. While it is
    // false the request stays open and the test sends the answer itself, later than the window
    // expects.
    bool answerPlayers = true;
    peer.onCommandRaw(32, [&answerPlayers](const TestPeer::Command &command) {
        return answerPlayers ? TestPeer::plainLine(32, PlayersAt(command.body.value("TABLE_ID").toInt()))
                             : QByteArray();
    });
    boost::shared_ptr<Connection> connection = LobbyTest::ConnectTo(peer.port());
    QVERIFY(connection);
    W()->SetConnection(connection);
    View()->ShowWindow(true);
    QVERIFY(QTest::qWaitForWindowExposed(W()));
    QTreeWidget *players = F()->tvGamePlayer;
    // Finds a row by table id, because the order of rows depends on the sorting. A table that is
    // not shown gives an invalid index.
    auto rowOf = [](CashTableList *list, int tableId) {
        for (int r = 0; r < list->Rows()->rowCount(); ++r)
            if (list->Rows()->index(r, 0).data(GameTableListModel::TableIdRole).toInt() == tableId)
                return list->Rows()->index(r, 0);
        return QModelIndex();
    };

    // A Texas row chosen: its players.
    QTRY_COMPARE(W()->TexasList()->Rows()->rowCount(), 2);
    F()->tvGameTable->setCurrentIndex(rowOf(W()->TexasList(), 8));
    QTRY_COMPARE(PlayerNames(players), QStringList{"at 8"});

    // The Omaha tab without a chosen row shows nobody, and an answer about
    // the Texas table that arrives afterwards is not shown either.
    answerPlayers = false;
    // Made after table 8 has been chosen and answered, when the presenter has a connection for
    // player lists, and before the late answer is sent, so the signal cannot be missed.
    QSignalSpy late(W()->GetPresenter()->GetPlayerListConnection().get(), &Connection::SignalGetPlayersInTable);
    // Earlier requests count too, so the wait below is for one more than there were; otherwise an
    // old one would satisfy it.
    const int asked = peer.received(32).size();
    W()->GetPresenter()->OnRefreshPlayersInTable();
    QVERIFY(peer.waitForCommand(32, 5000, asked + 1));
    F()->omahaTableBtn->click();
    // Checked without waiting: the panel empties with the tab change itself and not with some
    // later answer.
    QCOMPARE(PlayerNames(players), QStringList());
    // Nobody sits in the panel now, so if this answer for table 8 were accepted, "at 8" would
    // appear under the Omaha tab.
    peer.send(32, PlayersAt(8));
    QVERIFY(late.wait());
    // Lets slots that were queued by the signal run first; a check made too early would pass even
    // if the answer were shown a moment later.
    QCoreApplication::processEvents();
    QCOMPARE(PlayerNames(players), QStringList());
    // Must be on again before a row is chosen, or the requests below would get no answer.
    answerPlayers = true;

    // An Omaha row, then back to the Texas tab whose row is still chosen.
    QTRY_COMPARE(W()->OmahaList()->Rows()->rowCount(), 1);
    F()->tvOmahaGameTable->setCurrentIndex(rowOf(W()->OmahaList(), 31));
    QTRY_COMPARE(PlayerNames(players), QStringList{"at 31"});
    F()->texasTableBtn->click();
    // The panel is emptied first and then filled from a new answer, so the player of table 31 does
    // not stand there in the meantime.
    QCOMPARE(PlayerNames(players), QStringList());
    QTRY_COMPARE(PlayerNames(players), QStringList{"at 8"});

    // A filter that hides the chosen table leaves no table chosen.
    F()->pushButton_six->click();
    // Both Texas tables have capacity 1, which belongs to the nine-seat button, so the six-seat
    // filter hides them.
    QCOMPARE(W()->TexasList()->Rows()->rowCount(), 0);
    QCOMPARE(PlayerNames(players), QStringList());
    // -1 stands for no table chosen.
    QCOMPARE(W()->GetPresenter()->GetSelectedTableId(), -1);

    // The tournament information follows the chosen row of the visible list.
    QListWidget *info = F()->contest_info;
    F()->tvContest->click();
    QTRY_COMPARE(F()->tvContestList->model()->rowCount(), 1);
    F()->tvContestList->setCurrentIndex(F()->tvContestList->model()->index(0, 0));
    // No waiting here: the information comes from the row already loaded, not from another
    // request.
    QCOMPARE(FirstInfoLine(info), QString("major"));
    F()->sitAndGoBtn->click();
    // The other list still has its chosen row, but a list that is not visible must not fill the
    // panel.
    QCOMPARE(FirstInfoLine(info), QString());
    QTRY_COMPARE(F()->tvSngContestList->model()->rowCount(), 1);
    F()->tvSngContestList->setCurrentIndex(F()->tvSngContestList->model()->index(0, 0));
    QCOMPARE(FirstInfoLine(info), QString("six seats"));
    F()->tvContest->click();
    // The tournament list kept its choice while it was hidden, so its information is back at once.
    QCOMPARE(FirstInfoLine(info), QString("major"));
}

// Right after login, the first scheduled list shows the player's
// registration: the tournament tab asks for his tournaments after the list.
void TestGameLobbyWindow::registrationShowsFromTheFirstList()
{
    TestPeer peer;
    QVERIFY(peer.listen());
    peer.reply(22, 1, {{"CONTEST_LIST_TYPE", false},
                       {"CONTEST_LIST", QVariantList{QVariantMap{{"CONTEST_ID", 301}, {"CONTEST_NAME", "daily"},
                                                                 {"CONTEST_STATUS", "2:open"}}}}});
    // Carries the same id as the contest in the list above, 301; that is what ties the
    // registration to the row.
    peer.reply(38, 1, {{"JOINED_CONTEST", QVariantList{QVariantMap{{"CONTEST_ID", 301}, {"CONTEST_STATUS", 2}}}}});
    boost::shared_ptr<Connection> connection = LobbyTest::ConnectTo(peer.port());
    QVERIFY(connection);
    W()->SetConnection(connection);
    F()->tvContest->click();
    // Command 38 is the last one expected, so the order can be read once it has arrived.
    QVERIFY(peer.waitForCommand(38));
    QList<int> asked;
    for (const TestPeer::Command &c : peer.received())
        asked << c.id;
    // Not filtered, unlike in tabs(): any further command sent up to this point makes the test
    // fail, and so does the opposite order.
    QCOMPARE(asked, (QList<int>{22, 38}));
    QAbstractItemModel *rows = F()->tvContestList->model();
    // The row may be there before the registration is known, so the text is polled. While the
    // model is still empty the index is invalid and simply gives an empty string.
    QTRY_COMPARE(rows->index(0, 3).data().toString(), QString("joined"));
    // A joined contest is also set in italics. If the model gave no font, the default one would
    // come out here, which is not italic.
    QVERIFY(rows->index(0, 0).data(Qt::FontRole).value<QFont>().italic());
}

// Creates the QApplication that widgets need and runs the test slots. The moc file is included at
// the end because a class with Q_OBJECT is declared in this source file itself.
QTEST_MAIN(TestGameLobbyWindow)
#include "tst_gamelobbywindow.moc"
