#include "CommonInfoDialog.h"
#include "ConfigStore.h"
#include "ContactUsWindow.h"
#include "GameException.h"
#include "ILoginView.h"
#include "KarvemoApplication.h"
#include "LinkOpener.h"
#include "LoginWindow.h"
#include "OtherUserWindow.h"
#include "SessionData.h"
#include "TestWebServer.h"
#include "WebPageUrls.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>

namespace
{
// TZ as it was before the application object was made.
bool g_zoneNamedBefore = false;
QByteArray g_zoneBefore;

template <class T>
QList<T *> Shown()
{
    QList<T *> shown;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (T *t = qobject_cast<T *>(w)) {
            if (t->isVisible())
                shown << t;
        }
    }
    return shown;
}
}

// A GameException thrown in a slot must not cross the event loop: the
// application object catches it, leaves the loop and keeps it for the entry.
class TestKarvemoApplication : public QObject
{
    Q_OBJECT

private slots:
    // The application object names the system's time zone for the C library
    // when the user named none (see LocalTimeZone).
    void timeZoneNamedOnce()
    {
        QByteArray expected = g_zoneBefore;
        if (!g_zoneNamedBefore && QFile::exists(QStringLiteral("/etc/localtime")))
            expected = ":/etc/localtime";
        QCOMPARE(qgetenv("TZ"), expected);
    }

    void exceptionInASlotEndsTheEventLoop_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("message");
        QTest::newRow("bad response") << 4 << QString() << QString("Bad response rormat");
        QTest::newRow("bad parameter") << 2 << QString("Bad parameter: userName") << QString("Bad parameter: userName");
    }
    void exceptionInASlotEndsTheEventLoop()
    {
        QFETCH(int, code);
        QFETCH(QString, detail);
        QFETCH(QString, message);
        KarvemoApplication *app = qobject_cast<KarvemoApplication *>(qApp);
        QVERIFY(app);
        QVERIFY(!app->HasPendingException());

        bool after = false;
        QTimer::singleShot(0, [code, detail]() {
            if (detail.isNull())
                throw GameException(code);
            throw GameException(code, detail);
        });
        QTimer::singleShot(0, [&after]() { after = true; });
        // A watchdog, should the exception not end the loop.
        QTimer::singleShot(5000, app, [app]() { app->exit(1); });

        QCOMPARE(app->exec(), 0);
        QVERIFY(app->HasPendingException());
        const GameException e = app->TakePendingException();
        QCOMPARE(e.GetErrorCode(), code);
        QCOMPARE(e.GetErrorMessage(), message);
        QVERIFY(!app->HasPendingException());
        QCoreApplication::processEvents();
        QVERIFY(after); // the program goes on after the report
    }

    // The report waits until the user closes the error dialog.
    void reportWaitsForTheUser()
    {
        QString shown;
        bool errorIcon = false, cancelHidden = false;
        QTimer::singleShot(100, [&]() {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                CommonInfoDialog *d = qobject_cast<CommonInfoDialog *>(w);
                if (!d || !d->isVisible())
                    continue;
                shown = d->findChild<QLabel *>("label_text")->text();
                errorIcon = !d->findChild<QLabel *>("label_icon")->pixmap(Qt::ReturnByValue).isNull();
                cancelHidden = !d->findChild<QPushButton *>("pushButton_cancel")->isVisible();
                d->findChild<QPushButton *>("pushButton_ok")->click();
            }
        });
        QElapsedTimer timer;
        timer.start();
        KarvemoApplication::ReportError(GameException(2, "Bad parameter: userName"));
        QVERIFY(timer.elapsed() >= 90);
        QCOMPARE(shown, QString("Bad parameter: userName"));
        QVERIFY(errorIcon);
        QVERIFY(cancelHidden);
    }

    // Before there is a lobby, a link in the login window's page opens the
    // contact dialog and other players' pages: the program registers them
    // when it starts.
    void playerPagesOpenFromTheLoginPage_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("page");
        QTest::newRow("contact") << "/contactus/" << "/gamec/html/hall/kefu.html";
        QTest::newRow("another player") << "/user/?userid=42" << "/gamec/user/index.do";
    }
    void playerPagesOpenFromTheLoginPage()
    {
        QFETCH(QString, link);
        QFETCH(QString, page);
        QStandardPaths::setTestModeEnabled(true);
        TestWebServer web;
        QVERIFY(web.listen());
        ConfigStore::Instance().Set(WebPageUrls::SETTING_KEY, web.baseUrl());
        web.route("/gamec/loginmsg.do",
                  TestWebServer::Reply::html(QByteArray("<html><body><a id='a' href='http://") + LinkOpener::INTERNAL_HOST
                                             + link.toUtf8() + "'>link</a></body></html>"));
        QVERIFY(!SessionData::Instance().GetLobbyWindow());

        boost::shared_ptr<LoginWindow> login = CreateLoginWindow();
        QWebView *view = login->findChild<QWebView *>("webView");
        QSignalSpy loaded(view, &QWebView::loadFinished);
        static_cast<ILoginView *>(login.get())->ShowWindow(true);
        QVERIFY(loaded.wait(5000));
        view->page()->mainFrame()->evaluateJavaScript("document.getElementById('a').click()");
        QVERIFY(web.waitForRequest(page));
        if (link == "/contactus/") {
            QCOMPARE(Shown<ContactUsWindow>().size(), 1);
            Shown<ContactUsWindow>().first()->close();
        } else {
            QCOMPARE(Shown<OtherUserWindow>().size(), 1);
            QCOMPARE(Shown<OtherUserWindow>().first()->GetUserId(), 42LL);
            Shown<OtherUserWindow>().first()->close();
        }
        static_cast<ILoginView *>(login.get())->ShowWindow(false);
    }
};

int main(int argc, char *argv[])
{
    g_zoneNamedBefore = qEnvironmentVariableIsSet("TZ");
    g_zoneBefore = qgetenv("TZ");
    KarvemoApplication app(argc, argv);
    // The dialog's pictures come from the program's folder.
    QDir::setCurrent(qEnvironmentVariable("KARVEMO_PROGRAM_DIR"));
    TestKarvemoApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_karvemoapplication.moc"
