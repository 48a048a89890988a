#ifndef CONTESTLOBBYPRESENTER_H
#define CONTESTLOBBYPRESENTER_H

#include "BasePresenter.h"
#include "BaseResponse.h"
#include "Contest.h"
#include "GameTable.h"
#include "IContestLobbyView.h"

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

class Connection;
class QTimer;

// The logic behind one tournament's lobby window. It works on the
// connection to the tournament's own server, which the game lobby's presenter
// holds as well: it asks for the tournament's record on every connect and
// 5000 ms after every answer, polls the players of the selected table every
// 3000 ms, sends the player's register, withdraw and return requests, and
// hands the server's answers to the view.
class ContestLobbyPresenter : public BasePresenter<ContestLobbyPresenter>
{
    Q_OBJECT
public:
    static const int CONTEST_INFO_INTERVAL = 5000;
    static const int PLAYERS_INTERVAL = 3000;
    static const int NO_TABLE = -1;

    explicit ContestLobbyPresenter(const boost::weak_ptr<IContestLobbyView> &view);
    ~ContestLobbyPresenter() override;

    void Initialize() override;

    void SetConnection(const boost::shared_ptr<Connection> &connection);
    boost::shared_ptr<Connection> GetConnection() const { return m_connection; }
    // Starts the requests; does nothing for an empty tournament or before a
    // connection is set.
    void SetContest(ContestPtr contest);
    // The record of the last tournament reply; empty before the first one.
    ContestPtr GetContest() const { return m_detail; }

    void JoinContest();
    void WithdrawContest();
    void ReturnContest();
    void SetSelectedTableId(int tableId);
    int GetSelectedTableId() const { return m_selectedTableId; }
    void StopContestInfoTimer();
    // A table record for watching a table of this tournament; empty unless
    // the tournament is of Texas hold'em or Omaha.
    boost::shared_ptr<GameTable> GetGameTable(int tableId) const;

    int GetContestId() const { return m_contestId; }

    // Whether the player is registered and the tournament has not started
    // for him: only then does closing the lobby cost him the table that
    // opens at the start. As the server's last record says, or his
    // registration or withdrawal since, or the start of his table.
    bool IsRegisteredBeforeStart() const { return m_registeredBeforeStart; }
    // The game lobby seated the player at a table of this tournament.
    void OnPlayerSeated() { m_registeredBeforeStart = false; }

    // Tests shorten the intervals; they take effect at the next start of a
    // timer.
    void SetIntervals(int contestInfoMs, int playersMs);
    boost::shared_ptr<QTimer> GetContestInfoTimer() const { return m_contestInfoTimer; }
    boost::shared_ptr<QTimer> GetPlayersTimer() const { return m_playersTimer; }

public slots:
    void OnContestInfoRetrieved(boost::shared_ptr<BaseResponse> response);
    void OnJoinContest(boost::shared_ptr<BaseResponse> response);
    void OnWithdrawContest(boost::shared_ptr<BaseResponse> response);
    void OnGetPlayersInTable(boost::shared_ptr<BaseResponse> response);
    void OnRetrieveContestInfoAsync();
    void OnRefreshPlayersInTable();
    void OnConnected();

private:
    void InitConnection();
    void RetrieveContestInfo();

    boost::weak_ptr<IContestLobbyView> m_view;
    int m_contestId;
    boost::shared_ptr<Connection> m_connection;
    ContestPtr m_contest;
    ContestPtr m_detail;
    boost::shared_ptr<QTimer> m_playersTimer;
    int m_selectedTableId;
    boost::shared_ptr<QTimer> m_contestInfoTimer;
    int m_contestInfoInterval;
    int m_playersInterval;
    bool m_registeredBeforeStart = false;
};

boost::shared_ptr<ContestLobbyPresenter> CreateContestLobbyPresenter(const boost::weak_ptr<IContestLobbyView> &view);

#endif
