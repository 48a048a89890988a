// What the lobby window itself does with its web panels, page buttons,
// header links, the links of the operator's pages and the lobby notices.
#include "ConfigStore.h"
#include "ContestInfoLines.h"
#include "ContestListsPanel.h"
#include "GameLobbyPresenter.h"
#include "GameLobbyWindow.h"
#include "LinkOpener.h"
#include "LobbyGameWindows.h"
#include "LobbyTestSupport.h"
#include "MailBoxWindow.h"
#include "PersonalInfoWindow.h"
#include "ResourcePaths.h"
#include "SystemMessageWindow.h"
#include "TestWebServer.h"
#include "WebPageUrls.h"
#include "WindowFactory.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeView>
#include <QWebView>
#include <QtTest>

using namespace LobbyTest;

// Receives the http addresses that would otherwise open in the system browser. It is registered by
// object and method name, so open() has to stay a slot with that name.
class BrowserProbe : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

// Each test gets a lobby window of its own, while the web server stays up for the whole run. Tests
// reach the form's widgets by object name through Child(), so renaming a widget in the form breaks
// them.
class TestLobbyWindowPages : public QObject
{
    Q_OBJECT

    TestWebServer m_web;
    BrowserProbe m_browser;
    // Made in init() and released in cleanup(). A test may release it earlier, since resetting an
    // empty pointer does nothing.
    boost::shared_ptr<GameLobbyWindow> m_lobby;

    // Null if the lobby has no child with both this name and this type.
    template <class T>
    T *Child(const char *name) const
    {
        return m_lobby->findChild<T *>(name);
    }

    // The number is the total since init() cleared the request log, not the number of new
    // requests: after a second show it is 2.
    void WaitForPanels(int times)
    {
        for (const char *page : {"/gamec/html/hall/lastmsgs.html", "/gamec/html/media/gamehallright.html",
                                 "/gamec/html/hall/star.html"})
            QTRY_COMPARE_WITH_TIMEOUT(m_web.requestCount(page), times, 5000);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qputenv(kResourceDirectoryVariable, qgetenv("KARVEMO_PROGRAM_DIR"));
        QVERIFY(m_web.listen());
        // The notice addresses used further down are not among these routes; those tests count
        // windows and do not look at the pages.
        for (const char *page : {"/gamec/html/hall/lastmsgs.html", "/gamec/html/media/gamehallright.html",
                                 "/gamec/html/hall/star.html", "/gamec/html/hall/welcome.html",
                                 "/gamec/user/userinfoshowexe.do", "/gamec/html/hall/menumail.html"})
            m_web.route(page, TestWebServer::Reply::html("<html><body>page</body></html>"));
        ConfigStore::Instance().Set(WebPageUrls::SETTING_KEY, m_web.baseUrl());
        QDesktopServices::setUrlHandler("http", &m_browser, "open");
        // An empty handler, so that a lobby that is closing cannot end the test program.
        GameLobbyWindow::SetExitHandler([](int) {});
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler("http");
    }

    void init()
    {
        ResetSession();
        m_web.clearRequests();
        m_browser.opened.clear();
        // The window is created after the session has been reset, so nothing from the previous
        // test shows in it.
        m_lobby = CreateWindow<GameLobbyWindow>();
    }

