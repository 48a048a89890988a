/*
 * Runs the updater's version check against a local web server and a view that only records. Each
 * check points UpdateSettings at a host, hands the resulting list URL and a timeout to the
 * presenter, and calls CheckVersion with a table of local digests. The outcome arrives later
 * through the event loop: either SignalVersion with the names that differ, or, after five failed
 * attempts, a message and an exit status on the view. The last test covers how host and timeout
 * are read from the settings file.
 */
#include "IVelmoorView.h"
#include "TestWebServer.h"
#include "UpdateSettings.h"
#include "VelmoorPresenter.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
const char *const ListPath = "/softwares/poker/poker.jpg";

// Stores what the presenter asks for instead of acting on it. Exit in particular does not end the
// process, so a test can go on to check what happens after a fatal error.
class FakeView : public IVelmoorView
{
public:
    void SetMessage(const QString &text) override { messages << text; }
    void ShowMessage(const QString &text) override { shown << text; }
    void Exit(int status) override { exits << status; }
    QStringList messages;
    QStringList shown;
    QList<int> exits;
};

// The tests rely on the two digests being different and on A containing letters, so that its
// upper-case form is a different string.
const QString A = "0cc175b9c0f1b6a831c399e269772661";
const QString B = "92eb5ffee6ae2fec3ad71c777531578f";

// One reply per attempt, named: "list" the version list of the row,
// "garbage" a body that is no JSON, "500" an error status with the list
// as body, "302" a redirect to a copy of the list, "silent" no answer,
// "nul" the list followed by a zero byte and junk.
TestWebServer::Reply ReplyFor(const QString &kind, const QByteArray &list)
{
    if (kind == "garbage")
        return TestWebServer::Reply::bytes("<html>busy</html>");
    // The body is a valid list, so a presenter that ignored the status would accept it and stop
    // one attempt too early.
    if (kind == "500") {
        TestWebServer::Reply r = TestWebServer::Reply::json(list);
        r.status = 500;
        return r;
    }
    if (kind == "302") {
        TestWebServer::Reply r = TestWebServer::Reply::withStatus(302);
        r.headers << qMakePair(QByteArray("Location"), QByteArray("/copy/poker.jpg"));
        return r;
    }
    if (kind == "silent")
        return TestWebServer::Reply::silence();
    // The length 6 must be given, because the literal starts with a zero byte and would otherwise
    // be read as empty.
    if (kind == "nul")
        return TestWebServer::Reply::bytes(list + QByteArray("\0{junk", 6));
    return TestWebServer::Reply::json(list);
}
}

class TestVelmoorPresenter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void comparesListWithLocalTable_data();
    void comparesListWithLocalTable();
    void attempts_data();
    void attempts();
    void unreachableHostIsFatalAfterFiveAttempts();
    void updateHostSetting_data();
    void updateHostSetting();
};

