// The lobby's web panels, page buttons and header links against a local web
// host, and the windows that links in the operator's pages open.
#include "AccountInfoWindow.h"
#include "ChatRoomWindow.h"
#include "ClubWindow.h"
#include "CommonInfoDialog.h"
#include "ConfigStore.h"
#include "ContactUsWindow.h"
#include "ImageClipperWindow.h"
#include "LinkOpener.h"
#include "LobbyGameWindows.h"
#include "LobbyLinkWindowOpener.h"
#include "LobbyPageWindows.h"
#include "LobbyTestSupport.h"
#include "LobbyWebPanels.h"
#include "MailBoxWindow.h"
#include "OtherUserWindow.h"
#include "PageLinkOpener.h"
#include "PersonalInfoWindow.h"
#include "QAnimationLabel.h"
#include "ResourcePaths.h"
#include "SessionData.h"
#include "SystemMessageWindow.h"
#include "TestWebServer.h"
#include "WebPageUrls.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QPointer>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>
#include <boost/make_shared.hpp>

using namespace LobbyTest;

// Catches what would go to the system browser.
class BrowserProbe : public QObject
{
    Q_OBJECT
public:
    // Kept in order of arrival and emptied by init(), so a test can expect exact sizes and
    // positions.
    QList<QUrl> opened;
public slots:
    // QDesktopServices finds this method by the name given to setUrlHandler(), so it has to stay a
    // slot that takes one QUrl.
    void open(const QUrl &url) { opened << url; }
};

// A lobby window stand-in with the slot the clipper's success goes to.
class LobbyStandIn : public QWidget
{
    Q_OBJECT
public:
    // A count rather than a flag: a signal connected twice would show up as 2.
    int clipSuccesses = 0;
public slots:
    // The picture is ignored, which lets a test emit the clipper's signal with a null pointer.
    void OnSignalImageClipSuccess(const QPixmap *) { ++clipSuccesses; }
};

namespace {
// initTestCase() serves each of these with its own path as the body text, so a test can tell from
// a view's plain text which page it holds.
const char *const Pages[] = {"/gamec/html/hall/lastmsgs.html", "/gamec/html/media/gamehallright.html",
                             "/gamec/html/hall/star.html", "/gamec/html/hall/welcome.html",
                             "/gamec/user/userinfoshowexe.do", "/gamec/user/userinfochangeexe.do",
                             "/gamec/html/hall/menurank.html", "/gamec/html/hall/menuclub.html",
                             "/gamec/html/hall/menumail.html", "/gamec/html/hall/kefu.html",
                             "/gamec/user/index.do", "/notice/1.html"};

// The page windows' close button, by either of its names.
QAbstractButton *CloseButton(QWidget *window)
{
    // The first name wins if a window has both buttons; the result is null if it has neither.
    if (QAbstractButton *button = window->findChild<QAbstractButton *>("pushButton_close"))
        return button;
    return window->findChild<QAbstractButton *>("btn_close");
}

// Collects the application's top-level widgets of type W. A dialog with a parent still counts,
// since it is a window of its own, and so does a closed window until it is deleted. W needs
// Q_OBJECT for qobject_cast to tell it apart.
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

// The web server and the browser probe live for the whole run, while the session, the request log
// and the list of opened addresses start afresh for each test. Routes are not reset, so a test
// that changes one has to put it back.
class TestLobbyWebPages : public QObject
{
    Q_OBJECT

    TestWebServer m_web;
    BrowserProbe m_browser;

    QList<QString> Paths() const
    {
        QList<QString> paths;
        for (const TestWebServer::Request &request : m_web.requests())
            paths << request.path();
        return paths;
    }

private slots:
    void initTestCase()
    {
        // Moves the locations QStandardPaths reports to separate test folders. It has to come
        // before anything asks for such a path.
        QStandardPaths::setTestModeEnabled(true);
        // The program folder comes from the environment of the test run and has to be passed on
        // before the first window is made.
        qputenv(kResourceDirectoryVariable, qgetenv("KARVEMO_PROGRAM_DIR"));
        QVERIFY(m_web.listen());
        for (const char *page : Pages)
            m_web.route(page, TestWebServer::Reply::html(QByteArray("<html><body>") + page + "</body></html>"));
        // The base address is read after listen() has succeeded, so the stored setting names a
        // server that is already running.
        ConfigStore::Instance().Set(WebPageUrls::SETTING_KEY, m_web.baseUrl());
        // Handlers are looked up by scheme, so http and https each need their own registration.
        QDesktopServices::setUrlHandler("http", &m_browser, "open");
        QDesktopServices::setUrlHandler("https", &m_browser, "open");
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler("http");
        QDesktopServices::unsetUrlHandler("https");
    }

