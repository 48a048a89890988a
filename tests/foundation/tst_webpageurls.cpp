/*
 * Checks how one host setting shapes the addresses of the client's web pages, and the helpers
 * around those pages. A row writes the setting into the shared ConfigStore, then reads back base,
 * names, addresses or the answer to whether a URL belongs to that host; cleanup() clears it, so
 * rows do not see each other's host. The remaining tests cover the avatar path built from a
 * digest, the masking of cid values before logging, and the object through which a page closes a
 * window or picks an avatar.
 */
#include "ConfigStore.h"
#include "JSObject.h"
#include "LogSafeUrl.h"
#include "StringMd5.h"
#include "WebPageUrls.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QWidget>
#include <QPointer>
#include <QtTest>

class TestWebPageUrls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void webHostSetting_data();
    void webHostSetting();
    void addresses_data();
    void addresses();
    void isWebHostOrigin_data();
    void isWebHostOrigin();
    void avatarUrl();
    void logSafeUrl_data();
    void logSafeUrl();
    void closeWindow_data();
    void closeWindow();
    void avatarNames_data();
    void avatarNames();
};

void TestWebPageUrls::initTestCase()
{
    // Qt then uses test locations in place of the user's own; it is switched on before any test
    // reaches ConfigStore.
    QStandardPaths::setTestModeEnabled(true);
}

void TestWebPageUrls::cleanup()
{
    ConfigStore::Instance().Set(WebPageUrls::SETTING_KEY, QString());
}

void TestWebPageUrls::webHostSetting_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("bare");
    const QString def = QString::fromLatin1(WebPageUrls::DEFAULT_WEB_HOST);
    QTest::newRow("unset") << "" << "http://" + def << def << def.mid(4);
    QTest::newRow("plain name") << "www.poker.test" << "http://www.poker.test" << "www.poker.test" << "poker.test";
    QTest::newRow("no www") << "poker.test" << "http://poker.test" << "poker.test" << "poker.test";
    QTest::newRow("https and port") << "https://www.poker.test:8443" << "https://www.poker.test:8443"
                                    << "www.poker.test" << "poker.test";
    QTest::newRow("name and port") << " 127.0.0.1:8080 " << "http://127.0.0.1:8080" << "127.0.0.1" << "127.0.0.1";
    QTest::newRow("upper case") << "HTTP://WWW.Poker.Test/" << "http://www.poker.test" << "www.poker.test" << "poker.test";
    // A refused setting is not repaired: the default host takes its place in base and names alike.
    QTest::newRow("ftp refused") << "ftp://files.poker.test" << "http://" + def << def << def.mid(4);
    QTest::newRow("path refused") << "http://www.poker.test/x" << "http://" + def << def << def.mid(4);
    QTest::newRow("user refused") << "http://me@www.poker.test" << "http://" + def << def << def.mid(4);
}

void TestWebPageUrls::webHostSetting()
{
    QFETCH(QString, setting);
    QFETCH(QString, base);
    QFETCH(QString, name);
    QFETCH(QString, bare);
    ConfigStore::Instance().Set(WebPageUrls::SETTING_KEY, setting);
    QCOMPARE(WebPageUrls::WebHostBase(), base);
    QCOMPARE(WebPageUrls::WebHostName(), name);
    QCOMPARE(WebPageUrls::BareDomainName(), bare);
    // The bare name comes first. Equal names are not merged: "poker.test" gives the list
    // poker.test, poker.test.
    QCOMPARE(WebPageUrls::WebHostNames(), QStringList() << bare << name);
    QCOMPARE(WebPageUrls::AvatarUploadHost(), name);
    QCOMPARE(WebPageUrls::RegisterUrl(), base + "/gamec/html/register.html");
}

