#ifndef BENCHCLIENT_H
#define BENCHCLIENT_H

#include "GameTableWindow.h"

#include <QString>
#include <boost/shared_ptr.hpp>

class BenchOperator;
class Connection;
class GameLobbyWindow;
class LoginWindow;

// The client's side of the figures: the process set up as the program sets
// itself up, logging in through the login window, and table windows.
namespace BenchClient
{
// Before the application object: a settings, cache and runtime folder of the
// run's own (the player's are never touched), the program's data folder.
void PrepareProcess();
// After it: the working folder and the translation, as the program has them.
void PrepareApplication();
QString ProgramFolder();

// Logs in as the benchmark's player with the login window; the lobby window
// once it is shown (null on failure). The welcome page it opens is closed.
boost::shared_ptr<GameLobbyWindow> LogIn(const boost::shared_ptr<LoginWindow> &login, int timeoutMs = 20000);

// The login window, kept for the rest of the program, and the lobby it opened.
struct Lobby
{
    boost::shared_ptr<LoginWindow> login;
    boost::shared_ptr<GameLobbyWindow> lobby;
};
// Shows the login window, logs in and waits until the lobby's Texas hold'em
// list (and, when asked, its Omaha list) holds the server's tables; a null
// lobby on failure.
Lobby OpenLobby(const BenchOperator &server, bool omahaToo);
// The logged-in player of the figures that open tables without the lobby.
void SetPlayer();

// The real Texas hold'em table window, with its table connection reachable,
// as the snapshot and hand figures time lines from the connection on.
class TexasWindow : public GameTableWindow
{
public:
    using GameTableWindow::GameTableWindow;
    boost::shared_ptr<Connection> TableConnection();
};
// Opens the window of a nine-seat Texas hold'em table of the table server
// and waits until its status request is answered and the window is shown;
// null on failure.
boost::shared_ptr<TexasWindow> OpenTexasTable(BenchOperator &server, int tableId);
}

#endif
