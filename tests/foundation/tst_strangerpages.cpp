// An embedded view with the page bridge and the link opener, as the client's
// windows have it, showing pages of the operator's web host that link to,
// navigate to, embed and redirect to a stranger's server on another port of
// the same machine. The stranger must receive nothing of the operator's and
// be given nothing of the client's.
#include "ClientWebPage.h"
#include "ConfigStore.h"
#include "JSObject.h"
#include "LinkOpener.h"
#include "LinkPageOpener.h"
#include "LinkWindowOpener.h"
#include "SessionData.h"
#include "TestWebServer.h"
#include "WebPageUrls.h"

#include <QDesktopServices>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QUrlQuery>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>

namespace
{
const QByteArray kSecret = "SECRET";

QStringList g_actions;

class FakePageOpener : public LinkPageOpener
{
public:
    void OpenOtherUser(qint64 userId) override { g_actions << QString("user %1").arg(userId); }
    void OpenContactUs() override { g_actions << "contact"; }
};

class FakeWindowOpener : public LinkWindowOpener
{
public:
    void OpenContestLobby(QWidget *, int contestId) override { g_actions << QString("contest %1").arg(contestId); }
    QObject *OpenImageClipper(QWidget *, QObject *) override
    {
        g_actions << "clipper";
        return nullptr;
    }
};

QByteArray Html(const QString &body)
{
    return ("<html><body>" + body + "</body></html>").toUtf8();
}

QString Internal(const QString &pathAndQuery)
{
    return "http://" + QString(LinkOpener::INTERNAL_HOST) + pathAndQuery;
}

// A link for the client with the given id and attributes.
QString ClientLink(const QString &id, const QString &pathAndQuery, const QString &attributes = QString())
{
    return QString("<a id='%1' %2 href='%3'>%1</a> ").arg(id, attributes, Internal(pathAndQuery));
}
}

// The view's page, asked directly where its main frame may go.
class DecidingPage : public ClientWebPage
{
public:
    using ClientWebPage::ClientWebPage;
    using ClientWebPage::acceptNavigationRequest;
};

// Catches what would go to the system browser.
class BrowserProbe : public QObject
{
    Q_OBJECT
public:
    QStringList opened;
public slots:
    void Open(const QUrl &url) { opened << url.toString(); }
};

class TestStrangerPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void strangerGetsNothing_data();
    void strangerGetsNothing();
    void strangerPutsNothingInTheView_data();
    void strangerPutsNothingInTheView();

private:
    QString Operator(const QString &path) const { return m_operator.baseUrl() + path; }
    QString Stranger(const QString &path) const { return m_stranger.baseUrl() + path; }
    static void Click(QWebView &view, QWebFrame *frame, const QString &id);
    void CheckStrangersLog(bool framed);

    TestWebServer m_operator;
    TestWebServer m_stranger;
    BrowserProbe m_browser;
    QWidget m_lobby;
};

void TestStrangerPages::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_operator.listen());
    QVERIFY(m_stranger.listen());
    QVERIFY(m_operator.port() != m_stranger.port());

    // The operator's pages.
    m_operator.route("/gamec/links.html",
                     TestWebServer::Reply::html(Html(
                         "links <a id='elsewhere' href='" + Stranger("/gamec/evil.html") + "'>elsewhere</a> "
                         + ClientLink("own", "/user/?userid=42") + ClientLink("contest", "/contest/?ctid=17")
                         + ClientLink("clipper", "/user/image/") + ClientLink("window", "/contactus/", "target='_blank'")
                         + ClientLink("unnamed", "/user/?userid=43", "rel='noreferrer'"))));
    m_operator.route("/gamec/framed.html",
                     TestWebServer::Reply::html(Html("framed <img src='" + Stranger("/picture.png") + "'>"
                                                     + "<iframe id='frame' src='" + Stranger("/frame.html")
                                                     + "' width='300' height='100'></iframe>")));
    TestWebServer::Reply away = TestWebServer::Reply::withStatus(302);
    away.headers << qMakePair(QByteArray("Location"), Stranger("/evil.html").toUtf8());
    m_operator.route("/gamec/away.do", away);
    m_operator.route("/gamec/barrier.html",
                     TestWebServer::Reply::html(Html("barrier <img src='" + Stranger("/barrier.png") + "'>")));

    // The stranger's: a page that uses the bridge when it finds it, and a
    // frame that tells its server where it was embedded and offers links
    // to the client.
    const QByteArray evil = Html("evil <script>if (window.myObject) myObject.CloseWindow();</script>");
    m_stranger.route("/evil.html", TestWebServer::Reply::html(evil));
    m_stranger.route("/gamec/evil.html", TestWebServer::Reply::html(evil));
    m_stranger.route("/frame.html",
                     TestWebServer::Reply::html(Html(
                         "frame " + ClientLink("user", "/user/?userid=666") + ClientLink("contact", "/contactus/")
                         + ClientLink("contest", "/contest/?ctid=13") + ClientLink("clipper", "/user/image/")
                         + ClientLink("window", "/user/?userid=667", "target='_blank'")
                         + ClientLink("top", "/user/?userid=668", "target='_top'")
                         + ClientLink("unnamed", "/user/?userid=669", "target='_top' rel='noreferrer'")
                         + "<script>new Image().src = '/referrer?of=' + encodeURIComponent(document.referrer);"
                           "</script>")));
    for (const char *path : {"/picture.png", "/barrier.png", "/referrer"})
        m_stranger.route(path, TestWebServer::Reply::bytes("x", "image/png"));

    ConfigStore::Instance().Set(WebPageUrls::SETTING_KEY, m_operator.baseUrl());
    QDesktopServices::setUrlHandler("http", &m_browser, "Open");
    QDesktopServices::setUrlHandler("https", &m_browser, "Open");
    LinkOpener::Instance().SetPageOpener(boost::shared_ptr<LinkPageOpener>(new FakePageOpener));
    LinkOpener::Instance().SetWindowOpener(boost::shared_ptr<LinkWindowOpener>(new FakeWindowOpener));
    SessionData::Instance().SetLobbyWindow(&m_lobby);
}

