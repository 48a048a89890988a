// Figure 1: a status snapshot of nine seated players, from its line's arrival
// at the table's connection to the table window painted (its update request
// handled: painted and flushed), beside drawing the whole window anew.
#include "BenchApplication.h"
#include "BenchClient.h"
#include "BenchMeasures.h"
#include "BenchOperator.h"
#include "Connection.h"
#include "Figures.h"
#include "ServerLines.h"

#include <QEvent>
#include <QList>
#include <vector>

namespace
{
// Milliseconds from sending a line, one entry per counted run: until the presenter has shown the
// snapshot, and until the window is painted.
struct Times
{
    std::vector<double> handled;
    std::vector<double> painted;
};

// Notes when the window handles its update request: the frame is painted and
// flushed once that event is done.
class FrameWatch : public QObject
{
public:
    bool armed = false;
    bool seen = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Update requests before the snapshot is shown belong to other repaints and don't count.
        // Returning false lets the window go on to handle the event.
        if (armed && event->type() == QEvent::UpdateRequest)
            seen = true;
        return false;
    }
};

bool Measure(TestPeer &server, Connection *connection, QWidget *window, const QList<QByteArray> &lines, int runs,
             Times *times)
{
    double handled = 0;
    double painted = 0;
    FrameWatch frame;
    window->installEventFilter(&frame);
    // Connected after the presenter, so it runs once the presenter has shown
    // the snapshot (queued as the presenter's slot is when the line was
    // parsed on the thread pool).
    QObject receiver;
    // The receiver ties the connection to this call: without it the lambda would still run during
    // the next Measure, with references to locals that are gone.
    QObject::connect(connection, &Connection::SignalGetGameStatusInfo, &receiver, [&] {
        handled = WallSeconds();
        frame.armed = true;
    });
    BenchApplication *app = BenchApplication::Instance();
    app->SetWatch([&] {
        // The filter sees the request before the window does, so the clock is read here and not
        // there. Zero means not painted yet, which keeps the first time.
        if (frame.seen && painted == 0)
            painted = WallSeconds();
    });
    const int warmUp = 10;
    bool ok = true;
    // The warm-up runs are sent but not stored: 100 runs send 110 lines. A timeout ends the loop.
    for (int run = 0; run < warmUp + runs && ok; ++run) {
        handled = 0;
        painted = 0;
        frame.armed = false;
        frame.seen = false;
        const double sent = WallSeconds();
        // Neighbouring runs send different snapshots, so the window has changes to paint each
        // time; the list must not be empty.
        server.sendRaw(lines[run % lines.size()]);
        ok = RunUntil([&] { return painted > 0; }, 5000);
        if (ok && run >= warmUp) {
            times->handled.push_back((handled - sent) * 1000.0);
            times->painted.push_back((painted - sent) * 1000.0);
        }
    }
    // The watch holds references to locals of this function and must go before they do, also after
    // a timeout.
    app->SetWatch(std::function<void()>());
    window->removeEventFilter(&frame);
    return ok;
}

QString MedianAndP95(const std::vector<double> &samples)
{
    return QStringLiteral("%1 / %2").arg(Ms(Median(samples)), Ms(Percentile(samples, 0.95)));
}
}

// Returns 2 without a server, 3 without a table window and 4 when a frame didn't come in time. A
// missed target is only printed, and the result stays 0.
int SnapshotFrameFigure(int runs)
{
    using namespace ServerLines;
    BenchClient::SetPlayer();
    BenchOperator server(0, 0);
    if (!server.Start())
        return 2;
    const int tableId = FIRST_TEXAS_ID;
    boost::shared_ptr<BenchClient::TexasWindow> window = BenchClient::OpenTexasTable(server, tableId);
    if (!window)
        return 3;
    const boost::shared_ptr<Connection> connection = window->TableConnection();

    QList<QByteArray> plain;
    QList<QByteArray> compressed;
    for (int variant = 0; variant < 4; ++variant) {
        // Both forms carry the same body, so a difference between the two measurements comes from
        // the form of the line.
        const QVariantMap body = MidHandSnapshot(tableId, variant + 1, true, 2);
        plain << TestPeer::plainLine(20, body);
        compressed << TestPeer::compressedLine(20, body);
    }
    const int jsonSize = TestPeer::envelopeJson(20, MidHandSnapshot(tableId, 1, true, 2)).size();

    Times plainTimes;
    Times compressedTimes;
    if (!Measure(server.TableServer(), connection.get(), window.get(), plain, runs, &plainTimes)
        || !Measure(server.TableServer(), connection.get(), window.get(), compressed, runs, &compressedTimes))
        return 4;
    std::vector<double> repaint;
    for (int run = 0; run < runs; ++run) {
        // grab paints the whole window into a pixmap before it returns, so the two clock readings
        // enclose all of the drawing.
        const double start = WallSeconds();
        window->grab();
        repaint.push_back((WallSeconds() - start) * 1000.0);
    }

    PrintHeading(QStringLiteral("1. Status snapshot, nine seated players, to the painted table window "
                                "(%1 runs, median / 95th percentile)")
                     .arg(runs));
    PrintNote(QStringLiteral("snapshot text %1 characters; a compressed line is inflated first, and parsed on the "
                             "thread pool from 3000 characters on")
                  .arg(jsonSize));
    const double p95 = Percentile(plainTimes.painted, 0.95);
    const double p95Compressed = Percentile(compressedTimes.painted, 0.95);
    PrintRow(QStringLiteral("plain line: shown by the presenter"), MedianAndP95(plainTimes.handled));
    PrintRow(QStringLiteral("plain line: painted"), MedianAndP95(plainTimes.painted), MedianAndP95(repaint),
             QStringLiteral("p95 <= 16 ms"), p95 <= 16.0);
    PrintRow(QStringLiteral("compressed line: shown by the presenter"), MedianAndP95(compressedTimes.handled));
    PrintRow(QStringLiteral("compressed line: painted"), MedianAndP95(compressedTimes.painted), MedianAndP95(repaint),
             QStringLiteral("p95 <= 16 ms"), p95Compressed <= 16.0);
    PrintNote(QStringLiteral("ref: drawing the whole window anew (grab)"));
    window->CloseGameTable();
    return 0;
}
