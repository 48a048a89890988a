// Two players at one table, each in a real table window of his own: lin in
// this process and chen in a second client, this same program started
// again (a client knows one logged-in player). Both sit down, check and
// call through the hands, and must see the same board, pot, chips and chat.
#include "PlayBench.h"

#include <QApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTextEdit>
#include <QTextStream>
#include <QtTest>

#include <cstdio>

namespace
{
const int kTable = 101;   // 5/10, stand-in players at seats 1 to 5
const int kMySeat = 6;
const int kOtherSeat = 8;
const char kSecondClient[] = "KARVEMO_PLAY_SECOND_CLIENT";

// Sits down at a free seat with the buy-in dialog's default amount.
bool SitDown(PlayBench &bench, int seat, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // The table's status has come once the stand-in players are shown.
    while (bench.ChipsShown(1) <= 0 && !deadline.hasExpired())
        QTest::qWait(20);
    QWidget *button = bench.Find<QWidget>(QStringLiteral("sitButton%1").arg(seat));
    if (!PlayBench::Clickable(button))
        return false;
    PlayBench::Click(button);
    QWidget *dialog = nullptr;
    while (!deadline.hasExpired()) {
        dialog = bench.ShownDialog("MoneyEditWindow");
        if (dialog && PlayBench::Number(dialog->findChild<QLabel *>("lbMinMoney")) > 0)
            break;
        QTest::qWait(20);
    }
    if (!dialog)
        return false;
    PlayBench::Click(dialog->findChild<QPushButton *>("pushButton_ok"));
    return true;
}

void Chat(PlayBench &bench, const QString &text)
{
    QTextEdit *input = bench.Find<QTextEdit>(QStringLiteral("lineEdit_ChatInput"));
    PlayBench::Click(input);
    QTest::keyClicks(input, text);
    PlayBench::Click(bench.Find<QPushButton>(QStringLiteral("pushButton_sendChat")));
}

// The second client: it logs in, sits down, checks or calls on its turns,
// and answers its input line by line: "state" with what its table shows
// (one JSON line), "chat <text>" by sending the text, "quit" by ending.
int RunSecondClient(const QStringList &arguments)
{
    PlayBench bench;
    bench.Attach(quint16(arguments.value(0).toUInt()), arguments.value(1));
    StandinTable::Setup setup;
    setup.id = arguments.value(2).toInt();
    setup.name = arguments.value(3);
    setup.category = 1;
    setup.smallBlind = 5;
    setup.bigBlind = 10;
    if (!bench.LogIn(QStringLiteral("chen"), QStringLiteral("chen6666")) || !bench.Open(setup)
        || !SitDown(bench, kOtherSeat, 20000))
        return 1;
    QTextStream out(stdout);
    QTextStream in(stdin);
    QSocketNotifier input(0, QSocketNotifier::Read);
    bool done = false;
    QObject::connect(&input, &QSocketNotifier::activated, [&]() {
        const QString line = in.readLine();
        if (line.isNull() || line == QLatin1String("quit")) {
            done = true;
        } else if (line == QLatin1String("state")) {
            out << QJsonDocument::fromVariant(bench.ViewState()).toJson(QJsonDocument::Compact) << Qt::endl;
        } else if (line.startsWith(QLatin1String("chat "))) {
            Chat(bench, line.mid(5));
            out << "sent" << Qt::endl;
        }
    });
    while (!done) {
        if (bench.IsMyTurn())
            PlayBench::Click(bench.Find<QPushButton>(QStringLiteral("pushButton_CallCheck")));
        QTest::qWait(100);
    }
    return 0;
}
}

class TestPlayTogether : public QObject
{
    Q_OBJECT

private:
    PlayBench m_bench;
    QProcess m_second;
    QByteArray m_output;

    // A line the second client answers to an order.
    QByteArray Ask(const QByteArray &order)
    {
        m_second.write(order + "\n");
        QDeadlineTimer deadline(5000);
        while (!m_output.contains('\n') && !deadline.hasExpired()) {
            m_second.waitForReadyRead(50);
            m_output += m_second.readAllStandardOutput();
            QCoreApplication::processEvents();
        }
        const int end = m_output.indexOf('\n');
        if (end < 0)
            return QByteArray();
        const QByteArray line = m_output.left(end);
        m_output.remove(0, end + 1);
        return line;
    }
    QVariantMap SecondState() { return QJsonDocument::fromJson(Ask("state")).toVariant().toMap(); }