void TestStrangerPages::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("https");
    SessionData::Instance().SetLobbyWindow(nullptr);
    LinkOpener::Instance().SetPageOpener(boost::shared_ptr<LinkPageOpener>());
    LinkOpener::Instance().SetWindowOpener(boost::shared_ptr<LinkWindowOpener>());
}

void TestStrangerPages::init()
{
    g_actions.clear();
    m_browser.opened.clear();
    m_operator.clearRequests();
    m_stranger.clearRequests();
}

// A click of the player's on the element, in the main frame or in a frame
// inside it.
void TestStrangerPages::Click(QWebView &view, QWebFrame *frame, const QString &id)
{
    const QWebElement element = frame->findFirstElement("#" + id);
    QVERIFY(!element.isNull());
    QPoint at = element.geometry().center();
    for (QWebFrame *f = frame; f != view.page()->mainFrame(); f = f->parentFrame())
        at += f->geometry().topLeft();
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, at);
}

// Everything the stranger received once the view has gone on to a page that
// asks it for one more picture: no credential anywhere, no page of its own
// shown, and of the operator's pages the origin alone as the referrer.
void TestStrangerPages::CheckStrangersLog(bool framed)
{
    if (framed) {
        QVERIFY(m_stranger.waitForRequest("/referrer"));
        QCOMPARE(m_stranger.requestCount("/frame.html"), 1);
        QCOMPARE(m_stranger.requestCount("/picture.png"), 1);
    }
    const QByteArray operatorOrigin = (m_operator.baseUrl() + "/").toUtf8();
    for (const TestWebServer::Request &request : m_stranger.requests()) {
        QByteArray everything = request.target + "\n" + request.body;
        for (const auto &header : request.headers)
            everything += "\n" + header.first + ": " + header.second;
        QVERIFY2(!everything.contains(kSecret), everything.constData());
        QVERIFY2(!request.path().endsWith("evil.html"), everything.constData());
        const QByteArray referrer = request.header("Referer");
        QVERIFY2(referrer.isEmpty() || referrer == operatorOrigin || referrer.startsWith(m_stranger.baseUrl().toUtf8()),
                 everything.constData());
        if (request.path() == "/referrer")
            QCOMPARE(QUrlQuery(request.url).queryItemValue("of", QUrl::FullyDecoded).toUtf8(), operatorOrigin);
    }
}

void TestStrangerPages::strangerGetsNothing_data()
{
    // The page of the operator's the view shows first, what is done then:
    // a script run in its main frame or in its frame ("frame:"), or a click
    // of the player's on an element ("click:" or "click frame:"); what the
    // view shows afterwards (the first word of the page, empty for nothing),
    // whether its page has the bridge, and what went to the system browser
    // and to the client's windows.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<bool>("bridged");
    QTest::addColumn<QString>("browser");
    QTest::addColumn<QStringList>("actions");

    const QString links = "/gamec/links.html?cid=" + kSecret;
    const QString framed = "/gamec/framed.html?cid=" + kSecret;
    QTest::newRow("link to another port")
        << links << "document.getElementById('elsewhere').click()" << "links" << true
        << Stranger("/gamec/evil.html") << QStringList();
    QTest::newRow("script goes to another port")
        << links << "location.href = '" + Stranger("/evil.html") + "'" << "links" << true
        << Stranger("/evil.html") << QStringList();
    QTest::newRow("frame takes the whole view")
        << framed << "frame:top.location.href = '" + Stranger("/evil.html") + "'" << "framed" << true
        << Stranger("/evil.html") << QStringList();

    QTest::newRow("picture and frame of the page") << framed << "" << "framed" << true << "" << QStringList();

    QTest::newRow("own client links") << links
        << "['own', 'contest', 'clipper'].forEach(function (id) { document.getElementById(id).click(); })"
        << "links" << true << "" << QStringList({"user 42", "contest 17", "clipper"});
    QTest::newRow("own client link that names no referrer") << links << "click:unnamed" << "links" << true << ""
                                                            << QStringList("user 43");
    QTest::newRow("own client link for a window") << links << "click:window" << "links" << true << ""
                                                  << QStringList("contact");
    QTest::newRow("frame's client links") << framed
        << "frame:['user', 'contact', 'contest', 'clipper'].forEach(function (id) { "
           "document.getElementById(id).click(); })"
        << "framed" << true << "" << QStringList();
    QTest::newRow("frame's client link clicked") << framed << "click frame:user" << "framed" << true << ""
                                                 << QStringList();
    QTest::newRow("frame's client link for a window") << framed << "click frame:window" << "framed" << true << ""
                                                      << QStringList();
    QTest::newRow("frame's client link for the whole view") << framed << "frame:document.getElementById('top').click()"
                                                            << "framed" << true << "" << QStringList();
    QTest::newRow("frame's client link for the whole view clicked") << framed << "click frame:top" << "framed" << true
                                                                    << "" << QStringList();

    QTest::newRow("frame's client link for the whole view that names no referrer")
        << framed << "click frame:unnamed" << "framed" << true << "" << QStringList();

    QTest::newRow("redirect away") << "/gamec/away.do" << "" << "" << false << Stranger("/evil.html")
                                   << QStringList();
}

