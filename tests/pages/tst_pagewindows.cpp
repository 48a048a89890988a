// The player's page windows against the local web host: the page each one
// loads when shown, the pages of its menu buttons, the spinner and the view
// around a load, and the rankings window's menu.
#include "AccountInfoWindow.h"
#include "ChatRoomWindow.h"
#include "ClubWindow.h"
#include "ContactUsWindow.h"
#include "LinkOpener.h"
#include "MailBoxWindow.h"
#include "OtherUserWindow.h"
#include "PagesTestSupport.h"
#include "PersonalInfoWindow.h"
#include "QAnimationLabel.h"
#include "SystemMessageWindow.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QGroupBox>
#include <QPointer>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>
#include <memory>

using namespace PagesTest;

// Stands in for the desktop's browser: addresses opened through QDesktopServices are noted here
// and no real browser starts.
class BrowserProbe : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Qt calls this slot by name, so it must stay a slot taking one QUrl and match the "open"
    // given to setUrlHandler().
    void open(const QUrl &url) { opened << url; }
};

namespace {
// Travels through the data tables as int, which needs no metatype registration; Make() turns it
// back into a window. The numbers also appear in row names of stacking_data().
enum Kind { Personal, Account, Rankings, Club, MailBox, Notice, OtherUser, Contact };

// The addresses the local server answers: start pages, menu pages and the notice. Each page
// carries its own path as text, by which startPage() recognises it in the view. The deposit
// address is not among them, since it must go to the browser.
const char *const Paths[] = {
    "/gamec/user/userinfoshowexe.do", "/gamec/user/myanalytic.do", "/gamec/user/mycontests.do",
    "/gamec/html/hall/myachieve.html", "/gamec/user/myinvite.do", "/gamec/user/userinfochangeexe.do",
    "/gamec/account/consumeclient.do", "/gamec/html/hall/menurank.html", "/gamec/html/hall/menuclub.html",
    "/gamec/html/hall/menumail.html", "/gamec/user/index.do", "/gamec/html/hall/kefu.html", "/notice/7.html",
    "/gamec/rank/listtexascashsexe.do", "/gamec/rank/listtexassngs.do", "/gamec/rank/listtexasmtts.do",
    "/gamec/rank/listomahacashs.do", "/gamec/rank/listomahasngs.do", "/gamec/rank/listomahamtts.do",
    "/gamec/rank/listheadsuptexas.do", "/gamec/rank/listheadsupomaha.do"};

// Returns a new window that the caller owns; the cases hold it in a unique_ptr. The address
// matters for a notice alone and may be empty for the other kinds. No window is shown or loaded
// yet.
WebPageDialog *Make(int kind, const QString &noticeUrl)
{
    switch (kind) {
    case Personal: return new PersonalInfoWindow;
    case Account: return new AccountInfoWindow;
    case Rankings: return new ChatRoomWindow;
    case Club: return new ClubWindow;
    case MailBox: return new MailBoxWindow;
    case Notice: {
        SystemMessageWindow *window = new SystemMessageWindow;
        window->SetUrl(noticeUrl);
        return window;
    }
    // The number comes back as "uid=42" in the row for another player's start page.
    case OtherUser: return new OtherUserWindow(42);
    default: return new ContactUsWindow;
    }
}

// True at once if the spy already holds a signal, otherwise after up to 5 s of waiting. A spy used
// for a second load must be cleared first, or the first load's signal answers for it. Whether the
// load succeeded is not looked at, which failedLoadIsShownAnyway() relies on.
bool WaitLoaded(QWebView *view, QSignalSpy &loaded)
{
    return loaded.count() > 0 || loaded.wait(5000);
}
}

// All cases share one server, one login and one browser probe. Requests and opened addresses are
// cleared before each row, so counts start at zero, but routes stay as they are: a case that
// changes one puts the usual kind of page back at its end.
class TestPageWindows : public QObject
{
    Q_OBJECT

    TestWebServer m_web;
    BrowserProbe m_browser;

