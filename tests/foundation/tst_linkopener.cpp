/*
 * Checks where a clicked link ends up: in a window or page of the client, in the same web view, in
 * the system's browser, or nowhere. The LinkOpener singleton is given fake openers, and
 * QDesktopServices is given a probe; these append a line to one shared list, which a test compares
 * with the exact actions it expects. A local web server stands in for the web host where pages are
 * really loaded. Because the singletons keep their state between tests, init() sets the host and
 * lobby window again and tests that remove an opener put it back.
 */
#include "CommonInfoDialog.h"
#include "ConfigStore.h"
#include "LinkOpener.h"
#include "LinkPageOpener.h"
#include "LinkWindowOpener.h"
#include "SessionData.h"
#include "TestWebServer.h"
#include "WebPageUrls.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>

namespace
{
// Written by UrlProbe and the two fake openers, and emptied by init() before each test and each
// data row. Comparing the whole list also catches an action that happens twice.
QStringList g_actions;
// Filled only while CaptureLog is installed; a test clears it just before that.
QStringList g_log;

void CaptureLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_log.append(message);
}
}

// Catches what would go to the system's browser.
class UrlProbe : public QObject
{
    Q_OBJECT
public slots:
    // The desktop services call this slot by its name, so the name must match the one given to
    // setUrlHandler.
    void Open(const QUrl &url) { g_actions.append("browser " + url.toString()); }
};

// Stands in for the avatar clipper of the player pages.
class FakeClipper : public QObject
{
    Q_OBJECT
public:
    QObject *sourceView = nullptr;
signals:
    // Emitted by the test itself, in place of a player finishing a clip.
    void SignalImageClipOK(QObject *view);
};

// Records the request and the lobby window it came with, so a test can check that the registered
// lobby was passed on.
class FakeWindowOpener : public LinkWindowOpener
{
public:
    // Becomes null by itself when the clipper is deleted, whoever deletes it.
    QPointer<FakeClipper> clipper;
    QWidget *lastLobby = nullptr;

    void OpenContestLobby(QWidget *lobbyWindow, int contestId) override
    {
        lastLobby = lobbyWindow;
        g_actions.append(QString("contest %1").arg(contestId));
    }
    QObject *OpenImageClipper(QWidget *lobbyWindow, QObject *sourceView) override
    {
        lastLobby = lobbyWindow;
        g_actions.append(sourceView ? "clipper from view" : "clipper");
        // Only the latest clipper is kept. Deleting a null pointer on the first call does nothing.
        delete clipper;
        clipper = new FakeClipper;
        clipper->sourceView = sourceView;
        return clipper;
    }
};

class FakePageOpener : public LinkPageOpener
{
public:
    void OpenOtherUser(qint64 userId) override { g_actions.append(QString("user %1").arg(userId)); }
    void OpenContactUs() override { g_actions.append("contact"); }
};

class TestLinkOpener : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void routing_data();
    void routing();
    void internalLink_data();
    void internalLink();
    void lobbyBecomesActive();
    void webHostPageLoadsInSameView();
    void attachingTwiceRoutesOnce();
    void clickInPageIsRouted();
    void clipperReloadsItsView();
    void nothingWithoutOpener();
    void pagesWithoutLobbyPart();
    void noBrowserShowsTheAddress_data();
    void noBrowserShowsTheAddress();

private:
    QString Internal(const QString &pathAndQuery) const
    {
        return "http://" + QString(LinkOpener::INTERNAL_HOST) + pathAndQuery;
    }

    // Registered with the desktop services by address, so cleanupTestCase() has to unregister it
    // before this object goes away.
    UrlProbe m_probe;
    TestWebServer m_web;
    // Held here as well as in LinkOpener, so that a test can take the opener away and register the
    // same one again.
    boost::shared_ptr<FakeWindowOpener> m_opener;
    boost::shared_ptr<FakePageOpener> m_pageOpener;
    QWidget m_lobby;
};

