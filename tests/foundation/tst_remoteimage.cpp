/*
 * Checks the MD5 text digest and the picture downloader against a web server that runs inside the
 * test program. initTestCase starts the server and registers a route for the kinds of reply under
 * test; the tests then point a RemoteImageHelper at those routes and watch its two signals through
 * QSignalSpy. Results arrive through the event loop, so a test has to wait before it reads a spy.
 * The server and its request log are shared, so tests that look at requests clear the log or
 * compare with a count taken beforehand.
 */
#include "RemoteImageHelper.h"
#include "StringMd5.h"
#include "TestWebServer.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QtTest>

namespace
{
// Encodes a picture of one colour in memory. PNG loses nothing, so a test can compare the decoded
// size and a single pixel exactly.
QByteArray PngBytes(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
}

class TestRemoteImage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stringMd5_data();
    void stringMd5();
    void downloadsPicture();
    void queryIsNotSent();
    void notAPictureGivesNullPixmap_data();
    void notAPictureGivesNullPixmap();
    void failureEmitsNoPicture_data();
    void failureEmitsNoPicture();
    void secondDownloadReplacesFirst();
    void smallerSecondPictureIsWhole();
    void destroyedInFlightIsSilent();

private:
    // Waits until the web host has sent its slow reply, then until a
    // download asked after it has come back: whatever that reply could
    // still do on the client has been done.
    bool SlowReplyCameAndWent(QSignalSpy &sent);

    // Shared by the test functions: routes are set once in initTestCase, while the request log
    // grows from test to test.
    TestWebServer m_web;
};

bool TestRemoteImage::SlowReplyCameAndWent(QSignalSpy &sent)
{
    // The spy has to exist before the slow request is made, because it holds nothing that was
    // emitted earlier.
    const auto slowSent = [&sent] {
        for (const QList<QVariant> &reply : sent)
            if (reply.at(0).toString() == QLatin1String("/slow.png"))
                return true;
        return false;
    };
    // The condition is tested before waiting, so a slow reply that went out before this call
    // counts at once.
    if (!QTest::qWaitFor(slowSent, 5000))
        return false;
    // The probe is a helper of its own, which leaves the signal counts of the helper under test
    // untouched.
    RemoteImageHelper probe;
    QSignalSpy probed(&probe, &RemoteImageHelper::ImageDownloaded);
    probe.Download(3, m_web.baseUrl() + "/small.png");
    return probed.wait(5000);
}

void TestRemoteImage::initTestCase()
{
    // When initTestCase fails, Qt Test does not run the test functions, which would otherwise run
    // into their timeouts one after another.
    QVERIFY(m_web.listen());
    // The path ends in .jpg while the body is a PNG, so downloadsPicture also shows that the
    // suffix does not settle how the data is decoded.
    m_web.route("/images/thumbnail/12.jpg", TestWebServer::Reply::bytes(PngBytes(79, 79, Qt::red), "image/png"));
    m_web.route("/big.png", TestWebServer::Reply::bytes(PngBytes(300, 200, Qt::blue), "image/png"));
    m_web.route("/small.png", TestWebServer::Reply::bytes(PngBytes(8, 6, Qt::green), "image/png"));
    // The 300 ms delay gives a test time to start another download, or to delete the helper, while
    // this reply is still outstanding.
    m_web.route("/slow.png", [](const TestWebServer::Request &) {
        TestWebServer::Reply r = TestWebServer::Reply::bytes(PngBytes(40, 40, Qt::blue), "image/png");
        r.delayMs = 300;
        return r;
    });
    m_web.route("/error-page.jpg", TestWebServer::Reply::html("<html><body>sorry</body></html>"));
    m_web.route("/missing.jpg", TestWebServer::Reply::withStatus(404, "not here"));
    m_web.route("/broken.jpg", TestWebServer::Reply::withStatus(500, "oops"));
    // The body is a good picture, so a null pixmap for this route can come only from the 404
    // status.
    TestWebServer::Reply missingPicture = TestWebServer::Reply::bytes(PngBytes(8, 6, Qt::green), "image/png");
    missingPicture.status = 404;
    m_web.route("/missing-picture.jpg", missingPicture);
    // The target is a real 8 by 6 picture: a helper that followed the redirect would deliver it
    // and fail the null check.
    TestWebServer::Reply moved = TestWebServer::Reply::withStatus(302);
    moved.headers.append(qMakePair(QByteArray("Location"), QByteArray("/small.png")));
    m_web.route("/moved.jpg", moved);
    m_web.route("/silent.jpg", TestWebServer::Reply::silence());
}

