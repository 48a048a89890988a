// The lobby as the player meets it: logged in through the login window
// against the test peer, the tournament tab lists the server's tournaments
// and a double click on a cash table opens its table window, once.
#include "ConfigStore.h"
#include "Connection.h"
#include "ContestLobbyWindow.h"
#include "GameLobbyPresenter.h"
#include "GameLobbyWindow.h"
#include "GameTableWindow.h"
#include "LobbyGameWindows.h"
#include "LoginWindow.h"
#include "PingBarrier.h"
#include "ResourcePaths.h"
#include "SystemMessageWindow.h"
#include "TestPeer.h"
#include "TestWebServer.h"
#include "WindowPositionSync.h"

#include <QCheckBox>
#include <QListWidget>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeView>
#include <QWebView>
#include <QtTest>

namespace {
// One GAME_TABLES row as the peer sends it. It names port 1 on the loopback host instead of the
// peer's own port, so the row does not lead a table window to m_peer, which plays the lobby's
// server.
QVariantMap CashTable(int tableId, const QString &name)
{
    return QVariantMap{{"GAME_CATEGORY", 1}, {"TABLE_ID", tableId}, {"TABLE_NAME", name}, {"PLAYER_COUNT", 4},
                       {"TABLE_BET_RANGE", "5/10"}, {"GAME_CAPACITY", 1}, {"GAME_LEVEL", 4},
                       {"GAME_LIMIT_TYPE", 2}, {"IP", "127.0.0.1"}, {"PORT", 1}};
}

// One CONTEST_LIST row. The status joins a number and a text with a colon, and the list is
// expected to show the text alone: "2:open" reads "open" in column 3.
QVariantMap Tournament(int contestId, const QString &name, const QString &start, const QString &status)
{
    return QVariantMap{{"CONTEST_ID", contestId}, {"CONTEST_NAME", name}, {"CONTEST_START_TIME", start},
                       {"CONTEST_STATUS", status}, {"CONTEST_REGISTER_FEE", "100+10"},
                       {"CONTEST_REGISTER_COUNT", 12}, {"CONTEST_TYPE", "2"}, {"CONTEST_CAPACITY", 90},
                       {"GAME_CAPACITY", 1}, {"SERVER_LIST", QStringList{"127.0.0.1:1"}}};
}

// Collects the program's top-level widgets of type W, hidden ones included, without asking the
// lobby what it opened. The cast accepts derived classes too, so asking for GameTableWindow also
// finds Omaha windows, and a count of 1 rules out a second table window of either game.
template <class W>
QList<W *> TopLevel()
{
    QList<W *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (W *window = qobject_cast<W *>(widget))
            found << window;
    }
    return found;
}
}

// The two servers are members so that they stay up from initTestCase through the test, while the
// client's connections and web views still use them.
class TestLobbyAfterLogin : public QObject
{
    Q_OBJECT