void TestVelmoorPresenter::comparesListWithLocalTable_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QStringList>("expected");
    // Names for which RemoteMd5 must return nothing after the check.
    QTest::addColumn<QStringList>("notRemembered");

    // Matches the table that the test passes to CheckVersion, except for the extra local entry
    // Velmoor. That a local file missing from the list is not reported is checked by the same row.
    const QString local = QString("{\"a.dll\":\"%1\",\"data/b.png\":\"%2\"}").arg(A, B);
    QTest::newRow("equal to local files") << local.toUtf8() << QStringList() << QStringList();
    QTest::newRow("missing file")
        << QString("{\"a.dll\":\"%1\",\"data/b.png\":\"%2\",\"new.txt\":\"%1\"}").arg(A, B).toUtf8()
        << QStringList{"new.txt"} << QStringList();
    QTest::newRow("different digest") << QString("{\"a.dll\":\"%1\",\"data/b.png\":\"%1\"}").arg(A).toUtf8()
                                      << QStringList{"data/b.png"} << QStringList();
    // Digests are compared as plain text, so the same value in upper case counts as a change.
    QTest::newRow("digest differs only in case")
        << QString("{\"a.dll\":\"%1\",\"data/b.png\":\"%2\"}").arg(A.toUpper(), B).toUtf8()
        << QStringList{"a.dll"} << QStringList();
    // An array is valid JSON, so it is accepted as an answer with no entries: the signal comes
    // with an empty list and nothing is retried, unlike a body that cannot be parsed.
    QTest::newRow("array is no list") << QByteArray("[\"a.dll\"]") << QStringList() << QStringList();
    // Capitals come before small letters in code unit order: B is 66, Z is 90 and a is 97. An
    // order that ignored case would put a2.dll first.
    QTest::newRow("code unit order")
        << QString("{\"a2.dll\":\"%1\",\"B.dll\":\"%1\",\"Z/a\":\"%1\"}").arg(A).toUtf8()
        << QStringList{"B.dll", "Z/a", "a2.dll"} << QStringList();
    // A value that is not a string cannot match a digest, so the name is reported whether or not
    // the file exists locally.
    QTest::newRow("structured values always differ")
        << QByteArray("{\"a.dll\":null,\"data/b.png\":[1],\"c\":{}}") << QStringList{"a.dll", "c", "data/b.png"}
        << QStringList();
    // Absolute paths, drive letters, backslashes, empty names, zero characters and parent steps
    // are all dropped. Two dots count only as a whole path part, so a/../../b goes while ok..name
    // stays.
    QTest::newRow("unsafe names skipped")
        << QString("{\"../x.dll\":\"%1\",\"/x.dll\":\"%1\",\"C:/x.dll\":\"%1\",\"\":\"%1\",\"\\\\x.dll\":\"%1\","
                   "\"a/../../b\":\"%1\",\"a\\\\..\\\\b\":\"%1\",\"n\\u0000ul\":\"%1\",\"ok..name\":\"%1\"}")
               .arg(A)
               .toUtf8()
        << QStringList{"ok..name"}
        << QStringList{"../x.dll", "/x.dll", "C:/x.dll", "", "\\x.dll", "a/../../b", "a\\..\\b"};
    // The settings and the cipher file are the installation's own.
    QTest::newRow("deployment files skipped")
        << QString("{\"Velmoor.ini\":\"%1\",\"cipher.conf\":\"%1\",\"./Velmoor.ini\":\"%1\","
                   "\"VELMOOR.INI\":\"%1\",\"Cipher.Conf\":\"%1\",\"data/Velmoor.ini\":\"%1\"}")
               .arg(A)
               .toUtf8()
        << QStringList{"data/Velmoor.ini"}
        << QStringList{"Velmoor.ini", "cipher.conf", "./Velmoor.ini", "VELMOOR.INI", "Cipher.Conf"};
}

void TestVelmoorPresenter::comparesListWithLocalTable()
{
    QFETCH(QByteArray, list);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, notRemembered);

    TestWebServer web;
    QVERIFY(web.listen());
    web.route(ListPath, TestWebServer::Reply::json(list));
    UpdateSettings settings;
    settings.SetUpdateHost(web.baseUrl());

    FakeView view;
    VelmoorPresenter presenter(&view);
    presenter.SetVersionListUrl(settings.VersionListUrl());
    presenter.SetTransferTimeout(2000);
    // The spy has to be connected before CheckVersion, or an early signal would go unrecorded.
    QSignalSpy version(&presenter, &VelmoorPresenter::SignalVersion);
    presenter.CheckVersion({{"a.dll", A}, {"data/b.png", B}, {"Velmoor", A}});
    QVERIFY(version.wait(5000));
    QCOMPARE(version.count(), 1);
    // Compares order as well as content, so the sorting is part of what the signal promises.
    QCOMPARE(version.first().first().value<QList<QString>>(), QList<QString>(expected.begin(), expected.end()));
    QCOMPARE(view.messages.first(), QString("connecting upgrade server 1 time..."));
    QVERIFY(view.messages.contains("got ok response from server..."));
    QVERIFY(view.shown.isEmpty());
    QVERIFY(view.exits.isEmpty());
    // One request shows that an empty result is not mistaken for a failed attempt.
    QCOMPARE(web.requestCount(ListPath), 1);
    // A skipped name must be absent from the presenter's stored digests too, not just from the
    // signal.
    for (const QString &name : notRemembered)
        QCOMPARE(presenter.RemoteMd5(name), QString());
    // The digest is kept exactly as the list spells it, not converted to lower case.
    if (QTest::currentDataTag() == QByteArray("digest differs only in case"))
        QCOMPARE(presenter.RemoteMd5("a.dll"), A.toUpper());
}

