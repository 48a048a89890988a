/*
 * Opens the game windows started from the lobby and holds them by shared pointer in five maps
 * until they close. OpenTableWindow and PopulateContestLobby bring an open window forward or make
 * one, connect it, place it, store it and only then give it its data. After that the windows' own
 * signals drive the maps: a close ends in Forget, a changed table id in Rekey, and a window
 * dropped by either goes through ReleaseLater. Tournament connections are registered with the
 * presenter, and a request that needs the presenter does nothing once it is gone.
 */
#include "LobbyGameWindows.h"

#include "Connection.h"
#include "ContestLobbyWindow.h"
#include "DialogStacking.h"
#include "FunctionTrace.h"
#include "GameLobbyPresenter.h"
#include "GameTableWindow.h"
#include "OmahaGameTableWindow.h"
#include "TexasPokerGameTable.h"
#include "WindowPlacement.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <cstdlib>

namespace {
// The closing signals carry this as contest id for a cash table; any other value leads to the
// tournament maps.
const long CashContestId = -1;
const int TexasCategory = 1;
const int OmahaCategory = 2;

// A cash table window plays on a table of its own: what its presenter
// changes (seats, player count, the id after a move) must not change the
// row of the lobby's list it was opened from.
GameTablePtr CopyOfListedTable(const GameTable &listed)
{
    // Omaha tables are copied into this class as well; the category copied next tells the games
    // apart. A figure not copied here does not reach the cash window.
    GameTablePtr table(new TexasPokerGameTable);
    table->SetGameCategory(listed.GetGameCategory());
    table->SetTableId(listed.GetTableId());
    table->SetTableName(listed.GetTableName());
    table->SetPlayerCount(listed.GetPlayerCount());
    table->SetWaitingCount(listed.GetWaitingCount());
    table->SetTableBetRange(listed.GetTableBetRange());
    table->SetBetLow(listed.GetBetLow64());
    table->SetBetHigh(listed.GetBetHigh());
    table->SetGameCapacity(listed.GetGameCapacity());
    table->SetIp(listed.GetIp());
    table->SetPort(listed.GetPort());
    table->SetGameLevel(listed.GetGameLevel());
    table->SetGameLimitType(listed.GetGameLimitType());
    table->SetChipDepth(listed.GetChipDepth());
    table->SetContestId(listed.GetContestId());
    table->SetContestTable(listed.IsContestTable());
    return table;
}
}

// The defaults make the real windows and connections. Activate copes with an empty activate
// function, but the other four are called unchecked and must be set.
LobbyGameWindows::Factories::Factories()
    : createTableWindow(&CreateGameTableWindow),
      createOmahaWindow(&CreateOmahaGameTableWindow),
      createContestLobby(&CreateContestLobbyWindow),
      createConnection([](const QString &host, int port) { return Connection::CreateConnection(host, port); }),
      activate(&DialogStacking::BringToFront)
{
}

LobbyGameWindows::LobbyGameWindows(QWidget *lobbyWindow, QObject *parent)
    : QObject(parent),
      m_lobbyWindow(lobbyWindow)
{
}

LobbyGameWindows::~LobbyGameWindows()
{
    TRACE_FUNCTION("~LobbyGameWindows");
}

QString LobbyGameWindows::ContestWaitingText()
{
    return QCoreApplication::translate("GameLobbyWindow", "Contest will be started about 1-2 mins, please wait...");
}

void LobbyGameWindows::Activate(QWidget *window)
{
    if (window && m_factories.activate)
        m_factories.activate(window);
}

void LobbyGameWindows::Place(QWidget *window) const
{
    // Callers place a window before storing it, so it is not yet counted itself: with two cash
    // tables and one tournament lobby open, the step is 3 + 1 = 4.
    const int open = m_texasCashWindows.size() + m_omahaCashWindows.size() + m_texasContestWindows.size()
                     + m_omahaContestWindows.size() + m_contestLobbies.size();
    WindowPlacement::Cascade(window, m_lobbyWindow, open + 1);
}

