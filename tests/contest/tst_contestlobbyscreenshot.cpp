/*
 * Draws the tournament lobby, the join dialog and the information dialog with Chinese sample
 * texts, saves them as pictures and fails when a text does not fit. initTestCase has to run before
 * a window is made, since it logs in, installs the translation and points the web page setting at
 * a local server. The two lobby tests hand a record to Shoot, which fills a new window and passes
 * it to Save; the dialog tests fill their own windows and call Save directly. Save takes its
 * folder from KARVEMO_SCREENSHOT_DIR and fails when that is not set.
 */
#include "ColourContrast.h"
#include "ConfigStore.h"
#include "ContestInfoDialog.h"
#include "ContestLobbyWindow.h"
#include "JoinContestWindow.h"
#include "ContestTestSupport.h"
#include "GetContestInfoResponse.h"
#include "GetPlayersInTableResponse.h"
#include "TestWebServer.h"
#include "TextFit.h"
#include "WebPageUrls.h"
#include "ui_ContestLobbyWindow.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTranslator>
#include <QWebView>
#include <QtTest>
#include <cmath>

namespace
{
// The colour most of the label's box shows: its background.
QColor Background(const QImage &shot, const QRect &box)
{
    // Counts the pixels of each colour. The smoothed edges of the letters spread over many shades
    // with few pixels each, so the even background wins. An empty box has nothing to count and
    // gives black.
    QHash<QRgb, int> counts;
    // QRect::bottom() and right() are the last pixels inside the box, hence <=: a box at 10 with
    // height 20 ends at 29.
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[shot.pixel(x, y)];
    }
    QRgb most = 0;
    int best = -1;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > best) {
            best = it.value();
            most = it.key();
        }
    }
    return QColor(most);
}

// Each named label's text colour against what it is drawn on, at least the
// contrast asked of small text.
QStringList Unreadable(QWidget *window, const QStringList &names)
{
    // One picture serves for all the labels, so the window must already be shown and filled.
    const QImage shot = window->grab().toImage();
    QStringList unreadable;
    for (const QString &name : names) {
        QLabel *label = window->findChild<QLabel *>(name);
        if (!label) {
            // A label that is not found counts as a failure; skipping it would let a renamed label
            // pass unchecked.
            unreadable << name + " missing";
            continue;
        }
        // The label's own position is relative to its parent, so it is mapped to the window, where
        // the picture starts. Picture pixels and widget coordinates agree at a device pixel ratio
        // of 1.
        const QRect box(label->mapTo(window, QPoint(0, 0)), label->size());
        // The text colour comes from the palette, not from the picture, where smoothing blends it
        // with the background.
        const QColor text = label->palette().color(label->foregroundRole());
        const double contrast = Contrast(text, Background(shot, box));
        // The limit is tested before rounding: 4.46 fails although the message prints it as 4.5.
        if (contrast < 4.5)
            unreadable << QString("%1 %2").arg(name).arg(contrast, 0, 'f', 1);
    }
    return unreadable;
}
}

// The tournament lobby with the generated pictures, the form's Chinese
// captions and a record as the server sends it, drawn in a real X server.
class TestContestLobbyScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lobbyWithTablesAndPlayers();
    void lobbyWithSatellites();
    void joinDialog();
    void informationDialog();

private:
    // A failed check in Save or Shoot returns from that helper alone. The test is marked as
    // failed, but its next statements still run.
    static void Save(QWidget *window, const QString &fileName);
    void Shoot(const QVariantMap &body, const QString &fileName, int action);

    TestWebServer m_web;
    // installTranslator does not take ownership, so the translator is a member and lives as long
    // as the tests run.
    QTranslator m_translator;
};

