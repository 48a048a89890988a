/*
 * Checks the exception that carries an error code and a message: the text belonging to each code,
 * a detail that takes the place of that text, and the lookup through an installed translator. The
 * text comes from the static GetErrorText or from an exception object, and both must agree when no
 * detail is given. The translation test depends on an environment variable that names the program
 * folder and is skipped without it.
 */
#include "GameException.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

class TestGameException : public QObject
{
    Q_OBJECT

private slots:
    void errorText_data();
    void errorText();
    void messageIsCachedAndRepeated();
    void placeholderStaysWithoutDetail();
    void emptyDetailIsKept();
    void detailReplacesText();
    void copiesKeepCodeAndMessage();
    void chineseTranslation_data();
    void chineseTranslation();
};

void TestGameException::errorText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1 << "Unknown error.";
    QTest::newRow("2") << 2 << "Bad parameter: %1";
    QTest::newRow("3") << 3 << "Bad config file path.";
    QTest::newRow("4") << 4 << "Bad response rormat";
    QTest::newRow("5") << 5 << "Cannot login to server.";
    QTest::newRow("6") << 6 << "Bad networking. Please check the connection.";
    // Codes just outside the range 1 to 6 must yield an empty text instead of failing.
    QTest::newRow("0") << 0 << "";
    QTest::newRow("7") << 7 << "";
    QTest::newRow("-1") << -1 << "";
}

void TestGameException::errorText()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(GameException::GetErrorText(code), text);
    GameException e(code);
    QCOMPARE(e.GetErrorMessage(), text);
    QCOMPARE(e.GetErrorCode(), code);
}

void TestGameException::messageIsCachedAndRepeated()
{
    GameException e(4);
    QCOMPARE(e.GetErrorMessage(), QString("Bad response rormat"));
    QCOMPARE(e.GetErrorMessage(), QString("Bad response rormat"));
}

void TestGameException::placeholderStaysWithoutDetail()
{
    QCOMPARE(GameException(2).GetErrorMessage(), QString("Bad parameter: %1"));
    // The caller fills the placeholder itself and passes the finished text as the detail; the
    // exception does not do the substitution.
    const QString detail = GameException::GetErrorText(2).arg("userName", 0, QLatin1Char(' '));
    QCOMPARE(GameException(2, detail).GetErrorMessage(), QString("Bad parameter: userName"));
}

void TestGameException::emptyDetailIsKept()
{
    // An empty detail still counts as given, so the text of code 2 must not come back in its
    // place.
    QCOMPARE(GameException(2, QString("")).GetErrorMessage(), QString(""));
}

void TestGameException::detailReplacesText()
{
    QCOMPARE(GameException(4, "line 7").GetErrorMessage(), QString("line 7"));
}

void TestGameException::copiesKeepCodeAndMessage()
{
    try {
        throw GameException(3);
    } catch (const std::exception &e) {
        // Caught by reference to the base class, so nothing is sliced off and the cast can find
        // the real type.
        const GameException *game = dynamic_cast<const GameException *>(&e);
        QVERIFY(game);
        QCOMPARE(game->GetErrorCode(), 3);
        QCOMPARE(game->GetErrorMessage(), QString("Bad config file path."));
    }
}

void TestGameException::chineseTranslation_data()
{
    QTest::addColumn<int>("code");
    for (int code = 1; code <= 6; ++code)
        QTest::newRow(qPrintable(QString::number(code))) << code;
}

void TestGameException::chineseTranslation()
{
    QFETCH(int, code);
    const QString dir = qEnvironmentVariable("KARVEMO_PROGRAM_DIR");
    if (dir.isEmpty())
        QSKIP("no program folder");
    // The build puts the client's translation into its program folder.
    QTranslator translator;
    QVERIFY(translator.load("texaspoker_zh", dir));
    QCoreApplication::installTranslator(&translator);
    const QString translated = GameException::GetErrorText(code);
    // Removed before the checks, so that a failing check cannot leave it installed and the next
    // GetErrorText call gives the untranslated text to compare with.
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(!translated.isEmpty());
    QVERIFY2(translated != GameException::GetErrorText(code), qPrintable(translated));
    // A translation that lost the placeholder would leave the caller's arg() nothing to fill.
    if (code == 2)
        QVERIFY(translated.contains("%1"));
}

QTEST_GUILESS_MAIN(TestGameException)
#include "tst_gameexception.moc"