void LobbyGameWindows::ReleaseLater(const boost::shared_ptr<void> &window)
{
    // The queued lambda holds a reference of its own, so the window outlives the signal handler
    // now running and is let go when the event loop has run the lambda. A shared pointer to void
    // still deletes the window as its real type.
    QMetaObject::invokeMethod(this, [window]() {}, Qt::QueuedConnection);
}

// The signals do not say which map a window is in, so the choice of slot does. Closing needs one
// slot per game, because the contest id it carries separates cash from tournament; a changed table
// id carries no such mark and needs one slot per game and kind.
template <class W>
void LobbyGameWindows::ConnectTableWindow(W *window, Game game, Kind kind)
{
    if (game == Game::Texas)
        connect(window, &W::SignalGameTableWindowClosed, this, &LobbyGameWindows::OnSignalGameTableWindowClosed);
    else
        connect(window, &W::SignalGameTableWindowClosed, this, &LobbyGameWindows::OnSignalOmahaGameTableWindowClosed);
    if (kind == Kind::Cash) {
        connect(window, &W::SignalOpenGameLobby, this, &LobbyGameWindows::OnSignalOpenGameLobby);
        connect(this, &LobbyGameWindows::SignalTableMessage, window, &W::OnSignalTableMessage);
        // A cash table the server moves the player from keeps its entry under
        // the table it now plays.
        if (game == Game::Texas)
            connect(window, &W::SignalTableIdChanged, this, &LobbyGameWindows::OnSignalCashTableIdChanged);
        else
            connect(window, &W::SignalTableIdChanged, this, &LobbyGameWindows::OnSignalOmahaCashTableIdChanged);
        // What follows concerns tournaments, and the id slots connected there would search the
        // wrong map for a cash window.
        return;
    }
    if (game == Game::Texas)
        connect(window, &W::SignalTableIdChanged, this, &LobbyGameWindows::OnSignalTableIdChanged);
    else
        connect(window, &W::SignalTableIdChanged, this, &LobbyGameWindows::OnSignalOmahaTableIdChanged);
    // A watched table shares the map of the tournament tables, so its closing and its moves are
    // followed. It is not connected to the finish handling, which removes a tournament connection
    // at the presenter, nor to the lobby notices.
    if (kind == Kind::Watched)
        return;
    connect(window, &W::SignalContestFinished, this, &LobbyGameWindows::OnSignalContestFinished);
    connect(window, &W::SignalOpenContestLobby, this, &LobbyGameWindows::OnSignalOpenContestLobby);
    connect(this, &LobbyGameWindows::SignalTableMessage, window, &W::OnSignalTableMessage);
}

// Returns the window only when it was newly made. Null means that it was already open and has been
// brought forward, or that none could be made, so a caller can treat a fresh window differently.
template <class W>
boost::shared_ptr<W> LobbyGameWindows::OpenTableWindow(QMap<long, boost::shared_ptr<W>> &map,
                                                       const GameTablePtr &table, Game game, Kind kind)
{
    const long id = table->GetTableId();
    // value() gives a null pointer for a missing id and, unlike the index operator on a map, adds
    // no empty entry.
    if (const boost::shared_ptr<W> open = map.value(id)) {
        Activate(open.get());
        return boost::shared_ptr<W>();
    }
    boost::shared_ptr<W> window;
    // Both branches are compiled for either window class, hence the casts. The game passed in must
    // fit the map.
    if (game == Game::Texas)
        window = boost::dynamic_pointer_cast<W>(m_factories.createTableWindow(nullptr, Qt::WindowFlags()));
    else
        window = boost::dynamic_pointer_cast<W>(m_factories.createOmahaWindow(nullptr, Qt::WindowFlags()));
    if (!window)
        return window;
    // Stored before the table is handed over, so that whatever the window
    // signals from then on finds its entry.
    ConnectTableWindow(window.get(), game, kind);
    Place(window.get());
    map.insert(id, window);
    window->SetGameTable(table);
    window->ShowWindow(true);
    // Opened for the player, by him or by the server seating him: it stays
    // in front of the windows it opened over until he acts.
    Activate(window.get());
    return window;
}

