/*
 * Loads pages into a QWebView under WebViewPolicy and watches from both ends: the view's address,
 * text and script values, and the requests a local test server has counted. Local pages may fetch
 * nothing from that server, pages of the configured web host may, and the script object myObject
 * is there only for that host and the program's own data folder. A test applies the policy,
 * attaches the object where it needs one, and only then loads. Server and setting are shared, so
 * the setting is restored before a test and counts are cleared where they matter.
 */
#include "ConfigStore.h"
#include "JSObject.h"
#include "ResourcePaths.h"
#include "TestWebServer.h"
#include "WebPageUrls.h"
#include "WebViewPolicy.h"

#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>
#include <QtTest>

namespace
{
// The page's plain text is compared with this exactly, line break included, so it has to follow
// the untranslated notice.
const char *const kNotice = "This page cannot be shown at the moment.\n"
                            "It is loaded again the next time this window is shown.";

// A page that asks the local web server for a picture, a script and an XHR.
QByteArray ProbePage(const QString &base)
{
    // One arg() fills all three places with the same base, so a page that may fetch makes three
    // requests.
    return QString("<html><body><img src=\"%1/probe/img.png\">"
                   "<script src=\"%1/probe/script.js\"></script>"
                   "<script>var x = new XMLHttpRequest(); x.open('GET', '%1/probe/xhr'); x.send();</script>"
                   "</body></html>").arg(base).toUtf8();
}

// True once the view has loaded the address, or has handed it on as a link
// to elsewhere (views show the web host's pages only).
bool Load(QWebView &view, const QUrl &url)
{
    QSignalSpy finished(&view, &QWebView::loadFinished);
    QSignalSpy handedOn(&view, &QWebView::linkClicked);
    view.load(url);
    // loadFinished also comes with false, so true means that the load ended, not that it
    // succeeded; the view's address or text tells the rest.
    return QTest::qWaitFor([&]() { return !finished.isEmpty() || !handedOn.isEmpty(); }, 5000);
}

// A web host that is down at first (its port free but closed), and a shown
// window whose web view loads from it.
struct HostDown
{
    TestWebServer host;
    quint16 port = 0;
    QWidget window;
    QWebView *view = nullptr;

    bool Start()
    {
        // Listening makes the system pick a free port; closing afterwards leaves that number with
        // nobody answering. It is kept so that a test can open the host there later.
        if (!host.listen())
            return false;
        port = host.port();
        host.close();
        ConfigStore::Instance().Set(WebPageUrls::SETTING_KEY, QString("127.0.0.1:%1").arg(port));
        window.resize(300, 200);
        // The window owns the view, and hiding or showing it does the same to the view.
        view = new QWebView(&window);
        view->resize(300, 200);
        WebViewPolicy::Apply(view);
        window.show();
        return true;
    }
    QUrl Url(const QString &path) const { return QUrl(QString("http://127.0.0.1:%1%2").arg(port).arg(path)); }
    QString Text() const { return view->page()->mainFrame()->toPlainText(); }
};

// The file is closed when the QFile goes out of scope, so the bytes are written before a page is
// loaded. A failed open ends this helper only, not its caller.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
}

class TestWebViewPolicy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void settings();
    void localPageFetchesNothing_data();
    void localPageFetchesNothing();
    void webHostPageFetchesItsResources();
    void bridgeObject_data();
    void bridgeObject();
    void pageCallsBridge();
    void redirectWithinTheOrigin_data();
    void redirectWithinTheOrigin();
    void scriptOpensNoWindow();
    void pageThatCannotLoadShowsNotice_data();
    void pageThatCannotLoadShowsNotice();
    void ownLoadOnShowIsNotDoubled();

private:
    int ProbeRequests() const;

    TestWebServer m_web;
    QTemporaryDir m_resources;
    QTemporaryDir m_elsewhere;
};