void TestLinkOpener::initTestCase()
{
    // Keeps the settings written here out of the user's real configuration folders.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_web.listen());
    m_web.route("/gamec/page.html", TestWebServer::Reply::html(
        "<html><body><a id=\"out\" href=\"http://example.org/news\">news</a></body></html>"));
    // Schemes that must never be opened get the probe too: a link wrongly let through then shows
    // up in g_actions instead of starting a program.
    for (const char *scheme : {"http", "https", "ftp", "file", "mailto", "javascript"})
        QDesktopServices::setUrlHandler(scheme, &m_probe, "Open");
    m_opener.reset(new FakeWindowOpener);
    m_pageOpener.reset(new FakePageOpener);
    LinkOpener::Instance().SetWindowOpener(m_opener);
    LinkOpener::Instance().SetPageOpener(m_pageOpener);
}

void TestLinkOpener::init()
{
    g_actions.clear();
    // The mixed case is intended: rows with a lower or upper case host must still match it. Some
    // tests point this setting at the local server, so it is set anew each time.
    ConfigStore::Instance().Set(WebPageUrls::SETTING_KEY, "www.Poker.Test");
    // A routing row may have left this null.
    SessionData::Instance().SetLobbyWindow(&m_lobby);
}

void TestLinkOpener::cleanupTestCase()
{
    for (const char *scheme : {"http", "https", "ftp", "file", "mailto", "javascript"})
        QDesktopServices::unsetUrlHandler(scheme);
    // The singletons outlive this test object, so they must not keep a pointer to its member
    // widget.
    SessionData::Instance().SetLobbyWindow(nullptr);
    LinkOpener::Instance().SetWindowOpener(boost::shared_ptr<LinkWindowOpener>());
    LinkOpener::Instance().SetPageOpener(boost::shared_ptr<LinkPageOpener>());
}

void TestLinkOpener::routing_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("withLobby");
    QTest::addColumn<QString>("action");

    QTest::newRow("lobby without slash") << Internal("/lobby") << true << "";
    QTest::newRow("contest 17") << Internal("/contest/?ctid=17") << true << "contest 17";
    QTest::newRow("contest abc") << Internal("/contest/?ctid=abc") << true << "";
    // A contest needs a lobby window to belong to; without one the link is dropped.
    QTest::newRow("contest before lobby") << Internal("/contest/?ctid=17") << false << "";
    QTest::newRow("clipper") << Internal("/user/image/") << true << "clipper";
    QTest::newRow("clipper before lobby") << Internal("/user/image/") << false << "";
    QTest::newRow("user 42") << Internal("/user/?userid=42") << true << "user 42";
    // This number is 2 to the power of 53 plus 1, which a double cannot hold: it would come out as
    // 9007199254740992. The row fails if the id passes through a double or a 32-bit integer.
    QTest::newRow("user 64-bit") << Internal("/user/?userid=9007199254740993") << true << "user 9007199254740993";
    // Unlike the contest and clipper links, a player page opens without a lobby window.
    QTest::newRow("user before lobby") << Internal("/user/?userid=42") << false << "user 42";
    QTest::newRow("user not a number") << Internal("/user/?userid=4x") << true << "";
    QTest::newRow("contact") << Internal("/contactus/") << false << "contact";
    QTest::newRow("internal in capitals") << "HTTP://" + QString(LinkOpener::INTERNAL_HOST).toUpper() + "/contactus/"
                                          << true << "contact";
    QTest::newRow("unknown internal path") << Internal("/gamec/x") << true << "";

    // Such a page belongs in the view it was clicked in. OpenLink gets no view here, so nothing
    // opens, and it must not fall through to the browser.
    QTest::newRow("web host page, no view") << "http://www.poker.test/gamec/x.do" << true << "";
    QTest::newRow("web host in capitals, no view") << "http://WWW.POKER.TEST/gamec/x.do" << true << "";
    // Pay pages go to the browser even on the web host. The browser gets the full address, while
    // routing() checks that the credential stays out of the log.
    QTest::newRow("web host pay page") << "http://www.poker.test/pay/index.do?cid=SECRET" << true
                                       << "browser http://www.poker.test/pay/index.do?cid=SECRET";
    QTest::newRow("bare domain page") << "https://poker.test/help/guize.html" << true
                                      << "browser https://poker.test/help/guize.html";
    QTest::newRow("web host as file") << "file://www.poker.test/gamec/x.do" << true << "";

    QTest::newRow("other host") << "http://example.org/page" << true << "browser http://example.org/page";
    QTest::newRow("other host https") << "https://example.org/" << true << "browser https://example.org/";
    // The same address without the fragment goes to the browser, as the row "other host" shows.
    QTest::newRow("other host fragment") << "http://example.org/page#top" << true << "";
    QTest::newRow("ftp") << "ftp://example.org/file" << true << "";
    QTest::newRow("local file") << "file:///etc/passwd" << true << "";
    QTest::newRow("mail") << "mailto:someone@example.org" << true << "";
    QTest::newRow("script") << "javascript:alert(1)" << true << "";
    QTest::newRow("empty") << "" << true << "";
}