void TestContestLobbyScreenshot::initTestCase()
{
    // Comes first, so that paths asked of QStandardPaths later on are the test locations and not
    // the user's own.
    QStandardPaths::setTestModeEnabled(true);
    ContestTest::UseProgramFolder();
    ContestTest::LogIn();
    // The build's program folder holds the client's translation.
    if (!qEnvironmentVariableIsEmpty("KARVEMO_PROGRAM_DIR")) {
        // The name has no suffix because QTranslator::load tries it with .qm as well. The lookup
        // is in the current directory, so it comes after UseProgramFolder.
        QVERIFY(m_translator.load(QStringLiteral("texaspoker_zh"), QDir::currentPath()));
        qApp->installTranslator(&m_translator);
    }
    QVERIFY(m_web.listen());
    m_web.route("/gamec/media/contesthall.do",
                TestWebServer::Reply::html(QString::fromUtf8(
                    "<html><body style='margin:0;background:#10202c;color:#ffc600;font-family:WenQuanYi Micro Hei'>"
                    "<h3 style='margin:8px'>比赛大厅</h3><p style='margin:8px;color:#fff'>周日大奖赛 20:00 开赛</p>"
                    "</body></html>").toUtf8()));
    // Set once the server listens and before the first window is made, so that the lobby page
    // comes from the route above and not from the network.
    ConfigStore::Instance().Set(WebPageUrls::SETTING_KEY, m_web.baseUrl());
}

// Shows a new lobby window, fills it with body and the given player action, adds three players at
// a table and saves the picture. A new window for each call keeps the lists of one record out of
// the next picture.
void TestContestLobbyScreenshot::Shoot(const QVariantMap &body, const QString &fileName, int action)
{
    boost::shared_ptr<ContestLobbyWindow> window = CreateContestLobbyWindow(nullptr, Qt::WindowFlags());
    window->SetContest(ContestTest::ListedContest(61));
    window->ShowWindow(true);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    Ui_ContestLobbyWindowClass *form = window->Form();
    // The spinner goes when the web page has finished loading. Without this wait the picture could
    // show the spinner in place of the page.
    QTRY_VERIFY_WITH_TIMEOUT(!form->spinWidget->isVisible(), 10000);

    // Works on a copy, in which action replaces any CONTEST_PLAYER_ACTION that body brings.
    QVariantMap detail = body;
    detail["CONTEST_PLAYER_ACTION"] = action;
    // static_pointer_cast checks nothing: this is right only while Message makes a
    // GetContestInfoResponse for command 25.
    const boost::shared_ptr<GetContestInfoResponse> reply =
        boost::static_pointer_cast<GetContestInfoResponse>(ContestTest::Message(25, detail));
    window->UpdateContestInfo(reply->GetContest());
    // The satellite record has no tables, and then there is no first row to choose.
    if (form->tableList->model()->rowCount() > 0)
        form->tableList->setCurrentIndex(form->tableList->model()->index(0, 0));
    PlayerListPtr players(new PlayerList);
    const QStringList nicks{QString::fromUtf8("小龙"), QString::fromUtf8("牌神"), QStringLiteral("Lucky7")};
    // Gives the ids 100 to 102 the balances 12500, 9400 and 6300, the same as the first three
    // registered players in lobbyWithTablesAndPlayers.
    for (int i = 0; i < nicks.size(); ++i) {
        PlayerPtr player(new Player);
        player->SetPlayerId(100 + i);
        player->SetUserNick(nicks.at(i));
        player->SetBalance(12500 - 3100 * i);
        players->append(player);
    }
    // 31 is the first table of that record, the one chosen above.
    window->ShowPlayersInTable(31, players);

    Save(window.get(), fileName);
}

void TestContestLobbyScreenshot::Save(QWidget *window, const QString &fileName)
{
    // An unset variable gives an empty string, which the next check refuses; otherwise the
    // pictures would land in the current directory.
    const QString folder = QString::fromLocal8Bit(qgetenv("KARVEMO_SCREENSHOT_DIR"));
    QVERIFY(!folder.isEmpty());
    QVERIFY(QDir().mkpath(folder));
    // The layouts the last changes asked for are done before the picture.
    QCoreApplication::sendPostedEvents();
    const QImage shot = window->grab().toImage();
    // Fails on a scaled screen: at a ratio of 2 a window 835 wide would give a picture 1670 wide.
    QCOMPARE(shot.size(), window->size());
    // The file's suffix chooses the format. Saving comes before the check of the texts, so a
    // failed check still leaves a picture to look at.
    QVERIFY(shot.save(QDir(folder).filePath(fileName)));
    // No caption, server text or column is cut off.
    QCOMPARE(TextFit::Unfitting(window), QStringList());
}