void TestWebPageUrls::addresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("path");
    // These addresses are built while the rows are made, and the test later compares them with the
    // base read then. That agrees because no row of this test changes the setting.
    QTest::newRow("welcome") << WebPageUrls::WelcomeUrl() << "/gamec/html/hall/welcome.html";
    QTest::newRow("help") << WebPageUrls::TableHelpUrl() << "/help.html?cid=";
    QTest::newRow("mail count") << WebPageUrls::MailCountUrl() << "/gamec/mail/gettotal.do?cid=";
    QTest::newRow("table right") << WebPageUrls::TableRightUrl() << "/gamec/html/media/tableright.html?tid=%1&ctid=%2";
    QTest::newRow("uploaded avatar") << WebPageUrls::UploadedAvatarUrl() << "/images/thumbnail/%1/%2/%3/%4.jpg";
    QTest::newRow("rank cash") << WebPageUrls::RankTexasCashUrl() << "/gamec/rank/listtexascashsexe.do?cid=";
    QTest::newRow("other user") << WebPageUrls::OtherUserUrl() << "/gamec/user/index.do?uid=";
    QTest::newRow("contact") << WebPageUrls::ContactUsUrl() << "/gamec/html/hall/kefu.html";
    QTest::newRow("contest hall") << WebPageUrls::ContestHallUrl() << "/gamec/media/contesthall.do?ctid=";
    QTest::newRow("deposit") << WebPageUrls::DepositUrl() << "/pay/index.do?cid=";
    QTest::newRow("upload") << WebPageUrls::Url(WebPageUrls::AvatarUploadPath()) << "/gamec/user/thumbnail.do";
}

void TestWebPageUrls::addresses()
{
    QFETCH(QString, url);
    QFETCH(QString, path);
    QCOMPARE(url, WebPageUrls::WebHostBase() + path);
}

// Scheme, host and port must all match the setting; the host may also be the bare domain.
void TestWebPageUrls::isWebHostOrigin_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("operatorOrigin");
    const QString plain = "www.Poker.Test";
    QTest::newRow("full name") << plain << "http://www.poker.test/gamec/x" << true;
    QTest::newRow("bare domain") << plain << "http://poker.test/pay/index.do" << true;
    QTest::newRow("mixed case") << plain << "http://WWW.POKER.test/gamec/" << true;
    // Port 80 is the default of http, so writing it out changes nothing.
    QTest::newRow("default port written") << plain << "http://www.poker.test:80/gamec/" << true;
    QTest::newRow("other port") << plain << "http://www.poker.test:9999/gamec/" << false;
    QTest::newRow("bare domain, other port") << plain << "http://poker.test:8080/gamec/" << false;
    QTest::newRow("other scheme") << plain << "https://www.poker.test/gamec/" << false;
    QTest::newRow("bare domain, other scheme") << plain << "https://poker.test/gamec/" << false;
    QTest::newRow("not the web") << plain << "ftp://www.poker.test/gamec/" << false;
    // This row and the next hold the real name at the end or the start of a longer one, so names
    // must be compared whole.
    QTest::newRow("sub domain") << plain << "http://evil.www.poker.test/" << false;
    QTest::newRow("suffix") << plain << "http://www.poker.test.evil.example/" << false;
    QTest::newRow("other") << plain << "http://example.org/" << false;
    QTest::newRow("no host") << plain << "/gamec/x" << false;
    QTest::newRow("https host") << "https://www.poker.test:8443" << "https://poker.test:8443/gamec/" << true;
    // No port means 443 for https, which is not 8443.
    QTest::newRow("https host, default port") << "https://www.poker.test:8443" << "https://www.poker.test/gamec/"
                                              << false;
    QTest::newRow("https host, http") << "https://www.poker.test:8443" << "http://www.poker.test:8443/gamec/"
                                      << false;
    QTest::newRow("local host") << "127.0.0.1:8080" << "http://127.0.0.1:8080/gamec/x" << true;
    QTest::newRow("local host, other port") << "127.0.0.1:8080" << "http://127.0.0.1:8081/gamec/x" << false;
    QTest::newRow("local host, no port") << "127.0.0.1:8080" << "http://127.0.0.1/gamec/x" << false;
}

void TestWebPageUrls::isWebHostOrigin()
{
    QFETCH(QString, setting);
    QFETCH(QString, url);
    QFETCH(bool, operatorOrigin);
    ConfigStore::Instance().Set(WebPageUrls::SETTING_KEY, setting);
    QCOMPARE(WebPageUrls::IsWebHostOrigin(QUrl(url)), operatorOrigin);
}

