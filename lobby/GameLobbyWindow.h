#ifndef GAMELOBBYWINDOW_H
#define GAMELOBBYWINDOW_H

#include "BaseWindow.h"
#include "IGameLobbyView.h"

#include <QMainWindow>
#include <boost/shared_ptr.hpp>

class Connection;
class GameLobbyPresenter;
class QLabel;

// The client's main window once the player has logged in.
class GameLobbyWindow : public QMainWindow, public BaseWindow<GameLobbyWindow>, public IGameLobbyView
{
    Q_OBJECT
public:
    explicit GameLobbyWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~GameLobbyWindow() override;

    void ShowWindow(bool show) override;
    void InitializePresenter() override;

    // The lobby's own operations; the lists, the player panel and the
    // messages are filled in by the lobby's later work.
    void PopulateGameTableView(GameTableListPtr) override {}
    void PopulateOmahaGameTableView(GameTableListPtr) override {}
    void PopulateContestsView(ContestListPtr) override {}
    void PopulateSngContestsView(ContestListPtr) override {}
    void RefreshPlayerInfo(PlayerPtr) override {}
    void ShowPlayersInTable(long, long, boost::shared_ptr<QList<PlayerPtr>>) override {}
    bool IsTexasPokerTabChecked() override { return true; }
    bool IsOmahaTabChecked() override { return false; }
    bool IsContestTabChecked() override { return false; }
    bool IsSngTabChecked() override { return false; }
    void ShowForceShutDown() override {}
    void ShowLobbyMessage(QString) override {}
    void SetMailCount(int) override {}
    void ShowContestResult(QString, int, int) override {}
    void OpenContestGameTable(GameTablePtr, bool) override {}
    void ShowSystemMessage(QString) override {}
    void SetServerTime(QString) override {}
    void BroadcastTableMessage(QString) override {}

    // Hands the login's connection to the presenter.
    void SetConnection(const boost::shared_ptr<Connection> &connection);

    boost::shared_ptr<GameLobbyPresenter> GetPresenter() const { return m_presenter; }

signals:
    void SignalTableMessage(QString text);

private:
    QLabel *m_userName;
    boost::shared_ptr<GameLobbyPresenter> m_presenter;
};

#endif
