/*
 * Checks TestWebServer with a real QNetworkAccessManager over the loopback. Client and server
 * share one thread, so each test waits in QSignalSpy::wait, which runs the event loop both of them
 * need.
 */
#include "TestWebServer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QtTest>

class TestTestWebServer : public QObject
{
    Q_OBJECT
private slots:
    void answersRoutesAndRecordsRequests_data();
    void answersRoutesAndRecordsRequests();
    void silentRouteNeverAnswers();
};

void TestTestWebServer::answersRoutesAndRecordsRequests_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    // The query must not hinder the match with "/a/page.html", yet it must appear in the recorded
    // target.
    QTest::newRow("known route") << "/a/page.html?cid=1" << 200 << QByteArray("hello");
    QTest::newRow("unknown route") << "/missing" << 404 << QByteArray("not found");
    QTest::newRow("error status") << "/broken" << 500 << QByteArray("oops");
}

void TestTestWebServer::answersRoutesAndRecordsRequests()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QByteArray, body);

    TestWebServer web;
    QVERIFY(web.listen());
    web.route("/a/page.html", TestWebServer::Reply::html("hello"));
    web.route("/broken", TestWebServer::Reply::withStatus(500, "oops"));

    QNetworkAccessManager nam;
    QNetworkReply *reply = nam.get(QNetworkRequest(QUrl(web.baseUrl() + path)));
    // Attached after get() without missing anything, as the reply finishes only once events run.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(5000));
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
    QCOMPARE(reply->readAll(), body);
    QCOMPARE(web.requests().size(), 1);
    QCOMPARE(web.requests().first().target, path.toUtf8());
    reply->deleteLater();
}

void TestTestWebServer::silentRouteNeverAnswers()
{
    TestWebServer web;
    QVERIFY(web.listen());
    web.route("/slow", TestWebServer::Reply::silence());
    QNetworkAccessManager nam;
    QNetworkRequest request(QUrl(web.baseUrl() + "/slow"));
    // The client gives up after 300 ms, well within the 5000 ms wait, and its reply then ends with
    // OperationCanceledError.
    request.setTransferTimeout(300);
    QNetworkReply *reply = nam.get(request);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(5000));
    QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
    // Shows that the request did arrive, so the timeout came from the silence and not from a
    // failed connection.
    QCOMPARE(web.requestCount("/slow"), 1);
    reply->deleteLater();
}

QTEST_GUILESS_MAIN(TestTestWebServer)
#include "tst_testwebserver.moc"
