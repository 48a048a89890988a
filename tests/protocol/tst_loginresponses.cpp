/*
 * Builds login replies from JSON bodies and checks two separate things: the player read from the
 * reply, and how its error code reads next to the command status. The player test joins twelve
 * getters into one string and compares that, while the error test also hands the status to
 * ReplyFixture::Make. Bodies run from a complete reply down to none at all, so the defaults for
 * missing fields are pinned too.
 */
#include <QtTest>

#include "LoginResponse.h"
#include "ReplyFixture.h"

class TestLoginResponses : public QObject
{
    Q_OBJECT

private slots:
    void player_data();
    void player();
    void errorCode_data();
    void errorCode();
};

void TestLoginResponses::player_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");

    // The id and the money both exceed 32 bits; cut down they would read 1 and 705032704.
    QTest::newRow("whole reply, 64-bit id and money")
        << QByteArray("{\"PLAYER_ID\":4294967297,\"USERNAME\":\"abc\",\"USERNICK\":\"\\u674e\",\"USER_MONEY\":5000000000,"
                      "\"USER_ACC_POINTS\":7,\"USER_RANK\":8,\"USER_LEVEL\":9,\"USER_CONTRIBUTION\":10,"
                      "\"USER_EXPERIENCE\":1234,\"USER_THUMBNAIL\":0,\"STAR_COUNT\":3,\"EXPERIENCE_PERCENT\":45,"
                      "\"ERROR_CODE\":0}")
        << QString::fromUtf8("4294967297 abc \xe6\x9d\x8e 5000000000 7 8 9 10 1234 0 3 45");
    // Name and nick are missing here. As empty elements they still get their separators, which
    // makes three spaces between the id and the money.
    QTest::newRow("stock avatar") << QByteArray("{\"PLAYER_ID\":5,\"USER_THUMBNAIL\":12}")
                                  << "5   0 0 0 0 0 0 12 0 0";
    QTest::newRow("numbers sent as text") << QByteArray("{\"PLAYER_ID\":\"77\",\"USER_MONEY\":\"900\"}")
                                          << "77   900 0 0 0 0 0 0 0 0";
    // The thumbnail reads 0 when a login body lacks it, unlike the player refresh reply, where it
    // stays at 1.
    QTest::newRow("empty body still gives a player") << QByteArray("{}") << "0   0 0 0 0 0 0 0 0 0";
    QTest::newRow("no body") << QByteArray() << "0   0 0 0 0 0 0 0 0 0";
}

void TestLoginResponses::player()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);

    const PlayerPtr p = ReplyFixture::Make<LoginResponse>(1, body)->GetPlayer();
    // Even without a body there must be a player; a null one stops the test before the getters
    // below are called on it.
    QVERIFY(p);
    const QString described = QStringList{
        QString::number(p->GetPlayerId()), p->GetUserName(), p->GetUserNick(), QString::number(p->GetUserMoney()),
        QString::number(p->GetUserAccPoints()), QString::number(p->GetUserRank()),
        QString::number(p->GetUserLevel()), QString::number(p->GetUserContribution()),
        QString::number(p->GetUserExperience()), QString::number(p->GetUserThumbnail()),
        QString::number(p->GetStarCount()), QString::number(p->GetExperiencePercent())}.join(' ');
    QCOMPARE(described, expected);
    QVERIFY(!p->GetCards());
}

// HasErrorCode is false only for a body with ERROR_CODE 0. The rows without a code expect true
// even where the status is 1, so the status alone does not settle whether a login worked.
void TestLoginResponses::errorCode_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("hasErrorCode");
    QTest::addColumn<int>("errorCode");

    QTest::newRow("success") << QByteArray("{\"ERROR_CODE\":0}") << 1 << false << 0;
    QTest::newRow("wrong name or password") << QByteArray("{\"ERROR_CODE\":1}") << 2 << true << 1;
    QTest::newRow("not activated") << QByteArray("{\"ERROR_CODE\":2}") << 2 << true << 2;
    QTest::newRow("logged in already") << QByteArray("{\"ERROR_CODE\":3}") << 2 << true << 3;
    // GetErrorCode gives 0 both here and on success. Callers have to ask HasErrorCode to tell the
    // two apart.
    QTest::newRow("no code counts as one, reads 0") << QByteArray("{}") << 1 << true << 0;
    QTest::newRow("no body") << QByteArray() << 2 << true << 0;
    // Keys are matched with their case, so this 0 is not found and the row behaves like an empty
    // body.
    QTest::newRow("code in lower case is missing") << QByteArray("{\"error_code\":0}") << 1 << true << 0;
}

void TestLoginResponses::errorCode()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(bool, hasErrorCode);
    QFETCH(int, errorCode);

    // The status is passed beside the body, so the two can be combined freely, and it must come
    // back unchanged.
    const boost::shared_ptr<LoginResponse> reply = ReplyFixture::Make<LoginResponse>(1, body, status);
    QCOMPARE(reply->GetCommandStatus(), status);
    QCOMPARE(reply->HasErrorCode(), hasErrorCode);
    QCOMPARE(reply->GetErrorCode(), errorCode);
}

QTEST_GUILESS_MAIN(TestLoginResponses)
#include "tst_loginresponses.moc"