void TestWebViewPolicy::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_web.listen());
    QVERIFY(m_resources.isValid() && m_elsewhere.isValid());
    QVERIFY(QDir(m_resources.path()).mkpath("data/avatar"));
    // The variable must be set before the base directory is asked for; the comparison makes sure
    // that it took effect.
    qputenv(kResourceDirectoryVariable, m_resources.path().toLocal8Bit());
    QCOMPARE(GetBaseDirectory(), m_resources.path());

    const QByteArray probe = ProbePage(m_web.baseUrl());
    // The same page in both folders: what differs in the tests is then due to the place alone.
    WriteFile(m_resources.path() + "/data/avatar/probe.html", probe);
    WriteFile(m_elsewhere.path() + "/probe.html", probe);
    m_web.route("/gamec/probe.html", TestWebServer::Reply::html(probe));
    m_web.route("/gamec/bridge.html", TestWebServer::Reply::html("<html><body>bridge</body></html>"));
    m_web.route("/probe/img.png", TestWebServer::Reply::bytes("x", "image/png"));
    m_web.route("/probe/script.js", TestWebServer::Reply::bytes("var loaded = 1;", "application/javascript"));
    m_web.route("/probe/xhr", TestWebServer::Reply::html("ok"));
    ConfigStore::Instance().Set(WebPageUrls::SETTING_KEY, m_web.baseUrl());
}

void TestWebViewPolicy::init()
{
    // Tests below set other hosts or ports, and without this the next one would load from a host
    // the policy does not know.
    ConfigStore::Instance().Set(WebPageUrls::SETTING_KEY, m_web.baseUrl());
}

int TestWebViewPolicy::ProbeRequests() const
{
    return m_web.requestCount("/probe/img.png") + m_web.requestCount("/probe/script.js")
        + m_web.requestCount("/probe/xhr");
}

void TestWebViewPolicy::settings()
{
    QWebView view;
    WebViewPolicy::Apply(&view);
    QWebSettings *s = view.page()->settings();
    QVERIFY(!s->testAttribute(QWebSettings::PluginsEnabled));
    QVERIFY(!s->testAttribute(QWebSettings::JavaEnabled));
    QVERIFY(!s->testAttribute(QWebSettings::JavascriptCanOpenWindows));
    QVERIFY(!s->testAttribute(QWebSettings::LocalContentCanAccessRemoteUrls));
    QVERIFY(s->testAttribute(QWebSettings::JavascriptEnabled));
}

void TestWebViewPolicy::localPageFetchesNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("our data page") << 0;
    QTest::newRow("other local file") << 1;
    QTest::newRow("html set by the program") << 2;
}

void TestWebViewPolicy::localPageFetchesNothing()
{
    QFETCH(int, kind);
    m_web.clearRequests();
    QWebView view;
    WebViewPolicy::Apply(&view);
    if (kind == 2) {
        QSignalSpy finished(&view, &QWebView::loadFinished);
        // The base URL makes the markup count as a local page from outside the data folder.
        view.setHtml(QString::fromUtf8(ProbePage(m_web.baseUrl())), QUrl::fromLocalFile(m_elsewhere.path() + "/"));
        QVERIFY(finished.wait(5000));
    } else {
        const QString file = kind == 0 ? m_resources.path() + "/data/avatar/probe.html" : m_elsewhere.path() + "/probe.html";
        QVERIFY(Load(view, QUrl::fromLocalFile(file)));
    }
    // Pictures and the XHR could still come after loadFinished, so zero is worth something only
    // after a pause.
    QTest::qWait(300);
    QCOMPARE(ProbeRequests(), 0);
}

void TestWebViewPolicy::webHostPageFetchesItsResources()
{
    m_web.clearRequests();
    QWebView view;
    WebViewPolicy::Apply(&view);
    // A view that showed a local page first may still go on to the web host.
    QVERIFY(Load(view, QUrl::fromLocalFile(m_resources.path() + "/data/avatar/probe.html")));
    QVERIFY(Load(view, QUrl(m_web.baseUrl() + "/gamec/probe.html")));
    // Load() is also true when the address was handed on, so this makes certain the view went
    // there itself.
    QCOMPARE(view.url(), QUrl(m_web.baseUrl() + "/gamec/probe.html"));
    QTRY_COMPARE_WITH_TIMEOUT(ProbeRequests(), 3, 5000);
}

