// Tournaments at an operator's size, on the real windows, each figure beside
// a full repaint of the same window (grab()) measured in the same run:
//  1. the tournament lobby (ContestLobbyWindow) refreshed with a record of
//     100, 1,000 and 10,000 registered players and a table per nine: the
//     first record, then refreshes where a few players' chips changed, where
//     every player's chips and place changed, and with the player's own sort
//     by chips;
//  2. the lobby's scheduled and sit-and-go lists (GameLobbyWindow and its
//     presenter) refreshed with 200, 2,000 and 20,000 tournaments, a few of
//     them changed each time, by a full list and by an increment;
//  3. a received line of the 10,000-player record, plain and compressed,
//     from the connection's reading to the refreshed window painted: the
//     GUI thread's time in each of its steps, and the whole wait.
// Every time is the GUI thread's, painting included (the events that follow
// the change are processed before the clock stops). Log output is discarded.
#include "BaseResponse.h"
#include "Connection.h"
#include "ContestLobbyPresenter.h"
#include "ContestLobbyWindow.h"
#include "CreateResponse.h"
#include "GameLobbyPresenter.h"
#include "GameLobbyWindow.h"
#include "GetContestInfoResponse.h"
#include "Player.h"
#include "SessionData.h"
#include "TestPeer.h"
#include "WindowFactory.h"
#include "ui_ContestLobbyWindow.h"
#include "ui_GameLobbyWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QThreadPool>
#include <QTreeView>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

namespace
{
void Quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

double Ms(qint64 ns)
{
    return double(ns) / 1e6;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Max(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// Lets the window paint what changed.
void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

double RepaintMs(QWidget *window)
{
    std::vector<double> times;
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer timer;
        timer.start();
        const QPixmap picture = window->grab();
        times.push_back(Ms(timer.nsecsElapsed()));
    }
    return Median(times);
}

boost::shared_ptr<BaseResponse> Message(int id, const QVariantMap &body)
{
    boost::shared_ptr<BaseResponse> plain(new BaseResponse);
    plain->SetMap(QVariantMap{{"CMD_ID", id}, {"CMD_STATUS", 1}, {"CMD_TYPE", 1}, {"CMD_BODY", body}});
    return TypeResponse(plain);
}

// How a refresh changes the record: round r of a case.
enum Change { FewChips, AllChips, FewChipsSorted };

// The tournament's record with players registered players (their chips and
// places as of round r of the change) and a table for every nine.
QVariantMap ContestBody(int players, Change change, int round)
{
    struct Entry
    {
        int id;
        qint64 chips;
    };
    std::vector<Entry> entries;
    entries.reserve(size_t(players));
    for (int i = 0; i < players; ++i) {
        qint64 chips = 200000 - 13 * i;
        if (change == AllChips)
            chips = 1000 + (qint64(i) * 7919 + qint64(round) * 104729) % 400000;
        else if (i % 100 == round % 100)
            chips += 50 + round;
        entries.push_back({100000 + i, chips});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.chips > b.chips; });
    QVariantList registers;
    registers.reserve(players);
    for (int rank = 0; rank < players; ++rank) {
        const Entry &e = entries[size_t(rank)];
        registers << QVariantMap{{"PLAYER_ID", e.id},
                                 {"USERNAME", QString("player%1").arg(e.id)},
                                 {"USERNICK", QString::fromUtf8("牌手%1").arg(e.id)},
                                 {"CHIP_COUNT", QString::number(e.chips)},
                                 {"RANK", rank + 1}};
    }
    QVariantList tables;
    for (int t = 0; t < (players + 8) / 9; ++t)
        tables << QVariantMap{{"TABLE_ID", 7000 + t},
                              {"PLAYER_COUNT", 9 - (t + round) % 3},
                              {"MAX_CHIP_COUNT", 30000 + (t * 31 + round) % 5000},
                              {"MIN_CHIP_COUNT", 500 + t % 200}};
    return QVariantMap{{"CONTEST_ID", 302},
                       {"CONTEST_NAME", QString::fromUtf8("万人锦标赛")},
                       {"CONTEST_TITLE", QString::fromUtf8("万人锦标赛;报名费 10+1;进行中 %1/10000;第 3 级").arg(players)},
                       {"CONTEST_DETAIL", QString::fromUtf8("开赛时间 12-27 20:00;最少 500 人开赛;初始筹码 1500")},
                       {"CONTEST_PRIZE", QString::fromUtf8("第1名 30000;第2名 20000;第3名 10000")},
                       {"CONTEST_PLAYER_ACTION", 2},
                       {"CONTEST_CAPACITY", 10000},
                       {"CONTEST_REGISTERS", registers},
                       {"CONTEST_TABLES", tables}};
}

// The record as the client gets it from a received line: built, read and
// made ready for the window on another thread (the client's pool), so that
// neither the message's making nor its freeing falls on the GUI thread.
ContestPtr Record(int players, Change change, int round)
{
    ContestPtr record;
    std::thread([&] {
        const boost::shared_ptr<BaseResponse> message = Message(25, ContestBody(players, change, round));
        record = boost::dynamic_pointer_cast<GetContestInfoResponse>(message)->GetContest();
    }).join();
    return record;
}

struct Lobby
{
    boost::shared_ptr<ContestLobbyWindow> window;