void LobbyGameWindows::OpenGameTable(long tableId)
{
    TRACE_FUNCTION("OpenGameTable");
    // The locked pointer keeps the presenter alive until the call is over.
    const boost::shared_ptr<GameLobbyPresenter> presenter = m_presenter.lock();
    if (!presenter)
        return;
    // Each tree's rows come from its own list, so one id in both lists still
    // opens the window of the list it was chosen from.
    const GameTablePtr table = FindGameTable(presenter->GetTexasTableList(), tableId);
    if (!table || table->GetGameCategory() != TexasCategory)
        return;
    // The copy is made before the map is searched; if the window is already open, the copy is
    // dropped and that window keeps its own table.
    OpenTableWindow(m_texasCashWindows, CopyOfListedTable(*table), Game::Texas, Kind::Cash);
}

void LobbyGameWindows::OpenOmahaGameTable(long tableId)
{
    TRACE_FUNCTION("OpenOmahaGameTable");
    const boost::shared_ptr<GameLobbyPresenter> presenter = m_presenter.lock();
    if (!presenter)
        return;
    const GameTablePtr table = FindGameTable(presenter->GetOmahaTableList(), tableId);
    if (!table || table->GetGameCategory() != OmahaCategory)
        return;
    OpenTableWindow(m_omahaCashWindows, CopyOfListedTable(*table), Game::Omaha, Kind::Cash);
}

// Unlike a cash table, the table is handed over itself and not as a copy. A category of neither
// game opens no window, but the tournament's lobby is still told.
void LobbyGameWindows::OpenContestGameTable(GameTablePtr table, bool firstTime)
{
    TRACE_FUNCTION("OpenContestGameTable");
    if (!table)
        return;
    boost::shared_ptr<GameTableWindow> opened;
    if (table->GetGameCategory() == TexasCategory)
        opened = OpenTableWindow(m_texasContestWindows, table, Game::Texas, Kind::ContestTable);
    else if (table->GetGameCategory() == OmahaCategory)
        opened = OpenTableWindow(m_omahaContestWindows, table, Game::Omaha, Kind::ContestTable);
    // Null for a window that was already open, so the waiting text is not shown there a second
    // time.
    if (opened && firstTime)
        opened->ShowInformation(ContestWaitingText(), -1);
    // The tournament has started for him: its lobby has nothing left to
    // warn of when it closes.
    if (const ContestLobbyPtr lobby = m_contestLobbies.value(table->GetContestId()))
        lobby->OnPlayerSeated();
}

// If a window is already open on this table, even one the player is seated in, it comes forward
// and keeps its connections. The category is not checked: the signal that was sent decides the
// game.
void LobbyGameWindows::OnSignalWatchTable(boost::shared_ptr<GameTable> gameTable)
{
    TRACE_FUNCTION("OnSignalWatchTable");
    if (gameTable)
        OpenTableWindow(m_texasContestWindows, gameTable, Game::Texas, Kind::Watched);
}

void LobbyGameWindows::OnSignalWatchOmahaTable(boost::shared_ptr<GameTable> gameTable)
{
    TRACE_FUNCTION("OnSignalWatchOmahaTable");
    if (gameTable)
        OpenTableWindow(m_omahaContestWindows, gameTable, Game::Omaha, Kind::Watched);
}

boost::shared_ptr<Connection> LobbyGameWindows::ContestConnection(const ContestPtr &contest)
{
    const boost::shared_ptr<GameLobbyPresenter> presenter = m_presenter.lock();
    if (!presenter)
        return boost::shared_ptr<Connection>();
    const int id = contest->GetContestId();
    // A connection the presenter still keeps is used again, so no second one is made and the
    // server is not chosen anew.
    if (const boost::shared_ptr<Connection> kept = presenter->GetContestConnection(id))
        return kept;
    const ContestServerListPtr servers = contest->GetServerList();
    if (!servers || servers->isEmpty())
        return boost::shared_ptr<Connection>();
    // Picks one of several servers at random: with three servers, a draw of 7 gives 7 % 3 = 1, the
    // second one. The check for an empty list above also keeps the divisor from being 0.
    const int index = servers->size() == 1 ? 0 : std::rand() % servers->size();
    const ContestServer &server = servers->at(index);
    // The choice is written into the shared tournament object, so its other holders see the chosen
    // server as well.
    contest->SetIp(server.GetIp());
    contest->SetPort(server.GetPort());
    const boost::shared_ptr<Connection> connection = m_factories.createConnection(server.GetIp(), server.GetPort());
    if (!connection)
        return connection;
    connection->SetMaxRetries(CONTEST_CONNECTION_RETRIES);
    // This registration lets the next call find the connection; OnSignalContestLobbyWindowClosed
    // asks the presenter to remove it.
    presenter->AddContestConnection(id, connection);
    return connection;
}