    // Both windows the same as the stand-in: the board, the pot, the chips.
    bool Same(QString *why)
    {
        const QVariantMap mine = m_bench.ViewState();
        const QVariantMap other = SecondState();
        StandinTable &table = m_bench.Table();
        QVariantMap chips;
        for (const StandinTable::SeatView &s : table.Seated())
            chips.insert(QString::number(s.seat), s.chips);
        *why = QString::fromUtf8(QJsonDocument::fromVariant(QVariantMap{{"mine", mine}, {"other", other}})
                                     .toJson(QJsonDocument::Compact));
        return mine.value("board") == other.value("board")
               && mine.value("board").toList().size() == table.Board().size()
               && mine.value("pot").toLongLong() == table.Pot() && other.value("pot").toLongLong() == table.Pot()
               && mine.value("chips") == chips && other.value("chips") == chips;
    }

private slots:
    void cleanup()
    {
        if (QTest::currentTestFailed())
            qInfo() << "screenshot" << m_bench.Screenshot(QStringLiteral("play_together_%1").arg(QTest::currentTestFunction()));
    }

    void initTestCase()
    {
        QVERIFY(m_bench.Start());
        StandinTable &table = *m_bench.Server().Table(kTable);
        table.SetHeld(true);
        table.SetBotPolicy([](const StandinTable::BotTurn &turn) {
            return StandinTable::BotChoice{turn.toCall > 0 ? 2 : 4, 0};
        });
        QVERIFY(m_bench.LogIn("lin", "lin8888"));
        QVERIFY(m_bench.Open(kTable));
        QVERIFY(SitDown(m_bench, kMySeat, 10000));
        QTRY_COMPARE_WITH_TIMEOUT(table.SeatOf(m_bench.MyId()), kMySeat, 5000);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kSecondClient, "1");
        m_second.setProcessEnvironment(env);
        m_second.setProcessChannelMode(QProcess::SeparateChannels);
        m_second.setStandardErrorFile(QProcess::nullDevice());
        m_second.start(QCoreApplication::applicationFilePath(),
                       {QString::number(m_bench.GamePort()), m_bench.WebUrl(), QString::number(kTable),
                        table.GetSetup().name});
        QVERIFY(m_second.waitForStarted(5000));
        QTRY_COMPARE_WITH_TIMEOUT(table.SeatOf(10002), kOtherSeat, 30000);
        table.SetHeld(false);
    }

    void cleanupTestCase()
    {
        if (m_second.state() == QProcess::Running) {
            m_second.write("quit\n");
            if (!m_second.waitForFinished(5000)) {
                m_second.kill();
                m_second.waitForFinished(3000);
            }
        }
    }

    // On each of lin's turns after the flop both windows show what the
    // stand-in holds; lin checks or calls.
    void sameBoardAndPots()
    {
        int looked = 0;
        QDeadlineTimer deadline(120000);
        while (looked < 3 && !deadline.hasExpired()) {
            StandinTable &table = m_bench.Table();
            const int seat = m_bench.Table().SeatOf(m_bench.MyId());
            if (table.ActingSeat() == seat && m_bench.IsMyTurn()) {
                if (table.Board().size() >= 3) {
                    QString why;
                    QTRY_VERIFY2_WITH_TIMEOUT(Same(&why), qPrintable(why), 5000);
                    ++looked;
                }
                PlayBench::Click(m_bench.Find<QPushButton>("pushButton_CallCheck"));
                QTRY_VERIFY_WITH_TIMEOUT(table.ActingSeat() != seat || !m_bench.IsMyTurn(), 5000);
            }
            QTest::qWait(50);
        }
        QCOMPARE(looked, 3);
    }

    // A line sent by either player shows in both chats.
    void sameChat()
    {
        Chat(m_bench, QStringLiteral("hello from lin"));
        QTRY_VERIFY_WITH_TIMEOUT(SecondState().value("chat").toStringList().join('\n').contains("hello from lin"), 10000);
        QVERIFY(m_bench.Window().GetChatHistory().join('\n').contains("hello from lin"));
        QCOMPARE(Ask("chat hi from chen"), QByteArray("sent"));
        QTRY_VERIFY_WITH_TIMEOUT(m_bench.Window().GetChatHistory().join('\n').contains("hi from chen"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(SecondState().value("chat").toStringList().join('\n').contains("hi from chen"), 10000);
    }
};

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (qEnvironmentVariableIsSet(kSecondClient))
        return RunSecondClient(application.arguments().mid(1));
    TestPlayTogether test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_playtogether.moc"