void TestRemoteImage::stringMd5_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digest");
    // The first two digests are literals, independent of QCryptographicHash. The later rows start
    // from the bytes or text the input should turn into, and so test the conversion before
    // hashing.
    QTest::newRow("empty") << QString() << "d41d8cd98f00b204e9800998ecf8427e";
    QTest::newRow("abc") << "abc" << "900150983cd24fb0d6963f7d28e17f72";
    QTest::newRow("user key") << "123_abc" << QString::fromLatin1(QCryptographicHash::hash("123_abc", QCryptographicHash::Md5).toHex());
    // Latin-1 characters are one byte each, not their UTF-8 form.
    QTest::newRow("latin-1") << QString::fromUtf8("caf\xc3\xa9") << QString::fromLatin1(QCryptographicHash::hash("caf\xe9", QCryptographicHash::Md5).toHex());
    // Characters outside Latin-1 count as "?".
    QTest::newRow("chinese") << QString::fromUtf8("a\xe5\xbc\xa0" "b") << StringMd5("a?b");
}

void TestRemoteImage::stringMd5()
{
    QFETCH(QString, text);
    QFETCH(QString, digest);
    QCOMPARE(StringMd5(text), digest);
    // An MD5 digest has 16 bytes at two hex digits each, hence 32 characters.
    QCOMPARE(StringMd5(text).size(), 32);
}

void TestRemoteImage::downloadsPicture()
{
    RemoteImageHelper loader;
    // The spies are attached before Download, so a signal emitted during the call would be counted
    // too.
    QSignalSpy done(&loader, &RemoteImageHelper::ImageDownloaded);
    QSignalSpy failed(&loader, &RemoteImageHelper::ImageDownloadFailed);
    loader.Download(3, m_web.baseUrl() + "/images/thumbnail/12.jpg");
    QVERIFY(done.wait(5000));
    QCOMPARE(done.count(), 1);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(done.at(0).at(0).toInt(), 3);
    // value() gives an empty pointer if the argument holds another type, so the next check covers
    // the registered type as well as the picture.
    const boost::shared_ptr<QPixmap> image = done.at(0).at(1).value<boost::shared_ptr<QPixmap>>();
    QVERIFY(image);
    QCOMPARE(image->size(), QSize(79, 79));
    QCOMPARE(image->toImage().pixelColor(10, 10), QColor(Qt::red));
    // The lookup goes by exact spelling, here without the namespace. A queued connection needs the
    // parameter type registered under the name the signal uses.
    QVERIFY(QMetaType::type("shared_ptr<QPixmap>") != QMetaType::UnknownType);
}

void TestRemoteImage::queryIsNotSent()
{
    // Requests of earlier tests are still in the log and would spoil the count of 1 below.
    m_web.clearRequests();
    RemoteImageHelper loader;
    QSignalSpy done(&loader, &RemoteImageHelper::ImageDownloaded);
    loader.Download(0, m_web.baseUrl() + "/small.png?cid=secret#top");
    QVERIFY(done.wait(5000));
    QCOMPARE(m_web.requests().size(), 1);
    // The address asked for ended in "/small.png?cid=secret#top"; neither the query nor the
    // fragment may reach the server.
    QCOMPARE(m_web.requests().at(0).target, QByteArray("/small.png"));
    QCOMPARE(m_web.requests().at(0).method, QByteArray("GET"));
}

// A reply with a status that is not a picture is a completed download: it
// brings a null picture.
void TestRemoteImage::notAPictureGivesNullPixmap_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("error page") << "/error-page.jpg";
    QTest::newRow("404") << "/missing.jpg";
    QTest::newRow("500") << "/broken.jpg";
    QTest::newRow("404 with a picture") << "/missing-picture.jpg";
    QTest::newRow("redirect not followed") << "/moved.jpg";
}

void TestRemoteImage::notAPictureGivesNullPixmap()
{
    QFETCH(QString, path);
    RemoteImageHelper loader;
    QSignalSpy done(&loader, &RemoteImageHelper::ImageDownloaded);
    QSignalSpy failed(&loader, &RemoteImageHelper::ImageDownloadFailed);
    loader.Download(5, m_web.baseUrl() + path);
    QVERIFY(done.wait(5000));
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toInt(), 5);
    const boost::shared_ptr<QPixmap> image = done.at(0).at(1).value<boost::shared_ptr<QPixmap>>();
    // The pointer is set and the pixmap behind it is null: a receiver can dereference it and
    // learns from isNull() that there is no picture.
    QVERIFY(image);
    QVERIFY(image->isNull());
    QCOMPARE(failed.count(), 0);
}

