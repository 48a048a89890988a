// Figure 3: resident memory of the client with the lobby alone, then with 1,
// 4 and 8 table windows opened from the lobby, each shown after its table's
// snapshot; beside it, in a process of its own, what a bare window of the
// table's size and one with the table's three web views cost.
#include "BenchApplication.h"
#include "BenchClient.h"
#include "BenchMeasures.h"
#include "BenchOperator.h"
#include "Figures.h"
#include "GameLobbyWindow.h"
#include "LobbyGameWindows.h"
#include "ServerLines.h"
#include "WebPageUrls.h"

#include <QMainWindow>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebView>
#include <memory>
#include <vector>

namespace
{
const int TEXAS_TABLES = 2000;
const int OMAHA_TABLES = 200;
// Pages, avatars and the first paints of a window come in over a while.
const int SETTLE_MS = 1500;

int OpenTables(GameLobbyWindow &lobby, BenchOperator &server, bool omaha, int from, int to)
{
    const int statusBefore = server.StatusRequests();
    for (int k = from; k < to; ++k) {
        if (omaha)
            lobby.GameWindows()->OpenOmahaGameTable(ServerLines::FIRST_OMAHA_ID + k);
        else
            lobby.GameWindows()->OpenGameTable(ServerLines::FIRST_TEXAS_ID + k);
    }
    const int opened = omaha ? lobby.GameWindows()->GetOmahaCashWindows().size()
                             : lobby.GameWindows()->GetTexasCashWindows().size();
    RunUntil([&] { return server.StatusRequests() - statusBefore >= to - from; }, 20000);
    RunFor(SETTLE_MS);
    return opened;
}

int TablesFigure(bool omaha)
{
    BenchOperator server(TEXAS_TABLES, OMAHA_TABLES);
    if (!server.Start())
        return 2;
    const BenchClient::Lobby opened = BenchClient::OpenLobby(server, true);
    const boost::shared_ptr<GameLobbyWindow> lobby = opened.lobby;
    if (!lobby)
        return 3;
    RunFor(SETTLE_MS);
    const double base = ResidentMegabytes();

    const char *game = omaha ? "Omaha" : "Texas hold'em";
    if (!omaha) {
        PrintHeading(QStringLiteral("3. Resident memory (VmRSS) per table window, opened from the lobby, "
                                    "each after its snapshot"));
        PrintRow(QStringLiteral("lobby only (%1 + %2 tables listed)").arg(TEXAS_TABLES).arg(OMAHA_TABLES), Mb(base));
    }
    double previous = base;
    int open = 0;
    for (int count : {1, 4, 8}) {
        if (OpenTables(*lobby, server, omaha, open, count) != count)
            return 5;
        const double rss = ResidentMegabytes();
        const double perTable = (rss - base) / count;
        PrintRow(QStringLiteral("%1 %2 window%3").arg(count).arg(QLatin1String(game)).arg(count > 1 ? "s" : ""),
                 QStringLiteral("%1, +%2/table").arg(Mb(rss), Mb(perTable)), QString(),
                 count == 8 ? QStringLiteral("<= 30 MB/table") : QString(), count == 8 ? perTable <= 30.0 : -1);
        if (count > 1)
            PrintNote(QStringLiteral("the last %1 windows: +%2 each").arg(count - open).arg(Mb((rss - previous) / (count - open))));
        previous = rss;
        open = count;
    }
    return 0;
}

// A window of the table's size holding three web views with the pages a
// table window shows: the table page, the information page and the local
// emoticon page.
std::unique_ptr<QMainWindow> WebViewWindow(int n)
{
    std::unique_ptr<QMainWindow> window(new QMainWindow);
    window->resize(1024, 738);
    QWidget *central = new QWidget(window.get());
    QVBoxLayout *layout = new QVBoxLayout(central);
    const QUrl pages[] = {QUrl(WebPageUrls::TableRightUrl().arg(ServerLines::FIRST_TEXAS_ID + n).arg(-1)),
                          QUrl(WebPageUrls::TableInfoRefreshUrl()),
                          QUrl::fromLocalFile(BenchClient::ProgramFolder() + QStringLiteral("/data/avatar/avatar.html"))};
    for (const QUrl &page : pages) {
        QWebView *view = new QWebView(central);
        view->load(page);
        layout->addWidget(view);
    }
    window->setCentralWidget(central);
    window->show();
    return window;
}

int ReferenceFigure()
{
    BenchOperator server(0, 0);
    if (!server.Start())
        return 2;
    RunFor(200);
    const double base = ResidentMegabytes();
    std::vector<std::unique_ptr<QMainWindow>> bare;
    for (int n = 0; n < 8; ++n) {
        bare.emplace_back(new QMainWindow);
        bare.back()->resize(1024, 738);
        bare.back()->show();
    }
    RunFor(SETTLE_MS);
    const double withBare = ResidentMegabytes();
    std::vector<std::unique_ptr<QMainWindow>> web;
    for (int n = 0; n < 8; ++n)
        web.push_back(WebViewWindow(n));
    RunFor(2 * SETTLE_MS);
    const double withWeb = ResidentMegabytes();
    PrintRow(QStringLiteral("ref: 8 bare windows of the table's size"), QStringLiteral("+%1/window").arg(Mb((withBare - base) / 8)));
    PrintRow(QStringLiteral("ref: 8 windows of three web views each"), QStringLiteral("+%1/window").arg(Mb((withWeb - withBare) / 8)));
    PrintNote(QStringLiteral("ref process: %1 before any window").arg(Mb(base)));
    return 0;
}
}

int TableMemoryFigure(MemoryFigure which)
{
    if (which == MemoryFigure::Reference)
        return ReferenceFigure();
    return TablesFigure(which == MemoryFigure::Omaha);
}
