// The avatar upload: the multipart body and header fields the web host gets,
// and which answers count as a saved picture.
#include "AvatarUploadRequest.h"
#include "AvatarUploader.h"
#include "PagesTestSupport.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using namespace PagesTest;

namespace {

// Gives the same size, format and colour on each call, so a test can encode the picture a second
// time and compare the result with what the uploader sent. The fill is needed because a new QImage
// starts with undefined pixels.
QImage Thumbnail()
{
    QImage image(79, 79, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    return image;
}
}

// The tests share one local server, m_web, and the global ConfigStore and SessionData that
// initTestCase() fills. A typical test sets the answer for UploadPath, puts a spy on a fresh
// AvatarUploader, calls Start() and lets the spy's wait() run the event loop until the outcome is
// reported. A test that changes the web host has to set it back, because the setting outlives the
// test.
class TestAvatarUpload : public QObject
{
    Q_OBJECT

    TestWebServer m_web;

private slots:
    void initTestCase()
    {
        // Comes first, so that QStandardPaths already gives its test locations when UseWebHost()
        // touches the ConfigStore.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_web.listen());
        UseWebHost(m_web);
        LogIn(57);
    }

    // Qt Test runs this before each test function and each data row, so request counts start from
    // zero although m_web lives on.
    void init() { m_web.clearRequests(); }

    void bodyIsTheFormByteForByte()
    {
        const QByteArray body = AvatarUploadRequest::BuildBody(57, "JPEG", "c1d");
        const QByteArray b = AvatarUploadRequest::BOUNDARY;
        QCOMPARE(b.size(), 54);
        QVERIFY(b.startsWith(QByteArray(27, '-')));
        // The literal fixes the order action, thumbnail, cid, and the file name made from player
        // id 57. The cid value is followed by two line ends where the other parts have one, and
        // the last delimiter carries two more dashes after the boundary.
        const QByteArray expected = "--" + b + "\r\n"
                                    "Content-Disposition: form-data; name=\"action\"\r\n\r\n"
                                    "file_upload\r\n"
                                    "--" + b + "\r\n"
                                    "Content-Disposition: form-data; name=\"thumbnail\"; filename=\"57.jpg\"\r\n"
                                    "Content-Type: image/jpeg\r\n\r\n"
                                    "JPEG\r\n"
                                    "--" + b + "\r\n"
                                    "Content-Disposition: form-data; name=\"cid\"\r\n\r\n"
                                    "c1d\r\n\r\n"
                                    "--" + b + "--\r\n";
        QCOMPARE(body, expected);
        // The two delimiter dashes and the 27 that begin the boundary make 29.
        QVERIFY(body.startsWith(QByteArray(29, '-')));
        // An unreadable picture still goes, with an empty file part.
        QVERIFY(AvatarUploadRequest::BuildBody(57, QByteArray(), "c1d").contains("image/jpeg\r\n\r\n\r\n--"));
    }

    void answers_data()
    {
        // The saved rows have status 200 or 201 and an object whose save is true or the string
        // "true". The number 1, a save inside an array, and a true save under status 302, 404 or
        // 500 all count as failures.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("saved");
        QTest::newRow("true") << 200 << QByteArray("{\"save\":true}") << true;
        QTest::newRow("string true") << 200 << QByteArray("{\"save\":\"true\",\"id\":3}") << true;
        QTest::newRow("string false") << 200 << QByteArray("{\"save\":\"false\"}") << false;
        QTest::newRow("false") << 200 << QByteArray("{\"save\":false}") << false;
        QTest::newRow("number") << 200 << QByteArray("{\"save\":1}") << false;
        QTest::newRow("empty object") << 200 << QByteArray("{}") << false;
        QTest::newRow("array") << 200 << QByteArray("[{\"save\":true}]") << false;
        QTest::newRow("not JSON") << 200 << QByteArray("<html>saved</html>") << false;
        QTest::newRow("empty") << 200 << QByteArray() << false;
        QTest::newRow("server error") << 500 << QByteArray("{\"save\":true}") << false;
        QTest::newRow("not found") << 404 << QByteArray("{\"save\":true}") << false;
        QTest::newRow("redirect is not followed") << 302 << QByteArray("{\"save\":true}") << false;
        QTest::newRow("created") << 201 << QByteArray("{\"save\":true}") << true;
    }