void TestStrangerPages::strangerGetsNothing()
{
    QFETCH(QString, page);
    QFETCH(QString, action);
    QFETCH(QString, shows);
    QFETCH(bool, bridged);
    QFETCH(QString, browser);
    QFETCH(QStringList, actions);

    QWidget window;
    window.resize(400, 300);
    QWebView *view = new QWebView(&window);
    view->resize(400, 300);
    LinkOpener::Instance().Attach(view);
    JSObject::ClosingWindow(&window)->AttachTo(view);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QSignalSpy loaded(view, &QWebView::loadFinished);
    view->load(QUrl(Operator(page)));
    QVERIFY(loaded.wait(5000));
    const bool framed = page.startsWith("/gamec/framed.html");
    // The frame has loaded once it has told its server where it is.
    if (framed)
        QVERIFY(m_stranger.waitForRequest("/referrer"));

    QWebFrame *main = view->page()->mainFrame();
    QWebFrame *frame = main->childFrames().value(0);
    if (action.startsWith("click:")) {
        Click(*view, main, action.mid(6));
    } else if (action.startsWith("click frame:")) {
        QVERIFY(frame);
        Click(*view, frame, action.mid(12));
    } else if (action.startsWith("frame:")) {
        QVERIFY(frame);
        frame->evaluateJavaScript(action.mid(6));
    } else if (!action.isEmpty()) {
        main->evaluateJavaScript(action);
    }
    if (!browser.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(m_browser.opened, QStringList(browser), 5000);

    QCOMPARE(main->toPlainText().section(' ', 0, 0), shows);
    QCOMPARE(main->evaluateJavaScript("typeof myObject").toString(), QString(bridged ? "object" : "undefined"));
    QVERIFY(window.isVisible());

    // The view goes on to a page with one more picture of the stranger's:
    // whatever the stranger was sent before has reached it by then.
    view->load(QUrl(Operator("/gamec/barrier.html")));
    QVERIFY(m_stranger.waitForRequest("/barrier.png"));
    CheckStrangersLog(framed);
    QCOMPARE(m_browser.opened, browser.isEmpty() ? QStringList() : QStringList(browser));
    QCOMPARE(g_actions, actions);
}

void TestStrangerPages::strangerPutsNothingInTheView_data()
{
    // An address that is not on the web, whose page's script sends the main
    // frame there (the frame's, the operator's, or none named), and whether
    // the view goes.
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("askedBy");
    QTest::addColumn<bool>("goes");

    const QString text = "data:text/html,evil";
    QTest::newRow("the frame's own text") << text << "frame" << false;
    QTest::newRow("the frame's blank page") << "about:blank" << "frame" << false;
    QTest::newRow("text while the frame is shown, no page named") << text << "" << false;
    QTest::newRow("the operator's own text") << text << "operator" << true;
}

void TestStrangerPages::strangerPutsNothingInTheView()
{
    QFETCH(QString, address);
    QFETCH(QString, askedBy);
    QFETCH(bool, goes);

    QWebView view;
    DecidingPage *page = new DecidingPage(&view);
    view.setPage(page);
    LinkOpener::Instance().Attach(&view);
    QSignalSpy loaded(&view, &QWebView::loadFinished);
    view.load(QUrl(Operator("/gamec/framed.html?cid=" + kSecret)));
    QVERIFY(loaded.wait(5000));
    QVERIFY(m_stranger.waitForRequest("/referrer"));

    QNetworkRequest request{QUrl(address)};
    if (askedBy == "frame")
        request.setRawHeader("Referer", Stranger("/frame.html").toUtf8());
    else if (askedBy == "operator")
        request.setRawHeader("Referer", Operator("/gamec/framed.html").toUtf8());
    QCOMPARE(page->acceptNavigationRequest(page->mainFrame(), request, QWebPage::NavigationTypeOther), goes);
}

QTEST_MAIN(TestStrangerPages)
#include "tst_strangerpages.moc"
