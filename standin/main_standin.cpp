// karvemo-standin: a local stand-in of the operator, on 127.0.0.1: a game
// server and a web host with a few players, tables and tournaments.
//
//   karvemo-standin [--game-port N] [--web-port N] [--updates DIR]
//                   [--record FILE] [--ready-file FILE] [--orders]
//                   [--tournament-start SECONDS] [--think-ms N] [--check-ledger]
//
// --updates serves the files of DIR to the updater; --record writes every
// received line and request (see StandinRecord); --ready-file is written
// ("game=<port>", "web=<port>") once both listen. --tournament-start starts
// the daily tournament that many seconds after the start; --think-ms is how
// long the stand-in's own players think. --check-ledger holds every coin
// and chip against the ledger after every event and ends the stand-in at
// the first that breaks it, saying what broke. With --orders it reads
// orders from standard input and ends when the input ends:
//   game off | game on | web off | web on | quit
#include "StandinGameServer.h"
#include "StandinRecord.h"
#include "StandinTournaments.h"
#include "StandinWebHost.h"
#include "StandinWorld.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    // The avatars are drawn off screen; the stand-in never opens a window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Local stand-in of the operator's game server and web host.");
    parser.addHelpOption();
    const QCommandLineOption gamePort("game-port", "Port of the game server (0: any free port).", "port", "0");
    const QCommandLineOption webPort("web-port", "Port of the web host (0: any free port).", "port", "0");
    const QCommandLineOption updates("updates", "Folder whose files the updater is given.", "folder");
    const QCommandLineOption record("record", "File that records every received line and request.", "file");
    const QCommandLineOption ready("ready-file", "File written with the two ports once listening.", "file");
    const QCommandLineOption orders("orders", "Read orders from standard input; end with it.");
    const QCommandLineOption tournamentStart(
        "tournament-start", "Start the daily tournament this many seconds after the stand-in (default: never).",
        "seconds");
    const QCommandLineOption thinkMs("think-ms", "How long the stand-in's own players think (default: 900).", "ms");
    const QCommandLineOption checkLedger("check-ledger",
                                         "Check every coin and chip after every event; end at the first fault.");
    parser.addOptions({gamePort, webPort, updates, record, ready, orders, tournamentStart, thinkMs, checkLedger});
    parser.process(application);
    bool startOk = true;
    bool thinkOk = true;
    const int startSeconds = parser.isSet(tournamentStart) ? parser.value(tournamentStart).toInt(&startOk) : -1;
    const int think = parser.isSet(thinkMs) ? parser.value(thinkMs).toInt(&thinkOk) : -1;
    if (!startOk || !thinkOk || (parser.isSet(tournamentStart) && startSeconds < 0)
        || (parser.isSet(thinkMs) && think < 0)) {
        std::fprintf(stderr, "karvemo-standin: --tournament-start and --think-ms take a whole number, 0 or more\n");
        return 1;
    }

    StandinWorld world;
    StandinRecord recorder;
    if (!recorder.Open(parser.value(record))) {
        std::fprintf(stderr, "karvemo-standin: cannot write %s\n", qPrintable(parser.value(record)));
        return 1;
    }
    StandinGameServer game(world, recorder);
    StandinWebHost web(world, recorder);
    if (!game.Listen(quint16(parser.value(gamePort).toUInt()))) {
        std::fprintf(stderr, "karvemo-standin: cannot listen on game port %s\n", qPrintable(parser.value(gamePort)));
        return 1;
    }
    if (!web.Listen(quint16(parser.value(webPort).toUInt()))) {
        std::fprintf(stderr, "karvemo-standin: cannot listen on web port %s\n", qPrintable(parser.value(webPort)));
        return 1;
    }
    if (parser.isSet(updates))
        web.ServeUpdates(parser.value(updates));
    if (think >= 0) {
        StandinTable::Timing timing;
        timing.botThinkMs = think;
        game.SetTableTiming(timing);
    }
    if (startSeconds >= 0)
        game.Tournaments().ScheduleStart(startSeconds * 1000);
    if (parser.isSet(checkLedger)) {
        game.CheckLedger([](const QString &broken) {
            std::fprintf(stderr, "karvemo-standin: the ledger breaks %s\n", broken.toUtf8().constData());
            std::fflush(stderr);
            std::exit(3);
        });
    }

    QTextStream out(stdout);
    out << "karvemo-standin: game server 127.0.0.1:" << game.Port() << ", web host " << web.BaseUrl() << ", "
        << web.VersionList().size() << " update files" << Qt::endl;
    if (parser.isSet(ready)) {
        QSaveFile file(parser.value(ready));
        if (!file.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "karvemo-standin: cannot write %s\n", qPrintable(parser.value(ready)));
            return 1;
        }
        file.write(QStringLiteral("game=%1\nweb=%2\n").arg(game.Port()).arg(web.Port()).toLatin1());
        if (!file.commit())
            return 1;
    }

    QSocketNotifier *input = nullptr;
    QTextStream in(stdin);
    if (parser.isSet(orders)) {
        input = new QSocketNotifier(0, QSocketNotifier::Read, &application);
        QObject::connect(input, &QSocketNotifier::activated, [&]() {
            const QString line = in.readLine();
            if (line.isNull() || line == QLatin1String("quit")) {
                input->setEnabled(false);
                application.quit();
                return;
            }
            const QString order = line.simplified();
            if (order == QLatin1String("game off"))
                game.SetRunning(false);
            else if (order == QLatin1String("game on"))
                game.SetRunning(true);
            else if (order == QLatin1String("web off"))
                web.SetRunning(false);
            else if (order == QLatin1String("web on"))
                web.SetRunning(true);
            else if (!order.isEmpty()) {
                out << "unknown order: " << order << Qt::endl;
                return;
            }
            out << "done: " << order << Qt::endl;
        });
    }
    return application.exec();
}