void TestLinkOpener::routing()
{
    QFETCH(QString, url);
    QFETCH(bool, withLobby);
    QFETCH(QString, action);
    SessionData::Instance().SetLobbyWindow(withLobby ? &m_lobby : nullptr);
    g_log.clear();
    // Installed only around the call, so the test framework's own output does not land in g_log.
    const QtMessageHandler previous = qInstallMessageHandler(CaptureLog);
    LinkOpener::Instance().OpenLink(QUrl(url));
    qInstallMessageHandler(previous);
    QCOMPARE(g_actions, action.isEmpty() ? QStringList() : QStringList(action));
    if (action.startsWith("contest") || action.startsWith("clipper"))
        QCOMPARE(m_opener->lastLobby, &m_lobby);
    // A link that leads nowhere must leave a line in the log too.
    QVERIFY(!g_log.isEmpty());
    QVERIFY2(!g_log.join("\n").contains("SECRET"), qPrintable(g_log.join("\n")));
}

void TestLinkOpener::internalLink_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("action");
    QTest::newRow("user 42") << "/user/?userid=42" << "user 42";
    QTest::newRow("contact") << "/contactus/" << "contact";
    // OpenInternalLink goes by path and query alone, so a foreign host in the address changes
    // nothing.
    QTest::newRow("host ignored") << "http://example.org/contactus/" << "contact";
    QTest::newRow("contest") << "/contest/?ctid=17" << "contest 17";
    QTest::newRow("clipper without view") << "/user/image/" << "clipper";
    QTest::newRow("nothing") << "/lobby" << "";
}

void TestLinkOpener::internalLink()
{
    QFETCH(QString, url);
    QFETCH(QString, action);
    LinkOpener::Instance().OpenInternalLink(url);
    QCOMPARE(g_actions, action.isEmpty() ? QStringList() : QStringList(action));
}

void TestLinkOpener::lobbyBecomesActive()
{
    QWidget other;
    m_lobby.show();
    other.show();
    other.activateWindow();
    // Another window must be active first; otherwise the lobby could already be active from its
    // own show() and the check would prove nothing.
    QVERIFY(QTest::qWaitForWindowActive(&other));
    LinkOpener::Instance().OpenInternalLink("/lobby/");
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &m_lobby, 3000);
    m_lobby.hide();
    QVERIFY(g_actions.isEmpty());
}

void TestLinkOpener::webHostPageLoadsInSameView()
{
    ConfigStore::Instance().Set(WebPageUrls::SETTING_KEY, m_web.baseUrl());
    m_web.clearRequests();
    QWebView view;
    LinkOpener::Instance().Attach(&view);
    // Emitting the signal by hand stands for a click; Attach() is what ties it to the opener.
    emit view.linkClicked(QUrl(m_web.baseUrl() + "/gamec/page.html?cid=x"));
    QVERIFY(m_web.waitForRequest("/gamec/page.html", 5000));
    emit view.linkClicked(QUrl(m_web.baseUrl() + "/pay/index.do?cid=x"));
    QCOMPARE(g_actions, QStringList("browser " + m_web.baseUrl() + "/pay/index.do?cid=x"));
    // The pay page went to the browser only: the view did not request it from the server as well.
    QCOMPARE(m_web.requestCount("/pay/index.do"), 0);
}