void TestVelmoorPresenter::attempts_data()
{
    QTest::addColumn<QStringList>("replies");  // per attempt; the last one repeats
    QTest::addColumn<int>("requests");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("first answer") << QStringList{"list"} << 1 << true;
    // Only the bytes before the first zero count; with the junk included the body would not parse.
    QTest::newRow("zero byte ends the body") << QStringList{"nul"} << 1 << true;
    // If the first body were kept, the second attempt would try to parse "<html>busy</html>"
    // followed by the list, and fail.
    QTest::newRow("buffer emptied after a garbage answer") << QStringList{"garbage", "list"} << 2 << true;
    QTest::newRow("error status is a failed attempt") << QStringList{"500", "list"} << 2 << true;
    QTest::newRow("redirect not followed") << QStringList{"302", "list"} << 2 << true;
    QTest::newRow("silent host times out") << QStringList{"silent", "silent", "list"} << 3 << true;
    // Puts each kind of failure ahead of the good answer, so any of them ending the check early,
    // or a limit of four, would show.
    QTest::newRow("fifth attempt still counts") << QStringList{"garbage", "500", "silent", "302", "list"} << 5
                                                << true;
    // The last reply repeats, so the five attempts get garbage, silent, 500, 500 and 500.
    QTest::newRow("five failures are fatal") << QStringList{"garbage", "silent", "500"} << 5 << false;
}

void TestVelmoorPresenter::attempts()
{
    QFETCH(QStringList, replies);
    QFETCH(int, requests);
    QFETCH(bool, accepted);

    const QByteArray list = QString("{\"a.dll\":\"%1\",\"new.txt\":\"%2\"}").arg(A, B).toUtf8();
    TestWebServer web;
    QVERIFY(web.listen());
    int served = 0;
    web.route(ListPath, [&](const TestWebServer::Request &) {
        // served counts requests from zero; once it passes the end of replies, value falls back to
        // the last entry.
        return ReplyFor(replies.value(served++, replies.last()), list);
    });
    // This route offers a good list, so following the redirect would succeed and show up in the
    // request count checked below.
    web.route("/copy/poker.jpg", TestWebServer::Reply::json(list));
    UpdateSettings settings;
    settings.SetUpdateHost(web.baseUrl());

    FakeView view;
    VelmoorPresenter presenter(&view);
    presenter.SetVersionListUrl(settings.VersionListUrl());
    // Each silent reply costs this long. Five attempts stay far below the 15 seconds allowed for
    // the outcome.
    presenter.SetTransferTimeout(300);
    QSignalSpy version(&presenter, &VelmoorPresenter::SignalVersion);
    presenter.CheckVersion({{"a.dll", A}});
    // Stops at whichever outcome comes first; the checks below then decide whether it was the
    // right one.
    QTRY_VERIFY_WITH_TIMEOUT(version.count() == 1 || !view.exits.isEmpty(), 15000);

    QCOMPARE(web.requestCount(ListPath), requests);
    QCOMPARE(web.requestCount("/copy/poker.jpg"), 0);
    QStringList attemptTexts;
    for (const QString &m : view.messages) {
        if (m.startsWith("connecting upgrade server"))
            attemptTexts << m;
    }
    QStringList expectedTexts;
    // Attempts are numbered from 1 and each is announced once, so three requests must give exactly
    // the texts for 1, 2 and 3.
    for (int i = 1; i <= requests; ++i)
        expectedTexts << QString("connecting upgrade server %1 time...").arg(i);
    QCOMPARE(attemptTexts, expectedTexts);
    if (accepted) {
        QCOMPARE(version.count(), 1);
        QCOMPARE(version.first().first().value<QList<QString>>(), QList<QString>{"new.txt"});
        QCOMPARE(presenter.RemoteMd5("new.txt"), B);
        QVERIFY(view.exits.isEmpty());
    } else {
        // A fatal end must not also deliver a result.
        QCOMPARE(version.count(), 0);
        QCOMPARE(view.shown,
                 QStringList{"Error when checking new versions. Please check your network connection."});
        QCOMPARE(view.exits, QList<int>{-1});
    }
    // Nothing more happens afterwards.
    QTest::qWait(400);
    // The 400 ms pause exceeds the 300 ms transfer timeout, so a timeout still pending from an
    // earlier attempt would have fired by now and could have caused another request.
    QCOMPARE(web.requestCount(ListPath), requests);
}

