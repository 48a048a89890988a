// The lobby window as a player meets it: logged in through the login window
// against the test peer, with the player's figures, the server clock and both
// cash lists served by the peer, drawn with the generated pictures and the
// client's translation (screenshot in KARVEMO_SCREENSHOT_DIR).
#include "CashTableList.h"
#include "ConfigStore.h"
#include "Connection.h"
#include "GameLobbyPresenter.h"
#include "GameLobbyWindow.h"
#include "GameTableListModel.h"
#include "GameTableSortFilterModel.h"
#include "LobbyPlayerPanel.h"
#include "LoginPresenter.h"
#include "LoginWindow.h"
#include "ResourcePaths.h"
#include "ServerClock.h"
#include "TestPeer.h"
#include "TestWebServer.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTranslator>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

namespace
{
// Where the rows say their table servers are: the test peer itself.
int g_tablePort = 1;

// Builds one table row under the keys the lobby reads. The big blind is twice the small one: a
// smallBlind of 10 gives the range "10/20", low 10 and high 20. The port is read from g_tablePort
// at the time of the call, so rows must not be built before the peer's port is stored there.
QVariantMap Row(int category, int id, const QString &name, int players, qint64 smallBlind, int limit, int level,
                int capacity, int depth)
{
    return QVariantMap{{"GAME_CATEGORY", category},
                       {"TABLE_ID", id},
                       {"TABLE_NAME", name},
                       {"PLAYER_COUNT", players},
                       {"TABLE_BET_RANGE", QString("%1/%2").arg(smallBlind).arg(2 * smallBlind)},
                       {"GAME_TABLE_BET_LOW", smallBlind},
                       {"GAME_TABLE_BET_HIGH", 2 * smallBlind},
                       {"GAME_LIMIT_TYPE", limit},
                       {"GAME_LEVEL", level},
                       {"GAME_CAPACITY", capacity},
                       {"CHIP_DEPTH", depth},
                       {"IP", "127.0.0.1"},
                       {"PORT", g_tablePort}};
}

// Twelve rows that pass the lobby's default filters, then two that do not, 14 in all.
QVariantList TexasRows()
{
    QVariantList rows;
    const QStringList names{QString::fromUtf8("翡翠厅"), QString::fromUtf8("红宝石"), QString::fromUtf8("新手桌"),
                            QString::fromUtf8("黄金港"), QString::fromUtf8("银河"), QString::fromUtf8("月光")};
    // The values cycle at different lengths so that the rows differ. For i = 7: id 107, the second
    // name followed by 8, 49 % 10 = 9 players, a small blind of 5 << 2 = 20 and depth 1.
    for (int i = 0; i < 12; ++i)
        rows << Row(1, 100 + i, names[i % names.size()] + QString::number(i + 1), (i * 7) % 10, 5LL << (i % 5), 2, 4,
                    1, i % 6);
    // Table 150 differs from the others in its limit type, 1 instead of 2, and table 151 in its
    // capacity, 2 instead of 1. Either difference is enough to keep a row out of the default view.
    rows << Row(1, 150, "limit table", 4, 10, 1, 4, 1, 2) << Row(1, 151, "six seats", 6, 10, 2, 4, 2, 2);
    return rows;
}

// Tables 200 and 201 have limit type 3 and are expected in the Omaha list. Table 202 has type 2
// and has to be filtered out, which leaves two of three.
QVariantList OmahaRows()
{
    return QVariantList{Row(2, 200, QString::fromUtf8("奥马哈一号"), 5, 20, 3, 4, 1, 2),
                        Row(2, 201, QString::fromUtf8("奥马哈二号"), 2, 50, 3, 4, 1, 3),
                        Row(2, 202, "no limit omaha", 2, 50, 2, 4, 1, 3)};
}

// Draws an 80 x 80 portrait and returns it as JPEG bytes for the web server. The ellipses span x
// from 22 to 58 and from 8 to 72, so the corner pixel (5, 5), which the test looks at later, keeps
// the background colour.
QByteArray AvatarJpeg()
{
    QImage image(80, 80, QImage::Format_RGB32);
    image.fill(QColor(60, 110, 160));
    QPainter p(&image);
    p.setBrush(QColor(240, 200, 160));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPoint(40, 32), 18, 20);
    p.drawEllipse(QPoint(40, 86), 32, 30);
    // The painter has to be finished with the image before the image is saved.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// The served avatar's background, give or take the JPEG's rounding.
bool IsAvatarBlue(const QColor &c)
{
    // JPEG is lossy, so each channel may be up to 15 off: red passes from 45 to 75.
    return qAbs(c.red() - 60) < 16 && qAbs(c.green() - 110) < 16 && qAbs(c.blue() - 160) < 16;
}

// Reads a clock label back as a number by comparing its picture with the ten digit pictures. The
// result is -1 if the label has no picture or shows something else, such as before the first
// server time.
int DigitOf(QLabel *label)
{
    if (label->pixmap(Qt::ReturnByValue).isNull())
        return -1;
    // QPixmap has no comparison of its own, so both sides are turned into images and compared by
    // content.
    for (int d = 0; d <= 9; ++d)
        if (label->pixmap(Qt::ReturnByValue).toImage() == QPixmap(GetSystemTimeDigitImagePath(d)).toImage())
            return d;
    return -1;
}
}