    // Qt Test calls this before each test function and again before each data row, so a request
    // count such as the 2 expected for star.html covers one test alone.
    void init()
    {
        ResetSession();
        m_web.clearRequests();
        m_browser.opened.clear();
    }

    void cleanup()
    {
        // Runs after a failed test too. The window opener installed by linksOpenTheirWindows()
        // refers to game windows on that test's stack, so the shared LinkOpener must not keep it.
        LinkOpener::Instance().SetWindowOpener(boost::shared_ptr<LinkWindowOpener>());
        // The cast gives null for other kinds of widget, and deleting null does nothing. The list
        // is returned by value, so deleting windows does not disturb the loop.
        for (QWidget *widget : QApplication::topLevelWidgets())
            delete qobject_cast<WebPageDialog *>(widget);
    }

    void panelsLoadInOrderAndShowWhenLoaded()
    {
        QWidget lobby;
        // Index 0 is the panel for lastmsgs.html, 1 the one for gamehallright.html and 2 the one
        // for star.html, in the order the constructor takes them.
        LobbyWebPanels::Panel panels[3];
        for (LobbyWebPanels::Panel &panel : panels) {
            panel.view = new QWebView(&lobby);
            panel.spinner = new QAnimationLabel(&lobby);
        }
        LobbyWebPanels web(panels[0], panels[1], panels[2]);
        for (const LobbyWebPanels::Panel &panel : panels) {
            // isHidden() asks about the view itself. The lobby is never shown here, so isVisible()
            // would be false whatever the panels did.
            QVERIFY(panel.view->isHidden());
            QVERIFY(!panel.spinner->isHidden());
        }
        QList<QWebView *> started;
        // Connected before LoadPages(), or the first starts would be missed. The panel is captured
        // by value because the loop variable is gone by the time the signal comes.
        for (const LobbyWebPanels::Panel &panel : panels)
            connect(panel.view, &QWebView::loadStarted, this, [&started, panel]() { started << panel.view; });
        // The spies are on the heap because a QObject cannot be copied into a list.
        QList<QSignalSpy *> finished;
        for (const LobbyWebPanels::Panel &panel : panels)
            finished << new QSignalSpy(panel.view, &QWebView::loadFinished);

        web.LoadPages();
        // wait() answers only to a new signal. A load that finished while the loop was waiting for
        // another panel is already in the count, and without that check its wait would time out.
        for (QSignalSpy *spy : finished)
            QVERIFY(spy->count() > 0 || spy->wait(5000));
        // The loading order differs from the constructor's order: panel 1 starts first, then 0,
        // then 2.
        QCOMPARE(started, (QList<QWebView *>{panels[1].view, panels[0].view, panels[2].view}));
        QCOMPARE(panels[0].view->url(), QUrl(m_web.baseUrl() + "/gamec/html/hall/lastmsgs.html"));
        QCOMPARE(panels[1].view->url(), QUrl(m_web.baseUrl() + "/gamec/html/media/gamehallright.html"));
        QCOMPARE(panels[2].view->url(), QUrl(m_web.baseUrl() + "/gamec/html/hall/star.html"));
        // The served body holds the page's path, so this shows that the content arrived and not
        // just that the address was set.
        QVERIFY(panels[1].view->page()->mainFrame()->toPlainText().contains("gamehallright"));
        for (const LobbyWebPanels::Panel &panel : panels) {
            QVERIFY(!panel.view->isHidden());
            QVERIFY(panel.spinner->isHidden());
        }
        // The panels' pages are asked for without a query, so no user key goes out with them.
        for (const TestWebServer::Request &request : m_web.requests())
            QVERIFY(!request.url.hasQuery());

        // A later show loads again; the panels stay shown, spinners stopped.
        for (QSignalSpy *spy : finished)
            spy->clear();
        web.LoadPages();
        for (QSignalSpy *spy : finished)
            QVERIFY(spy->count() > 0 || spy->wait(5000));
        // One request from each LoadPages(): the second call has to reach the server again.
        QCOMPARE(m_web.requestCount("/gamec/html/hall/star.html"), 2);
        for (const LobbyWebPanels::Panel &panel : panels) {
            QVERIFY(!panel.view->isHidden());
            QVERIFY(panel.spinner->isHidden());
        }
        qDeleteAll(finished);
    }

