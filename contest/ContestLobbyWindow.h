#ifndef CONTESTLOBBYWINDOW_H
#define CONTESTLOBBYWINDOW_H

#include "BaseWindow.h"
#include "Contest.h"
#include "GameTable.h"
#include "IContestLobbyView.h"

#include <QWidget>
#include <boost/shared_ptr.hpp>

class Connection;
class QLabel;

// The lobby of one tournament. The game lobby hands it the connection to the
// tournament's server, then the tournament, and hears from it through its
// signals.
class ContestLobbyWindow : public QWidget, public BaseWindow<ContestLobbyWindow>, public IContestLobbyView
{
    Q_OBJECT
public:
    explicit ContestLobbyWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ContestLobbyWindow() override;

    void ShowWindow(bool show) override;
    void InitializePresenter() override;
    void SetContest(ContestPtr contest) override;

    // A null connection changes nothing.
    void SetConnection(const boost::shared_ptr<Connection> &connection);

    boost::shared_ptr<Connection> GetConnection() const { return m_connection; }
    ContestPtr GetContest() const { return m_contest; }
    long GetContestId() const { return m_contestId; }

signals:
    void SignalContestLobbyWindowClosed(long contestId);
    // The satellite tournament chosen by the player; null when there is none.
    void SignalOpenSatelliteContest(boost::shared_ptr<Contest> contest);
    void SignalWatchTable(boost::shared_ptr<GameTable> gameTable);
    void SignalWatchOmahaTable(boost::shared_ptr<GameTable> gameTable);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    boost::shared_ptr<Connection> m_connection;
    ContestPtr m_contest;
    long m_contestId;
    QLabel *m_title;
};

// A new tournament lobby window, held by a shared pointer, with its presenter
// created.
boost::shared_ptr<ContestLobbyWindow> CreateContestLobbyWindow(QWidget *parent, Qt::WindowFlags flags);

#endif