void TestVelmoorPresenter::unreachableHostIsFatalAfterFiveAttempts()
{
    // Listening and closing again yields a port number that was free a moment ago, so connections
    // to it should be refused at once rather than time out.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    UpdateSettings settings;
    settings.SetUpdateHost(QString("http://127.0.0.1:%1").arg(port));

    FakeView view;
    VelmoorPresenter presenter(&view);
    presenter.SetVersionListUrl(settings.VersionListUrl());
    presenter.SetTransferTimeout(1000);
    presenter.CheckVersion({{"a.dll", A}});
    // Even if each of the five attempts used its full second, the total would stay within the ten
    // seconds allowed.
    QTRY_COMPARE_WITH_TIMEOUT(view.exits, QList<int>{-1}, 10000);
    QCOMPARE(view.messages.filter("connecting upgrade server").size(), 5);
    QCOMPARE(view.messages.filter("connecting upgrade server").last(), QString("connecting upgrade server 5 time..."));
    // The user sees one error for the whole check, not one per attempt.
    QCOMPARE(view.shown.size(), 1);
}

void TestVelmoorPresenter::updateHostSetting_data()
{
    QTest::addColumn<QString>("ini");
    QTest::addColumn<QString>("versionList");
    QTest::addColumn<QString>("updates");
    QTest::addColumn<int>("timeout");
    // An empty text means that no settings file is written at all, so this row covers Load on a
    // folder without one.
    QTest::newRow("defaults") << QString() << "https://www.karvemo.example/softwares/poker/poker.jpg"
                              << "https://www.karvemo.example/softwares/poker/updates/" << 30000;
    QTest::newRow("scheme and port") << "UpdateHost=https://up.example.org:8443\nTransferTimeout=500"
                                     << "https://up.example.org:8443/softwares/poker/poker.jpg"
                                     << "https://up.example.org:8443/softwares/poker/updates/" << 500;
    // A host without a scheme gets https, and whatever follows the host is replaced by the fixed
    // paths.
    QTest::newRow("bare host, path dropped") << "UpdateHost=up.example.org/other"
                                             << "https://up.example.org/softwares/poker/poker.jpg"
                                             << "https://up.example.org/softwares/poker/updates/" << 30000;
    // Parsed directly as a URL, the text before the colon would be taken for a scheme, so a bare
    // host with a port needs its own handling.
    QTest::newRow("bare host and port") << "UpdateHost=up.example.org:8080"
                                        << "https://up.example.org:8080/softwares/poker/poker.jpg"
                                        << "https://up.example.org:8080/softwares/poker/updates/" << 30000;
    // A deployment may still serve its updates over plain http.
    QTest::newRow("plain http set") << "UpdateHost=http://up.example.org:8080"
                                    << "http://up.example.org:8080/softwares/poker/poker.jpg"
                                    << "http://up.example.org:8080/softwares/poker/updates/" << 30000;
}

void TestVelmoorPresenter::updateHostSetting()
{
    QFETCH(QString, ini);
    QFETCH(QString, versionList);
    QFETCH(QString, updates);
    QFETCH(int, timeout);
    QTemporaryDir dir;
    if (!ini.isEmpty()) {
        QFile file(dir.filePath(UpdateSettings::FileName()));
        // The file object ends with this block, which closes the file and puts its content on disk
        // before Load reads it.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\n" + ini.toUtf8() + "\n");
    }
    const UpdateSettings settings = UpdateSettings::Load(dir.path());
    QCOMPARE(settings.VersionListUrl().toString(), versionList);
    QCOMPARE(settings.UpdateBaseUrl().toString(), updates);
    QCOMPARE(settings.TransferTimeout(), timeout);
    QCOMPARE(settings.ProgramFolder(), dir.path());
}

// The presenter reaches its view only through the interface, so no window system is needed, but
// the network replies still need this event loop.
QTEST_GUILESS_MAIN(TestVelmoorPresenter)
#include "tst_velmoorpresenter.moc"
