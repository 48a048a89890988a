// Figure 2: one whole hand of nine players fed over the table's connection at
// a server's pace, the window's animations running at their own durations:
// the client's CPU time over the hand's wall time, and the longest event
// handler, beside the same window at rest.
#include "BenchApplication.h"
#include "BenchClient.h"
#include "BenchMeasures.h"
#include "BenchOperator.h"
#include "Figures.h"
#include "ServerLines.h"

#include <QTimer>

namespace
{
// The client's CPU time so far: the process's, less what the local servers
// spent on the GUI thread.
double ClientCpuSeconds()
{
    return ProcessCpuSeconds() - BenchApplication::Instance()->ServerCpuSeconds();
}

struct Stage
{
    QString name;
    double wallStart = 0;
    double cpuStart = 0;
    double wallEnd = 0;
    double cpuEnd = 0;
};

// Writes the hand's steps at the server's pace, each step's lines in one write.
class HandServer : public QObject
{
public:
    HandServer(TestPeer &peer, const QList<ServerLines::Step> &steps) : m_peer(peer), m_steps(steps)
    {
        for (const ServerLines::Step &step : steps) {
            QByteArray bytes;
            for (const auto &message : step.messages)
                bytes += ServerLines::Line(message.first, message.second);
            m_lines << bytes;
        }
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, [this] { Next(); });
    }

    void Start() { Next(); }
    bool Finished() const { return m_next >= m_steps.size(); }
    QList<Stage> Stages() const { return m_stages; }
    void EndLastStage()
    {
        if (!m_stages.isEmpty()) {
            m_stages.last().wallEnd = WallSeconds();
            m_stages.last().cpuEnd = ClientCpuSeconds();
        }
    }

private:
    void Next()
    {
        if (Finished())
            return;
        const ServerLines::Step &step = m_steps[m_next];
        if (m_stages.isEmpty() || m_stages.last().name != step.stage) {
            EndLastStage();
            Stage stage;
            stage.name = step.stage;
            stage.wallStart = WallSeconds();
            stage.cpuStart = ClientCpuSeconds();
            m_stages << stage;
        }
        m_peer.sendRaw(m_lines[m_next]);
        const int wait = step.waitMs;
        ++m_next;
        if (!Finished())
            m_timer.start(wait);
    }

    TestPeer &m_peer;
    QList<ServerLines::Step> m_steps;
    QList<QByteArray> m_lines;
    QList<Stage> m_stages;
    QTimer m_timer;
    int m_next = 0;
};
}

int WholeHandFigure(int thinkMs)
{
    using namespace ServerLines;
    BenchApplication *app = BenchApplication::Instance();
    BenchClient::SetPlayer();
    BenchOperator server(0, 0);
    if (!server.Start())
        return 2;
    const int tableId = FIRST_TEXAS_ID;
    boost::shared_ptr<BenchClient::TexasWindow> window = BenchClient::OpenTexasTable(server, tableId);
    if (!window)
        return 3;

    HandServer hand(server.TableServer(), WholeHand(tableId, thinkMs));
    app->AddServerSide(&hand);
    bool resetAnswered = false;
    QObject::connect(&server.TableServer(), &TestPeer::commandReceived, &hand,
                     [&](int id, const QVariantMap &) { resetAnswered = resetAnswered || id == 46; });

    app->ResetEventTimes(16.0);
    const double wallStart = WallSeconds();
    const double cpuStart = ClientCpuSeconds();
    hand.Start();
    // The hand ends when the client answers the table's reset.
    if (!RunUntil([&] { return resetAnswered; }, 120000))
        return 4;
    hand.EndLastStage();
    const double wall = WallSeconds() - wallStart;
    const double cpu = ClientCpuSeconds() - cpuStart;
    const double longest = app->LongestEventMs();
    const QString longestWhat = app->LongestEvent();
    const int slow = app->SlowEvents();
    const int events = app->ClientEvents();

    // The same window with nothing arriving, for as long as the last stage.
    const double restWall = WallSeconds();
    const double restCpu = ClientCpuSeconds();
    RunFor(5000);
    const double rest = (ClientCpuSeconds() - restCpu) / (WallSeconds() - restWall);

    PrintHeading(QStringLiteral("2. A whole hand, nine players, %1 ms think time per action, animations at their "
                                "own durations")
                     .arg(thinkMs));
    const double share = cpu / wall;
    PrintRow(QStringLiteral("client CPU over the hand (%1 s)").arg(wall, 0, 'f', 1), Percent(share),
             Percent(rest), QStringLiteral("<= 10 % of a core"), share <= 0.10);
    PrintRow(QStringLiteral("longest event handler"), Ms(longest), QString(), QStringLiteral("<= 16 ms"),
             longest <= 16.0);
    PrintNote(QStringLiteral("longest: %1; %2 of %3 events over 16 ms").arg(longestWhat).arg(slow).arg(events));
    PrintNote(QStringLiteral("ref: the same window at rest for 5 s after the hand"));
    for (const Stage &stage : hand.Stages()) {
        const double stageWall = stage.wallEnd - stage.wallStart;
        PrintRow(QStringLiteral("  %1 (%2 s)").arg(stage.name).arg(stageWall, 0, 'f', 1),
                 Percent(stageWall > 0 ? (stage.cpuEnd - stage.cpuStart) / stageWall : 0));
    }
    return 0;
}