    void failedPanelIsShownAnyway()
    {
        QWidget lobby;
        LobbyWebPanels::Panel top{new QWebView(&lobby), new QAnimationLabel(&lobby)};
        // The other two panels are left default-constructed, so the case concerns the top one
        // alone.
        LobbyWebPanels web(top, LobbyWebPanels::Panel(), LobbyWebPanels::Panel());
        m_web.unroute("/gamec/html/hall/lastmsgs.html");
        QSignalSpy finished(top.view, &QWebView::loadFinished);
        web.LoadPages();
        // loadFinished also comes when a load fails. Its success flag is not looked at; what
        // counts is that the view is shown afterwards.
        QVERIFY(finished.wait(5000));
        QVERIFY(!top.view->isHidden());
        // Routes outlast a test, so the page is served again for the tests that follow.
        m_web.route("/gamec/html/hall/lastmsgs.html", TestWebServer::Reply::html("<html></html>"));
    }

    // The kind must match the case numbers in the test's switch. The credential column says
    // whether the page's address carries the user key; the rankings are the one row without it.
    void pageButtonsKeepOneWindowOfEachKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("credential");
        QTest::newRow("personal") << 0 << "/gamec/user/userinfoshowexe.do" << true;
        QTest::newRow("account") << 1 << "/gamec/user/userinfochangeexe.do" << true;
        QTest::newRow("rankings") << 2 << "/gamec/html/hall/menurank.html" << false;
        QTest::newRow("club") << 3 << "/gamec/html/hall/menuclub.html" << true;
        QTest::newRow("mail box") << 4 << "/gamec/html/hall/menumail.html" << true;
    }

    void pageButtonsKeepOneWindowOfEachKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, path);
        QFETCH(bool, credential);
        QWidget lobby;
        LobbyPageWindows pages(&lobby);
        // Opens the window for this row's kind and returns it as the common base type, so the
        // checks below are written once. The default case serves kind 4, the mail box.
        auto open = [&]() -> WebPageDialog * {
            switch (kind) {
            case 0: pages.OpenPersonalInfo(); return pages.GetPersonalInfoWindow();
            case 1: pages.OpenAccountInfo(); return pages.GetAccountInfoWindow();
            case 2: pages.OpenRankings(); return pages.GetRankingsWindow();
            case 3: pages.OpenClub(); return pages.GetClubWindow();
            default: pages.OpenMailBox(); return pages.GetMailBoxWindow();
            }
        };
        // A QPointer turns null when its window is deleted, which is how the replacement is
        // noticed further down.
        QPointer<WebPageDialog> first = open();
        QVERIFY(first);
        // Attached before the test waits for anything, so a load that finishes during the wait for
        // the request is still counted.
        QSignalSpy loaded(first->GetWebView(), &QWebView::loadFinished);
        QCOMPARE(first->parentWidget(), &lobby);
        QVERIFY(first->isVisible());
        QVERIFY(m_web.waitForRequest(path));
        const TestWebServer::Request request = m_web.requests().last();
        if (credential)
            QCOMPARE(QUrlQuery(request.url).queryItemValue("cid", QUrl::FullyDecoded),
                     SessionData::Instance().GetUserKey(true));
        else
            QVERIFY(!request.url.hasQuery());
        QVERIFY(loaded.count() > 0 || loaded.wait(5000));
        // The view may appear a little after loadFinished, hence a check that retries for up to
        // two seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!first->GetWebView()->isHidden(), 2000);
        QVERIFY(first->GetSpinner()->isHidden());

        // Opening again replaces the window. Nothing is waited for, so the first one has to be
        // deleted by the time the second call returns.
        QPointer<WebPageDialog> second = open();
        QVERIFY(second);
        QVERIFY(!first);
        QCOMPARE(lobby.findChildren<WebPageDialog *>().size(), 1);
    }

    // The lobby is deleted while its LobbyPageWindows still exists, and takes the club window with
    // it as its child. The second check comes after the LobbyPageWindows has gone out of scope
    // too, so its destructor must cope with a window that is already deleted.
    void pageWindowGoesWithTheLobby()
    {
        QPointer<WebPageDialog> window;
        {
            QWidget *lobby = new QWidget;
            LobbyPageWindows pages(lobby);
            pages.OpenClub();
            window = pages.GetClubWindow();
            delete lobby;
            QVERIFY(!window);
        }
        QVERIFY(!window);
    }

    void systemMessagesAreNotKept()
    {
        QWidget lobby;
        LobbyPageWindows pages(&lobby);
        // The same address is opened twice on purpose: two notices and the welcome page make the
        // three windows counted below.
        SystemMessageWindow *notice = pages.ShowSystemMessage(m_web.baseUrl() + "/notice/1.html");
        pages.ShowSystemMessage(m_web.baseUrl() + "/notice/1.html");
        SystemMessageWindow *welcome = pages.ShowWelcome();
        QCOMPARE(lobby.findChildren<SystemMessageWindow *>().size(), 3);
        QCOMPARE(notice->size(), QSize(710, 350));
        QCOMPARE(welcome->GetUrl(), m_web.baseUrl() + "/gamec/html/hall/welcome.html");
        QVERIFY(m_web.waitForRequest("/gamec/html/hall/welcome.html"));
        // Each of the two notice windows fetches the page for itself, so the server sees it twice.
        QTRY_COMPARE_WITH_TIMEOUT(m_web.requestCount("/notice/1.html"), 2, 5000);

        // The window is deleted some time after the click, so the test watches a QPointer and not
        // the plain pointer.
        QPointer<SystemMessageWindow> closing(notice);
        CloseButton(notice)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!closing, 2000);
        QCOMPARE(lobby.findChildren<SystemMessageWindow *>().size(), 2);
    }

    // The help column picks the call to make; the path is what that call should send to the
    // browser.
    void headerLinksGoToTheBrowserAsTheyAre_data()
    {
        QTest::addColumn<bool>("help");
        QTest::addColumn<QString>("path");
        QTest::newRow("help") << true << "/help/newcomer_01.html";
        QTest::newRow("statement") << false << "/help/tiaokuan.html";
    }

    void headerLinksGoToTheBrowserAsTheyAre()
    {
        QFETCH(bool, help);
        QFETCH(QString, path);
        QWidget lobby;
        LobbyPageWindows pages(&lobby);
        if (help)
            pages.OpenHelp();
        else
            pages.OpenStatement();
        QCOMPARE(m_browser.opened.size(), 1);
        // The expected address ends right after "cid=", with no value behind it.
        QCOMPARE(m_browser.opened.first().toString(), m_web.baseUrl() + path + "?cid=");
    }

    void linksOpenTheirWindows()
    {
        LobbyStandIn lobby;
        // The session and the LinkOpener are shared by the whole program while this lobby is on
        // the stack, so what is set here is undone at the end of the test or in cleanup().
        SessionData::Instance().SetLobbyWindow(&lobby);
        LobbyGameWindows games(&lobby);
        LinkOpener::Instance().SetWindowOpener(boost::make_shared<LobbyLinkWindowOpener>(&games));
        // What the program registers when it starts.
        LinkOpener::Instance().SetPageOpener(boost::make_shared<PageLinkOpener>());
        LobbyPageWindows pages(&lobby);

        pages.OpenContactUs();
        QCOMPARE(TopLevel<ContactUsWindow>().size(), 1);
        ContactUsWindow *contact = TopLevel<ContactUsWindow>().first();
        QCOMPARE(contact->size(), QSize(278, 268));
        QVERIFY(contact->isVisible());
        QVERIFY(m_web.waitForRequest("/gamec/html/hall/kefu.html"));

        // The id is passed on under another name: userid=42 in the link gives a window for user
        // 42, whose page is asked for with uid=42.
        LinkOpener::Instance().OpenInternalLink("/user/?userid=42");
        QCOMPARE(TopLevel<OtherUserWindow>().size(), 1);
        QCOMPARE(TopLevel<OtherUserWindow>().first()->GetUserId(), 42LL);
        QVERIFY(m_web.waitForRequest("/gamec/user/index.do"));
        QCOMPARE(m_web.requests().last().url.query(), QString("uid=42"));

        QWebView source;
        LinkOpener::Instance().Attach(&source);
        // A full address this time, with the internal host in it. It goes through OpenLink() and
        // still has to end in a window of the lobby's own.
        LinkOpener::Instance().OpenLink(QUrl(QString("http://%1/user/image/").arg(LinkOpener::INTERNAL_HOST)));
        QList<ImageClipperWindow *> clippers = lobby.findChildren<ImageClipperWindow *>();
        QCOMPARE(clippers.size(), 1);
        QVERIFY(clippers.first()->isVisible());
        // Emitted by hand, so no picture has to be chosen or uploaded. The count of 1 shows that
        // the clipper is connected to the lobby's slot once.
        emit clippers.first()->SignalImageClipSuccess(nullptr);
        QCOMPARE(lobby.clipSuccesses, 1);

        // Each link makes a clipper of its own, which goes once it has closed.
        QPointer<ImageClipperWindow> first(clippers.first());
        LinkOpener::Instance().OpenLink(QUrl(QString("http://%1/user/image/").arg(LinkOpener::INTERNAL_HOST)));
        QCOMPARE(lobby.findChildren<ImageClipperWindow *>().size(), 2);
        // Rejecting the first clipper must leave the second one alone, so the count goes from 2 to
        // 1.
        first->reject();
        QTRY_VERIFY_WITH_TIMEOUT(!first, 2000);
        QCOMPARE(lobby.findChildren<ImageClipperWindow *>().size(), 1);
        // The upload's outcome is a message of the clipper's own: the clipper
        // waits for it to be closed.
        QPointer<ImageClipperWindow> second(lobby.findChildren<ImageClipperWindow *>().first());
        // The message is a child of the clipper; deleting the clipper now would take the message
        // away before it was read.
        CommonInfoDialog *outcome = new CommonInfoDialog(second);
        outcome->ShowInfo(CommonInfoDialog::Information, "Upload image success.", false);
        second->accept();
        QVERIFY(outcome->isVisible());
        // Carries out any deletion already asked for with deleteLater(). Without this the next
        // check would pass even if accept() had marked the clipper for deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(second);
        // Closing the message is what releases the clipper; no further call on the clipper is
        // needed.
        outcome->accept();
        QTRY_VERIFY_WITH_TIMEOUT(!second, 2000);
        QCOMPARE(lobby.findChildren<ImageClipperWindow *>().size(), 0);

        // A closed contact window goes.
        QPointer<ContactUsWindow> closing(contact);
        CloseButton(contact)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!closing, 2000);
        SessionData::Instance().SetLobbyWindow(nullptr);
        // cleanup() takes away the window opener but not the page opener, so that one is removed
        // here.
        LinkOpener::Instance().SetPageOpener(boost::shared_ptr<LinkPageOpener>());
    }

    void contestLinkNeedsTheLobbysGameWindows()
    {
        LobbyStandIn lobby;
        // Created on the heap so that it can be deleted while the opener built on it is still in
        // use.
        LobbyGameWindows *games = new LobbyGameWindows(&lobby);
        LobbyLinkWindowOpener opener(games);
        delete games;
        // The lobby's game windows are gone: nothing happens, nothing crashes.
        opener.OpenContestLobby(&lobby, 17);
        // This call has a result, which must be null to tell the caller that no clipper was made.
        QVERIFY(!opener.OpenImageClipper(nullptr, nullptr));
    }
};

// The classes with Q_OBJECT are defined in this .cpp, so moc's output is included below; without
// it the program would not link.
QTEST_MAIN(TestLobbyWebPages)
#include "tst_lobbywebpages.moc"