    void answers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(bool, saved);
        TestWebServer::Reply reply = TestWebServer::Reply::json(answer);
        reply.status = status;
        // The redirect leads to an address that would answer with a saved picture. Following it
        // would turn the result into a success and leave a request for /gamec/ok.json, which the
        // last check counts.
        if (status == 302)
            reply.headers << qMakePair(QByteArray("Location"), QByteArray("/gamec/ok.json"));
        m_web.route(UploadPath, reply);
        m_web.route("/gamec/ok.json", TestWebServer::Reply::json("{\"save\":true}"));
        AvatarUploader uploader;
        QSignalSpy finished(&uploader, &AvatarUploader::SignalUploadFinished);
        QVERIFY(uploader.Start(Thumbnail()));
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toBool(), saved);
        QVERIFY(!uploader.IsBusy());
        QCOMPARE(m_web.requestCount("/gamec/ok.json"), 0);
    }

    void requestCarriesFormAndFields()
    {
        m_web.route(UploadPath, TestWebServer::Reply::json("{\"save\":true}"));
        // Created before the uploader, since it collects what is logged during its own lifetime.
        LogCapture log;
        AvatarUploader uploader;
        QSignalSpy finished(&uploader, &AvatarUploader::SignalUploadFinished);
        QVERIFY(uploader.Start(Thumbnail()));
        QVERIFY(finished.wait(5000));
        QCOMPARE(m_web.requestCount(UploadPath), 1);
        const TestWebServer::Request request = m_web.requests().last();
        QCOMPARE(request.method, QByteArray("POST"));
        QVERIFY(!request.url.hasQuery());
        const QString cid = SessionData::Instance().GetUserKey(true);
        QVERIFY(!cid.isEmpty());
        // The expected body is built anew from the same picture and key, so the comparison depends
        // on EncodeJpeg() giving equal bytes for equal pictures.
        QCOMPARE(request.body,
                 AvatarUploadRequest::BuildBody(57, AvatarUploader::EncodeJpeg(Thumbnail()), cid));
        QCOMPARE(request.header("Content-Length"), QByteArray::number(request.body.size()));
        QCOMPARE(request.header("Content-Type"), AvatarUploadRequest::ContentType());
        QCOMPARE(request.header("User-Agent"), QByteArray(AvatarUploadRequest::USER_AGENT));
        QCOMPARE(request.header("Referer"), QByteArray("127.0.0.1"));
        QCOMPARE(request.header("Keep-Alive"), QByteArray("300"));
        QCOMPARE(request.header("Accept-Language"), QByteArray("en-us,en;q=0.5"));
        QCOMPARE(request.header("Accept-Charset"), QByteArray("ISO-8859-1,utf-8;q=0.7,*;q=0.7"));
        QCOMPARE(request.header("Host"), m_web.hostAndPort().toLatin1());

        // The file part is a JPEG of the thumbnail.
        const QByteArray head = "filename=\"57.jpg\"\r\nContent-Type: image/jpeg\r\n\r\n";
        const int start = request.body.indexOf(head) + head.size();
        // Looks for the whole delimiter, starting at the file data, because JPEG bytes may
        // themselves contain a line end.
        const int end = request.body.indexOf("\r\n--" + QByteArray(AvatarUploadRequest::BOUNDARY), start);
        QByteArray jpeg = request.body.mid(start, end - start);
        QBuffer buffer(&jpeg);
        QImageReader reader(&buffer, "JPG");
        const QImage decoded = reader.read();
        // Compares the size and not the pixels, as JPEG is lossy.
        QCOMPARE(decoded.size(), QSize(79, 79));

        // The credential goes in the body only, never into the log.
        QVERIFY(!log.Text().isEmpty());
        QVERIFY(!log.Text().contains(cid));
    }

    void oneUploadAtATime()
    {
        TestWebServer::Reply slow = TestWebServer::Reply::json("{\"save\":true}");
        // The delay keeps the first upload unanswered while a second Start() is tried. That call
        // must return false and send nothing, hence one signal and one request. The same uploader
        // then takes a new upload, which brings the request count to 2.
        slow.delayMs = 300;
        m_web.route(UploadPath, slow);
        AvatarUploader uploader;
        QSignalSpy finished(&uploader, &AvatarUploader::SignalUploadFinished);
        QVERIFY(uploader.Start(Thumbnail()));
        QVERIFY(uploader.IsBusy());
        QVERIFY(!uploader.Start(Thumbnail()));
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(m_web.requestCount(UploadPath), 1);
        // Free again afterwards.
        QVERIFY(uploader.Start(Thumbnail()));
        QVERIFY(finished.wait(5000));
        QCOMPARE(m_web.requestCount(UploadPath), 2);
    }

    void silentHostTimesOut()
    {
        m_web.route(UploadPath, TestWebServer::Reply::silence());
        AvatarUploader uploader;
        // Far shorter than the 5000 ms the spy waits, so the failure comes from the uploader's own
        // timeout.
        uploader.SetTransferTimeout(300);
        QSignalSpy finished(&uploader, &AvatarUploader::SignalUploadFinished);
        QVERIFY(uploader.Start(Thumbnail()));
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.first().first().toBool(), false);
    }

    void noServerIsAFailure()
    {
        TestWebServer gone;
        // Listening first gives the server a real port for its base URL. Closing it after the URL
        // is stored leaves an address where nobody answers.
        QVERIFY(gone.listen());
        UseWebHost(gone);
        gone.close();
        AvatarUploader uploader;
        QSignalSpy finished(&uploader, &AvatarUploader::SignalUploadFinished);
        QVERIFY(uploader.Start(Thumbnail()));
        // The spy's wait() counts signals that arrive after it is called, so even this failure has
        // to come through the event loop and not from inside Start().
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.first().first().toBool(), false);
        UseWebHost(m_web);
    }

    void droppedUploadReportsNothing()
    {
        TestWebServer::Reply slow = TestWebServer::Reply::json("{\"save\":true}");
        slow.delayMs = 200;
        m_web.route(UploadPath, slow);
        QPointer<AvatarUploader> uploader = new AvatarUploader;
        int reports = 0;
        connect(uploader.data(), &AvatarUploader::SignalUploadFinished, this, [&reports]() { ++reports; });
        QSignalSpy sent(&m_web, &TestWebServer::replySent);
        QVERIFY(uploader->Start(Thumbnail()));
        // Makes sure the host holds the request before the uploader is deleted; otherwise there
        // might be no late answer to test.
        QVERIFY(m_web.waitForRequest(UploadPath));
        delete uploader.data();
        QVERIFY(LateUploadAnswerCameAndWent(m_web, sent));
        QCOMPARE(reports, 0);
    }

    void nullPictureIsSentEmpty()
    {
        QVERIFY(AvatarUploader::EncodeJpeg(QImage()).isEmpty());
        m_web.route(UploadPath, TestWebServer::Reply::json("{\"save\":false}"));
        AvatarUploader uploader;
        QSignalSpy finished(&uploader, &AvatarUploader::SignalUploadFinished);
        QVERIFY(uploader.Start(QImage()));
        QVERIFY(finished.wait(5000));
        // The headers end with a blank line and the next line end already belongs to the
        // delimiter, so three line ends in a row mean a file part of zero bytes.
        QVERIFY(m_web.requests().last().body.contains("Content-Type: image/jpeg\r\n\r\n\r\n--"));
    }
};

QTEST_MAIN(TestAvatarUpload)
#include "tst_avatarupload.moc"
