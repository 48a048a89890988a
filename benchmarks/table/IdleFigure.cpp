// Figure 4: the client at rest, the lobby and four table windows open, no
// server traffic but the answers to the client's own polls; the CPU of one
// core it takes, beside the lobby alone at rest.
#include "BenchApplication.h"
#include "BenchClient.h"
#include "BenchMeasures.h"
#include "BenchOperator.h"
#include "Figures.h"
#include "GameLobbyWindow.h"
#include "LobbyGameWindows.h"
#include "ServerLines.h"

#include <QMap>
#include <algorithm>

namespace
{
const int TEXAS_TABLES = 2000;

double ClientCpuSeconds()
{
    return ProcessCpuSeconds() - BenchApplication::Instance()->ServerCpuSeconds();
}

// The client's CPU share over the given time, and what ran meanwhile.
double AtRest(int seconds, QMap<QString, int> *events)
{
    BenchApplication *app = BenchApplication::Instance();
    app->SetCounting(true);
    const double wall = WallSeconds();
    const double cpu = ClientCpuSeconds();
    RunFor(seconds * 1000);
    const double share = (ClientCpuSeconds() - cpu) / (WallSeconds() - wall);
    app->SetCounting(false);
    *events = app->CountedEvents();
    return share;
}

void PrintEvents(const QMap<QString, int> &events, int seconds)
{
    QList<QPair<int, QString>> sorted;
    for (auto it = events.constBegin(); it != events.constEnd(); ++it)
        sorted.append({it.value(), it.key()});
    std::sort(sorted.begin(), sorted.end(), [](const QPair<int, QString> &a, const QPair<int, QString> &b) {
        return a.first > b.first;
    });
    for (int i = 0; i < sorted.size() && i < 8; ++i)
        PrintNote(QStringLiteral("%1 x %2 (%3/s)").arg(sorted[i].first, 6).arg(sorted[i].second)
                      .arg(double(sorted[i].first) / seconds, 0, 'f', 1));
}
}

int IdleFigure(int seconds)
{
    BenchOperator server(TEXAS_TABLES, 0);
    if (!server.Start())
        return 2;
    const BenchClient::Lobby opened = BenchClient::OpenLobby(server, false);
    const boost::shared_ptr<GameLobbyWindow> lobby = opened.lobby;
    if (!lobby)
        return 3;
    // The lobby's pages, pictures and welcome page come in and settle first.
    RunFor(5000);
    QMap<QString, int> lobbyEvents;
    const int lobbySeconds = seconds / 2;
    const double lobbyShare = AtRest(lobbySeconds, &lobbyEvents);

    const int statusBefore = server.StatusRequests();
    for (int k = 0; k < 4; ++k)
        lobby->GameWindows()->OpenGameTable(ServerLines::FIRST_TEXAS_ID + k);
    if (!RunUntil([&] { return server.StatusRequests() - statusBefore >= 4; }, 20000))
        return 5;
    // The tables' pages and pictures load and lay out for some seconds.
    RunFor(15000);
    QMap<QString, int> tableEvents;
    const double share = AtRest(seconds, &tableEvents);

    PrintHeading(QStringLiteral("4. At rest: lobby and four table windows, %1 s, only the client's own polls answered")
                     .arg(seconds));
    PrintRow(QStringLiteral("client CPU, lobby and four tables"), Percent(share), Percent(lobbyShare),
             QStringLiteral("<= 1 % of a core"), share <= 0.01);
    PrintNote(QStringLiteral("ref: the lobby alone at rest, %1 s").arg(lobbySeconds));
    PrintNote(QStringLiteral("what ran with the tables open:"));
    PrintEvents(tableEvents, seconds);
    PrintNote(QStringLiteral("what ran with the lobby alone:"));
    PrintEvents(lobbyEvents, lobbySeconds);
    return 0;
}
