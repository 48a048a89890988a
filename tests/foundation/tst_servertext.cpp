// A server's text is cut to the length it may take on screen, marked with
// "…", and never in the middle of a character.

#include "Contest.h"
#include "ContestPlayer.h"
#include "GameTable.h"
#include "Player.h"
#include "ServerText.h"

#include <QtTest>
#include <functional>

// Sets a text in a model and reads it back.
typedef std::function<QString(const QString &)> Keep;
Q_DECLARE_METATYPE(Keep)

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

    // The texts the models hold for the windows, as long as a server sent
    // them: what every window shows of them is bounded, names to 100
    // characters, a title to a line of 2000, details and prizes to a page of
    // 20000.
    void modelsHoldBoundedTexts_data()
    {
        QTest::addColumn<Keep>("keep");
        QTest::addColumn<int>("length");
        QTest::newRow("nickname") << Keep([](const QString &t) { Player p; p.SetUserNick(t); return p.GetUserNick(); })
                                  << 100;
        QTest::newRow("tournament player's nickname")
            << Keep([](const QString &t) { ContestPlayer p; p.SetUserNick(t); return p.GetUserNick(); })
            << 100;
        QTest::newRow("table name")
            << Keep([](const QString &t) { GameTable g; g.SetTableName(t); return g.GetTableName(); })
            << 100;
        QTest::newRow("tournament name")
            << Keep([](const QString &t) { Contest c; c.SetContestName(t); return c.GetContestName(); })
            << 100;
        QTest::newRow("tournament title")
            << Keep([](const QString &t) { Contest c; c.SetContestTitle(t); return c.GetContestTitle(); })
            << 2000;
        QTest::newRow("tournament details")
            << Keep([](const QString &t) { Contest c; c.SetContestDetail(t); return c.GetContestDetail(); })
            << 20000;
        QTest::newRow("tournament prizes")
            << Keep([](const QString &t) { Contest c; c.SetPrize(t); return c.GetPrize(); })
            << 20000;
    }

    void modelsHoldBoundedTexts()
    {
        QFETCH(Keep, keep);
        QFETCH(int, length);
        QCOMPARE(keep(QString::fromUtf8("德州扑克")), QString::fromUtf8("德州扑克"));
        const QString kept = keep(QString(1 << 20, 'w'));
        QCOMPARE(kept.size(), length);
        QVERIFY(kept.endsWith(ServerText::CutMark));
    }
};

QTEST_MAIN(TestServerText)
#include "tst_servertext.moc"