    // Read from the session on each call, so the checks compare against the key of the user logged
    // in at that moment.
    QString Cid() const { return SessionData::Instance().GetUserKey(true); }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir::setCurrent(QString::fromLocal8Bit(qgetenv("KARVEMO_PROGRAM_DIR")));
        QVERIFY(m_web.listen());
        // The path goes into the body, so the text in a view tells which page it shows.
        for (const char *path : Paths)
            m_web.route(path, TestWebServer::Reply::html(QByteArray("<html><body>") + path + "</body></html>"));
        UseWebHost(m_web);
        LogIn(57);
        // With an empty key, a request lacking the parameter would compare equal to it, and the
        // search for the key in the log would match any text.
        QVERIFY(!Cid().isEmpty());
        // Both schemes are caught, so neither kind of address can start a browser on the test
        // machine.
        QDesktopServices::setUrlHandler("http", &m_browser, "open");
        QDesktopServices::setUrlHandler("https", &m_browser, "open");
    }

    void cleanupTestCase()
    {
        // The handlers belong to the whole process, so they are given back before the probe goes.
        QDesktopServices::unsetUrlHandler("http");
        QDesktopServices::unsetUrlHandler("https");
    }

    void init()
    {
        // QtTest runs this before every row of a data-driven case, not once per case.
        m_web.clearRequests();
        m_browser.opened.clear();
    }

    void startPage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("path");
        // "cid" is a mark for the session key, which is known only at run time. Anything else is
        // the exact query expected, and an empty one means that the request must carry no
        // parameter at all.
        QTest::addColumn<QString>("query");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("closeButton");
        QTest::newRow("personal") << int(Personal) << "/gamec/user/userinfoshowexe.do" << "cid" << QSize(657, 725)
                                  << "pushButton_close";
        QTest::newRow("account") << int(Account) << "/gamec/user/userinfochangeexe.do" << "cid" << QSize(657, 725)
                                 << "pushButton_close";
        QTest::newRow("rankings, no credential") << int(Rankings) << "/gamec/html/hall/menurank.html" << ""
                                                 << QSize(657, 725) << "pushButton_close";
        QTest::newRow("club") << int(Club) << "/gamec/html/hall/menuclub.html" << "cid" << QSize(657, 725)
                              << "pushButton_close";
        QTest::newRow("mail box") << int(MailBox) << "/gamec/html/hall/menumail.html" << "cid" << QSize(657, 725)
                                  << "pushButton_close";
        // The address brings its own query, which must arrive unchanged and without the key added.
        QTest::newRow("notice, as given") << int(Notice) << "/notice/7.html" << "a=1" << QSize(710, 350)
                                          << "btn_close";
        QTest::newRow("other player") << int(OtherUser) << "/gamec/user/index.do" << "uid=42" << QSize(657, 725)
                                      << "pushButton_close";
        QTest::newRow("contact, no credential") << int(Contact) << "/gamec/html/hall/kefu.html" << ""
                                                << QSize(278, 268) << "pushButton_close";
    }

    void startPage()
    {
        QFETCH(int, kind);
        QFETCH(QString, path);
        QFETCH(QString, query);
        QFETCH(QSize, size);
        QFETCH(QString, closeButton);
        // Listens from before the window is built, so text logged while building and loading is
        // searched for the key as well.
        LogCapture log;
        // The server's address is known only while it runs, so the notice's is put together here
        // and not in the table.
        std::unique_ptr<WebPageDialog> window(Make(kind, m_web.baseUrl() + "/notice/7.html?a=1"));
        QCOMPARE(window->size(), size);
        // Other flags may be set besides; only these two are compared.
        QCOMPARE(window->windowFlags() & (Qt::Dialog | Qt::FramelessWindowHint),
                 Qt::WindowFlags(Qt::Dialog | Qt::FramelessWindowHint));
        // isHidden() tells what was set on the widget itself. isVisible() would be false for both
        // here, since their window is not shown yet.
        QVERIFY(window->GetWebView()->isHidden());
        QVERIFY(!window->GetSpinner()->isHidden());
        // Building a window must not load anything; the short wait gives a stray request time to
        // arrive.
        QTest::qWait(50);
        QCOMPARE(m_web.requests().size(), 0);

        QSignalSpy loaded(window->GetWebView(), &QWebView::loadFinished);
        window->ShowDialog();
        QVERIFY(window->isVisible());
        QVERIFY(m_web.waitForRequest(path));
        // Exactly one: the start page must not be asked for twice, nor another page along with it.
        QCOMPARE(m_web.requests().size(), 1);
        const QUrl url = m_web.requests().first().url;
        // Compared decoded, because characters of the key may be escaped in the address.
        if (query == "cid")
            QCOMPARE(QUrlQuery(url).queryItemValue("cid", QUrl::FullyDecoded), Cid());
        else
            QCOMPARE(url.query(), query);
        QVERIFY(WaitLoaded(window->GetWebView(), loaded));
        QVERIFY(!window->GetWebView()->isHidden());
        QVERIFY(window->GetSpinner()->isHidden());
        QVERIFY(window->GetWebView()->page()->mainFrame()->toPlainText().contains(path));
        QVERIFY(!log.Text().contains(Cid()));

        // Closing hides; showing again loads the start page again, the view
        // staying visible meanwhile.
        QAbstractButton *close = window->findChild<QAbstractButton *>(closeButton);
        QVERIFY(close);
        close->click();
        QVERIFY(!window->isVisible());
        // Otherwise the signal of the first load would satisfy the wait below before the second
        // has begun.
        loaded.clear();
        window->ShowDialog();
        QVERIFY(!window->GetWebView()->isHidden());
        QVERIFY(WaitLoaded(window->GetWebView(), loaded));
        // Both requests since init(), as nothing is cleared within this case: one for each
        // showing.
        QCOMPARE(m_web.requestCount(path), 2);
    }

    void menuButtons_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("button");
        // An empty path marks a button that must load nothing.
        QTest::addColumn<QString>("path");
        QTest::newRow("personal info") << int(Personal) << "pushButton_info" << "/gamec/user/userinfoshowexe.do";
        QTest::newRow("statistics") << int(Personal) << "pushButton_statics" << "/gamec/user/myanalytic.do";
        QTest::newRow("contests") << int(Personal) << "pushButton_score" << "/gamec/user/mycontests.do";
        QTest::newRow("achievements") << int(Personal) << "pushButton_achieve" << "/gamec/html/hall/myachieve.html";
        QTest::newRow("friends") << int(Personal) << "pushButton_friend" << "/gamec/user/myinvite.do";
        QTest::newRow("account info") << int(Account) << "pushButton_info" << "/gamec/user/userinfochangeexe.do";
        QTest::newRow("buy chips") << int(Account) << "pushButton_buyChip" << "/gamec/account/consumeclient.do";
        QTest::newRow("texas cash") << int(Rankings) << "pushButton_cash" << "/gamec/rank/listtexascashsexe.do";
        QTest::newRow("texas sng") << int(Rankings) << "pushButton_sng" << "/gamec/rank/listtexassngs.do";
        QTest::newRow("texas mtt") << int(Rankings) << "pushButton_mtt" << "/gamec/rank/listtexasmtts.do";
        QTest::newRow("omaha cash") << int(Rankings) << "pushButton_cash_o" << "/gamec/rank/listomahacashs.do";
        QTest::newRow("omaha sng") << int(Rankings) << "pushButton_sng_o" << "/gamec/rank/listomahasngs.do";
        QTest::newRow("omaha mtt") << int(Rankings) << "pushButton_mtt_o" << "/gamec/rank/listomahamtts.do";
        QTest::newRow("heads-up texas") << int(Rankings) << "pushButton_headsup_texas"
                                        << "/gamec/rank/listheadsuptexas.do";
        QTest::newRow("heads-up omaha") << int(Rankings) << "pushButton_headsup_omaha"
                                        << "/gamec/rank/listheadsupomaha.do";
        // Buttons that only look like menu buttons.
        QTest::newRow("club button") << int(Club) << "pushButton_1" << "";
        QTest::newRow("mail button") << int(MailBox) << "pushButton_1" << "";
        QTest::newRow("other player's button") << int(OtherUser) << "pushButton_info" << "";
    }

    void menuButtons()
    {
        QFETCH(int, kind);
        QFETCH(QString, button);
        QFETCH(QString, path);
        std::unique_ptr<WebPageDialog> window(Make(kind, QString()));
        QSignalSpy loaded(window->GetWebView(), &QWebView::loadFinished);
        window->ShowDialog();
        // The start page has to be done before the lists are cleared, or its request and signal
        // would be taken for the button's.
        QVERIFY(WaitLoaded(window->GetWebView(), loaded));
        m_web.clearRequests();
        loaded.clear();
        QAbstractButton *menu = window->findChild<QAbstractButton *>(button);
        QVERIFY(menu);
        menu->click();
        // The absence of a request can only be waited for: after 100 ms none has come, and the
        // page loaded before is still on view.
        if (path.isEmpty()) {
            QTest::qWait(100);
            QCOMPARE(m_web.requests().size(), 0);
            QVERIFY(!window->GetWebView()->isHidden());
            return;
        }
        // Checked straight after the click, before events run again: the click itself hides the
        // page and brings back the spinner. Showing the window again, in startPage(), leaves the
        // page visible instead.
        QVERIFY(window->GetWebView()->isHidden());
        QVERIFY(!window->GetSpinner()->isHidden());
        QVERIFY(m_web.waitForRequest(path));
        QCOMPARE(QUrlQuery(m_web.requests().last().url).queryItemValue("cid", QUrl::FullyDecoded), Cid());
        QVERIFY(WaitLoaded(window->GetWebView(), loaded));
        QVERIFY(!window->GetWebView()->isHidden());
        QVERIFY(window->GetSpinner()->isHidden());
        // Menu pages stay inside the window, unlike the deposit page below.
        QVERIFY(m_browser.opened.isEmpty());
    }

    void depositGoesToTheBrowser()
    {
        AccountInfoWindow window;
        QSignalSpy loaded(window.GetWebView(), &QWebView::loadFinished);
        window.ShowDialog();
        QVERIFY(WaitLoaded(window.GetWebView(), loaded));
        // From here on a request would be the button's doing, and the address kept next shows
        // whether the view has moved.
        m_web.clearRequests();
        const QUrl before = window.GetWebView()->url();
        window.findChild<QAbstractButton *>("pushButton_deposit")->click();
        // No wait is needed, as the address has to reach the handler within the click.
        QCOMPARE(m_browser.opened.size(), 1);
        QCOMPARE(m_browser.opened.first().path(), QString("/pay/index.do"));
        QCOMPARE(QUrlQuery(m_browser.opened.first()).queryItemValue("cid", QUrl::FullyDecoded), Cid());
        // Time for a wrong request to show itself; the page on view must remain as it was.
        QTest::qWait(100);
        QCOMPARE(m_web.requests().size(), 0);
        QCOMPARE(window.GetWebView()->url(), before);
        QVERIFY(!window.GetWebView()->isHidden());
    }

    void failedLoadIsShownAnyway_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("not found") << 404;
        QTest::newRow("server error") << 500;
    }

    void failedLoadIsShownAnyway()
    {
        QFETCH(int, status);
        // The shared route is replaced for this case, with a body so that there is something to
        // show.
        m_web.route("/gamec/html/hall/menuclub.html", TestWebServer::Reply::withStatus(status, "<html>no</html>"));
        ClubWindow window;
        QSignalSpy loaded(window.GetWebView(), &QWebView::loadFinished);
        window.ShowDialog();
        QVERIFY(WaitLoaded(window.GetWebView(), loaded));
        // The view and spinner change over at the end of a load whatever its result, so the player
        // sees the server's answer and not an endless spinner.
        QVERIFY(!window.GetWebView()->isHidden());
        QVERIFY(window.GetSpinner()->isHidden());
        // Other cases open the club window too and would otherwise get the error page.
        m_web.route("/gamec/html/hall/menuclub.html", TestWebServer::Reply::html("<html>club</html>"));
    }

    void pageThatNeverLoads()
    {
        // The server takes the request but sends no reply, so the load stays unfinished.
        m_web.route("/gamec/html/hall/menumail.html", TestWebServer::Reply::silence());
        {
            // In a scope of its own, so the window and its pending load are gone before the route
            // changes back.
            MailBoxWindow window;
            window.ShowDialog();
            QVERIFY(m_web.waitForRequest("/gamec/html/hall/menumail.html"));
            QTest::qWait(200);
            QVERIFY(window.GetWebView()->isHidden());
            QVERIFY(!window.GetSpinner()->isHidden());
            // The close button must work while the load is still pending.
            window.findChild<QAbstractButton *>("pushButton_close")->click();
            QVERIFY(!window.isVisible());
        }
        m_web.route("/gamec/html/hall/menumail.html", TestWebServer::Reply::html("<html>mail</html>"));
    }

    void noticeWithoutAddress()
    {
        SystemMessageWindow window;
        // No address was given, and the window must not make one up. It still opens, and asks the
        // server for nothing.
        QCOMPARE(window.PageUrl(), QUrl());
        window.ShowDialog();
        QTest::qWait(100);
        QCOMPARE(m_web.requests().size(), 0);
        QVERIFY(window.isVisible());
    }

    void linksInThePageGoToTheLinkOpener()
    {
        // The link is relative to the server, so following it leads to a path the server answers.
        m_web.route("/gamec/html/hall/menuclub.html",
                    TestWebServer::Reply::html("<html><body><a id='a' href='/gamec/user/index.do?uid=9'>x</a>"
                                               "</body></html>"));
        ClubWindow window;
        QSignalSpy loaded(window.GetWebView(), &QWebView::loadFinished);
        window.ShowDialog();
        QVERIFY(WaitLoaded(window.GetWebView(), loaded));
        // The next wait is for the page behind the link, not for the one just loaded.
        loaded.clear();
        // Script clicks the link as a player would, without depending on where it is laid out.
        window.GetWebView()->page()->mainFrame()->evaluateJavaScript("document.getElementById('a').click()");
        QVERIFY(m_web.waitForRequest("/gamec/user/index.do"));
        QVERIFY(WaitLoaded(window.GetWebView(), loaded));
        // Loaded in the same view, which stays visible.
        QCOMPARE(window.GetWebView()->url().path(), QString("/gamec/user/index.do"));
        QVERIFY(!window.GetWebView()->isHidden());
        m_web.route("/gamec/html/hall/menuclub.html", TestWebServer::Reply::html("<html>club</html>"));
    }

    void stacking_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        // Seven kinds with two rows each. The kind's number keeps the names apart, such as "0
        // spinner over page" for Personal. Notice is left to rows of its own because its close
        // button has another name.
        for (int kind : {Personal, Account, Rankings, Club, MailBox, OtherUser, Contact}) {
            QTest::addRow("%d spinner over page", kind) << kind << "webView" << "spinWidget";
            QTest::addRow("%d close over title", kind) << kind << "label_2" << "pushButton_close";
        }
        QTest::newRow("account close on top") << int(Account) << "spinWidget" << "pushButton_close";
        QTest::newRow("notice spinner over page") << int(Notice) << "webView" << "spinWidget";
        QTest::newRow("notice close on top") << int(Notice) << "spinWidget" << "btn_close";
    }

    void stacking()
    {
        QFETCH(int, kind);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        std::unique_ptr<WebPageDialog> window(Make(kind, QString()));
        // Qt keeps sibling widgets in stacking order: a later child is drawn over an earlier one
        // and takes the mouse first where they overlap.
        const QObjectList children = window->children();
        // Direct children alone, since indexOf() below gives -1 for a deeper one and the
        // comparison would then mean nothing.
        QObject *low = window->findChild<QObject *>(lower, Qt::FindDirectChildrenOnly);
        QObject *high = window->findChild<QObject *>(upper, Qt::FindDirectChildrenOnly);
        QVERIFY(low && high);
        QVERIFY(children.indexOf(low) < children.indexOf(high));
    }

    // The rankings menu: the heads-up header's place after each toggle.
    void rankingsMenu_data()
    {
        // The headers to click, in order, one letter each: T for Texas, O for Omaha, H for
        // heads-up. The last column has the letters of the groups left open.
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<int>("omahaHeaderY");
        QTest::addColumn<int>("omahaGroupY");
        QTest::addColumn<int>("headsUpHeaderY");
        QTest::addColumn<int>("headsUpGroupY");
        QTest::addColumn<QString>("open");
        // All closed, the base of the other rows. An open group moves what lies below it by 103:
        // with Texas open the Omaha header goes from 92 to 195 and the heads-up header from 131 to
        // 234.
        QTest::newRow("none") << "" << 92 << 131 << 131 << 169 << "";
        QTest::newRow("texas") << "T" << 195 << 234 << 234 << 272 << "T";
        QTest::newRow("omaha") << "O" << 92 << 131 << 234 << 272 << "O";
        // Both shifts add up for the heads-up part: 131 + 2 * 103 = 337 for its header and 169 +
        // 206 = 375 for its group.
        QTest::newRow("texas and omaha") << "TO" << 195 << 234 << 337 << 375 << "TO";
        // Closing Texas takes back its own shift and leaves Omaha's: the Omaha header returns to
        // 92 while the heads-up header stays at 234.
        QTest::newRow("texas, omaha, texas closed") << "TOT" << 92 << 131 << 234 << 272 << "O";
        // Nothing lies below the heads-up group, so opening it moves no header.
        QTest::newRow("heads-up moves nothing") << "H" << 92 << 131 << 131 << 169 << "H";
        QTest::newRow("heads-up twice") << "HH" << 92 << 131 << 131 << 169 << "";
        QTest::newRow("all three") << "TOH" << 195 << 234 << 337 << 375 << "TOH";
    }

    void rankingsMenu()
    {
        QFETCH(QString, clicks);
        QFETCH(int, omahaHeaderY);
        QFETCH(int, omahaGroupY);
        QFETCH(int, headsUpHeaderY);
        QFETCH(int, headsUpGroupY);
        QFETCH(QString, open);
        ChatRoomWindow window;
        // The window has to be visible, or isVisible() would be false for an open group as well.
        window.show();
        const QHash<QChar, QString> headers{
            {'T', "pushButton_texasHD"}, {'O', "pushButton_omaha"}, {'H', "pushButton_handsup"}};
        // The clicks follow one another on the same window, so a letter given twice opens and
        // closes its group. An empty text clicks nothing and tests the state at the start.
        for (QChar c : clicks)
            window.findChild<QAbstractButton *>(headers[c])->click();
        auto y = [&window](const char *name) { return window.findChild<QWidget *>(name)->y(); };
        QCOMPARE(y("pushButton_omaha"), omahaHeaderY);
        QCOMPARE(y("groupBox_omaha"), omahaGroupY);
        // The line keeps 32 below its header through each move: 227 with the header at 195, just
        // above the group at 234.
        QCOMPARE(y("label_line_2"), omahaHeaderY + 32);
        QCOMPARE(y("pushButton_handsup"), headsUpHeaderY);
        QCOMPARE(y("groupBox_headsup"), headsUpGroupY);
        QCOMPARE(y("label_line_3"), headsUpHeaderY + 32);
        // The Texas header and group come first, with nothing above to push them, so their places
        // are the same in every row.
        QCOMPARE(y("pushButton_texasHD"), 54);
        QCOMPARE(y("groupBox_texas"), 92);
        QCOMPARE(window.findChild<QGroupBox *>("groupBox_texas")->isVisible(), open.contains('T'));
        QCOMPARE(window.findChild<QGroupBox *>("groupBox_omaha")->isVisible(), open.contains('O'));
        QCOMPARE(window.findChild<QGroupBox *>("groupBox_headsup")->isVisible(), open.contains('H'));
        QWidget *lowest = window.findChild<QWidget *>("groupBox_headsup");
        // The whole menu has to end by 476. With Texas and Omaha open the last group starts at
        // 375, which leaves it a height of 101 at most.
        QVERIFY(lowest->y() + lowest->height() <= 476);
        // Groups are moved, not stretched or squeezed.
        QCOMPARE(window.findChild<QWidget *>("groupBox_omaha")->size(), QSize(120, 101));
        // Toggling loads no page.
        QCOMPARE(m_web.requestCount("/gamec/rank/listtexascashsexe.do"), 0);
    }

    void rankingsMenuKeepsItsStateOverLoads()
    {
        ChatRoomWindow window;
        QSignalSpy loaded(window.GetWebView(), &QWebView::loadFinished);
        window.ShowDialog();
        QVERIFY(WaitLoaded(window.GetWebView(), loaded));
        window.findChild<QAbstractButton *>("pushButton_texasHD")->click();
        // Drops the start page's signal, so that the wait below is for the page of the button.
        loaded.clear();
        window.findChild<QAbstractButton *>("pushButton_sng")->click();
        QVERIFY(WaitLoaded(window.GetWebView(), loaded));
        // The menu's own record and the place on screen are both checked: a load must neither
        // close the group nor lay the menu out afresh.
        QVERIFY(window.GetMenu().IsTexasOpen());
        // 131 with all closed, plus 103 for the open Texas group.
        QCOMPARE(window.findChild<QWidget *>("pushButton_handsup")->y(), 234);
    }
};

QTEST_MAIN(TestPageWindows)
#include "tst_pagewindows.moc"