void LobbyGameWindows::PopulateContestLobby(boost::shared_ptr<Contest> contest)
{
    TRACE_FUNCTION("PopulateContestLobby");
    if (!contest)
        return;
    const long id = contest->GetContestId();
    // An entry may belong to a hidden window, which has to be shown again and not just brought
    // forward.
    if (const ContestLobbyPtr open = m_contestLobbies.value(id)) {
        if (open->isVisible())
            Activate(open.get());
        else
            open->ShowWindow(true);
        return;
    }
    // The connection is settled first: a tournament without one gets no
    // window at all.
    const boost::shared_ptr<Connection> connection = ContestConnection(contest);
    if (!connection)
        return;
    const ContestLobbyPtr window = m_factories.createContestLobby(nullptr, Qt::WindowFlags());
    if (!window)
        return;
    ContestLobbyWindow *w = window.get();
    connect(w, &ContestLobbyWindow::SignalContestLobbyWindowClosed, this,
            &LobbyGameWindows::OnSignalContestLobbyWindowClosed);
    // A satellite chosen in one lobby comes back to this method and gets a lobby of its own under
    // its own id.
    connect(w, &ContestLobbyWindow::SignalOpenSatelliteContest, this, &LobbyGameWindows::PopulateContestLobby);
    connect(w, &ContestLobbyWindow::SignalWatchTable, this, &LobbyGameWindows::OnSignalWatchTable);
    connect(w, &ContestLobbyWindow::SignalWatchOmahaTable, this, &LobbyGameWindows::OnSignalWatchOmahaTable);
    Place(w);
    // Stored before it gets its data, as in OpenTableWindow. The connection goes in ahead of the
    // tournament, so it is already there when SetContest runs.
    m_contestLobbies.insert(id, window);
    window->SetConnection(connection);
    window->SetContest(contest);
    window->ShowWindow(true);
}

void LobbyGameWindows::OpenContestLobbyById(long contestId)
{
    TRACE_FUNCTION("OpenContestLobbyById");
    if (const boost::shared_ptr<GameLobbyPresenter> presenter = m_presenter.lock()) {
        if (const ContestPtr contest = presenter->GetContest(static_cast<int>(contestId)))
            PopulateContestLobby(contest);
    }
}

void LobbyGameWindows::OnSignalOpenContestLobby(long contestId)
{
    TRACE_FUNCTION("OnSignalOpenContestLobby");
    OpenContestLobbyById(contestId);
}

void LobbyGameWindows::OnSignalOpenGameLobby()
{
    TRACE_FUNCTION("OnSignalOpenGameLobby");
    // The guarded pointer becomes null when the lobby window is destroyed, and Activate ignores
    // null.
    if (m_lobbyWindow && m_lobbyWindow->isHidden())
        m_lobbyWindow->show();
    Activate(m_lobbyWindow);
}

// The id is only the first guess when a signal led here. If a window stored under 5 reports 8,
// entry 8 is either missing or another window, so the map is searched for the sender and entry 5
// goes. If the sender is nowhere in the map, nothing is removed. Without a sender, the id alone
// decides.
template <class W>
void LobbyGameWindows::Forget(QMap<long, boost::shared_ptr<W>> &map, long id)
{
    auto entry = map.find(id);
    // A closing window is found by itself: its entry may be under another id
    // than the one it names, and another window's entry is never taken.
    if (QObject *closing = sender()) {
        if (entry == map.end() || static_cast<QObject *>(entry.value().get()) != closing) {
            entry = map.begin();
            while (entry != map.end() && static_cast<QObject *>(entry.value().get()) != closing)
                ++entry;
        }
    }
    if (entry == map.end())
        return;
    // This copy keeps the window alive when the entry is erased, until ReleaseLater has taken its
    // own reference.
    const boost::shared_ptr<W> window = entry.value();
    map.erase(entry);
    ReleaseLater(window);
}