    TestPeer m_peer;
    TestWebServer m_web;

private slots:
    void initTestCase()
    {
        // Moves the standard paths to Qt's test locations, so the settings written below stay
        // apart from those of a real user. It has to come before anything asks for such a path.
        QStandardPaths::setTestModeEnabled(true);
        // As the client's application object does.
        WindowPositionSync::Install();
        // The forms name their pictures relative to the program's folder.
        QVERIFY(QDir::setCurrent(qEnvironmentVariable("KARVEMO_PROGRAM_DIR")));
        qputenv(kResourceDirectoryVariable, qgetenv("KARVEMO_PROGRAM_DIR"));
        // Both servers listen before the configuration is written, because the host, port and base
        // address stored below are read from them.
        QVERIFY(m_peer.listen());
        QVERIFY(m_web.listen());
        const char *const pages[] = {"/gamec/html/hall/lastmsgs.html", "/gamec/html/media/gamehallright.html",
                                     "/gamec/html/hall/star.html", "/gamec/html/hall/welcome.html",
                                     "/gamec/loginmsg.do"};
        // Each page shows its own path as its text, so a panel in the screenshot tells which page
        // it loaded.
        for (const char *page : pages)
            m_web.route(page, TestWebServer::Reply::html(QByteArray("<html><body style=\"background:#203040;"
                                                                    "color:#e0e0e0\">") + page + "</body></html>"));
        ConfigStore::Instance().Set("login-hostname", m_peer.host());
        ConfigStore::Instance().Set("login-port", QString::number(m_peer.port()));
        ConfigStore::Instance().Set("web-host", m_web.baseUrl());
        Connection::SetReconnectInterval(50);
        GameLobbyWindow::SetExitHandler([](int) {});

        // The replies are laid down before the login starts, so the peer has an answer ready
        // whenever the client asks.
        m_peer.reply(1, 1, QVariantMap{{"PLAYER_ID", 4242}, {"USERNAME", "lina"}, {"USERNICK", "Lina"},
                                       {"USER_MONEY", 5000}, {"STAR_COUNT", 2}});
        const QVariantMap tables{{"GAME_TYPE", 1},
                                 {"GAME_TABLES", QVariantList{CashTable(501, "Lotus"), CashTable(502, "Jade")}}};
        // Commands 2 and 47 get the same two tables, and 22 and 48 the same three tournaments. The
        // row counts checked later therefore hold whichever command of a pair filled the list
        // last.
        m_peer.reply(2, 1, tables);
        m_peer.reply(47, 1, tables);
        const QVariantMap contests{
            {"CONTEST_LIST_TYPE", 0},
            {"CONTEST_LIST", QVariantList{Tournament(71, "Sunday Major", "05-02 20:00", "2:open"),
                                          Tournament(72, "Night Turbo", "05-02 23:30", "3:soon"),
                                          Tournament(73, "Monday Freeroll", "05-03 09:00", "5:running")}}};
        m_peer.reply(22, 1, contests);
        m_peer.reply(48, 1, contests);
        // With nothing joined, the lobby has no tournament to open a connection for, and the test
        // deals with the lobby's own connection alone.
        m_peer.reply(38, 1, QVariantMap{{"JOINED_CONTEST", QVariantList{}}});
    }