void TestWebViewPolicy::bridgeObject_data()
{
    QTest::addColumn<QString>("webHost");
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("bridged");
    const QString base = m_web.baseUrl();
    // A neighbouring port that stays in range: 40000 gives 40001, and 65535 gives 65534.
    const QString otherPort = QString("127.0.0.1:%1").arg(m_web.port() == 65535 ? 65534 : m_web.port() + 1);
    QTest::newRow("web host") << base << QUrl(base + "/gamec/bridge.html") << true << true;
    QTest::newRow("web host in capitals") << base.toUpper() << QUrl(base + "/gamec/bridge.html") << true << true;
    QTest::newRow("other host") << QString("www.poker.test") << QUrl(base + "/gamec/bridge.html") << false << false;
    QTest::newRow("other port") << otherPort << QUrl(base + "/gamec/bridge.html") << false << false;
    QTest::newRow("our data page") << base << QUrl::fromLocalFile(m_resources.path() + "/data/avatar/probe.html")
                                   << true << true;
    QTest::newRow("local file elsewhere") << base << QUrl::fromLocalFile(m_elsewhere.path() + "/probe.html") << true
                                          << false;
    // As text the path begins with the data folder, but it leads out: /tmp/a/data/../../b is
    // /tmp/b. That needs both temporary folders to lie side by side. The page is shown, yet gets
    // no object.
    QTest::newRow("escape from data") << base << QUrl::fromLocalFile(m_resources.path() + "/data/../../" + QDir(m_elsewhere.path()).dirName() + "/probe.html") << true << false;
}

void TestWebViewPolicy::bridgeObject()
{
    QFETCH(QString, webHost);
    QFETCH(QUrl, url);
    QFETCH(bool, shown);
    QFETCH(bool, bridged);
    ConfigStore::Instance().Set(WebPageUrls::SETTING_KEY, webHost);
    QWebView view;
    WebViewPolicy::Apply(&view);
    // With links delegated, an address elsewhere can end Load() by linkClicked while the view
    // itself stays empty.
    view.page()->setLinkDelegationPolicy(QWebPage::DelegateExternalLinks);
    JSObject bridge(nullptr);
    bridge.AttachTo(&view);
    bridge.AttachTo(&view);
    QVERIFY(Load(view, url));
    QCOMPARE(!view.url().isEmpty(), shown);
    const QString type = view.page()->mainFrame()->evaluateJavaScript("typeof myObject").toString();
    QCOMPARE(type, bridged ? QString("object") : QString("undefined"));
}

void TestWebViewPolicy::pageCallsBridge()
{
    QWebView view;
    WebViewPolicy::Apply(&view);
    JSObject bridge(nullptr);
    bridge.AttachTo(&view);
    bridge.AttachTo(&view);
    QSignalSpy clicked(&bridge, &JSObject::SignalAvatarClicked);
    QVERIFY(Load(view, QUrl(m_web.baseUrl() + "/gamec/bridge.html")));
    // Two calls, one signal: the second name goes up a folder and is refused, and the double
    // attach must not double the first.
    view.page()->mainFrame()->evaluateJavaScript("myObject.AddAvatar('12.gif'); myObject.AddAvatar('../x');");
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toString(), QString("12.gif"));
}

// The web engine follows the web host's redirects to its own pages, at most
// ten in a row, in a fresh view as well as in one that shows a page.
void TestWebViewPolicy::redirectWithinTheOrigin_data()
{
    QTest::addColumn<bool>("fresh");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("shows");
    // Counts requests for the start address alone, not for the stops after it.
    QTest::addColumn<int>("requests");
    QTest::newRow("fresh view") << true << "/gamec/moved.do" << "target" << 1;
    QTest::newRow("view with a page") << false << "/gamec/moved.do" << "target" << 1;
    QTest::newRow("twice") << true << "/gamec/moved-again.do" << "target" << 1;
    // Start and target are the same address, so it is asked for ten times before the engine gives
    // up and the notice appears.
    QTest::newRow("in a circle") << true << "/gamec/circle.do" << QString(kNotice) << 10;
}

void TestWebViewPolicy::redirectWithinTheOrigin()
{
    QFETCH(bool, fresh);
    QFETCH(QString, start);
    QFETCH(QString, shows);
    QFETCH(int, requests);
    auto redirect = [this](const QString &path, const QString &to) {
        TestWebServer::Reply reply = TestWebServer::Reply::withStatus(302);
        // The address is complete and on the same host and port, which keeps the redirect within
        // the origin.
        reply.headers << qMakePair(QByteArray("Location"), (m_web.baseUrl() + to).toUtf8());
        m_web.route(path, reply);
    };
    // The route further down has no query, so the server must match by path alone.
    redirect("/gamec/moved.do", "/gamec/target.html?cid=x");
    redirect("/gamec/moved-again.do", "/gamec/moved.do");
    redirect("/gamec/circle.do", "/gamec/circle.do");
    m_web.route("/gamec/target.html", TestWebServer::Reply::html("<html><body>target</body></html>"));

    QWebView view;
    WebViewPolicy::Apply(&view);
    JSObject bridge(nullptr);
    bridge.AttachTo(&view);
    if (!fresh)
        QVERIFY(Load(view, QUrl(m_web.baseUrl() + "/gamec/bridge.html")));
    m_web.clearRequests();
    QVERIFY(Load(view, QUrl(m_web.baseUrl() + start)));
    QCOMPARE(view.page()->mainFrame()->toPlainText(), shows);
    if (shows == "target")
        QCOMPARE(view.page()->mainFrame()->evaluateJavaScript("typeof myObject").toString(), QString("object"));
    QCOMPARE(m_web.requestCount(start), requests);
}