// One test runs the whole session from login to screenshot. The peer, the web server, the
// translation and the settings are prepared once, before any window exists.
class TestLobbyWindowAfterLogin : public QObject
{
    Q_OBJECT
private:
    TestPeer m_peer;
    TestWebServer m_web;
    QTranslator m_translator;
    QString m_configFolder;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void lobbyAfterLogin();
};

void TestLobbyWindowAfterLogin::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // The form names its pictures relative to the program's folder.
    const QString programDir = qEnvironmentVariable("KARVEMO_PROGRAM_DIR");
    QVERIFY(QDir::setCurrent(programDir));
    qputenv(kResourceDirectoryVariable, programDir.toLocal8Bit());
    // Loaded and installed before the login window is created, so that texts set during
    // construction are translated as well.
    QVERIFY(m_translator.load("texaspoker_zh", programDir));
    QCoreApplication::installTranslator(&m_translator);
    QVERIFY(m_peer.listen());
    QVERIFY(m_web.listen());
    // The number in the file name is the USER_THUMBNAIL of the login reply below; the two have to
    // agree for the avatar to be found.
    m_web.route("/images/thumbnail/3.jpg", TestWebServer::Reply::bytes(AvatarJpeg(), "image/jpeg"));
    m_web.route("/gamec/loginmsg.do", TestWebServer::Reply::html("<html><body>welcome</body></html>"));

    m_configFolder = ConfigStore::DefaultFolderPath();
    // Settings left by an earlier run are removed before the store is used here, so that the test
    // starts from the values set below.
    QDir(m_configFolder).removeRecursively();
    ConfigStore &config = ConfigStore::Instance();
    config.Set("login-hostname", m_peer.host());
    config.Set("login-port", QString::number(m_peer.port()));
    config.Set("web-host", m_web.baseUrl());
    // Leaving the lobby would otherwise reach the real exit handler; an empty one keeps the test
    // program running.
    GameLobbyWindow::SetExitHandler([](int) {});

    // The login reply. The player's id and money are above 4294967295, so a field cut to 32 bits
    // anywhere on the way would change them. The nickname contains tags, to show that they are
    // displayed as plain characters.
    m_peer.reply(1, 1,
                 QVariantMap{{"PLAYER_ID", qint64(5000000001LL)}, {"USERNAME", "wang"},
                             {"USERNICK", QString::fromUtf8("<b>王</b>大侠")}, {"USER_MONEY", qint64(8800000000LL)},
                             {"USER_EXPERIENCE", 640}, {"STAR_COUNT", 103}, {"EXPERIENCE_PERCENT", 64},
                             {"USER_THUMBNAIL", 3}});
    // The port is known now that the peer listens, and it has to be stored before the first list
    // request makes the rows.
    g_tablePort = m_peer.port();
    // The players of a table. The three entries give the count checked in the player tree; one
    // nickname has markup in it, and one chip count, 3000000000, is above the signed 32-bit limit
    // of 2147483647.
    m_peer.reply(32, 1,
                 QVariantMap{{"CONTEST_ID", -1},
                             {"TABLE_ID", 101},
                             {"PLAYER_LIST",
                              QVariantList{QVariantMap{{"PLAYER_ID", 11}, {"USERNICK", QString::fromUtf8("阿强")},
                                                       {"USER_GEOIP", QString::fromUtf8("上海")}, {"CHIP_COUNT", 25000}},
                                           QVariantMap{{"PLAYER_ID", 12}, {"USERNICK", "<i>lucky</i>"},
                                                       {"USER_GEOIP", QString::fromUtf8("广州")}, {"CHIP_COUNT", 9800}},
                                           QVariantMap{{"PLAYER_ID", 13}, {"USERNICK", QString::fromUtf8("小美")},
                                                       {"USER_GEOIP", QString::fromUtf8("北京")},
                                                       {"CHIP_COUNT", qint64(3000000000LL)}}}}});
    // Answered by a function because the reply depends on the request: type 2 gets the Omaha rows,
    // any other type the Texas rows, with the type sent back. The rows are built on each request,
    // after g_tablePort has been set.
    m_peer.onCommand(2, [](const QVariantMap &body) {
        const int type = body.value("GAME_TYPE").toInt();
        return QVariantMap{{"GAME_TYPE", type}, {"GAME_TABLES", type == 2 ? OmahaRows() : TexasRows()}};
    });
    // The later figures differ from the login's, with money up by 500 to 8800000500, so a changed
    // label proves that this reply was used. The time 21:05 gives the clock digits 2, 1, 0 and 5.
    m_peer.reply(43, 1,
                 QVariantMap{{"PLAYER_ID", qint64(5000000001LL)}, {"USER_MONEY", qint64(8800000500LL)},
                             {"USER_EXPERIENCE", 641}, {"STAR_COUNT", 103}, {"EXPERIENCE_PERCENT", 65},
                             {"SERVER_TIME", "21:05"}});
}

