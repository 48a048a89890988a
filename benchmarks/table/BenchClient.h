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
boost::shared_ptr<TexasWindow> OpenTexasTable(int tableId, quint16 port);
}

#endif
