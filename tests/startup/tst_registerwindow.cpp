/*
 * Drives the registration window against a local web server that stands in for the real host.
 * initTestCase stores the server's base URL in ConfigStore as "web-host" and sends http and https
 * links opened through QDesktopServices to a BrowserCatcher. Tests that need a page set the reply
 * for /gamec/html/register.html before they create the window, so it is ready whenever loading
 * starts. They then follow the web view through its loadFinished signal and the window through its
 * visibility. The server and the catcher live for the whole run, so tests that count requests or
 * URLs clear them first.
 */
#include "ConfigStore.h"
#include "QAnimationLabel.h"
#include "RegisterWindow.h"
#include "TestWebServer.h"

#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QStandardPaths>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>

// Catches the URLs that would go to the system browser.
class BrowserCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices finds this slot by the name "open" at run time, so renaming it would still
    // compile but no URL would arrive.
    void open(const QUrl &url) { urls << url; }
};

class TestRegisterWindow : public QObject
{
    Q_OBJECT

private:
    TestWebServer m_web;
    BrowserCatcher m_browser;

    // Finds the view by type and object name; a renamed widget gives a null pointer, which the
    // callers use unchecked.
    static QWebView *WebView(RegisterWindow *w) { return w->findChild<QWebView *>("webView"); }
    static QAnimationLabel *Spinner(RegisterWindow *w) { return w->findChild<QAnimationLabel *>("spinWidget"); }

private slots:
    void initTestCase()
    {
        // Runs before the first use of ConfigStore, so standard locations looked up from here on
        // are test folders and not the user's own.
        QStandardPaths::setTestModeEnabled(true);
        // The forms name their pictures relative to the program's folder.
        QVERIFY(QDir::setCurrent(qEnvironmentVariable("KARVEMO_PROGRAM_DIR")));
        QVERIFY(m_web.listen());
        ConfigStore::Instance().Set("web-host", m_web.baseUrl());
        QDesktopServices::setUrlHandler("http", &m_browser, "open");
        QDesktopServices::setUrlHandler("https", &m_browser, "open");
    }
    void cleanupTestCase()
    {
        // The handlers point at m_browser, a member of this object, so they are removed before it
        // is destroyed.
        QDesktopServices::unsetUrlHandler("http");
        QDesktopServices::unsetUrlHandler("https");
    }

    void form()
    {
        boost::shared_ptr<RegisterWindow> w = CreateRegisterWindow();
        QCOMPARE(w->size(), QSize(508, 648));
        QCOMPARE(w->windowTitle(), QString("Dialog"));
        // Tests a single bit, so other window flags may change freely.
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(w->windowModality(), Qt::WindowModal);
        QCOMPARE(WebView(w.get())->geometry(), QRect(9, 45, 359, 590));
        QLabel *notice = w->findChild<QLabel *>("label_4");
        QVERIFY(notice);
        QVERIFY(notice->text().startsWith(QString::fromUtf8("\u3000\u3000请留下您的真实姓名")));
        QVERIFY(notice->text().contains("\n\n"));
        QCOMPARE(w->findChild<QLabel *>("label_3")->text(), QString::fromUtf8("注册"));
    }

