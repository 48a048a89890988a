// The entry and exit lines of functions of note: the local time of the moment
// they are written, " : In " or " : out " and the name, on any thread.
#include "FunctionTrace.h"

#include <QMutex>
#include <QRegularExpression>
#include <QThread>
#include <QTime>
#include <QtTest>

namespace
{
QMutex g_linesLock;
QStringList g_lines;

void Collect(QtMsgType, const QMessageLogContext &, const QString &message)
{
    QMutexLocker lock(&g_linesLock);
    g_lines << message;
}

QStringList TakeLines()
{
    QMutexLocker lock(&g_linesLock);
    const QStringList lines = g_lines;
    g_lines.clear();
    return lines;
}

void Traced()
{
    TRACE_FUNCTION("Traced");
}

// The time a line was written is between the times read before and after it.
bool WrittenBetween(const QString &line, const QTime &before, const QTime &after)
{
    const QTime written = QTime::fromString(line.left(8), QStringLiteral("hh:mm:ss"));
    const QTime from = before.addMSecs(-before.msec());
    if (!written.isValid())
        return false;
    // Across midnight the span wraps.
    if (after < from)
        return written >= from || written <= after;
    return written >= from && written <= after;
}
}

class TestFunctionTrace : public QObject
{
    Q_OBJECT
private:
    QtMessageHandler m_previous = nullptr;

private slots:
    void init()
    {
        TakeLines();
        m_previous = qInstallMessageHandler(Collect);
    }
    void cleanup() { qInstallMessageHandler(m_previous); }

    void entryAndExitLines_data()
    {
        QTest::addColumn<bool>("onOtherThread");
        QTest::newRow("GUI thread") << false;
        QTest::newRow("other thread") << true;
    }
    void entryAndExitLines()
    {
        QFETCH(bool, onOtherThread);
        const QTime before = QTime::currentTime();
        if (onOtherThread) {
            QThread *thread = QThread::create(&Traced);
            thread->start();
            QVERIFY(thread->wait(5000));
            delete thread;
        } else {
            Traced();
        }
        const QTime after = QTime::currentTime();
        const QStringList lines = TakeLines();
        QCOMPARE(lines.size(), 2);
        const QRegularExpression in(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d : In Traced$"));
        const QRegularExpression out(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d : out Traced$"));
        QVERIFY2(in.match(lines[0]).hasMatch(), qPrintable(lines[0]));
        QVERIFY2(out.match(lines[1]).hasMatch(), qPrintable(lines[1]));
        QVERIFY(WrittenBetween(lines[0], before, after));
        QVERIFY(WrittenBetween(lines[1], before, after));
    }

    // Lines written after the clock has moved on to the next second carry
    // that second.
    void timeFollowsTheClock()
    {
        const int startSecond = QTime::currentTime().second();
        Traced();
        QTRY_VERIFY_WITH_TIMEOUT(QTime::currentTime().second() != startSecond, 3000);
        TakeLines();
        const QTime before = QTime::currentTime();
        Traced();
        const QTime after = QTime::currentTime();
        const QStringList lines = TakeLines();
        QCOMPARE(lines.size(), 2);
        QVERIFY2(WrittenBetween(lines[0], before, after), qPrintable(lines[0]));
    }
};

QTEST_MAIN(TestFunctionTrace)
#include "tst_functiontrace.moc"