    Lobby() : window(CreateContestLobbyWindow(nullptr, Qt::WindowFlags()))
    {
        window->show();
        // The hall page and the spinners have had their turn.
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        window->Form()->spinWidget->stop();
    }
};

double TimedUpdate(ContestLobbyWindow &window, const ContestPtr &record)
{
    QElapsedTimer timer;
    timer.start();
    window.UpdateContestInfo(record);
    Settle();
    return Ms(timer.nsecsElapsed());
}

void LobbyFigures()
{
    std::printf("1. Tournament lobby refresh (ms on the GUI thread, painted), a table per nine players\n");
    std::printf("%8s %-30s %9s %9s %9s %8s %8s\n", "players", "refresh", "median", "max", "repaint", "ratio",
                "growth");
    const struct
    {
        int players;
        int runs;
    } sizes[] = {{100, 30}, {1000, 20}, {10000, 10}};
    const struct
    {
        const char *name;
        Change change;
        bool sorted;
    } cases[] = {{"a few chips changed", FewChips, false},
                 {"every player moved", AllChips, false},
                 {"a few changed, sorted by chips", FewChipsSorted, true}};
    double previous[4] = {0, 0, 0, 0};
    for (const auto &size : sizes) {
        Lobby lobby;
        ContestLobbyWindow &window = *lobby.window;
        const double first = TimedUpdate(window, Record(size.players, FewChips, 0));
        // The window as the player sees it: its lists filled.
        const double repaint = RepaintMs(&window);
        auto row = [&](const char *name, double median, double max, int slot) {
            char growth[16] = "-";
            if (previous[slot] > 0)
                std::snprintf(growth, sizeof growth, "x%.1f", median / previous[slot]);
            previous[slot] = median;
            std::printf("%8d %-30s %9.2f %9.2f %9.2f %8.1f %8s\n", size.players, name, median, max, repaint,
                        median / repaint, growth);
        };
        row("first record", first, first, 0);
        int slot = 1;
        for (const auto &c : cases) {
            if (c.sorted) {
                window.Form()->tvPlayerList->sortByColumn(1, Qt::DescendingOrder);
                Settle();
            }
            // One record at a time, read before the clock starts, as the
            // client receives them.
            std::vector<double> times;
            for (int r = 1; r <= size.runs; ++r)
                times.push_back(TimedUpdate(window, Record(size.players, c.change, r)));
            row(c.name, Median(times), Max(times), slot++);
        }
        std::fflush(stdout);
    }
}

// A tournament of the lobby's list as of round r: one in every so many
// changes each round.
QVariantMap ContestEntry(bool sng, int i, int round, int every)
{
    const int id = (sng ? 50000 : 10000) + i;
    const bool changed = i % every == round % every;
    const int registered = (i * 37) % 180 + (changed ? round : 0);
    const int status = changed && round % 2 ? 3 : (i % 5 == 0 ? 10 : 2);
    return QVariantMap{{"CONTEST_ID", id},
                       {"CONTEST_NAME", QString::fromUtf8("%1 %2").arg(i % 7 == 0 ? "奖金赛" : "锦标赛").arg(id)},
                       {"CONTEST_TYPE", QString::number(sng ? 1 : 1 + i % 4)},
                       {"CONTEST_CAPACITY", sng ? (i % 3 == 0 ? 2 : 9) : 180},
                       {"GAME_CAPACITY", sng && i % 3 == 0 ? 3 : 1},
                       {"CONTEST_START_TIME",
                        sng ? QString::fromUtf8("坐满即开")
                            : QString("%1-%2 %3:%4")
                                  .arg(1 + i % 12, 2, 10, QChar('0'))
                                  .arg(1 + i % 28, 2, 10, QChar('0'))
                                  .arg(i % 24, 2, 10, QChar('0'))
                                  .arg(i % 60, 2, 10, QChar('0'))},
                       {"GAME_TYPE", 1},
                       {"GAME_LIMIT", 2},
                       {"CONTEST_REGISTER_FEE", QString("%1+%2").arg(10 * (1 + i % 9)).arg(1 + i % 9)},
                       {"CONTEST_STATUS", QString::fromUtf8("%1:%2").arg(status).arg(status == 2 ? "报名中" : "即将开始")},
                       {"CONTEST_REGISTER_COUNT", registered},
                       {"CONTEST_TOTAL_PRIZE", QString::number(1000 * (i % 50))},
                       {"CONTEST_TOTAL_PRIZE_NUM", 1000 * (i % 50)},
                       {"CONTEST_PRIZE", i % 11 == 0 ? "1" : "0"},
                       {"IP", "127.0.0.1"},
                       {"PORT", 7001}};
}

// The lobby's full list message: count tournaments as of round r, read as
// the client reads a received one (made ready for the window) before the
// clock starts.
boost::shared_ptr<BaseResponse> ContestListMessage(bool sng, int count, int round, int every = 20)
{
    QVariantList rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows << ContestEntry(sng, i, round, every);
    return Message(22, QVariantMap{{"CONTEST_LIST_TYPE", sng}, {"CONTEST_LIST", rows}});
}

// The increment of round r: the tournaments that changed, as the server
// sends them once the lobby holds the list.
boost::shared_ptr<BaseResponse> ContestIncrementMessage(bool sng, int count, int round, int every)
{
    QVariantList rows;
    for (int i = round % every; i < count; i += every) {
        const QVariantMap entry = ContestEntry(sng, i, round, every);
        rows << QVariantMap{{"CONTEST_ID", entry.value("CONTEST_ID")},
                            {"CONTEST_STATUS", entry.value("CONTEST_STATUS")},
                            {"CONTEST_REGISTER_COUNT", entry.value("CONTEST_REGISTER_COUNT")}};
    }
    return Message(48, QVariantMap{{"CONTEST_LIST_TYPE", sng}, {"CONTEST_LIST", rows}});
}

void LobbyListFigures()
{
    std::printf("\n2. Lobby tournament lists refresh (ms on the GUI thread, painted), a few tournaments changed\n");
    std::printf("%8s %-28s %9s %9s %9s %9s %8s %8s\n", "rows", "list", "applying", "median", "max", "repaint",
                "ratio", "growth");
    PlayerPtr player(new Player);
    player->SetPlayerId(4242);
    player->SetUserName(QStringLiteral("lina"));
    SessionData::Instance().SetCurrentPlayer(player);
    double previous[6] = {0, 0, 0, 0, 0, 0};
    for (const int count : {200, 2000, 20000}) {
        const boost::shared_ptr<GameLobbyWindow> lobby = CreateWindow<GameLobbyWindow>();
        lobby->show();
        Settle();
        for (const bool sng : {false, true}) {
            if (sng)
                lobby->OnSitAndGoBtnClick();
            else
                lobby->OnContestBtnClick();
            GameLobbyPresenter &presenter = *lobby->GetPresenter();
            presenter.OnDataRetrievedContests(ContestListMessage(sng, count, 0));
            Settle();
            const double repaint = RepaintMs(lobby.get());
            // A full list each time, then increments of the list held, as
            // the lobby asks for them once it has one: one in twenty
            // tournaments changed, then ten of them.
            const struct
            {
                const char *name;
                bool increment;
                int every;
            } cases[] = {{"full list, 5%", false, 20}, {"increment, 5%", true, 20}, {"increment, 10", true, count / 10}};
            for (const auto &c : cases) {
                std::vector<boost::shared_ptr<BaseResponse>> messages;
                for (int r = 1; r <= 10; ++r)
                    messages.push_back(c.increment ? ContestIncrementMessage(sng, count, r, c.every)
                                                   : ContestListMessage(sng, count, r, c.every));
                std::vector<double> applying, times;
                for (const auto &message : messages) {
                    QElapsedTimer timer;
                    timer.start();
                    if (c.increment)
                        presenter.OnDataRetrievedContestsInc(message);
                    else
                        presenter.OnDataRetrievedContests(message);
                    applying.push_back(Ms(timer.nsecsElapsed()));
                    Settle();
                    times.push_back(Ms(timer.nsecsElapsed()));
                }
                const double median = Median(times);
                const int slot = int(sng) * 3 + int(&c - cases);
                char growth[16] = "-";
                if (previous[slot] > 0)
                    std::snprintf(growth, sizeof growth, "x%.1f", median / previous[slot]);
                previous[slot] = median;
                const QString name = QString::fromLatin1(sng ? "sit-and-go" : "scheduled") + QLatin1String(", ")
                    + QLatin1String(c.name);
                std::printf("%8d %-28s %9.2f %9.2f %9.2f %9.2f %8.1f %8s\n", count, qPrintable(name),
                            Median(applying), median, Max(times), repaint, median / repaint, growth);
                std::fflush(stdout);
            }
        }
        std::fflush(stdout);
    }
}

// The line as a server writes it, by the test peer's own cipher and zlib.
QString Line(const QVariantMap &body, bool compressed)
{
    return QString::fromUtf8(compressed ? TestPeer::compressedLine(25, body) : TestPeer::plainLine(25, body));
}

void LineFigures()
{
    const int players = 10000;
    std::printf("\n3. A received line of %d players to the refreshed window (ms), a few chips changed\n", players);
    std::printf("%-12s %10s %12s %12s %12s %10s %9s\n", "line", "kB", "reading", "applying", "painting", "whole",
                "repaint");
    for (const bool compressed : {false, true}) {
        Lobby lobby;
        ContestLobbyWindow &window = *lobby.window;
        const boost::shared_ptr<Connection> connection = Connection::CreateConnection(QStringLiteral("127.0.0.1"), 1);
        double applying = 0;
        bool delivered = false;
        QObject::connect(connection.get(), &Connection::SignalGetContestInfo, &window,
                         [&](boost::shared_ptr<BaseResponse> response) {
                             QElapsedTimer timer;
                             timer.start();
                             window.GetPresenter()->OnContestInfoRetrieved(response);
                             applying = Ms(timer.nsecsElapsed());
                             delivered = true;
                         });
        connection->ProcessCommand(Line(ContestBody(players, FewChips, 0), compressed));
        while (!delivered)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        Settle();
        const double repaint = RepaintMs(&window);
        std::vector<QString> lines;
        for (int r = 1; r <= 8; ++r)
            lines.push_back(Line(ContestBody(players, FewChips, r), compressed));
        std::vector<double> reading, apply, painting, whole;
        for (const QString &line : lines) {
            delivered = false;
            QElapsedTimer total;
            total.start();
            connection->ProcessCommand(line);
            reading.push_back(Ms(total.nsecsElapsed()));
            while (!delivered)
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
            apply.push_back(applying);
            QElapsedTimer paint;
            paint.start();
            Settle();
            painting.push_back(Ms(paint.nsecsElapsed()));
            whole.push_back(Ms(total.nsecsElapsed()));
        }
        std::printf("%-12s %10d %12.2f %12.2f %12.2f %10.2f %9.2f\n", compressed ? "compressed" : "plain",
                    int(lines.front().size() / 1024), Median(reading), Median(apply), Median(painting), Median(whole),
                    repaint);
        std::fflush(stdout);
    }
}
}

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString folder = qEnvironmentVariable("KARVEMO_PROGRAM_DIR", QStringLiteral(BENCH_PROGRAM_DIR));
    QDir::setCurrent(folder);
    QApplication app(argc, argv);
    qInstallMessageHandler(Quiet);
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (only.isEmpty() || only == QLatin1String("lobby"))
        LobbyFigures();
    if (only.isEmpty() || only == QLatin1String("lists"))
        LobbyListFigures();
    if (only.isEmpty() || only == QLatin1String("line"))
        LineFigures();
    std::printf("\nGoals: at 10,000 players a refresh costs at most two full repaints (ratio <= 2.0) and no step "
                "over 16 ms; growth follows the rows that changed and the rows in view.\n");
    return 0;
}