    void cleanup()
    {
        m_lobby.reset();
        // Objects that were handed to deleteLater() are deleted now and not in the middle of the
        // next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void everyShowReloadsThePanels()
    {
        // ShowWindow() both shows the lobby and opens the welcome page. The plain show() further
        // down reloads the panels but opens no second welcome window.
        static_cast<IGameLobbyView *>(m_lobby.get())->ShowWindow(true);
        WaitForPanels(1);
        QVERIFY(m_web.waitForRequest("/gamec/html/hall/welcome.html"));
        QCOMPARE(m_lobby->findChildren<SystemMessageWindow *>().size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(Child<QWebView>("webView")->isVisible(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(Child<QWebView>("webView_bottomLeft")->isVisible(), 5000);

        m_lobby->hide();
        m_lobby->show();
        WaitForPanels(2);
        // Only ShowWindow opens a welcome page, not every show.
        QCOMPARE(m_lobby->findChildren<SystemMessageWindow *>().size(), 1);
        QVERIFY(Child<QWebView>("webView")->isVisible());

        // The information panel's double click is connected once, however
        // often the lobby was shown.
        QListWidget *info = Child<QListWidget>("contest_info");
        // Giving the list as the parent adds the item to it and makes the list its owner.
        QListWidgetItem *satellite = new QListWidgetItem("satellite", info);
        // The tag in the item's user data, and not its text, marks the line as a satellite entry.
        satellite->setData(Qt::UserRole, QString(ContestInfoLines::SatelliteTag));
        QSignalSpy spy(m_lobby->ContestLists(), &ContestListsPanel::SignalSatelliteRequested);
        // Stands in for a real double click. The lobby has been shown twice by now, so a
        // connection made on each show would give two signals instead of one.
        emit info->itemDoubleClicked(satellite);
        QCOMPARE(spy.size(), 1);
        // The same double click has to bring the sit-and-go list to the front.
        QVERIFY(Child<QAbstractButton>("sitAndGoBtn")->isChecked());
        QVERIFY(Child<QWidget>("tvSngContestList")->isVisible());
    }

    void webPanelsHaveOneOwner_data()
    {
        QTest::addColumn<QString>("panelName");
        QTest::newRow("top") << "webView";
        QTest::newRow("right") << "webView_2";
        QTest::newRow("bottom") << "webView_bottomLeft";
    }

    void webPanelsHaveOneOwner()
    {
        QFETCH(QString, panelName);
        const QByteArray panel = panelName.toLatin1();
        // The web panels alone answer a panel's load; the window has no slot
        // the form would bind to it by name.
        const QByteArray slot = "on_" + panel + "_loadFinished(bool)";
        // indexOfSlot() wants the normalized signature, for instance
        // "on_webView_2_loadFinished(bool)", and returns -1 if neither the window nor its base
        // classes have such a slot. If there were one, the form's connection by name would handle
        // the load a second time.
        QCOMPARE(m_lobby->metaObject()->indexOfSlot(slot.constData()), -1);
        QVERIFY(!Child<QWebView>(panel)->isVisible());
        static_cast<IGameLobbyView *>(m_lobby.get())->ShowWindow(true);
        QTRY_VERIFY_WITH_TIMEOUT(Child<QWebView>(panel)->isVisible(), 5000);
    }

    // The windows are counted right after the second click, without waiting, so there must be no
    // leftover from the first click at that moment.
    void pageButtonsKeepOneWindowEach()
    {
        Child<QAbstractButton>("pushButton_personal")->click();
        Child<QAbstractButton>("pushButton_personal")->click();
        QCOMPARE(m_lobby->findChildren<PersonalInfoWindow *>().size(), 1);
        QVERIFY(m_web.waitForRequest("/gamec/user/userinfoshowexe.do"));
    }

    void mailBoxEndsTheMailSign()
    {
        // A mail count above zero starts the blinking sign's timer, which the next line needs
        // before the button can be seen to stop it.
        m_lobby->SetMailCount(3);
        QVERIFY(m_lobby->MailSignTimer());
        Child<QAbstractButton>("pushButton_mailbox")->click();
        QVERIFY(!m_lobby->MailSignTimer());
        // The lobby is not shown in this test, so isVisible() would be false in any case;
        // isHidden() tells whether the letter itself was hidden.
        QVERIFY(Child<QLabel>("letter_mailbox")->isHidden());
        QCOMPARE(m_lobby->findChildren<MailBoxWindow *>().size(), 1);
        QVERIFY(m_web.waitForRequest("/gamec/html/hall/menumail.html"));
    }

    void headerLinks()
    {
        Child<QAbstractButton>("label_help")->click();
        Child<QAbstractButton>("label_statement")->click();
        // Comparing the whole list checks the order of the two links and that nothing else was
        // opened.
        QCOMPARE(m_browser.opened, (QList<QUrl>{QUrl(m_web.baseUrl() + "/help/newcomer_01.html?cid="),
                                                QUrl(m_web.baseUrl() + "/help/tiaokuan.html?cid=")}));
    }

    // Unlike the page buttons, a notice does not replace the one before it: two calls leave two
    // windows.
    void serverNoticesOpenOneWindowEach()
    {
        m_lobby->ShowSystemMessage(m_web.baseUrl() + "/notice/a.html");
        m_lobby->ShowSystemMessage(m_web.baseUrl() + "/notice/b.html");
        QCOMPARE(m_lobby->findChildren<SystemMessageWindow *>().size(), 2);
    }

    void noticesReachTheTablesOnlyWhenNotEmpty()
    {
        QSignalSpy spy(m_lobby.get(), &GameLobbyWindow::SignalTableMessage);
        // An empty message must be dropped before the signal, so the tables never see it.
        m_lobby->BroadcastTableMessage(QString());
        QCOMPARE(spy.size(), 0);
        m_lobby->BroadcastTableMessage("Server restarts at 3");
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().first().toString(), QString("Server restarts at 3"));
    }

    void contestLinkOpensTheTournamentLobby()
    {
        SessionData::Instance().SetLobbyWindow(m_lobby.get());
        // The link can open only a contest the lobby already knows, so contest 71 is put into the
        // list first, with a server address.
        QVariantMap row = ContestRow(71);
        row.insert("SERVER_LIST", QStringList{"127.0.0.1:1"});
        // The list is handed straight to the presenter as a message, so no server connection is
        // needed.
        m_lobby->GetPresenter()->OnDataRetrievedContests(
            Message(22, {{"CONTEST_LIST_TYPE", 0}, {"CONTEST_LIST", QVariantList{row}}}));
        QCOMPARE(m_lobby->findChild<QTreeView *>("tvContestList")->model()->rowCount(), 1);

        LinkOpener::Instance().OpenInternalLink("/contest/?ctid=71");
        QCOMPARE(m_lobby->GameWindows()->GetContestLobbies().keys(), QList<long>{71});
        // Contest 72 is not in the list, so its link opens nothing and the number of contest
        // lobbies stays at 1.
        LinkOpener::Instance().OpenInternalLink("/contest/?ctid=72");
        QCOMPARE(m_lobby->GameWindows()->GetContestLobbies().size(), 1);

        // The link opener forgets the lobby's windows with the lobby.
        QVERIFY(LinkOpener::Instance().GetWindowOpener());
        // Releasing the lobby has to clear the window opener by itself; nothing else in this test
        // does so.
        m_lobby.reset();
        QVERIFY(!LinkOpener::Instance().GetWindowOpener());
    }
};

QTEST_MAIN(TestLobbyWindowPages)
#include "tst_lobbywindowpages.moc"
