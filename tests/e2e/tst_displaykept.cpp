// The X server a test runs on stays one server for the whole test. A server
// that starts afresh whenever its last client leaves drops a program that is
// connecting at that moment, and the window tests connect and leave all the
// time (every xdotool and import call). A mark on the root window shows it:
// starting afresh clears the root window's properties.
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

class TestDisplayKept : public QObject
{
    Q_OBJECT

private:
    static QString Xprop(const QStringList &arguments)
    {
        QProcess xprop;
        xprop.setProcessChannelMode(QProcess::MergedChannels);
        xprop.start(QStringLiteral("xprop"), arguments);
        if (!xprop.waitForFinished(10000)) {
            xprop.kill();
            xprop.waitForFinished(1000);
            return QStringLiteral("xprop did not end");
        }
        return QString::fromLocal8Bit(xprop.readAll());
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariable("DISPLAY").isEmpty(), "needs an X display");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty(), "xprop");
    }

    // Each mark is set by a client that is the server's only one and read
    // by the next, which comes after it has gone.
    void markOutlivesItsOnlyClient()
    {
        for (int i = 0; i < 5; ++i) {
            const QString mark = QStringLiteral("kept%1").arg(i);
            Xprop({QStringLiteral("-root"), QStringLiteral("-f"), QStringLiteral("KARVEMO_TEST_MARK"),
                   QStringLiteral("8s"), QStringLiteral("-set"), QStringLiteral("KARVEMO_TEST_MARK"), mark});
            const QString read = Xprop({QStringLiteral("-root"), QStringLiteral("KARVEMO_TEST_MARK")});
            QVERIFY2(read.contains(QLatin1Char('"') + mark + QLatin1Char('"')), qPrintable(read));
        }
    }
};

QTEST_GUILESS_MAIN(TestDisplayKept)
#include "tst_displaykept.moc"