void TestLobbyWindowAfterLogin::cleanupTestCase()
{
    // The application refers to the translator, which is a member of this object, so it is taken
    // out before the object goes.
    QCoreApplication::removeTranslator(&m_translator);
    // Empty when the set-up stopped early: QDir("") is the working folder.
    if (!m_configFolder.isEmpty())
        QDir(m_configFolder).removeRecursively();
}

// The stages build on one another: login, Texas list, periodic figures, Omaha list, then the
// picture. What the peer answers arrives through the event loop, so those results are checked with
// retries.
void TestLobbyWindowAfterLogin::lobbyAfterLogin()
{
    boost::shared_ptr<LoginWindow> login = CreateLoginWindow();
    static_cast<ILoginView *>(login.get())->ShowWindow(true);
    login->findChild<QLineEdit *>("tbUserName")->setText("wang");
    login->findChild<QLineEdit *>("tbPassword")->setText("secret");
    QTest::mouseClick(login->findChild<QPushButton *>("okButton"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(login->GetLobbyWindow() != nullptr, 5000);
    boost::shared_ptr<GameLobbyWindow> lobby = login->GetLobbyWindow();
    QVERIFY(QTest::qWaitForWindowExposed(lobby.get()));
    // The title and the name label must carry the tags just as they were sent, neither stripped
    // nor escaped.
    QCOMPARE(lobby->windowTitle(), QString::fromUtf8("游戏大厅 - <b>王</b>大侠"));
    QCOMPARE(lobby->findChild<QLabel *>("label_username")->text(), QString("wang"));
    QCOMPARE(lobby->findChild<QLabel *>("label_name")->text(), QString::fromUtf8("<b>王</b>大侠"));
    QCOMPARE(lobby->findChild<QLabel *>("label_money")->text(), QString("8800000000"));
    // With a STAR_COUNT of 103, picture 3 is expected to be lit and picture 4 dark.
    QCOMPARE(lobby->PlayerPanel()->StarPicture(3), GetUserLevelLightImagePath());
    QCOMPARE(lobby->PlayerPanel()->StarPicture(4), GetUserLevelDarkImagePath());

    // The first Texas list fills the tree; the defaults show no-limit
    // beginner nine-seat tables only, most players first.
    CashTableList *texas = lobby->TexasList();
    // Model() holds what the server sent, 14 rows. Rows() is the filtered and sorted view of it,
    // without tables 150 and 151.
    QTRY_COMPARE_WITH_TIMEOUT(texas->Model()->rowCount(), 14, 5000);
    QCOMPARE(texas->Rows()->rowCount(), 12);
    QVERIFY(lobby->findChild<QLabel *>("label_Loading")->isHidden());
    // Compares the first and the last row shown: the player counts run from 9 down to 0.
    QVERIFY(texas->Rows()->index(0, 1).data().toInt() >= texas->Rows()->index(11, 1).data().toInt());

    // The player's figures and the server clock come every few seconds.
    lobby->GetPresenter()->SetTimerInterval(GameLobbyPresenter::LobbyTimer::PlayerInfo, 50);
    // The running colon shows that a server time has arrived, so the digit labels can be read
    // after it.
    QTRY_VERIFY_WITH_TIMEOUT(lobby->Clock()->IsColonRunning(), 5000);
    QCOMPARE(DigitOf(lobby->findChild<QLabel *>("label_systime_1")), 2);
    QCOMPARE(DigitOf(lobby->findChild<QLabel *>("label_systime_2")), 1);
    QCOMPARE(DigitOf(lobby->findChild<QLabel *>("label_systime_3")), 0);
    QCOMPARE(DigitOf(lobby->findChild<QLabel *>("label_systime_4")), 5);
    QTRY_COMPARE_WITH_TIMEOUT(lobby->findChild<QLabel *>("label_money")->text(), QString("8800000500"), 5000);
    lobby->GetPresenter()->SetTimerInterval(GameLobbyPresenter::LobbyTimer::PlayerInfo, 5000);

    // The Omaha tab asks for its own list.
    QTest::mouseClick(lobby->findChild<QPushButton *>("omahaTableBtn"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(lobby->OmahaList()->Model()->rowCount(), 3, 5000);
    QCOMPARE(lobby->OmahaList()->Rows()->rowCount(), 2);
    // Table 200 comes first, since its 5 players outnumber the 2 of table 201. Its CHIP_DEPTH of 2
    // is expected to read "40bb-100bb".
    QCOMPARE(lobby->OmahaList()->Rows()->index(0, 0).data().toString(),
             QString::fromUtf8("奥马哈一号") + QCoreApplication::translate("GameLobbyWindow", "(standard %1)").arg("40bb-100bb"));
    // translate() returns the English source text if it finds no translation, and then the
    // comparison above would pass as well. This check makes sure that the translation was really
    // used.
    QVERIFY(!lobby->OmahaList()->Rows()->index(0, 0).data().toString().contains("standard"));

    // Back on the Texas list, with the avatar downloaded, for the picture.
    QTest::mouseClick(lobby->findChild<QPushButton *>("texasTableBtn"), Qt::LeftButton);
    QLabel *avatar = lobby->findChild<QLabel *>("label_usericon");
    // The null test comes first because the label has no picture until the download is done. The
    // pixel lies outside the drawn figure, so it shows the served background.
    QTRY_VERIFY_WITH_TIMEOUT(!avatar->pixmap(Qt::ReturnByValue).isNull() && IsAvatarBlue(avatar->pixmap(Qt::ReturnByValue).toImage().pixelColor(5, 5)), 5000);
    QTreeView *tree = lobby->findChild<QTreeView *>("tvGameTable");
    // Making a row current is what fetches the table's players; the peer answers with the three
    // entries prepared for command 32.
    tree->setCurrentIndex(texas->Rows()->index(1, 0));
    QTreeWidget *players = lobby->findChild<QTreeWidget *>("tvGamePlayer");
    QTRY_COMPARE_WITH_TIMEOUT(players->topLevelItemCount(), 3, 5000);
    QVERIFY(!players->findItems("<i>lucky</i>", Qt::MatchExactly).isEmpty());
    // The mail sign and the clock are moved by direct calls, so the picture does not depend on
    // when their timers would fire.
    lobby->SetMailCount(2);
    lobby->OnShinningMail();
    lobby->OnShinningMail();
    lobby->Clock()->OnServerTimeTimeout();
    // Delivers what is still queued, such as layout requests, before the window is drawn.
    QCoreApplication::sendPostedEvents();

    const QString folder = qEnvironmentVariable("KARVEMO_SCREENSHOT_DIR");
    // The folder has to be given: without it the test fails here and writes no picture. mkpath()
    // also succeeds if the folder is already there.
    QVERIFY(!folder.isEmpty());
    QVERIFY(QDir().mkpath(folder));
    const QPixmap shot = lobby->grab();
    // The pixmap's size is in device pixels, so this holds at a scale factor of 1.
    QCOMPARE(shot.size(), QSize(1024, 738));
    QVERIFY(shot.save(folder + "/lobbywindow.png"));
    lobby->hide();
}

QTEST_MAIN(TestLobbyWindowAfterLogin)
#include "tst_lobbywindowafterlogin.moc"
