#ifndef GAMELOBBYPRESENTER_H
#define GAMELOBBYPRESENTER_H

#include "BasePresenter.h"
#include "Contest.h"
#include "ContestListRows.h"
#include "GameTable.h"
#include "IGameLobbyView.h"

#include <QHash>
#include <QMap>
#include <QPointer>
#include <QVector>
#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

class BaseResponse;
class Connection;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// The logic behind the lobby window. It keeps the lobby's picture of the game
// server current by polling on repeating timers (the list of the active tab
// and the joined tournaments, the player's figures and the server clock, the
// unread-mail count from the web host, the players of the selected cash
// table) and keeps one connection to the server of every running tournament
// the player joined, so that the server can start a tournament table or move
// the client to another server whether or not a tournament window is open.
// GUI thread only.
class GameLobbyPresenter : public BasePresenter<GameLobbyPresenter>
{
    Q_OBJECT
public:
    // The presenter's repeating timers.
    enum class LobbyTimer { List, PlayersInTable, PlayerInfo, Mail, Ping };

    static const int LIST_INTERVAL = 15000;
    static const int PLAYERS_IN_TABLE_INTERVAL = 3000;
    static const int PLAYER_INFO_INTERVAL = 5000;
    static const int MAIL_INTERVAL = 30000;
    static const int PING_INTERVAL = 15000;
    // A mail-count request that has not finished by then counts as failed.
    static const int MAIL_TRANSFER_TIMEOUT = 15000;

    // The two cash games, as the table lists name them.
    enum { TEXAS_GAME_TYPE = 1, OMAHA_GAME_TYPE = 2 };

    typedef boost::shared_ptr<QVector<int>> ContestIdListPtr;
    typedef QMap<int, boost::shared_ptr<Connection>> ConnectionMap;
    typedef boost::shared_ptr<ConnectionMap> ConnectionMapPtr;

    explicit GameLobbyPresenter(const boost::weak_ptr<IGameLobbyView> &view);
    ~GameLobbyPresenter() override;

    void Initialize() override;

    // Adopts the login's connection (already open) as the lobby connection.
    void SetConnection(const boost::shared_ptr<Connection> &connection);
    boost::shared_ptr<Connection> GetConnection() const { return m_connection; }

    void RetrieveGameTableAsync();
    void RetrieveOmahaGameTableAsync();
    // The two integers are not read.
    void RetrieveContestsAsync(bool isSng, int, int);
    void RetrieveMyContestsAsync();
    // Selects the cash table of that game's list and fetches its players.
    // One player-list connection serves the selected table: each tick of the
    // player-list timer asks again on it while it is connected, and a new one
    // is opened only for another table or after the connection was lost.
    void RetrievePlayersInTableAsync(int tableId, int gameType);
    void RetrievePlayersInTable();

    // The first table with that id in the Texas list, else in the Omaha list.
    GameTablePtr GetGameTable(int tableId);
    // The table with that id in the list of that cash game, or null.
    GameTablePtr GetGameTable(int tableId, int gameType) const;
    // The first tournament with that id in the MTT list, else in the SNG list.
    ContestPtr GetContest(int contestId);

    // The ids of the last joined-tournaments reply (the list itself, shared).
    ContestIdListPtr GetMyContestIds() const { return m_myContestIds; }
    // Null when there is none; looking up adds nothing.
    boost::shared_ptr<Connection> GetContestConnection(int contestId) const;
    // Registers a tournament lobby window's own connection (the first one for
    // an id is kept).
    void AddContestConnection(int contestId, const boost::shared_ptr<Connection> &connection);
    void RemoveContestConnection(int contestId);
    void RemoveMyContestConnection(int contestId);

    GameTableListPtr GetTexasTableList() const { return m_texasTableList; }
    GameTableListPtr GetOmahaTableList() const { return m_omahaTableList; }
    ContestListPtr GetContestList() const { return m_contestList; }
    ContestListPtr GetSngContestList() const { return m_sngContestList; }
    // The rows the lobby shows of the sit-and-go (true) or scheduled list.
    ContestListRows::Ptr GetContestRows(bool isSng) const { return isSng ? m_sngContestRows : m_contestRows; }
    boost::shared_ptr<Connection> GetPlayerListConnection() const { return m_playerListConnection; }
    int GetSelectedTableId() const { return m_selectedTableId; }
    int GetSelectedGameType() const { return m_selectedGameType; }
    ConnectionMapPtr GetMyContestConnections() const { return m_myContestConnections; }
    ConnectionMapPtr GetWindowConnections() const { return m_windowConnections; }

