// A server's text is cut to the length it may take on screen, marked with
// "…", and never in the middle of a character.

#include "ServerText.h"

#include <QtTest>

class TestServerText : public QObject
{
    Q_OBJECT

private slots:
    void bounded_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("shown");
        const QString mark(ServerText::CutMark);
        QTest::newRow("shorter") << "Harbour" << 10 << "Harbour";
        QTest::newRow("empty") << "" << 10 << "";
        QTest::newRow("exactly the length") << "0123456789" << 10 << "0123456789";
        QTest::newRow("one over") << "0123456789A" << 10 << "012345678" + mark;
        QTest::newRow("a megabyte") << QString(1 << 20, 'w') << 100 << QString(99, 'w') + mark;
        QTest::newRow("Chinese") << QString::fromUtf8("德州扑克高手桌") << 5 << QString::fromUtf8("德州扑克") + mark;
        // U+1F600 takes two UTF-16 units: it goes whole or not at all.
        QTest::newRow("no half character") << QString::fromUtf8("abc\xF0\x9F\x98\x80xyz") << 5 << "abc" + mark;
        QTest::newRow("whole character") << QString::fromUtf8("ab\xF0\x9F\x98\x80xyz") << 5
                                         << QString::fromUtf8("ab\xF0\x9F\x98\x80") + mark;
    }

    void bounded()
    {
        QFETCH(QString, text);
        QFETCH(int, length);
        QFETCH(QString, shown);
        QCOMPARE(ServerText::Bounded(text, length), shown);
        QVERIFY(ServerText::Bounded(text, length).size() <= length);
    }
};

QTEST_MAIN(TestServerText)
#include "tst_servertext.moc"
