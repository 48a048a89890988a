// The stand-in of the operator, spoken to as the client speaks: enciphered
// lines to its game server, HTTP to its web host.
#include "PeerCipher.h"
#include "StandinClient.h"
#include "StandinGameServer.h"
#include "StandinRecord.h"
#include "StandinWebHost.h"
#include "StandinWorld.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
// Gives 32 lower-case hexadecimal digits; updates() compares an entry of the version list with it,
// so a list in upper case would fail there.
QString Md5(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// The avatar clipper's upload form: action, the picture as "<id>.jpg", the
// enciphered user key, each field as the clipper writes it.
QByteArray UploadForm(const QByteArray &fileName, const QByteArray &type, const QByteArray &picture,
                      const QByteArray &cid)
{
    // The same boundary is written out again in the content types of avatarUpload_data and
    // uploadedAvatarAtTheTable. All three must change together, or the host cannot split the form
    // into its fields.
    const QByteArray b = "---------------------------723690991551375881941828858";
    // Each part opens with two dashes and the boundary, and the closing line has two more dashes
    // at its end. The cid is followed by two line breaks where the other fields have one. Only the
    // last belongs to the delimiter, so the value arrives with a line break at its end, and the
    // host has to accept the key all the same.
    return "--" + b + "\r\nContent-Disposition: form-data; name=\"action\"\r\n\r\nfile_upload\r\n"
           + "--" + b + "\r\nContent-Disposition: form-data; name=\"thumbnail\"; filename=\"" + fileName
           + "\"\r\nContent-Type: " + type + "\r\n\r\n" + picture + "\r\n"
           + "--" + b + "\r\nContent-Disposition: form-data; name=\"cid\"\r\n\r\n" + cid + "\r\n\r\n"
           + "--" + b + "--\r\n";
}

// A square of one colour, encoded in memory. The even colour lets avatarUpload compare a pixel
// after the round trip, and it keeps even a large picture small in bytes, so the 1500 pixel row is
// turned down for its size in pixels and not for its length.
QByteArray Picture(int side, const char *format)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(QColor("#3366aa"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

typedef StandinClient Client;
QVariantMap Body(const QVariantMap &message) { return StandinClient::Body(message); }
}

// Qt Test runs the private slots in the order they are declared, all on the one world and the two
// servers below. A test that changes an account, a seat or a registration there must put it back,
// or use a world of its own as the mail and avatar tests do; later tests count on the starting
// figures.
class TestStandin : public QObject
{
    Q_OBJECT

private:
    // Declared before the record, so it is destroyed after it: the folder is still there for as
    // long as the record that writes into it exists.
    QTemporaryDir m_dir;
    StandinWorld m_world;
    StandinRecord m_record;
    // Null until initTestCase makes the servers. Tests ask them for Port() and BaseUrl() and do
    // not assume a fixed address.
    StandinGameServer *m_game = nullptr;
    StandinWebHost *m_web = nullptr;
    QNetworkAccessManager m_http;

    // A request to the web host (the test case's own unless another is
    // given), once it has been answered.
    QNetworkReply *Get(const QString &pathAndQuery, const QByteArray &post = QByteArray(), bool isPost = false,
                       const StandinWebHost *web = nullptr)
    {
        // The content type decides the method in Send: with isPost false it is empty, the request
        // becomes a GET and the post bytes are not sent. A form therefore needs both arguments, as
        // registration() passes them.
        return Send(pathAndQuery, isPost ? "application/x-www-form-urlencoded" : QByteArray(), post, web);
    }
    // Sends one request and comes back when it has finished, failed or run out of time. The host
    // answers on this same thread, so the wait must run the event loop; a blocking wait would keep
    // the answer from ever being made.
    QNetworkReply *Send(const QString &pathAndQuery, const QByteArray &contentType, const QByteArray &post,
                        const StandinWebHost *web)
    {
        QNetworkRequest request(QUrl((web ? web : m_web)->BaseUrl() + pathAndQuery));
        // Shorter than the 5 seconds waited below, so a host that stays silent normally ends as a
        // finished reply with an error instead of one still under way.
        request.setTransferTimeout(3000);
        QNetworkReply *reply = nullptr;
        if (!contentType.isEmpty()) {
            request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
            reply = m_http.post(request, post);
        } else {
            reply = m_http.get(request);
        }
        QSignalSpy finished(reply, &QNetworkReply::finished);
        // A reply that has already finished emits no second signal, and waiting for one would cost
        // the full 5 seconds.
        if (!reply->isFinished())
            finished.wait(5000);
        return reply;
    }

    // Gives 0 when no HTTP answer came at all, for instance on a refused connection, so a
    // comparison with a real status code fails as it should.
    static int Status(QNetworkReply *reply)
    {
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }

    // With FORCE 1: a connection of an earlier test may still count as
    // logged in until the stand-in has seen it close.
    QVariantMap Login(Client &client, const QString &name, const QString &password)
    {
        // Ask returns whatever message comes next, without looking at its id. Log in right after
        // connecting, before anything else can be on its way to this client.
        return client.Ask(1, {{"USERNAME", name}, {"PASSWORD", StandinWorld::PasswordDigest(password)},
                              {"FORCE", 1}, {"CASINO_ID", 0}});
    }

private slots:
    // Runs once before the tests; if a check fails here, Qt Test runs none of them. The record is
    // opened in a real file because recordKeepsNoPassword reads that file back.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_record.Open(m_dir.filePath("record.jsonl")));
        m_game = new StandinGameServer(m_world, m_record, this);
        m_web = new StandinWebHost(m_world, m_record, this);
        QVERIFY(m_game->Listen());
        QVERIFY(m_web->Listen());
    }

    // Error code 1 stands for a wrong name and a wrong password alike, 2 for an account not yet
    // activated, and 0 goes with an accepted login. Code 3, logged in elsewhere, is covered by
    // loginElsewhere. Refused rows expect player id 0, which is also what a missing field reads
    // as.
    void login_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("digest");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("errorCode");
        QTest::addColumn<qlonglong>("playerId");
        QTest::newRow("right") << "lin" << StandinWorld::PasswordDigest("lin8888") << 1 << 0 << 10001LL;
        QTest::newRow("second player") << "chen" << StandinWorld::PasswordDigest("chen6666") << 1 << 0 << 10002LL;
        QTest::newRow("wrong") << "lin" << StandinWorld::PasswordDigest("lin8889") << 0 << 1 << 0LL;
        QTest::newRow("another's password") << "lin" << StandinWorld::PasswordDigest("chen6666") << 0 << 1 << 0LL;
        // The digest is compared letter for letter: the same value with its letters in upper case
        // is refused.
        QTest::newRow("digest in upper case") << "lin" << StandinWorld::PasswordDigest("lin8888").toUpper() << 0
                                              << 1 << 0LL;
        QTest::newRow("password in the clear") << "lin" << "lin8888" << 0 << 1 << 0LL;
        // 31 of the 32 digits, so that a matching beginning is not taken for the whole digest.
        QTest::newRow("digest cut short") << "lin" << StandinWorld::PasswordDigest("lin8888").left(31) << 0 << 1
                                          << 0LL;
        QTest::newRow("empty") << "lin" << QString() << 0 << 1 << 0LL;
        QTest::newRow("unknown user") << "nobody" << StandinWorld::PasswordDigest("lin8888") << 0 << 1 << 0LL;
        QTest::newRow("name in other case") << "LIN" << StandinWorld::PasswordDigest("lin8888") << 0 << 1 << 0LL;
        QTest::newRow("not activated") << "wang" << StandinWorld::PasswordDigest("wang1234") << 0 << 2 << 0LL;
    }

    // A player logged in on another connection is told so; logging in
    // with FORCE 1 ends the other connection.
    void loginElsewhere()
    {
        Client first(m_game->Port());
        QVERIFY(first.Connected());
        QCOMPARE(Login(first, "chen", "chen6666").value("CMD_STATUS").toInt(), 1);
        Client second(m_game->Port());
        QVERIFY(second.Connected());
        // Asked directly and not through Login, which sends FORCE 1 and would push the first
        // connection out instead of being refused.
        const QVariantMap refused = second.Ask(1, {{"USERNAME", "chen"},
                                                   {"PASSWORD", StandinWorld::PasswordDigest("chen6666")},
                                                   {"FORCE", 0}});
        QCOMPARE(refused.value("CMD_STATUS").toInt(), 0);
        QCOMPARE(Body(refused).value("ERROR_CODE").toInt(), 3);
        QCOMPARE(Login(second, "chen", "chen6666").value("CMD_STATUS").toInt(), 1);
        // The connection being replaced gets message 100 before it is closed. NextOf skips other
        // messages and gives an empty map on time-out, whose id reads as 0 and fails the
        // comparison.
        QCOMPARE(first.NextOf(100).value("CMD_ID").toInt(), 100);
        // The close arrives through the event loop, so the state is polled for up to 3 seconds and
        // not looked at once.
        QTRY_COMPARE_WITH_TIMEOUT(first.Socket().state(), QAbstractSocket::UnconnectedState, 3000);
    }

    void login()
    {
        QFETCH(QString, name);
        QFETCH(QString, digest);
        QFETCH(int, status);
        QFETCH(int, errorCode);
        QFETCH(qlonglong, playerId);
        // Every row opens a new connection. FORCE 1 in the request keeps a row from being refused
        // with code 3 when the player's connection from an earlier row is still counted as logged
        // in.
        Client client(m_game->Port());
        QVERIFY(client.Connected());
        const QVariantMap reply =
            client.Ask(1, {{"USERNAME", name}, {"PASSWORD", digest}, {"FORCE", 1}, {"CASINO_ID", 0}});
        QCOMPARE(reply.value("CMD_ID").toInt(), 1);
        QCOMPARE(reply.value("CMD_STATUS").toInt(), status);
        QCOMPARE(Body(reply).value("ERROR_CODE").toInt(), errorCode);
        QCOMPARE(Body(reply).value("PLAYER_ID").toLongLong(), playerId);
        if (status == 1) {
            QCOMPARE(Body(reply).value("USERNAME").toString(), name);
            QVERIFY(!Body(reply).value("USERNICK").toString().isEmpty());
        }
    }

    // The counts are those of the world as it starts. An increment carries every table or
    // tournament of its kind, not only the changed ones: 47 gives the same 4 Texas tables as 2. An
    // unknown game type or table is no error; it gives an empty list with status 1.
    void lists_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QVariantMap>("body");
        QTest::addColumn<QString>("listKey");
        QTest::addColumn<int>("rows");
        QTest::newRow("Texas tables") << 2 << QVariantMap{{"GAME_TYPE", 1}} << "GAME_TABLES" << 4;
        QTest::newRow("Omaha tables") << 2 << QVariantMap{{"GAME_TYPE", 2}} << "GAME_TABLES" << 2;
        QTest::newRow("other game type") << 2 << QVariantMap{{"GAME_TYPE", 16}} << "GAME_TABLES" << 0;
        QTest::newRow("Texas increment") << 47 << QVariantMap{{"GAME_TYPE", 1}} << "GAME_TABLES" << 4;
        QTest::newRow("tournaments") << 22 << QVariantMap{{"CONTEST_IS_SNG", false}} << "CONTEST_LIST" << 2;
        QTest::newRow("sit-and-go") << 22 << QVariantMap{{"CONTEST_IS_SNG", true}} << "CONTEST_LIST" << 3;
        QTest::newRow("sit-and-go increment") << 48 << QVariantMap{{"CONTEST_IS_SNG", true}} << "CONTEST_LIST" << 3;
        QTest::newRow("joined by lin") << 38 << QVariantMap{{"PLAYER_ID", 10001}} << "JOINED_CONTEST" << 1;
        QTest::newRow("joined by chen") << 38 << QVariantMap{{"PLAYER_ID", 10002}} << "JOINED_CONTEST" << 0;
        QTest::newRow("players at a table") << 32 << QVariantMap{{"TABLE_ID", 102}, {"CONTEST_ID", -1}}
                                            << "PLAYER_LIST" << 8;
        QTest::newRow("players at no table") << 32 << QVariantMap{{"TABLE_ID", 999}, {"CONTEST_ID", -1}}
                                             << "PLAYER_LIST" << 0;
    }

    void lists()
    {
        QFETCH(int, id);
        QFETCH(QVariantMap, body);
        QFETCH(QString, listKey);
        QFETCH(int, rows);
        Client client(m_game->Port());
        QVERIFY(client.Connected());
        // Reads as 0 in rows without a PLAYER_ID, and those lists are asked for without a login.
        // The two rows for joined tournaments first log in as the player they ask about.
        const qint64 player = body.value("PLAYER_ID").toLongLong();
        if (player == 10001)
            QCOMPARE(Login(client, "lin", "lin8888").value("CMD_STATUS").toInt(), 1);
        else if (player == 10002)
            QCOMPARE(Login(client, "chen", "chen6666").value("CMD_STATUS").toInt(), 1);
        // A ping gets no answer: the next message is the list's.
        client.Send(40, {});
        const QVariantMap reply = client.Ask(id, body);
        QCOMPARE(reply.value("CMD_ID").toInt(), id);
        QCOMPARE(reply.value("CMD_STATUS").toInt(), 1);
        const QVariantList list = Body(reply).value(listKey).toList();
        QCOMPARE(list.size(), rows);
        for (const QVariant &row : list) {
            const QVariantMap map = row.toMap();
            // A client connects to the address a row names, so it must carry the port this server
            // really listens on. Rows with none of these keys, such as the players at a table, are
            // only counted.
            if (map.contains("IP") || map.contains("HOST")) {
                QCOMPARE(map.value(map.contains("IP") ? "IP" : "HOST").toString(), QString("127.0.0.1"));
                QCOMPARE(map.value("PORT").toInt(), int(m_game->Port()));
            }
            if (map.contains("SERVER_LIST"))
                QCOMPARE(map.value("SERVER_LIST").toList().value(0).toString(),
                         QString("127.0.0.1:%1").arg(m_game->Port()));
        }
    }

    // The increment carries the players seated now: a player who sits
    // down is counted at once.
    void incrementFollowsSeats()
    {
        Client client(m_game->Port());
        QVERIFY(client.Connected());
        QCOMPARE(Login(client, "chen", "chen6666").value("CMD_STATUS").toInt(), 1);
        // Table id to player count. The map keeps its keys sorted, so two replies compare equal
        // whatever order their rows come in.
        auto counts = [](const QVariantMap &reply) {
            QMap<int, int> result;
            for (const QVariant &row : Body(reply).value("GAME_TABLES").toList())
                result.insert(row.toMap().value("TABLE_ID").toInt(), row.toMap().value("PLAYER_COUNT").toInt());
            return result;
        };
        const QMap<int, int> before = counts(client.Ask(2, {{"GAME_TYPE", 2}}));
        QCOMPARE(before.keys(), QList<int>({201, 202}));
        // With nobody moving in between, the increment must agree with the full list. That makes
        // the later difference of one the effect of the player sitting down.
        QCOMPARE(counts(client.Ask(47, {{"GAME_TYPE", 2}})), before);
        const QVariantMap table{{"TABLE_ID", 202}, {"PLAYER_ID", 10002}, {"CONTEST_ID", -1}};
        client.Send(20, table);
        QVERIFY(!client.NextOf(20).isEmpty());
        client.Send(4, {{"TABLE_ID", 202}, {"PLAYER_ID", 10002}, {"SEAT_NO", 3}, {"MONEY_TAKEN", 800}});
        // From here on the table may send messages of its own accord, so the replies are picked
        // out by id with NextOf.
        QCOMPARE(client.NextOf(4).value("CMD_STATUS").toInt(), 1);
        client.Send(47, {{"GAME_TYPE", 2}});
        QCOMPARE(counts(client.NextOf(47)).value(202), before.value(202) + 1);
        const QVariantMap players = Body(client.Ask(32, {{"TABLE_ID", 202}, {"CONTEST_ID", -1}}));
        QCOMPARE(players.value("PLAYER_LIST").toList().size(), before.value(202) + 1);
        // Gives the seat back. The next test expects chen's money at its starting 14321, so
        // neither the seat nor the 800 taken to the table may linger in the shared world.
        client.Send(30, StandinClient::Merged(table, {{"QUIT_REASON", 0}, {"IS_CONTEST_TABLE", 0}}));
        QCOMPARE(Body(client.NextOf(30)).value("SEAT_NO").toInt(), 3);
    }

    // The player's own figures, and a tournament's lobby as it follows the
    // player's registration: its title in four fields, the action offered,
    // the fee taken and given back.
    void figuresAndTournamentLobby()
    {
        Client client(m_game->Port());
        QVERIFY(client.Connected());
        QCOMPARE(Login(client, "chen", "chen6666").value("CMD_STATUS").toInt(), 1);
        const QVariantMap figures = Body(client.Ask(43, {{"PLAYER_ID", 10002}}));
        QCOMPARE(figures.value("USER_MONEY").toLongLong(), 14321LL);
        QVERIFY(QRegularExpression("^\\d\\d:\\d\\d$").match(figures.value("SERVER_TIME").toString()).hasMatch());
        const QVariantMap me{{"CONTEST_ID", 402}, {"PLAYER_ID", 10002}};
        // Action 1 in the reply offers registration, and 2 is what a registered player gets. The
        // title is split at semicolons: the name comes first, the fee second and the number of
        // registered players third.
        QVariantMap detail = Body(client.Ask(25, StandinClient::Merged(me, {{"RANGE_SKIP", 0}, {"RANGE_COUNT", -1}})));
        QCOMPARE(detail.value("CONTEST_NAME").toString(), QString::fromUtf8("九人坐满即玩"));
        const QStringList title = detail.value("CONTEST_TITLE").toString().split(';');
        QCOMPARE(title.size(), 4);
        QCOMPARE(title.at(0), QString::fromUtf8("九人坐满即玩"));
        QCOMPARE(title.at(1), QString::fromUtf8("报名费 20+2"));
        QCOMPARE(detail.value("CONTEST_PLAYER_ACTION").toInt(), 1);
        QCOMPARE(Body(client.Ask(42, me)).value("CONTEST_REGISTER_RESULT").toString(), QString());

        QCOMPARE(Body(client.Ask(23, me)).value("CONTEST_REG_ERROR").toInt(), 0);
        // The fee of 20+2 is taken as one sum of 22, leaving 14321 - 22 = 14299.
        QCOMPARE(Body(client.Ask(43, {{"PLAYER_ID", 10002}})).value("USER_MONEY").toLongLong(), 14321LL - 22);
        detail = Body(client.Ask(25, me));
        QCOMPARE(detail.value("CONTEST_PLAYER_ACTION").toInt(), 2);
        // Chen is the fourth of nine, so three players were registered before him.
        QVERIFY(detail.value("CONTEST_TITLE").toString().split(';').at(2).contains("4/9"));
        // Registering twice gives code 2 and must not charge again: after one withdrawal the
        // account is back at 14299 + 22 = 14321, which a second fee would prevent.
        QCOMPARE(Body(client.Ask(23, me)).value("CONTEST_REG_ERROR").toInt(), 2);
        QVERIFY(!Body(client.Ask(42, me)).value("CONTEST_REGISTER_RESULT").toString().isEmpty());
        QCOMPARE(Body(client.Ask(38, {{"PLAYER_ID", 10002}})).value("JOINED_CONTEST").toList().size(), 1);
        QCOMPARE(Body(client.Ask(24, me)).value("CONTEST_WITHDRAW_CODE").toInt(), 0);
        QCOMPARE(Body(client.Ask(43, {{"PLAYER_ID", 10002}})).value("USER_MONEY").toLongLong(), 14321LL);
        QCOMPARE(Body(client.Ask(25, me)).value("CONTEST_PLAYER_ACTION").toInt(), 1);
        // Withdrawing without being registered gives code 1; the money has already been checked as
        // returned in full.
        QCOMPARE(Body(client.Ask(24, me)).value("CONTEST_WITHDRAW_CODE").toInt(), 1);
        // This connection speaks for chen: lin's figures are not given on it,
        // and a player who never logged in gets none at all.
        client.Send(43, {{"PLAYER_ID", 10001}});
        // Silence is the expected result, so the wait always lasts its full 300 ms; the usual 3
        // seconds would only slow the test down.
        QVERIFY(client.Next(300).isEmpty());
        Client other(m_game->Port());
        QVERIFY(other.Connected());
        other.Send(43, {{"PLAYER_ID", 10003}});
        QVERIFY(other.Next(300).isEmpty());
        other.Send(23, {{"CONTEST_ID", 402}, {"PLAYER_ID", 10003}});
        // Takes the very next message and not the next one with id 23. A late answer to the
        // figures request would land here, read as error 0 and fail the test.
        QCOMPARE(Body(other.Next()).value("CONTEST_REG_ERROR").toInt(), 1);
    }

    // A big scheduled field, far from its start: thousands registered, each
    // with a name of his own, no table yet, the player free to register.
    void bigTournamentLobby()
    {
        Client client(m_game->Port());
        QVERIFY(client.Connected());
        QCOMPARE(Login(client, "chen", "chen6666").value("CMD_STATUS").toInt(), 1);
        // The whole field comes as one line. Next gathers the pieces until the line break, and all
        // of it has to arrive within the 3 seconds Ask allows.
        const QVariantMap detail =
            Body(client.Ask(25, {{"CONTEST_ID", 302}, {"PLAYER_ID", 10002}, {"RANGE_SKIP", 0}, {"RANGE_COUNT", -1}}));
        const QVariantList registers = detail.value("CONTEST_REGISTERS").toList();
        QVERIFY(registers.size() >= 5000);
        // A set keeps each name once, so equal sizes mean that no two registered players share a
        // name.
        QSet<QString> nicks;
        for (const QVariant &entry : registers)
            nicks.insert(entry.toMap().value("USERNICK").toString());
        QCOMPARE(nicks.size(), registers.size());
        QVERIFY(detail.value("CONTEST_TABLES").toList().isEmpty());
        QCOMPARE(detail.value("CONTEST_PLAYER_ACTION").toInt(), 1);
        QVERIFY(detail.value("CONTEST_CAPACITY").toInt() > registers.size());
    }

    void recordKeepsNoPassword()
    {
        Client client(m_game->Port());
        QVERIFY(client.Connected());
        QCOMPARE(Login(client, "lin", "lin8888").value("CMD_STATUS").toInt(), 1);
        // Only there to put a web request with a key into the record; what the host answers does
        // not matter here.
        QVERIFY(Get("/gamec/mail/gettotal.do?cid=" + PeerCipher::Encipher("10001_lin"))->isFinished());
        QFile file(m_dir.filePath("record.jsonl"));
        // The record is still open for writing while it is read here, so its lines must have
        // reached the file already and not sit in a buffer.
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("\"kind\":\"game\""));
        QVERIFY(text.contains("\"PASSWORD\":\"***\""));
        QVERIFY(text.contains("\"kind\":\"answer\""));
        QVERIFY(text.contains("cid=***"));
        // Three forms must be absent: the digest, the password itself and the enciphered key. The
        // file holds everything since initTestCase, including the login row that sent the password
        // in the clear, so that line must have been masked as well.
        QVERIFY(!text.contains(StandinWorld::PasswordDigest("lin8888").toLatin1()));
        QVERIFY(!text.contains("lin8888"));
        QVERIFY(!text.contains(PeerCipher::Encipher("10001_lin")));
    }

    // The key is the enciphered text "<id>_<name>", and both halves must belong to one account:
    // 10002 with lin's name is refused although each exists. Refused rows leave the body empty
    // because only a 200 answer has its body compared.
    void mailCount_data()
    {
        QTest::addColumn<QByteArray>("cid");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("lin") << PeerCipher::Encipher("10001_lin") << 200 << QByteArray("{\"totalCount\":2}");
        QTest::newRow("chen") << PeerCipher::Encipher("10002_chen") << 200 << QByteArray("{\"totalCount\":0}");
        QTest::newRow("id of another") << PeerCipher::Encipher("10002_lin") << 403 << QByteArray();
        QTest::newRow("not enciphered") << QByteArray("10001_lin") << 403 << QByteArray();
        QTest::newRow("none") << QByteArray() << 403 << QByteArray();
    }

    void mailCount()
    {
        QFETCH(QByteArray, cid);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QNetworkReply *reply = Get("/gamec/mail/gettotal.do?cid=" + QString::fromLatin1(cid));
        QCOMPARE(Status(reply), status);
        if (status == 200)
            QCOMPARE(reply->readAll(), body);
        reply->deleteLater();
    }

    // The count and the mail box come from the same letters: the box lists
    // what the count counts, and a letter read counts no more.
    void mailBox()
    {
        // Reading a letter changes the account, so this test has its own world; in the shared one
        // lin would no longer have the 2 unread letters mailCount expects.
        StandinWorld world;
        StandinRecord record;
        StandinWebHost web(world, record);
        QVERIFY(web.Listen());
        // Encoded so that the key survives in a query whatever characters it holds. The links in
        // the mail box must carry it in the same form, since the replacements further down look
        // for exactly this text.
        const QString lin = QString::fromLatin1(QUrl::toPercentEncoding(PeerCipher::Encipher("10001_lin")));
        // An answer that is refused or cannot be read gives -1, so it is never mistaken for an
        // empty mail box.
        auto count = [&](const QString &cid) {
            return QJsonDocument::fromJson(Get("/gamec/mail/gettotal.do?cid=" + cid, {}, false, &web)->readAll())
                .object().value("totalCount").toInt(-1);
        };
        // The addresses of the letters in page order. Inside an HTML attribute the ampersand is
        // written as an entity and must be turned back before the link can be requested.
        auto links = [](const QByteArray &page) {
            QStringList found;
            QRegularExpressionMatchIterator it = QRegularExpression("href=\"([^\"]*read\\.do[^\"]*)\"").globalMatch(
                QString::fromUtf8(page));
            while (it.hasNext())
                found.append(it.next().captured(1).replace("&amp;", "&"));
            return found;
        };
        QByteArray box = Get(StandinWebHost::MailBoxPath() + "?cid=" + lin, {}, false, &web)->readAll();
        QStringList letters = links(box);
        QCOMPARE(count(lin), 2);
        QCOMPARE(letters.size(), 2);
        QCOMPARE(box.count(QString::fromUtf8("【未读】").toUtf8()), 2);
        for (const StandinWorld::Mail &mail : world.FindAccount(10001)->mails)
            QVERIFY(box.contains(mail.subject.toUtf8()));

        // Reading a letter, twice: it counts no more, the other still does.
        for (int i = 0; i < 2; ++i) {
            // The count goes from 2 to 1 at the first reading and stays at 1 at the second:
            // reading marks the letter and does not merely lower a number.
            QNetworkReply *read = Get(letters.first(), {}, false, &web);
            QCOMPARE(Status(read), 200);
            QVERIFY(read->readAll().contains(world.FindAccount(10001)->mails.first().text.toUtf8()));
            QCOMPARE(count(lin), 1);
        }
        box = Get(StandinWebHost::MailBoxPath() + "?cid=" + lin, {}, false, &web)->readAll();
        QCOMPARE(box.count(QString::fromUtf8("【未读】").toUtf8()), 1);
        // A letter that has been read stays in the box, with the same link and in the same place;
        // it only loses its unread mark.
        QCOMPARE(links(box), letters);
        Get(letters.last(), {}, false, &web);
        QCOMPARE(count(lin), 0);

        // Nobody else reads or sees them; a letter that is not there is not found.
        const QString chen = QString::fromLatin1(QUrl::toPercentEncoding(PeerCipher::Encipher("10002_chen")));
        QString chenReads = letters.first();
        chenReads.replace(lin, chen);
        // Chen's key is valid, so the answer is 404, as for a letter that does not exist. The
        // forged key below fails one step earlier and gets 403.
        QCOMPARE(Status(Get(chenReads, {}, false, &web)), 404);
        box = Get(StandinWebHost::MailBoxPath() + "?cid=" + chen, {}, false, &web)->readAll();
        QVERIFY(links(box).isEmpty());
        QVERIFY(box.contains(QString::fromUtf8("收件箱是空的").toUtf8()));
        QCOMPARE(count(chen), 0);
        QString forged = letters.first();
        forged.replace(lin, "10001_lin");
        QCOMPARE(Status(Get(forged, {}, false, &web)), 403);
        QVERIFY(links(Get(StandinWebHost::MailBoxPath() + "?cid=x", {}, false, &web)->readAll()).isEmpty());
    }

    // The upload of the avatar clipper: the picture of the player whose key
    // the form carries, as a JPEG picture of avatar size, becomes his avatar
    // where avatars are fetched; anything else is refused and changes nothing.
    void avatarUpload_data()
    {
        // The status shows how far a request got. 400 means there was no multipart form, 413 that
        // it was too long, and 403 that the key or the file name does not fit the player. A
        // picture that is turned down still gets 200, with save false in the answer.
        QTest::addColumn<QByteArray>("contentType");   // of the request; none: a GET
        QTest::addColumn<QByteArray>("fileName");
        QTest::addColumn<QByteArray>("type");          // of the picture's field
        QTest::addColumn<QByteArray>("picture");
        QTest::addColumn<QByteArray>("cid");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("saved");
        const QByteArray form = "multipart/form-data; boundary=---------------------------723690991551375881941828858";
        const QByteArray jpeg = Picture(79, "JPEG");
        const QByteArray lin = PeerCipher::Encipher("10001_lin");
        QTest::newRow("the player's picture") << form << QByteArray("10001.jpg") << QByteArray("image/jpeg") << jpeg
                                              << lin << 200 << true;
        QTest::newRow("named after another player") << form << QByteArray("10002.jpg") << QByteArray("image/jpeg")
                                                    << jpeg << lin << 403 << false;
        QTest::newRow("key of another name") << form << QByteArray("10001.jpg") << QByteArray("image/jpeg") << jpeg
                                             << PeerCipher::Encipher("10001_chen") << 403 << false;
        QTest::newRow("key not enciphered") << form << QByteArray("10001.jpg") << QByteArray("image/jpeg") << jpeg
                                            << QByteArray("10001_lin") << 403 << false;
        QTest::newRow("no key") << form << QByteArray("10001.jpg") << QByteArray("image/jpeg") << jpeg << QByteArray()
                                << 403 << false;
        QTest::newRow("not a picture") << form << QByteArray("10001.jpg") << QByteArray("image/jpeg")
                                       << QByteArray("<script>alert(1)</script>") << lin << 200 << false;
        // Declared as JPEG but holding PNG data, so the bytes must be looked at. The next row is
        // the reverse, real JPEG data under another type, and is refused too.
        QTest::newRow("a PNG picture") << form << QByteArray("10001.jpg") << QByteArray("image/jpeg")
                                       << Picture(79, "PNG") << lin << 200 << false;
        QTest::newRow("declared as text") << form << QByteArray("10001.jpg") << QByteArray("text/html") << jpeg
                                          << lin << 200 << false;
        QTest::newRow("no picture") << form << QByteArray("10001.jpg") << QByteArray("image/jpeg") << QByteArray()
                                    << lin << 200 << false;
        QTest::newRow("too many pixels") << form << QByteArray("10001.jpg") << QByteArray("image/jpeg")
                                         << Picture(1500, "JPEG") << lin << 200 << false;
        // The 307200 extra bytes follow a complete JPEG picture that a decoder could still read,
        // so the length has to be what stops it.
        QTest::newRow("too many bytes") << form << QByteArray("10001.jpg") << QByteArray("image/jpeg")
                                        << jpeg + QByteArray(300 * 1024, 'x') << lin << 413 << false;
        QTest::newRow("not a multipart form") << QByteArray("application/x-www-form-urlencoded")
                                              << QByteArray("10001.jpg") << QByteArray("image/jpeg") << jpeg << lin
                                              << 400 << false;
        // An empty content type makes Send issue a GET, and the form is never sent.
        QTest::newRow("asked for") << QByteArray() << QByteArray("10001.jpg") << QByteArray("image/jpeg") << jpeg
                                   << lin << 400 << false;
    }
    void avatarUpload()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, fileName);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, picture);
        QFETCH(QByteArray, cid);
        QFETCH(int, status);
        QFETCH(bool, saved);
        StandinWorld world;
        StandinRecord record;
        StandinWebHost web(world, record);
        QVERIFY(web.Listen());
        // The MD5 digest of "10001_lin" begins 391b16.
        const QString avatar = QStringLiteral("/images/thumbnail/39/1b/16/10001.jpg");
        // Nothing is there beforehand, so a picture found at this address afterwards can only come
        // from the upload.
        QCOMPARE(Status(Get(avatar, {}, false, &web)), 404);

        QNetworkReply *reply = Send("/gamec/user/thumbnail.do", contentType, UploadForm(fileName, type, picture, cid),
                                    &web);
        QCOMPARE(Status(reply), status);
        if (status == 200) {
            const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
            // The default is the opposite of what the row expects, so an answer without the field
            // fails in either case.
            QCOMPARE(answer.value("save").toBool(!saved), saved);
        }
        // Thumbnail 0 stands for the player's own picture, and 3 is lin's starting choice. Chen's
        // 5 must stay in every row, above all in the one whose file is named 10002.jpg.
        QCOMPARE(world.FindAccount(10001)->thumbnail, saved ? 0 : 3);
        QCOMPARE(world.FindAccount(10002)->thumbnail, 5);
        QNetworkReply *fetched = Get(avatar, {}, false, &web);
        QCOMPARE(Status(fetched), saved ? 200 : 404);
        if (saved) {
            QCOMPARE(fetched->header(QNetworkRequest::ContentTypeHeader).toString(), QString("image/jpeg"));
            const QImage shown = QImage::fromData(fetched->readAll(), "JPEG");
            QCOMPARE(shown.size(), QSize(79, 79));
            // JPEG is lossy, so the blue of the centre pixel may differ a little: 170 was drawn,
            // and 163 to 177 passes.
            QVERIFY(qAbs(shown.pixelColor(40, 40).blue() - 0xaa) < 8);
        }
    }

    // A player who uploads an avatar is shown with it at the table he sits
    // at: the table's status names his own picture (thumbnail 0) from then on.
    void uploadedAvatarAtTheTable()
    {
        // The game server and the web host share this one world; that is how an upload over HTTP
        // shows up in the table status sent over the other connection.
        StandinWorld world;
        StandinRecord record;
        StandinGameServer game(world, record);
        StandinWebHost web(world, record);
        QVERIFY(game.Listen());
        QVERIFY(web.Listen());
        Client lin(game.Port());
        Client chen(game.Port());
        QVERIFY(lin.Connected() && chen.Connected());
        QCOMPARE(Login(lin, "lin", "lin8888").value("CMD_STATUS").toInt(), 1);
        QCOMPARE(Login(chen, "chen", "chen6666").value("CMD_STATUS").toInt(), 1);
        lin.Send(4, {{"TABLE_ID", 103}, {"PLAYER_ID", 10001}, {"SEAT_NO", 5}, {"MONEY_TAKEN", 5000}});
        QCOMPARE(lin.NextOf(4).value("CMD_STATUS").toInt(), 1);
        // Chen only watches the table and asks for a new status at each call. If lin is not among
        // the players the result is -1, which matches neither expected value.
        auto thumbnailOfLin = [&chen]() {
            chen.Send(20, {{"TABLE_ID", 103}, {"PLAYER_ID", 10002}, {"CONTEST_ID", -1}, {"IS_CONTEST_TABLE", 0}});
            for (const QVariant &p : Body(chen.NextOf(20)).value("PLAYERS_STATUS").toList()) {
                if (p.toMap().value("PLAYER_ID").toLongLong() == 10001)
                    return p.toMap().value("USER_THUMBNAIL").toInt();
            }
            return -1;
        };
        QCOMPARE(thumbnailOfLin(), 3);
        QNetworkReply *reply = Send("/gamec/user/thumbnail.do",
                                    "multipart/form-data; boundary=---------------------------723690991551375881941828858",
                                    UploadForm("10001.jpg", "image/jpeg", Picture(79, "JPEG"),
                                               PeerCipher::Encipher("10001_lin")),
                                    &web);
        QCOMPARE(reply->readAll(), QByteArray("{\"save\":true}"));
        QCOMPARE(thumbnailOfLin(), 0);
        // A new login must report the picture too, so the change is kept with the account and not
        // only at the table.
        Client again(game.Port());
        QVERIFY(again.Connected());
        QCOMPARE(Body(Login(again, "lin", "lin8888")).value("USER_THUMBNAIL").toInt(), 0);
    }

    void updates()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath("data/lobby"));
        // Velmoor.ini lies in the folder but must be neither listed nor handed out; it is asked
        // for by name further down.
        const QList<QPair<QString, QByteArray>> files = {
            {"karvemo", "client program"}, {"data/lobby/a b.png", "picture"}, {"Velmoor.ini", "[General]"}};
        for (const auto &f : files) {
            QFile file(folder.filePath(f.first));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(f.second);
        }
        m_web->ServeUpdates(folder.path());
        QNetworkReply *list = Get(StandinWebHost::VersionListPath());
        QCOMPARE(Status(list), 200);
        const QVariantMap versions = QJsonDocument::fromJson(list->readAll()).toVariant().toMap();
        QCOMPARE(versions.keys(), (QStringList{"data/lobby/a b.png", "karvemo"}));
        QCOMPARE(versions.value("karvemo").toString(), Md5("client program"));
        // The list writes the space in the name as it is, while the address needs it encoded; the
        // host has to decode it to find the file.
        QNetworkReply *file = Get(StandinWebHost::UpdatePrefix() + "data/lobby/a%20b.png");
        QCOMPARE(Status(file), 200);
        QCOMPARE(file->readAll(), QByteArray("picture"));
        QCOMPARE(Status(Get(StandinWebHost::UpdatePrefix() + "Velmoor.ini")), 404);
        QCOMPARE(Status(Get(StandinWebHost::UpdatePrefix() + "../karvemo")), 404);
        // Withdraws the folder, which also returns the shared web host to serving no updates
        // before the later tests run.
        m_web->ServeUpdates(QString());
        QCOMPARE(Get(StandinWebHost::VersionListPath())->readAll().trimmed(), QByteArray("{}"));
        QCOMPARE(Status(Get(StandinWebHost::UpdatePrefix() + "karvemo")), 404);
    }

    void pages_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("contains");
        QTest::newRow("login notice") << "/gamec/loginmsg.do" << QByteArray("lin8888");
        QTest::newRow("registration") << "/gamec/html/register.html" << QByteArray("myObject.CloseWindow()");
        QTest::newRow("top panel") << "/gamec/html/hall/lastmsgs.html" << QByteArray("<html>");
        QTest::newRow("right panel") << "/gamec/html/media/gamehallright.html" << QByteArray("<html>");
        QTest::newRow("bottom panel") << "/gamec/html/hall/star.html" << QByteArray("<html>");
        QTest::newRow("welcome") << "/gamec/html/hall/welcome.html" << QByteArray("<html>");
        // A key that names nobody still gets a page with status 200, unlike the mail count, which
        // answers 403.
        QTest::newRow("mail box") << "/gamec/html/hall/menumail.html?cid=x" << QByteArray("<html>");
        // The address ends in .jpg, but the data served is a PNG picture, and the test looks for
        // the marker in its first bytes.
        QTest::newRow("avatar") << "/images/thumbnail/3.jpg" << QByteArray("PNG");
    }

    void pages()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, contains);
        QNetworkReply *reply = Get(path);
        QCOMPARE(Status(reply), 200);
        QVERIFY(reply->readAll().contains(contains));
    }

    void registration_data()
    {
        QTest::addColumn<QByteArray>("form");
        QTest::addColumn<bool>("created");
        // The fields arrive percent-encoded: the nick is one Chinese character in three UTF-8
        // bytes, and the name in the markup row decodes to "<b>xx".
        QTest::newRow("new player") << QByteArray("username=zhao_9&password=secret1&nick=%E8%B5%B5") << true;
        QTest::newRow("name taken") << QByteArray("username=lin&password=secret1&nick=x") << false;
        QTest::newRow("name too short") << QByteArray("username=ab&password=secret1") << false;
        QTest::newRow("name with markup") << QByteArray("username=%3Cb%3Exx&password=secret1") << false;
        QTest::newRow("password too short") << QByteArray("username=sun_1&password=12345") << false;
    }

    void registration()
    {
        QFETCH(QByteArray, form);
        QFETCH(bool, created);
        // Compared relative to the count before, since accounts made here stay in the shared world
        // for the tests that follow.
        const int before = m_world.Accounts().size();
        QNetworkReply *reply = Get("/gamec/register.do", form, true);
        QCOMPARE(Status(reply), 200);
        // A refused registration is answered with status 200 as well, so only the wording for
        // success tells the two apart.
        QCOMPARE(reply->readAll().contains(QString::fromUtf8("注册成功").toUtf8()), created);
        QCOMPARE(m_world.Accounts().size(), before + (created ? 1 : 0));
        // The account was made over HTTP and is used on the game server at once, without a
        // restart.
        if (created) {
            Client client(m_game->Port());
            QVERIFY(client.Connected());
            QCOMPARE(Login(client, "zhao_9", "secret1").value("CMD_STATUS").toInt(), 1);
        }
    }

    void stoppedServers()
    {
        Client connected(m_game->Port());
        QVERIFY(connected.Connected());
        m_game->SetRunning(false);
        QTRY_COMPARE_WITH_TIMEOUT(connected.Socket().state(), QAbstractSocket::UnconnectedState, 3000);
        Client refused(m_game->Port());
        // Connected() returns false as soon as the socket falls back to unconnected, so a refusal
        // does not wait out the 3 seconds.
        QVERIFY(!refused.Connected());
        m_game->SetRunning(true);
        // The port is asked for again after the restart, so the test does not depend on it staying
        // the same.
        Client again(m_game->Port());
        QVERIFY(again.Connected());

        m_web->SetRunning(false);
        // No HTTP answer exists while the host is stopped, so the network error is compared here
        // and not a status code.
        QCOMPARE(Get("/gamec/loginmsg.do")->error(), QNetworkReply::ConnectionRefusedError);
        m_web->SetRunning(true);
        QCOMPARE(Status(Get("/gamec/loginmsg.do")), 200);
    }
};

QTEST_MAIN(TestStandin)
#include "tst_standin.moc"