void TestWebPageUrls::avatarUrl()
{
    ConfigStore::Instance().Set(WebPageUrls::SETTING_KEY, "http://127.0.0.1:8080");
    // A third argument other than 0 names the picture directly: 12 gives 12.jpg, and neither 7 nor
    // "abc" shows in the address.
    QCOMPARE(WebPageUrls::AvatarUrl(7, "abc", 12), QString("http://127.0.0.1:8080/images/thumbnail/12.jpg"));
    // With 0 the picture lies in three folders named by the first six characters of the digest,
    // two by two: a digest beginning a1b2c3 gives a1/b2/c3/123.jpg.
    const QString digest = StringMd5("123_abc");
    QCOMPARE(WebPageUrls::AvatarUrl(123, "abc", 0),
             QString("http://127.0.0.1:8080/images/thumbnail/%1/%2/%3/123.jpg")
                 .arg(digest.mid(0, 2), digest.mid(2, 2), digest.mid(4, 2)));
    // A user name that looks like a placeholder stays part of the key.
    const QString odd = StringMd5("5_%1%2");
    // The key has to be exactly 5_%1%2; filling the markers in the name would give another digest
    // and other folders.
    QVERIFY(WebPageUrls::AvatarUrl(5, "%1%2", 0).endsWith(QString("/%1/%2/%3/5.jpg").arg(odd.mid(0, 2), odd.mid(2, 2), odd.mid(4, 2))));
}

void TestWebPageUrls::logSafeUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("logged");
    QTest::newRow("no cid") << "http://h/gamec/x.do?uid=5" << "http://h/gamec/x.do?uid=5";
    // The characters +, / and = belong to the value and are masked with it.
    QTest::newRow("cid first") << "http://h/help.html?cid=SeCrEt+/=" << "http://h/help.html?cid=***";
    // The value ends at & or #, so b=2 and the fragment stay readable.
    QTest::newRow("cid middle") << "http://h/x?a=1&cid=SeCrEt&b=2#f" << "http://h/x?a=1&cid=***&b=2#f";
    QTest::newRow("upper case") << "http://h/x?CID=SeCrEt" << "http://h/x?CID=***";
    QTest::newRow("two") << "http://h/x?cid=SeCrEt&cid=SeCrEt" << "http://h/x?cid=***&cid=***";
    // The parameter name must be cid as a whole; acid ends with it and stays.
    QTest::newRow("not a cid") << "http://h/x?acid=1" << "http://h/x?acid=1";
}

void TestWebPageUrls::logSafeUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, logged);
    QCOMPARE(LogSafeUrl(url), logged);
    QVERIFY(!LogSafeUrl(QUrl(url)).contains("SeCrEt"));
}

// Only the object made to close a window closes it; a widget given as the
// parent of an avatar page's object is only its parent.
void TestWebPageUrls::closeWindow_data()
{
    QTest::addColumn<QString>("made");
    QTest::addColumn<bool>("closes");
    QTest::newRow("closing the window") << "closing" << true;
    QTest::newRow("widget as parent") << "parent" << false;
    QTest::newRow("no parent") << "none" << false;
}

void TestWebPageUrls::closeWindow()
{
    QFETCH(QString, made);
    QFETCH(bool, closes);
    QWidget window;
    window.show();
    QPointer<JSObject> bridge;
    if (made == "closing")
        bridge = JSObject::ClosingWindow(&window);
    else if (made == "parent")
        bridge = new JSObject(&window);
    else
        bridge = new JSObject(nullptr);
    // ClosingWindow() and a plain parent both make the window the QObject parent, so parentage
    // alone cannot decide whether CloseWindow() closes.
    QCOMPARE(bridge->parent(), made == "none" ? nullptr : static_cast<QObject *>(&window));
    bridge->CloseWindow();
    QCOMPARE(window.isVisible(), !closes);
    // Without a parent nothing else deletes the object; in the other cases the window does.
    if (made == "none")
        delete bridge;
}

void TestWebPageUrls::avatarNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << "12.gif" << true;
    QTest::newRow("folder") << "face/smile_1.png" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("drive") << "C:/x.gif" << false;
    // Going up with .. is refused, with either kind of slash.
    QTest::newRow("parent") << "../../x.gif" << false;
    QTest::newRow("backslash") << "..\\x.gif" << false;
    QTest::newRow("markup") << "<img src=x>" << false;
}

void TestWebPageUrls::avatarNames()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    JSObject bridge(nullptr);
    // The spy is connected before the call and counted right after it, so the signal has to be
    // emitted within AddAvatar().
    QSignalSpy clicked(&bridge, &JSObject::SignalAvatarClicked);
    bridge.AddAvatar(name);
    QCOMPARE(clicked.count(), accepted ? 1 : 0);
    if (accepted)
        QCOMPARE(clicked.at(0).at(0).toString(), name);
}

QTEST_MAIN(TestWebPageUrls)
#include "tst_webpageurls.moc"
