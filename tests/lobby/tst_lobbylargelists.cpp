// The lobby's tournament lists at a size no operator reaches: a line of
// 100,000 tournaments, and a refresh of it, sent by the test peer to the
// lobby window. No event of the GUI thread takes more than 100 ms of its
// processor time beyond what the longest takes for a line of the same size
// that lists nothing, measured in the same run: the lobby's timers and every
// open table keep their pace, on a slow machine as on a fast one.
#include "Connection.h"
#include "GameLobbyPresenter.h"
#include "GameLobbyWindow.h"
#include "LobbyTestSupport.h"
#include "ResourcePaths.h"
#include "TestPeer.h"
#include "WindowFactory.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QPushButton>
#include <QSignalSpy>
#include <QThreadPool>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <time.h>

namespace
{
// The GUI thread's own time in milliseconds: what it spent, whatever else
// the machine runs.
double ThreadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

// Keeps the processor time of the longest event handled at the outermost
// level of the event loop.
class MeasuredApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (m_depth > 0)
            return QApplication::notify(receiver, event);
        ++m_depth;
        const double before = ThreadMilliseconds();
        const bool handled = QApplication::notify(receiver, event);
        const double spent = ThreadMilliseconds() - before;
        --m_depth;
        if (spent > m_longest) {
            m_longest = spent;
            m_longestType = event->type();
        }
        return handled;
    }

    // The longest event since the last call, and what it was.
    double TakeLongest(int *type)
    {
        const double longest = m_longest;
        *type = m_longestType;
        m_longest = 0;
        m_longestType = 0;
        return longest;
    }

private:
    int m_depth = 0;
    double m_longest = 0;
    int m_longestType = 0;
};

// Counts what a widget paints.
class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget *widget) { widget->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }

    int paints = 0;
};

// Until every event posted so far, and every zero timer started, has been
// handled: what a line set off on the GUI thread is then measured.
bool PostedEventsHandled()
{
    bool reached = false;
    QObject context;
    QTimer::singleShot(0, &context, [&reached]() { reached = true; });
    return QTest::qWaitFor([&reached]() { return reached; }, 60000);
}

const int Tournaments = 100000;

// A tournament that both lists show with their first filters (a normal
// sit-and-go; a table of six and no capacity is a single table), with no
// more keys than that: the line stays under the line bound.
QVariantMap Tournament(int i, int round)
{
    const int id = 100000 + i;
    const bool changed = i % 50 == round;
    return QVariantMap{{"CONTEST_ID", id},
                       {"CONTEST_NAME", QString("t%1").arg(id)},
                       {"CONTEST_TYPE", "1"},
                       {"CONTEST_STATUS", changed ? "3:soon" : "2:open"},
                       {"CONTEST_REGISTER_COUNT", i % 9 + (changed ? 1 : 0)}};
}

// The list's line, or one whose message is as long but lists nothing.
QByteArray ListLine(bool sng, bool compressed, int round, bool empty)
{
    QVariantList rows;
    rows.reserve(Tournaments);
    for (int i = 0; i < Tournaments; ++i)
        rows << Tournament(i, round);
    QVariantMap body{{"CONTEST_LIST_TYPE", sng}, {"CONTEST_LIST", rows}};
    if (empty) {
        const int length = QJsonDocument(QJsonObject::fromVariantMap(body)).toJson(QJsonDocument::Compact).size();
        body = QVariantMap{{"CONTEST_LIST_TYPE", sng}, {"CONTEST_LIST", QVariantList()},
                           {"PADDING", QString(length, QLatin1Char('w'))}};
    }
    return compressed ? TestPeer::compressedLine(22, body) : TestPeer::plainLine(22, body);
}
}

class TestLobbyLargeLists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qputenv(kResourceDirectoryVariable, qgetenv("KARVEMO_PROGRAM_DIR"));
        GameLobbyWindow::SetExitHandler([](int) {});
    }

    void aHundredThousandTournaments_data()
    {
        QTest::addColumn<bool>("sng");
        QTest::addColumn<bool>("compressed");
        QTest::newRow("scheduled, a plain line") << false << false;
        QTest::newRow("sit-and-go, a compressed line") << true << true;
    }

    void aHundredThousandTournaments()
    {
        QFETCH(bool, sng);
        QFETCH(bool, compressed);
        LobbyTest::ResetSession();
        TestPeer peer;
        QVERIFY(peer.listen());
        const boost::shared_ptr<GameLobbyWindow> lobby = CreateWindow<GameLobbyWindow>();
        const boost::shared_ptr<Connection> connection = LobbyTest::ConnectTo(peer.port());
        QVERIFY(connection);
        lobby->SetConnection(connection);
        lobby->show();
        QVERIFY(QTest::qWaitForWindowExposed(lobby.get()));
        lobby->findChild<QPushButton *>(sng ? "sitAndGoBtn" : "tvContest")->click();
        QTreeView *view = lobby->findChild<QTreeView *>(sng ? "tvSngContestList" : "tvContestList");
        QSignalSpy lists(connection.get(), &Connection::SignalGetContestList);
        MeasuredApplication *application = static_cast<MeasuredApplication *>(qApp);
        int type = 0;
        const PaintCount painted(view->viewport());
        int paintsAtArrival = 0;
        QObject arrivals;
        connect(connection.get(), &Connection::SignalGetContestList, &arrivals,
                [&]() { paintsAtArrival = painted.paints; });

        // What the GUI thread spends on a line of that size, its list empty.
        const QByteArray nothing = ListLine(sng, compressed, 0, true);
        const QByteArray first = ListLine(sng, compressed, 0, false);
        const QByteArray second = ListLine(sng, compressed, 1, false);
        QVERIFY2(first.size() < Connection::MAX_LINE_BYTES, qPrintable(QString::number(first.size())));
        QCoreApplication::processEvents();
        application->TakeLongest(&type);
        peer.sendRaw(nothing);
        QTRY_COMPARE_WITH_TIMEOUT(lists.size(), 1, 60000);
        QVERIFY(PostedEventsHandled());
        const double reading = application->TakeLongest(&type);

        // The list, and a refresh where one tournament in fifty changed.
        for (const QByteArray &line : {first, second}) {
            const int received = lists.size();
            peer.sendRaw(line);
            QTRY_VERIFY_WITH_TIMEOUT(lists.size() == received + 1 && view->model()->rowCount() == Tournaments, 60000);
            // The rows painted, the list before let go of, and what is left
            // of the refresh handled.
            QTRY_VERIFY_WITH_TIMEOUT(painted.paints > paintsAtArrival, 60000);
            QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
            QVERIFY(PostedEventsHandled());
            const double spent = application->TakeLongest(&type) - reading;
            QVERIFY2(spent < 100, qPrintable(QString("%1 ms (event %2) beyond the %3 ms of reading the line")
                                                 .arg(spent).arg(type).arg(reading)));
        }
        QCOMPARE(view->model()->index(0, 0).data(Qt::UserRole).toInt() >= 100000, true);
        const ContestPtr changed = lobby->GetPresenter()->GetContest(100001);
        QVERIFY(changed);
        QCOMPARE(changed->GetContestStatus(), QString("3:soon"));
    }
};

int main(int argc, char **argv)
{
    MeasuredApplication application(argc, argv);
    TestLobbyLargeLists test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_lobbylargelists.moc"