void TestContestLobbyScreenshot::joinDialog()
{
    boost::shared_ptr<JoinContestWindow> dialog = CreateJoinContestWindow(nullptr, Qt::WindowFlags());
    dialog->ShowWindow(true);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // The texts are set while the dialog is visible, so the layout they need is still pending
    // until Save sends the posted events.
    dialog->SetJoinContestPrerequisite(QString::fromUtf8("周日大奖赛;1000+100 筹码;报名中;每周日晚8点开赛"),
                                       QString::fromUtf8("参赛条件：账户余额不少于 1100 筹码"),
                                       QString::fromUtf8("您的账户余额不足，不能报名"));
    Save(dialog.get(), QStringLiteral("joincontest_refused.png"));
    QCOMPARE(Unreadable(dialog.get(), {"label_contest_info", "label_prerequisite", "label_error_msg", "label_3"}),
             QStringList());

    // A second dialog with much longer texts, to see that they still fit; the contrast was checked
    // on the first.
    boost::shared_ptr<JoinContestWindow> longer = CreateJoinContestWindow(nullptr, Qt::WindowFlags());
    longer->ShowWindow(true);
    QVERIFY(QTest::qWaitForWindowExposed(longer.get()));
    longer->SetJoinContestPrerequisite(
        QString::fromUtf8("周日大奖赛 超级碗 年度总决赛资格赛;5000+500 筹码或资格赛参赛券一张;报名中;"
                          "每周日晚8点开赛，冠军直通年度总决赛，奖池保底10万筹码"),
        QString::fromUtf8("参赛条件：账户余额不少于 5500 筹码，或持有本周资格赛参赛券一张，等级不低于 3 级"),
        QString::fromUtf8("您的账户余额不足，也没有资格赛参赛券，不能报名；请先充值或参加资格赛"));
    Save(longer.get(), QStringLiteral("joincontest_long.png"));
}

void TestContestLobbyScreenshot::informationDialog()
{
    boost::shared_ptr<ContestInfoDialog> dialog = CreateContestInfoDialog(nullptr, Qt::WindowFlags());
    ContestPtr contest = ContestTest::ListedContest(61);
    contest->SetContestName(QString::fromUtf8("周日大奖赛"));
    contest->SetJoinPrerequisite(QString::fromUtf8("1000+100 筹码"));
    contest->SetCapacity(300);
    contest->SetMinCapacity(20);
    contest->SetInitialChip(1500);
    ContestBetListPtr levels(new ContestBetList);
    // Each level doubles the blinds, from 25/50 at level 1 to 800/1600 at level 6. The ante is 0
    // up to level 3, then 40, 80 and 160.
    for (int level = 1; level <= 6; ++level) {
        ContestBet bet;
        bet.SetBetLevel(level);
        bet.SetSmallBlind(25 << (level - 1));
        bet.SetBigBlind(50 << (level - 1));
        bet.SetAnte(level > 3 ? 5 << (level - 1) : 0);
        bet.SetBetDuration(15);
        levels->append(bet);
    }
    contest->SetBetList(levels);
    ContestPrizeListPtr prizes(new ContestPrizeList);
    // First place, last place and percentage. The last row covers places 4 to 10, and the
    // percentages add up to 100.
    const int rows[][3] = {{1, 1, 40}, {2, 2, 25}, {3, 3, 15}, {4, 10, 20}};
    for (const auto &row : rows) {
        ContestPrize prize;
        prize.SetFirstPlace(row[0]);
        prize.SetLastPlace(row[1]);
        prize.SetPercentage(row[2]);
        prizes->append(prize);
    }
    contest->SetPrizeList(prizes);
    dialog->SetContestInfo(contest);
    dialog->ShowWindow(true);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    Save(dialog.get(), QStringLiteral("contestinfo.png"));

    // With the tournament's page the prize list keeps its narrow place.
    boost::shared_ptr<ContestInfoDialog> withPage = CreateContestInfoDialog(nullptr, Qt::WindowFlags());
    // The same record is changed for the second dialog, which is possible here because the first
    // picture is already saved.
    contest->SetImageInTable(QStringLiteral("moon.png"));
    contest->SetJoinPrerequisite(QString::fromUtf8("1000+100 筹码，或一张周日大奖赛的资格赛参赛券"));
    withPage->SetContestInfo(contest);
    withPage->ShowWindow(true);
    QVERIFY(QTest::qWaitForWindowExposed(withPage.get()));
    Save(withPage.get(), QStringLiteral("contestinfo_page.png"));
}