void LobbyGameWindows::OnSignalGameTableWindowClosed(long id, long contestId)
{
    TRACE_FUNCTION("OnSignalGameTableWindowClosed");
    if (contestId == CashContestId)
        Forget(m_texasCashWindows, id);
    else
        Forget(m_texasContestWindows, id);
}

void LobbyGameWindows::OnSignalOmahaGameTableWindowClosed(long id, long contestId)
{
    TRACE_FUNCTION("OnSignalOmahaGameTableWindowClosed");
    if (contestId == CashContestId)
        Forget(m_omahaCashWindows, id);
    else
        Forget(m_omahaContestWindows, id);
}

template <class W>
void LobbyGameWindows::Rekey(QMap<long, boost::shared_ptr<W>> &map, long oldId, long newId)
{
    // The old id must have a window before anything is taken out; otherwise the window on the new
    // id would be dropped with nothing to replace it.
    if (oldId == newId || !map.value(oldId))
        return;
    // A window already open on the new id is released without its close
    // handling: that would tell the server that the player leaves the very
    // table the move just seated them at.
    if (const boost::shared_ptr<W> displaced = map.take(newId)) {
        // The connections are cut both ways: first the window's signals to this object, then the
        // table notices sent to the window. It is hidden and not closed.
        displaced->disconnect(this);
        disconnect(displaced.get());
        displaced->hide();
        ReleaseLater(displaced);
    }
    // For a move from 12 to 15, the window of entry 12 is now stored under 15, and 12 is free for
    // another window.
    const boost::shared_ptr<W> moved = map.take(oldId);
    if (moved) {
        map.insert(newId, moved);
        // The player plays at the table he was moved to.
        Activate(moved.get());
    }
}

// This slot and the next three differ only in the map they pass on, since the signal carries
// nothing but the two ids.
void LobbyGameWindows::OnSignalTableIdChanged(long oldId, long newId)
{
    TRACE_FUNCTION("OnSignalTableIdChanged");
    Rekey(m_texasContestWindows, oldId, newId);
}

void LobbyGameWindows::OnSignalOmahaTableIdChanged(long oldId, long newId)
{
    TRACE_FUNCTION("OnSignalOmahaTableIdChanged");
    Rekey(m_omahaContestWindows, oldId, newId);
}

void LobbyGameWindows::OnSignalCashTableIdChanged(long oldId, long newId)
{
    TRACE_FUNCTION("OnSignalCashTableIdChanged");
    Rekey(m_texasCashWindows, oldId, newId);
}

void LobbyGameWindows::OnSignalOmahaCashTableIdChanged(long oldId, long newId)
{
    TRACE_FUNCTION("OnSignalOmahaCashTableIdChanged");
    Rekey(m_omahaCashWindows, oldId, newId);
}

// Only the presenter's connection is dropped here; the table window stays in its map until it
// reports its own closing.
void LobbyGameWindows::OnSignalContestFinished(long contestId)
{
    TRACE_FUNCTION("OnSignalContestFinished");
    if (const boost::shared_ptr<GameLobbyPresenter> presenter = m_presenter.lock())
        presenter->RemoveMyContestConnection(static_cast<int>(contestId));
}

void LobbyGameWindows::OnSignalContestLobbyWindowClosed(long contestId)
{
    TRACE_FUNCTION("OnSignalContestLobbyWindowClosed");
    // The window leaves the map first but lives on until the event loop runs again, so it still
    // exists while the presenter removes the connection.
    Forget(m_contestLobbies, contestId);
    if (const boost::shared_ptr<GameLobbyPresenter> presenter = m_presenter.lock())
        presenter->RemoveContestConnection(static_cast<int>(contestId));
}

void LobbyGameWindows::BroadcastTableMessage(QString text)
{
    TRACE_FUNCTION("BroadcastTableMessage");
    // One signal reaches the windows that ConnectTableWindow connected to it, so no map has to be
    // walked.
    if (!text.isEmpty())
        emit SignalTableMessage(text);
}