void TestLinkOpener::attachingTwiceRoutesOnce()
{
    QWebView view;
    LinkOpener::Instance().Attach(&view);
    LinkOpener::Instance().Attach(&view);
    QCOMPARE(view.page()->linkDelegationPolicy(), QWebPage::DelegateExternalLinks);
    // If the second Attach() had connected the signal again, the list would hold this address
    // twice.
    emit view.linkClicked(QUrl("http://example.org/once"));
    QCOMPARE(g_actions, QStringList("browser http://example.org/once"));
}

void TestLinkOpener::clickInPageIsRouted()
{
    ConfigStore::Instance().Set(WebPageUrls::SETTING_KEY, m_web.baseUrl());
    QWebView view;
    LinkOpener::Instance().Attach(&view);
    // Set up before load(), so the end of loading cannot be missed.
    QSignalSpy finished(&view, &QWebView::loadFinished);
    view.load(QUrl(m_web.baseUrl() + "/gamec/page.html"));
    QVERIFY(finished.wait(5000));
    // A click made inside the page goes through the link delegation of the web view, which the
    // tests that emit linkClicked themselves bypass.
    view.page()->mainFrame()->evaluateJavaScript("document.getElementById('out').click();");
    QTRY_COMPARE_WITH_TIMEOUT(g_actions, QStringList("browser http://example.org/news"), 3000);
    // The link was handed on, so the view must still be on the page it had loaded.
    QCOMPARE(view.url(), QUrl(m_web.baseUrl() + "/gamec/page.html"));
}

void TestLinkOpener::clipperReloadsItsView()
{
    ConfigStore::Instance().Set(WebPageUrls::SETTING_KEY, m_web.baseUrl());
    QWebView view;
    LinkOpener::Instance().Attach(&view);
    QSignalSpy finished(&view, &QWebView::loadFinished);
    view.load(QUrl(m_web.baseUrl() + "/gamec/page.html"));
    QVERIFY(finished.wait(5000));
    // Forgets the first load, so that any request counted from here on is a reload.
    m_web.clearRequests();

    emit view.linkClicked(QUrl(Internal("/user/image/")));
    QCOMPARE(g_actions, QStringList("clipper from view"));
    QVERIFY(m_opener->clipper);
    QCOMPARE(m_opener->clipper->sourceView, static_cast<QObject *>(&view));

    // Views that are not attached, and objects that are no view, are left alone.
    QWebView stranger;
    QObject notAView;
    emit m_opener->clipper->SignalImageClipOK(&stranger);
    emit m_opener->clipper->SignalImageClipOK(&notAView);
    emit m_opener->clipper->SignalImageClipOK(nullptr);
    // Gives a reload started by mistake time to reach the server before the count is read.
    QTest::qWait(200);
    QCOMPARE(m_web.requestCount("/gamec/page.html"), 0);

    // Only the attached view is loaded again once its clip is done.
    emit m_opener->clipper->SignalImageClipOK(&view);
    QVERIFY(m_web.waitForRequest("/gamec/page.html", 5000));
}

void TestLinkOpener::nothingWithoutOpener()
{
    LinkOpener::Instance().SetWindowOpener(boost::shared_ptr<LinkWindowOpener>());
    LinkOpener::Instance().SetPageOpener(boost::shared_ptr<LinkPageOpener>());
    LinkOpener::Instance().OpenInternalLink("/contactus/");
    LinkOpener::Instance().OpenInternalLink("/user/?userid=42");
    LinkOpener::Instance().OpenInternalLink("/user/image/");
    LinkOpener::Instance().OpenInternalLink("/contest/?ctid=3");
    // Put back before the check, because a failing QVERIFY leaves the function at once and the
    // later tests need both openers.
    LinkOpener::Instance().SetWindowOpener(m_opener);
    LinkOpener::Instance().SetPageOpener(m_pageOpener);
    QVERIFY(g_actions.isEmpty());
}

// The player pages open whether or not the lobby has registered its part.
void TestLinkOpener::pagesWithoutLobbyPart()
{
    LinkOpener::Instance().SetWindowOpener(boost::shared_ptr<LinkWindowOpener>());
    LinkOpener::Instance().OpenInternalLink("/contactus/");
    LinkOpener::Instance().OpenInternalLink("/user/?userid=42");
    LinkOpener::Instance().OpenInternalLink("/contest/?ctid=3");
    LinkOpener::Instance().SetWindowOpener(m_opener);
    // The contest link is dropped, since it needs the window opener that was removed, while the
    // two page links still arrive in order.
    QCOMPARE(g_actions, QStringList({"contact", "user 42"}));
}