void TestContestLobbyScreenshot::lobbyWithTablesAndPlayers()
{
    // The double semicolon in the rules makes an empty line, while the one that ends the prizes
    // adds no line.
    const QVariantMap body{
        {"CONTEST_ID", 61},
        {"CONTEST_NAME", QString::fromUtf8("周日大奖赛")},
        {"CONTEST_TITLE", QString::fromUtf8("周日大奖赛;1000+100 筹码;正在进行：第3级别;每周日晚8点开赛，奖池10万")},
        {"CONTEST_DETAIL", QString::fromUtf8("德州扑克 无限注;起手筹码 1500;每15分钟升盲;;报名截止：第4级别")},
        {"CONTEST_PRIZE", QString::fromUtf8("第1名：40%;第2名：25%;第3名：15%;第4-10名：20%;")},
        {"CONTEST_TABLES", QVariantList{QVariantMap{{"TABLE_ID", 31}, {"PLAYER_COUNT", 9}, {"MAX_CHIP_COUNT", 12500}, {"MIN_CHIP_COUNT", 800}},
                                        QVariantMap{{"TABLE_ID", 32}, {"PLAYER_COUNT", 8}, {"MAX_CHIP_COUNT", 9800}, {"MIN_CHIP_COUNT", 1200}},
                                        QVariantMap{{"TABLE_ID", 33}, {"PLAYER_COUNT", 7}, {"MAX_CHIP_COUNT", 6100}, {"MIN_CHIP_COUNT", 450}}}},
        {"CONTEST_REGISTERS", QVariantList{QVariantMap{{"PLAYER_ID", 100}, {"USERNICK", QString::fromUtf8("小龙")}, {"CHIP_COUNT", "12500"}, {"RANK", 1}},
                                           QVariantMap{{"PLAYER_ID", 101}, {"USERNICK", QString::fromUtf8("牌神")}, {"CHIP_COUNT", "9400"}, {"RANK", 2}},
                                           QVariantMap{{"PLAYER_ID", 102}, {"USERNICK", "Lucky7"}, {"CHIP_COUNT", "6300"}, {"RANK", 3}},
                                           QVariantMap{{"PLAYER_ID", 103}, {"USERNICK", QString::fromUtf8("红桃A")}, {"CHIP_COUNT", "2100"}, {"RANK", 4}}}}};
    Shoot(body, QStringLiteral("contestlobby_tables.png"), 1);
}

void TestContestLobbyScreenshot::lobbyWithSatellites()
{
    // No tables here: the satellite list takes their place in the window. Of a status such as
    // 1:报名中 the list shows the part after the colon.
    const QVariantMap body{
        {"CONTEST_ID", 61},
        {"CONTEST_TITLE", QString::fromUtf8("月度总决赛;5000+500 筹码;报名中;卫星赛冠军直通决赛")},
        {"CONTEST_DETAIL", QString::fromUtf8("奥马哈 底池限注;起手筹码 3000")},
        {"CONTEST_PRIZE", QString::fromUtf8("冠军：50%;亚军：30%;季军：20%")},
        {"CONTEST_SATELLITE_LIST", QVariantList{
             QVariantMap{{"CONTEST_ID", 70}, {"CONTEST_NAME", QString::fromUtf8("卫星赛 A")}, {"CONTEST_REGISTER_FEE", "50+5"},
                         {"CONTEST_STATUS", QString::fromUtf8("1:报名中")}, {"CONTEST_REGISTER_COUNT", 12}, {"CONTEST_CAPACITY", 90}},
             QVariantMap{{"CONTEST_ID", 71}, {"CONTEST_NAME", QString::fromUtf8("卫星赛 B")}, {"CONTEST_REGISTER_FEE", "100+10"},
                         {"CONTEST_STATUS", QString::fromUtf8("2:进行中")}, {"CONTEST_REGISTER_COUNT", 45}, {"CONTEST_CAPACITY", 45}}}}};
    // Action 2 shows the withdraw button, where the other lobby picture has the register button.
    Shoot(body, QStringLiteral("contestlobby_satellites.png"), 2);
}

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included after it.
QTEST_MAIN(TestContestLobbyScreenshot)
#include "tst_contestlobbyscreenshot.moc"
