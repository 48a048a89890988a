/*
 * Checks the text an outgoing command becomes, from single values up to the enciphered line. Where
 * a test gives the expected string, it is compared character for character, so spacing, key order
 * and escaping are pinned too. JsonWriter is called directly for values and maps, and through
 * BaseCommand for whole commands. The slots share no state, because each builds its own data.
 */
#include "BaseCommand.h"
#include "JsonWriter.h"
#include "PeerCipher.h"
#include "ProtocolKeys.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

class TestBaseCommand : public QObject
{
    Q_OBJECT
private slots:
    void wholeCommandText();
    void values_data();
    void values();
    void keysInCodeUnitOrder();
    void escapedTextIsValidJson();
    void lineIsTheEncipheredText();
    void keyNames();
};

void TestBaseCommand::wholeCommandText()
{
    // The player id below is 2^53 + 1, which a double cannot hold: passed through floating point
    // it would come out as 9007199254740992.
    BaseCommand command(1);
    command.SetPlayerId(Q_INT64_C(9007199254740993));
    command.SetValue(ProtocolKeys::USERNICK, QString::fromUtf8("\xe6\x9d\x8e\xe5\x9b\x9b"));
    command.SetValue(ProtocolKeys::FORCE, 0);
    QCOMPARE(command.ToJson(),
             QStringLiteral("{ \"CMD_BODY\" : { \"CASINO_ID\" : 0, \"FORCE\" : 0, \"PLAYER_ID\" : 9007199254740993, "
                            "\"USERNICK\" : \"\\u674e\\u56db\" }, \"CMD_ID\" : 1, \"CMD_STATUS\" : 1, \"CMD_TYPE\" : 1 }"));

    // The same command is reused: its id is replaced, and MAC_ADDRESS lands between FORCE and
    // PLAYER_ID although it was set last.
    command.SetCommandId(22);
    command.SetValue(ProtocolKeys::MAC_ADDRESS, QStringLiteral("00:11:22:33:44:55"));
    QVERIFY(command.ToJson().startsWith(
        QStringLiteral("{ \"CMD_BODY\" : { \"CASINO_ID\" : 0, \"FORCE\" : 0, \"MAC_ADDRESS\" : \"00:11:22:33:44:55\", ")));
    QVERIFY(command.ToJson().endsWith(QStringLiteral("\"CMD_ID\" : 22, \"CMD_STATUS\" : 1, \"CMD_TYPE\" : 1 }")));
}

void TestBaseCommand::values_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("json");

    QTest::newRow("int") << QVariant(-42) << "-42";
    QTest::newRow("int64 max") << QVariant(Q_INT64_C(9223372036854775807)) << "9223372036854775807";
    // The minimum is written as -max - 1 because 9223372036854775808 alone does not fit a signed
    // 64-bit literal.
    QTest::newRow("int64 min") << QVariant(Q_INT64_C(-9223372036854775807) - 1) << "-9223372036854775808";
    QTest::newRow("true") << QVariant(true) << "true";
    QTest::newRow("false") << QVariant(false) << "false";
    QTest::newRow("double") << QVariant(2.5) << "2.5";
    QTest::newRow("empty text") << QVariant(QString()) << "\"\"";
    QTest::newRow("escapes") << QVariant(QStringLiteral("a\\b\"c\b\f\n\r\t/"))
                             << "\"a\\\\b\\\"c\\b\\f\\n\\r\\t/\"";
    // Built from QChars so that the NUL counts as a character instead of ending a literal.
    QTest::newRow("other control characters") << QVariant(QString(QChar(1)) + QChar(0x1f) + QChar(0))
                                               << "\"\\u0001\\u001f\\u0000\"";
    QTest::newRow("DEL stays") << QVariant(QString(QChar(127))) << QString("\"") + QChar(127) + "\"";
    QTest::newRow("above 127") << QVariant(QString(QChar(0xe9)) + QChar(0xABCD)) << "\"\\u00e9\\uabcd\"";
    // U+1F0A1 takes two UTF-16 units in a QString, and each unit is escaped on its own.
    QTest::newRow("surrogate pair") << QVariant(QString::fromUtf8("\xf0\x9f\x82\xa1")) << "\"\\ud83c\\udca1\"";
    QTest::newRow("list") << QVariant(QVariantList{1, QStringLiteral("x"), QVariantList()}) << "[ 1, \"x\", [  ] ]";
    QTest::newRow("map") << QVariant(QVariantMap{{"b", 2}, {"a", 1}}) << "{ \"a\" : 1, \"b\" : 2 }";
    QTest::newRow("null") << QVariant() << "null";
}

void TestBaseCommand::values()
{
    QFETCH(QVariant, value);
    QFETCH(QString, json);
    QCOMPARE(JsonWriter::Write(value), json);
}

void TestBaseCommand::keysInCodeUnitOrder()
{
    // "Z" (0x5a) < "_" (0x5f) < "a" (0x61) < "\u00e9": by UTF-16 code unit, not by locale.
    const QVariantMap map{{QString(QChar(0xe9)), 4}, {"a", 3}, {"_", 2}, {"Z", 1}};
    // Sorting looks at the raw key. Sorted by its escaped form, the last key would start with a
    // backslash (0x5c) and fall between "Z" and "_".
    QCOMPARE(JsonWriter::Write(map), QStringLiteral("{ \"Z\" : 1, \"_\" : 2, \"a\" : 3, \"\\u00e9\" : 4 }"));
}

void TestBaseCommand::escapedTextIsValidJson()
{
    QString text;
    // The range stops well below the surrogates, so each unit is a whole character and must
    // survive the round trip unchanged.
    for (int c = 0; c < 0x250; ++c)
        text += QChar(c);
    BaseCommand command(29);
    command.SetValue(ProtocolKeys::CHAT_MSG, text);
    const QString json = command.ToJson();
    for (const QChar ch : json)
        QVERIFY(ch.unicode() < 128);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(document.object().value("CMD_BODY").toObject().value("CHAT_MSG").toString(), text);
}

void TestBaseCommand::lineIsTheEncipheredText()
{
    BaseCommand command(40);
    command.SetPlayerId(77);
    const QString line = command.ToString();
    QVERIFY(!line.isEmpty());
    QVERIFY(!line.contains('\n'));
    QCOMPARE(QString::fromUtf8(PeerCipher::Decipher(line.toUtf8())), command.ToJson());
}

void TestBaseCommand::keyNames()
{
    QCOMPARE(ProtocolKeys::PORT, QStringLiteral("PORT"));
    // Two constants share one key text, so a body cannot hold a separate value for each.
    QCOMPARE(ProtocolKeys::IP_PORT, ProtocolKeys::PORT);
    QCOMPARE(ProtocolKeys::CONTEST_SPONSER, QStringLiteral("CONTEST_SPONSER"));
    QCOMPARE(ProtocolKeys::save, QStringLiteral("save"));
    QCOMPARE(ProtocolKeys::CMD_BODY, QStringLiteral("CMD_BODY"));
}

QTEST_GUILESS_MAIN(TestBaseCommand)
#include "tst_basecommand.moc"