// Without a browser to take a link, a message tells the player the address,
// without the web credential.
void TestLinkOpener::noBrowserShowsTheAddress_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("shown");
    // The platform's own services (no handler of ours) name the address in
    // a warning of their own when they find no browser.
    QTest::addColumn<bool>("platform");
    // A credential parameter with no value is cut too, along with the question mark that would be
    // left over.
    QTest::newRow("help, empty credential") << "http://www.poker.test/help/newcomer_01.html?cid="
                                            << "http://www.poker.test/help/newcomer_01.html" << false;
    QTest::newRow("rules, credential") << "https://www.poker.test/help/guize.html?cid=SECRET"
                                       << "https://www.poker.test/help/guize.html" << false;
    // Only the credential goes: x=1 stays, without a trailing ampersand.
    QTest::newRow("other query kept") << "http://example.org/a?x=1&cid=SECRET"
                                      << "http://example.org/a?x=1" << false;
    QTest::newRow("rules, credential, platform") << "https://www.poker.test/help/guize.html?cid=SECRET"
                                                 << "https://www.poker.test/help/guize.html" << true;
    QTest::newRow("rules, credential last, platform") << "http://example.org/a?x=1&cid=SECRET"
                                                      << "http://example.org/a?x=1" << true;
}

void TestLinkOpener::noBrowserShowsTheAddress()
{
    QFETCH(QString, url);
    QFETCH(QString, shown);
    QFETCH(bool, platform);
    const QString scheme = QUrl(url).scheme();
    // A handler without the slot it names: the desktop reports the address as
    // not opened, as it does when no browser is installed.
    if (platform)
        QDesktopServices::unsetUrlHandler(scheme);
    else
        QDesktopServices::setUrlHandler(scheme, &m_probe, "NoBrowser");
    g_log.clear();
    const QtMessageHandler previous = qInstallMessageHandler(CaptureLog);
    LinkOpener::Instance().OpenInBrowser(QUrl(url));
    qInstallMessageHandler(previous);
    // The probe is back before the first check, so a failure below cannot leave this scheme
    // without its handler for later rows.
    QDesktopServices::setUrlHandler(scheme, &m_probe, "Open");

    // The message is not returned to the caller, so it is looked for among the top-level windows.
    // Hidden dialogs are passed over, and exactly one must be visible.
    QList<CommonInfoDialog *> messages;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (CommonInfoDialog *d = qobject_cast<CommonInfoDialog *>(w)) {
            if (d->isVisible())
                messages << d;
        }
    }
    QCOMPARE(messages.size(), 1);
    const QString text = messages.first()->findChild<QLabel *>("label_text")->text();
    // The address stands alone on the last line; the wording above it is left open.
    QVERIFY2(text.endsWith("\n" + shown), qPrintable(text));
    QVERIFY(!text.contains("SECRET"));
    QVERIFY(!g_log.join("\n").contains("SECRET"));
    if (platform) {
        // The platform's warning was written, without the credential.
        const QString host = QUrl(url).host();
        // Collects lines that name the host but do not begin like the opener's own two messages.
        // If none were left, the platform would have written no warning, and the check for the
        // credential above would have proved nothing about it.
        QStringList foreign;
        for (const QString &line : g_log) {
            if (line.contains(host) && !line.startsWith("opening in the browser:")
                && !line.startsWith("no web browser took"))
                foreign << line;
        }
        QVERIFY2(!foreign.isEmpty(), qPrintable(g_log.join("\n")));
        QDesktopServices::setUrlHandler(scheme, &m_probe, "Open");
    }
    // Pressing OK must delete the message and not just hide it. The pointer turns null when that
    // happens, and the check polls because the deletion may come later from the event loop.
    QPointer<CommonInfoDialog> message(messages.first());
    message->findChild<QPushButton *>("pushButton_ok")->click();
    QTRY_VERIFY(!message);
}

QTEST_MAIN(TestLinkOpener)
#include "tst_linkopener.moc"