void TestWebViewPolicy::scriptOpensNoWindow()
{
    QWebView view;
    WebViewPolicy::Apply(&view);
    QVERIFY(Load(view, QUrl(m_web.baseUrl() + "/gamec/bridge.html")));
    m_web.clearRequests();
    // window.open() gives null when refused, which the ! turns into true.
    const QVariant opened = view.page()->mainFrame()->evaluateJavaScript(
        QString("!window.open('%1/gamec/popup.html')").arg(m_web.baseUrl()));
    QCOMPARE(opened.toBool(), true);
    QTest::qWait(200);
    QCOMPARE(m_web.requestCount("/gamec/popup.html"), 0);
}

// With the web host down, the view shows the client's own notice, in the
// client's language, instead of the web engine's error page; the next show of
// its window loads the page again.
void TestWebViewPolicy::pageThatCannotLoadShowsNotice_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("notice");
    QTest::newRow("source texts") << "" << kNotice;
    QTest::newRow("Chinese") << "texaspoker_zh" << QString::fromUtf8("网页暂时无法显示。\n下次打开此窗口时将重新载入。");
}

void TestWebViewPolicy::pageThatCannotLoadShowsNotice()
{
    QFETCH(QString, translation);
    QFETCH(QString, notice);
    QTranslator translator;
    if (!translation.isEmpty()) {
        QVERIFY(translator.load(translation, qEnvironmentVariable("KARVEMO_PROGRAM_DIR")));
        // Stays installed until the notice has been read, and is taken out before the reload.
        QCoreApplication::installTranslator(&translator);
    }
    HostDown down;
    QVERIFY(down.Start());
    QSignalSpy finished(down.view, &QWebView::loadFinished);
    down.view->load(down.Url("/gamec/page.html"));
    QVERIFY(finished.wait(5000));
    // A notice in the view does not turn the failed load into a success.
    QCOMPARE(finished.last().at(0).toBool(), false);
    QCOMPARE(down.Text(), notice);
    QCoreApplication::removeTranslator(&translator);

    // The page is set up before the host listens again, on the old port the view's address names;
    // otherwise the reload could meet an empty host.
    down.host.route("/gamec/page.html", TestWebServer::Reply::html("<html><body>back again</body></html>"));
    QVERIFY(down.host.listen(down.port));
    down.window.hide();
    down.window.show();
    QVERIFY(down.host.waitForRequest("/gamec/page.html"));
    QTRY_COMPARE_WITH_TIMEOUT(down.Text(), QString("back again"), 5000);
    QCOMPARE(down.host.requestCount("/gamec/page.html"), 1);
}

// A window that loads its page when it is shown keeps that one load.
void TestWebViewPolicy::ownLoadOnShowIsNotDoubled()
{
    HostDown down;
    QVERIFY(down.Start());
    // The host is down, so this ends with the notice and a reload is due at the next show.
    QVERIFY(Load(*down.view, down.Url("/gamec/page.html")));

    down.host.route("/gamec/other.html", TestWebServer::Reply::html("<html><body>other</body></html>"));
    down.host.route("/gamec/page.html", TestWebServer::Reply::html("<html><body>page</body></html>"));
    QVERIFY(down.host.listen(down.port));
    down.window.hide();
    down.window.show();
    // Follows show() before the test returns to the event loop. The window's own load has to
    // replace the due reload, so that page.html is not requested at all.
    down.view->load(down.Url("/gamec/other.html"));
    QTRY_COMPARE_WITH_TIMEOUT(down.Text(), QString("other"), 5000);
    QCOMPARE(down.host.requestCount("/gamec/page.html"), 0);
}

QTEST_MAIN(TestWebViewPolicy)
#include "tst_webviewpolicy.moc"