// Only a download that never completed fails.
void TestRemoteImage::failureEmitsNoPicture_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("timeoutMs");
    const QString base = m_web.baseUrl();
    // This row waits for its timeout to expire, so it gets 300 ms to stay quick; the other rows
    // should fail for another reason.
    QTest::newRow("timeout") << base + "/silent.jpg" << 300;
    QTest::newRow("nobody listening") << QString("http://127.0.0.1:1/x.jpg") << 5000;
    QTest::newRow("file scheme") << QString("file:///etc/hostname") << 5000;
    QTest::newRow("garbage") << QString("::not a url::") << 5000;
    QTest::newRow("empty") << QString() << 5000;
}

void TestRemoteImage::failureEmitsNoPicture()
{
    QFETCH(QString, url);
    QFETCH(int, timeoutMs);
    RemoteImageHelper loader;
    // Set before Download so that it is in force when the request starts.
    loader.SetTransferTimeout(timeoutMs);
    QSignalSpy done(&loader, &RemoteImageHelper::ImageDownloaded);
    QSignalSpy failed(&loader, &RemoteImageHelper::ImageDownloadFailed);
    loader.Download(9, url);
    // Polling the count also works if the failure is emitted inside Download, which a wait() on
    // the spy would miss. The 8 s limit lies above the longest transfer timeout of 5 s.
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 8000);
    QCOMPARE(failed.at(0).at(0).toInt(), 9);
    // Gives a late picture or a second failure signal time to show up before the final counts.
    QTest::qWait(50);
    QCOMPARE(done.count(), 0);
    QCOMPARE(failed.count(), 1);
}

void TestRemoteImage::secondDownloadReplacesFirst()
{
    RemoteImageHelper loader;
    QSignalSpy done(&loader, &RemoteImageHelper::ImageDownloaded);
    QSignalSpy failed(&loader, &RemoteImageHelper::ImageDownloadFailed);
    QSignalSpy sent(&m_web, &TestWebServer::replySent);
    // Another test asks for the same path, so the count is measured from here and not from zero.
    const int asked = m_web.requestCount("/slow.png");
    loader.Download(1, m_web.baseUrl() + "/slow.png");
    // The second download must start after the server has the first request. Otherwise the test
    // might replace a request that never left, and no stale reply would come.
    QTRY_COMPARE(m_web.requestCount("/slow.png"), asked + 1);
    loader.Download(2, m_web.baseUrl() + "/big.png");
    QVERIFY(done.wait(5000));
    // Without this wait the counts below would be read before the stale reply had its chance to
    // emit a second picture.
    QVERIFY(SlowReplyCameAndWent(sent));
    QCOMPARE(done.count(), 1);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(done.at(0).at(0).toInt(), 2);
    QCOMPARE(done.at(0).at(1).value<boost::shared_ptr<QPixmap>>()->size(), QSize(300, 200));
}

void TestRemoteImage::smallerSecondPictureIsWhole()
{
    RemoteImageHelper loader;
    QSignalSpy done(&loader, &RemoteImageHelper::ImageDownloaded);
    loader.Download(1, m_web.baseUrl() + "/big.png");
    QVERIFY(done.wait(5000));
    // The same helper goes from 300 by 200 to 8 by 6 pixels, so bytes left over from the first
    // download would show as a wrong size or colour.
    loader.Download(2, m_web.baseUrl() + "/small.png");
    QVERIFY(done.wait(5000));
    QCOMPARE(done.count(), 2);
    const boost::shared_ptr<QPixmap> image = done.at(1).at(1).value<boost::shared_ptr<QPixmap>>();
    QCOMPARE(image->size(), QSize(8, 6));
    QCOMPARE(image->toImage().pixelColor(1, 1), QColor(Qt::green));
}

void TestRemoteImage::destroyedInFlightIsSilent()
{
    // Created on the heap so that it can be deleted in the middle of its download.
    auto *loader = new RemoteImageHelper;
    QSignalSpy done(loader, &RemoteImageHelper::ImageDownloaded);
    QSignalSpy sent(&m_web, &TestWebServer::replySent);
    const int asked = m_web.requestCount("/slow.png");
    loader->Download(1, m_web.baseUrl() + "/slow.png");
    QTRY_COMPARE(m_web.requestCount("/slow.png"), asked + 1);
    // The request has reached the server by now and its reply is still to come, so the reply will
    // find the helper gone.
    delete loader;
    QVERIFY(SlowReplyCameAndWent(sent));
    QCOMPARE(done.count(), 0);
}

// QPixmap needs a GUI application object, which QTEST_MAIN creates when the GUI module is in use.
QTEST_MAIN(TestRemoteImage)
#include "tst_remoteimage.moc"
