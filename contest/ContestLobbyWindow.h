#ifndef CONTESTLOBBYWINDOW_H
#define CONTESTLOBBYWINDOW_H

#include "BaseWindow.h"
#include "Contest.h"
#include "GameTable.h"
#include "IContestLobbyView.h"
#include "WindowDrag.h"

#include <QMainWindow>
#include <boost/shared_ptr.hpp>

class CommonInfoDialog;
class Connection;
class ContestInfoDialog;
class ContestLobbyPresenter;
class JoinContestWindow;
class LobbyRowsList;
class Ui_ContestLobbyWindowClass;

// The lobby of one tournament: title, state and notice, rules and prizes,
// registered players, the tournament's tables with the players of the chosen
// one (or the satellites leading to it), the tournament hall page, and the
// register, withdraw and return buttons. The game lobby hands it the
// connection to the tournament's server, then the tournament, and hears from
// it through its signals.
class ContestLobbyWindow : public QMainWindow, public BaseWindow<ContestLobbyWindow>, public IContestLobbyView
{
    Q_OBJECT
public:
    explicit ContestLobbyWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ContestLobbyWindow() override;

    void ShowWindow(bool show) override;
    void InitializePresenter() override;
    void SetContest(ContestPtr contest) override;
    void UpdateContestInfo(ContestPtr detail) override;
    void ShowJoinContestResult(QString text) override;
    void ShowWithdrawContestResult(QString text) override;
    void ShowPlayersInTable(long tableId, boost::shared_ptr<QList<boost::shared_ptr<Player>>> players) override;
    void ShowWithdrawButton(bool visible) override;
    void ShowRegisterButton(bool visible) override;
    void ShowReturnButton(bool visible) override;

    // A null connection changes nothing.
    void SetConnection(const boost::shared_ptr<Connection> &connection);
    // The game lobby seated the player at a table of this tournament.
    void OnPlayerSeated();

    boost::shared_ptr<Connection> GetConnection() const;
    ContestPtr GetContest() const { return m_contest; }
    long GetContestId() const { return m_contestId; }

    Ui_ContestLobbyWindowClass *Form() const { return m_form; }
    LobbyRowsList *PlayerRows() const { return m_players; }
    LobbyRowsList *TableRows() const { return m_tables; }
    LobbyRowsList *TablePlayerRows() const { return m_tablePlayers; }
    LobbyRowsList *SatelliteRows() const { return m_satellites; }
    boost::shared_ptr<ContestLobbyPresenter> GetPresenter() const { return m_presenter; }
    boost::shared_ptr<JoinContestWindow> GetJoinDialog() const { return m_joinDialog; }
    boost::shared_ptr<ContestInfoDialog> GetInfoDialog() const { return m_infoDialog; }
    boost::shared_ptr<CommonInfoDialog> GetExitConfirmation() const { return m_exitConfirmation; }

signals:
    void SignalContestLobbyWindowClosed(long contestId);
    // Declared for the game lobby, which connects it; never emitted.
    void SignalReturnContest(long contestId);
    // The satellite tournament chosen by the player; null when there is none.
    void SignalOpenSatelliteContest(boost::shared_ptr<Contest> contest);
    void SignalWatchTable(boost::shared_ptr<GameTable> gameTable);
    void SignalWatchOmahaTable(boost::shared_ptr<GameTable> gameTable);

public slots:
    void RegisterButtonClicked();
    void WithdrawButtonClicked();
    void ReturnButtonClicked();
    void OnClickTableList();
    void on_contest_view_loadFinished();
    void OnWatchTable();
    void OnContestInfoBtnClicked();
    void OnSatelliteListClicked();
    void OnMinimizeButtonClick();
    void OnCloseButtonClick();
    void OnJoinOKCancelButtonClick(bool ok);
    void OnExitSignalOKCancel(bool ok);
    // The chosen table is no longer listed: its players are no longer asked for.
    void OnChosenTableGone();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void ShowResult(const QString &text);
    // No column of the lists wider together than its view.
    void FitColumns();
    // The same for the lists whose rows in view may have changed, or which
    // were shown or hidden.
    void FitChangedColumns(const QVector<bool> &hiddenBefore);

    Ui_ContestLobbyWindowClass *m_form;
    long m_contestId;
    ContestPtr m_contest;
    boost::shared_ptr<ContestLobbyPresenter> m_presenter;
    boost::shared_ptr<JoinContestWindow> m_joinDialog;
    boost::shared_ptr<ContestInfoDialog> m_infoDialog;
    WindowDrag m_drag;
    LobbyRowsList *m_players;
    LobbyRowsList *m_tables;
    LobbyRowsList *m_tablePlayers;
    LobbyRowsList *m_satellites;
    boost::shared_ptr<CommonInfoDialog> m_exitConfirmation;
};

// A new tournament lobby window, held by a shared pointer, with its presenter
// created.
boost::shared_ptr<ContestLobbyWindow> CreateContestLobbyWindow(QWidget *parent, Qt::WindowFlags flags);

#endif