    // The spinner shows until the page has loaded, whether it loaded or not.
    void spinnerUntilLoaded_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("page") << 200;
        QTest::newRow("missing page") << 404;
    }
    void spinnerUntilLoaded()
    {
        QFETCH(int, status);
        TestWebServer::Reply reply = TestWebServer::Reply::withStatus(status, "<html><body>register</body></html>");
        // Holds the reply back for 400 ms, so the checks between the request and the end of
        // loading see the spinner. Without the delay the page could be finished before they run.
        reply.delayMs = 400;
        m_web.route("/gamec/html/register.html", reply);
        // Both rows, and other tests, ask for the same path; clearing here makes the final count
        // of 1 belong to this window alone.
        m_web.clearRequests();

        boost::shared_ptr<RegisterWindow> w = CreateRegisterWindow();
        QSignalSpy loaded(WebView(w.get()), &QWebView::loadFinished);
        w->show();
        QVERIFY(m_web.waitForRequest("/gamec/html/register.html"));
        QVERIFY(Spinner(w.get())->isVisible());
        QVERIFY(!WebView(w.get())->isVisible());

        // wait() needs a signal emitted after it is called, so loadFinished must not arrive during
        // waitForRequest(); the delayed reply sees to that. The signal's success flag is not
        // checked, as the 404 row has to end the spinner too.
        QVERIFY(loaded.wait(5000));
        QVERIFY(!Spinner(w.get())->isVisible());
        QVERIFY(WebView(w.get())->isVisible());
        QCOMPARE(m_web.requestCount("/gamec/html/register.html"), 1);
    }

    void screenshot()
    {
        m_web.route("/gamec/html/register.html",
                    TestWebServer::Reply::html("<html><body style=\"background:#f4f4f4\"><h3>Register</h3>"
                                               "<p>Name <input></p></body></html>"));
        boost::shared_ptr<RegisterWindow> w = CreateRegisterWindow();
        QSignalSpy loaded(WebView(w.get()), &QWebView::loadFinished);
        w->show();
        QVERIFY(loaded.wait(5000));
        const QString dir = qEnvironmentVariable("KARVEMO_SCREENSHOT_DIR");
        // mkpath() also succeeds when the folder already exists, so the test can be repeated.
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(w->grab().save(QDir(dir).filePath("register_window.png")));
    }

    void pageClosesTheWindow()
    {
        // The page closes its own window through myObject, from a timer 50 ms after onload and not
        // inside the load handler itself.
        m_web.route("/gamec/html/register.html",
                    TestWebServer::Reply::html("<html><body onload=\"setTimeout(function() { myObject.CloseWindow(); }, 50)\">"
                                               "register</body></html>"));
        boost::shared_ptr<RegisterWindow> w = CreateRegisterWindow();
        w->show();
        // Checked before the event loop runs again, which proves that the later invisible state
        // comes from a close and not from a window that was never shown.
        QVERIFY(w->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!w->isVisible(), 5000);
    }

    // The page keeps "myObject" over a reload.
    void pageClosesTheWindowAfterAReload()
    {
        m_web.route("/gamec/html/register.html", TestWebServer::Reply::html("<html><body>register</body></html>"));
        boost::shared_ptr<RegisterWindow> w = CreateRegisterWindow();
        QSignalSpy loaded(WebView(w.get()), &QWebView::loadFinished);
        w->show();
        QVERIFY(loaded.wait(5000));
        WebView(w.get())->reload();
        // Waits for a second loadFinished, the one from the reload.
        QVERIFY(loaded.wait(5000));
        // A script object added to a QtWebKit frame is lost when a page loads, so it has to be
        // added again each time. "typeof" gives "undefined" for a missing object instead of
        // raising an error, which lets the check poll.
        QTRY_COMPARE_WITH_TIMEOUT(
            WebView(w.get())->page()->mainFrame()->evaluateJavaScript("typeof myObject").toString(), QString("object"),
            5000);
        WebView(w.get())->page()->mainFrame()->evaluateJavaScript("myObject.CloseWindow()");
        QTRY_VERIFY_WITH_TIMEOUT(!w->isVisible(), 5000);
    }

    void linksElsewhereGoToTheBrowser()
    {
        // With no margin and a 200 by 40 block the link fills the view's top left corner, so the
        // centre clicked below is (99, 19), well inside the view. Link geometry is relative to the
        // page and matches view coordinates only while nothing is scrolled.
        m_web.route("/gamec/html/register.html",
                    TestWebServer::Reply::html("<html><body style=\"margin:0\">"
                                               "<a id=\"out\" href=\"http://other.example.org/terms.html\" "
                                               "style=\"display:block;width:200px;height:40px\">terms</a></body></html>"));
        m_browser.urls.clear();
        boost::shared_ptr<RegisterWindow> w = CreateRegisterWindow();
        QSignalSpy loaded(WebView(w.get()), &QWebView::loadFinished);
        w->show();
        QVERIFY(loaded.wait(5000));
        const QWebElement link = WebView(w.get())->page()->mainFrame()->findFirstElement("#out");
        QVERIFY(!link.isNull());
        QTest::mouseClick(WebView(w.get()), Qt::LeftButton, Qt::NoModifier, link.geometry().center());
        // The click is handled through the event loop, hence the polling; the size must be exactly
        // 1, so a link opened twice is not accepted.
        QTRY_COMPARE_WITH_TIMEOUT(m_browser.urls.size(), 1, 5000);
        QCOMPARE(m_browser.urls.first(), QUrl("http://other.example.org/terms.html"));
        // The window still shows the registration page.
        QCOMPARE(WebView(w.get())->url().path(), QString("/gamec/html/register.html"));
    }
};

QTEST_MAIN(TestRegisterWindow)
#include "tst_registerwindow.moc"