    // The intervals keep their values in the program; tests shorten them. A
    // running timer restarts with the new interval.
    void SetTimerInterval(LobbyTimer timer, int ms);
    int GetTimerInterval(LobbyTimer timer) const;
    void SetMailTransferTimeout(int ms) { m_mailTransferTimeout = ms; }
    bool IsMailRequestPending() const { return !m_pendingMailReply.isNull(); }

public slots:
    void OnDataRetrieved(boost::shared_ptr<BaseResponse> response);
    void OnDataRetrievedInc(boost::shared_ptr<BaseResponse> response);
    void OnDataRetrievedContests(boost::shared_ptr<BaseResponse> response);
    void OnDataRetrievedContestsInc(boost::shared_ptr<BaseResponse> response);
    void OnSignalGetPlayersInTable(boost::shared_ptr<BaseResponse> response);
    void OnRefreshGameOrContestList();
    void OnRefreshPlayersInTable();
    void OnRefreshPlayerInfo();
    void OnSignalForceShutDown(boost::shared_ptr<BaseResponse> response);
    void OnSignalRefreshPlayerInfo(boost::shared_ptr<BaseResponse> response);
    void OnSignalDisconnected();
    void OnGetPlayerConnected();
    void OnRefreshPlayerMail();
    void GetNewMailFinished();
    void OnPingContestConnections();
    void OnContestConnectionConnected();
    void OnSignalContestStart(boost::shared_ptr<BaseResponse> response);
    void OnSignalGetAllocatedServer(boost::shared_ptr<BaseResponse> response);
    void OnSignalLobbyNotification(boost::shared_ptr<BaseResponse> response);
    void OnDataRetrievedMyContest(boost::shared_ptr<BaseResponse> res);
    void OnSignalReconnectedFail();
    void OnPlayerListConnectionLost(bool retryFollows);

private:
    void RetrieveTableList(int gameType);
    void ShowTableList(IGameLobbyView &view, int gameType, const GameTableListPtr &list);
    void OpenPlayerListConnection(const GameTablePtr &table);
    void SendPlayersInTableRequest();
    void StoreContestList(bool isSng, const ContestListPtr &list,
                          const boost::shared_ptr<const ContestPrepared> &prepared);
    // The lists' rows after the player's own tournaments changed.
    void ShowMyContests(const QVector<int> &before);
    void ConnectContestSignals(Connection *connection);
    // The connection whose signal is being handled, or null.
    boost::shared_ptr<Connection> SendingConnection() const;
    QTimer *Timer(LobbyTimer timer) const;
    void ShowNetworkMessage();

    boost::weak_ptr<IGameLobbyView> m_view;
    GameTableListPtr m_texasTableList;
    GameTableListPtr m_omahaTableList;
    ContestListPtr m_contestList;
    ContestListPtr m_sngContestList;
    // The rows of the two lists, which also find their tournaments by id.
    ContestListRows::Ptr m_contestRows;
    ContestListRows::Ptr m_sngContestRows;
    ContestIdListPtr m_myContestIds;
    boost::shared_ptr<Connection> m_connection;
    boost::shared_ptr<Connection> m_playerListConnection;
    QTimer *m_listTimer;
    QTimer *m_playersInTableTimer;
    QTimer *m_playerInfoTimer;
    QTimer *m_mailTimer;
    int m_selectedTableId;
    int m_selectedGameType;
    // The table the player-list connection was opened for, and whether it
    // was lost since.
    int m_playerListTableId;
    int m_playerListGameType;
    bool m_playerListLost;
    QNetworkAccessManager *m_mailClient;
    QPointer<QNetworkReply> m_pendingMailReply;
    int m_mailTransferTimeout;
    ConnectionMapPtr m_myContestConnections;
    QTimer *m_pingTimer;
    ConnectionMapPtr m_windowConnections;
    bool m_reconnectFailShown;
};

boost::shared_ptr<GameLobbyPresenter> CreateGameLobbyPresenter(const boost::weak_ptr<IGameLobbyView> &view);

#endif