    void tournamentsListedAndOneTableWindowPerTable()
    {
        boost::shared_ptr<LoginWindow> login = CreateLoginWindow();
        static_cast<ILoginView *>(login.get())->ShowWindow(true);
        login->findChild<QLineEdit *>("tbUserName")->setText("lina");
        login->findChild<QLineEdit *>("tbPassword")->setText("pw");
        QTest::mouseClick(login->findChild<QPushButton *>("okButton"), Qt::LeftButton);
        // The lobby comes into being after the login reply has crossed the socket, so this polls
        // while events run instead of checking once after the click.
        QTRY_VERIFY_WITH_TIMEOUT(login->GetLobbyWindow() != nullptr, 5000);
        const boost::shared_ptr<GameLobbyWindow> lobby = login->GetLobbyWindow();
        auto child = [&lobby](const char *name) { return lobby->findChild<QWidget *>(name); };
        QVERIFY(QTest::qWaitForWindowExposed(lobby.get()));

        // The welcome page and the three panels come from the web host.
        QVERIFY(m_web.waitForRequest("/gamec/html/hall/welcome.html"));
        QVERIFY(m_web.waitForRequest("/gamec/html/hall/star.html"));
        QCOMPARE(lobby->findChildren<SystemMessageWindow *>().size(), 1);
        // It opens over the lobby, as a window manager would place it, and
        // not in a corner of the screen over the lobby's own header.
        SystemMessageWindow *welcome = lobby->findChild<SystemMessageWindow *>();
        QVERIFY(QTest::qWaitForWindowExposed(welcome));
        QTRY_VERIFY2_WITH_TIMEOUT(lobby->frameGeometry().contains(welcome->frameGeometry()),
                                  qPrintable(QString("welcome at %1,%2, lobby at %3,%4")
                                                 .arg(welcome->x()).arg(welcome->y()).arg(lobby->x()).arg(lobby->y())),
                                  5000);
        QTRY_VERIFY_WITH_TIMEOUT(child("webView_2")->isVisible(), 5000);

        // The tournament tab lists the server's tournaments.
        QTest::mouseClick(child("tvContest"), Qt::LeftButton);
        // This proves that the request reached the peer, not that the answer is back in the lobby;
        // the row count below is therefore polled.
        QVERIFY(m_peer.waitForCommand(22));
        QTreeView *tournaments = lobby->findChild<QTreeView *>("tvContestList");
        QListWidget *info = lobby->findChild<QListWidget *>("contest_info");
        QTRY_COMPARE_WITH_TIMEOUT(tournaments->model()->rowCount(), 3, 5000);
        QVERIFY(tournaments->isVisible());
        QStringList names;
        for (int i = 0; i < tournaments->model()->rowCount(); ++i)
            names << tournaments->model()->index(i, 1).data().toString();
        QCOMPARE(names, (QStringList{"Sunday Major", "Night Turbo", "Monday Freeroll"}));
        QCOMPARE(tournaments->model()->index(0, 3).data().toString(), QString("open"));
        QVERIFY(info->isVisible());
        // Selecting the row must fill the info list before the call returns, since its count is
        // read with no wait in between.
        tournaments->setCurrentIndex(tournaments->model()->index(0, 0));
        QVERIFY(info->count() > 0);
        QCOMPARE(info->item(0)->text(), QString("Sunday Major"));
        const QString shots = qEnvironmentVariable("KARVEMO_SCREENSHOT_DIR");
        // The picture is optional: without the variable, or when the folder cannot be made, the
        // test goes on without one.
        if (!shots.isEmpty() && QDir().mkpath(shots))
            lobby->grab().save(shots + "/lobby_tournaments.png");

        // Back to the cash tables: a double click opens the table window once.
        QTest::mouseClick(child("texasTableBtn"), Qt::LeftButton);
        QTreeView *tables = lobby->findChild<QTreeView *>("tvGameTable");
        // The view may have no model yet while this polls, so the pointer is tested before the row
        // count.
        QTRY_VERIFY_WITH_TIMEOUT(tables->model() && tables->model()->rowCount() == 2, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(tables->isVisible(), 2000);
        const QModelIndex first = tables->model()->index(0, 0);
        const QString name = first.data().toString();
        // Taken once the list is visible and filled, because the rectangle depends on the layout.
        // It is in viewport coordinates, which is why the clicks below go to the viewport and not
        // to the view around it.
        const QPoint where = tables->visualRect(first).center();
        QTest::mouseClick(tables->viewport(), Qt::LeftButton, Qt::NoModifier, where);
        QTest::mouseDClick(tables->viewport(), Qt::LeftButton, Qt::NoModifier, where);
        QTRY_COMPARE_WITH_TIMEOUT(TopLevel<GameTableWindow>().size(), 1, 2000);
        GameTableWindow *table = TopLevel<GameTableWindow>().first();
        QVERIFY(table->isVisible());
        // The cell may hold more than the table's name, so the title is looked for within its
        // text.
        QVERIFY(name.contains(table->windowTitle()));
        QCOMPARE(lobby->GameWindows()->GetTexasCashWindows().size(), 1);

        // The second double click reaches the list; once everything it set
        // going has run (a ping on the lobby's connection has come round),
        // there is still the one window.
        QSignalSpy activated(tables, &QAbstractItemView::doubleClicked);
        QTest::mouseDClick(tables->viewport(), Qt::LeftButton, Qt::NoModifier, where);
        // The spy was attached after the first double click, so a count of 1 belongs to the
        // second. Without it, a click that missed the row would pass for a table that was not
        // opened twice.
        QCOMPARE(activated.count(), 1);
        QVERIFY(PingBarrier(m_peer, *lobby->GetPresenter()->GetConnection()));
        QCOMPARE(TopLevel<GameTableWindow>().size(), 1);
        QCOMPARE(lobby->GameWindows()->GetTexasCashWindows().size(), 1);
        // Selecting a tournament earlier filled the info list and must not have opened a
        // tournament lobby as well.
        QVERIFY(TopLevel<ContestLobbyWindow>().isEmpty());
    }
};

QTEST_MAIN(TestLobbyAfterLogin)
#include "tst_lobbyafterlogin.moc"
