#ifndef CONNECTION_H
#define CONNECTION_H

#include "BaseCommand.h"
#include "BaseResponse.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <boost/enable_shared_from_this.hpp>
#include <boost/shared_ptr.hpp>

class QTcpSocket;
class QTimer;

// One TCP connection to a game server. Commands go out as enciphered lines;
// every received line becomes a response (CreateResponse) and is emitted as
// the data signal of its message id (MessageTable.h). A lost or refused
// connection is retried every GetReconnectInterval() ms, up to the retry limit
// per outage: the count starts again once a line has come through the new
// connection. Each loss ends in SignalConnectionLost, which says whether a new
// attempt follows. Lives on the GUI thread; held by boost::shared_ptr (created
// by CreateConnection only).
//
// Reading is line by line: each line is processed, with all its directly
// connected receivers run, before the next is taken from the socket. A
// receiver may hold back further lines (OnSignalBlockConnectionPipeline) until
// OnSignalUnblockConnectionPipeline, which processes the waiting lines at once
// and in order. A malformed line is logged and dropped; nothing a line or a
// receiver throws leaves the connection's slots. A line longer than
// MAX_LINE_BYTES, or a compressed line declaring more than that, is dropped and
// the socket aborted, which is handled as a lost connection.
class Connection : public QObject, public boost::enable_shared_from_this<Connection>
{
    Q_OBJECT
public:
    static const int DEFAULT_RECONNECT_INTERVAL = 3000;
    static const int MAX_LINE_BYTES = BaseResponse::MAX_MESSAGE_BYTES;

    // An empty host or port 0 takes both from the settings "login-hostname"
    // and "login-port". A port outside 1..65535 is no port: opening such a
    // connection fails at once, without a new attempt. Does not connect.
    static boost::shared_ptr<Connection> CreateConnection(const QString &host = QString(), int port = 0);
    ~Connection() override;

    // Ignored unless n > 0. The default is 3.
    void SetMaxRetries(int n);
    int GetMaxRetries() const { return m_maxRetries; }
    // Reconnection attempts of the current outage: back to 0 when the first
    // line arrives on a regained connection, and when they are used up.
    int GetRetryCount() const { return m_retryCount; }
    // True while a new attempt is scheduled after a loss.
    bool IsRetryPending() const;

    // Connects to the stored host and port unless connected already.
    void Open();
    // Ignored unless host is non-empty and 1 <= port <= 65535.
    void ConnectTo(const QString &host, int port);
    bool IsConnected() const;
    // Aborts the socket; emits nothing and leaves a pending reconnection.
    void Close();

    // Sends the command when connected (MAC_ADDRESS set first); otherwise
    // drops it silently.
    void SendCommandAsync(const boost::shared_ptr<BaseCommand> &command);

    void SetContestTag(int contestId) { m_contestTag = contestId; }
    int GetContestTag() const { return m_contestTag; }

    QString GetHost() const { return m_host; }
    quint16 GetPort() const { return m_port; }
    bool IsPipelineBlocked() const { return m_pipelineBlocked; }
    // Bytes received and not read into lines yet: what a blocked pipeline
    // holds back.
    qint64 GetHeldBytes() const;

    // Emits the data signal of the response's message id; nothing for null or
    // an id without a signal.
    void DispatchResponse(const boost::shared_ptr<BaseResponse> &response);
    // Handles one received line; a malformed line is logged and dropped.
    void ProcessCommand(const QString &line);

    // The delay before a reconnection attempt, for every connection of the
    // process. Tests shorten it.
    static void SetReconnectInterval(int ms);
    static int GetReconnectInterval();

signals:
    void SignalGetGameStatusInfo(boost::shared_ptr<BaseResponse> response); // 20
    void SignalLogin(boost::shared_ptr<BaseResponse> response); // 1
    void SignalGetGameTableList(boost::shared_ptr<BaseResponse> response); // 2
    void SignalGetJoinGamePrerequisite(boost::shared_ptr<BaseResponse> response); // 5
    void SignalJoinGameTable(boost::shared_ptr<BaseResponse> response); // 4
    void SignalGameAssignDealer(boost::shared_ptr<BaseResponse> response); // 8
    void SignalGamePlayerAction(boost::shared_ptr<BaseResponse> response); // 7
    void SignalGameSmallBlind(boost::shared_ptr<BaseResponse> response); // 9
    void SignalGameBigBlind(boost::shared_ptr<BaseResponse> response); // 10
    void SignalGameDispatchCards(boost::shared_ptr<BaseResponse> response); // 11
    void SignalGameCall(boost::shared_ptr<BaseResponse> response); // 13
    void SignalGameCheck(boost::shared_ptr<BaseResponse> response); // 14
    void SignalGameFold(boost::shared_ptr<BaseResponse> response); // 15
    void SignalGameAllIn(boost::shared_ptr<BaseResponse> response); // 17
    void SignalGameShowFinal(boost::shared_ptr<BaseResponse> response); // 18
    void SignalGameSetWinner(boost::shared_ptr<BaseResponse> response); // 19
    void SignalGameCalculatePot(boost::shared_ptr<BaseResponse> response); // 21
    void SignalGameBet(boost::shared_ptr<BaseResponse> response); // 12
    void SignalGameRaise(boost::shared_ptr<BaseResponse> response); // 16
    void SignalGetContestList(boost::shared_ptr<BaseResponse> response); // 22
    void SignalGetGameTableListInc(boost::shared_ptr<BaseResponse> response); // 47
    void SignalGetContestListInc(boost::shared_ptr<BaseResponse> response); // 48
    void SignalGetExtraThinkTime(boost::shared_ptr<BaseResponse> response); // 84
    void SignalGetContestInfo(boost::shared_ptr<BaseResponse> response); // 25
    void SignalContestStart(boost::shared_ptr<BaseResponse> response); // 28
    void SignalChatMessage(boost::shared_ptr<BaseResponse> response); // 29
    void SignalJoinContest(boost::shared_ptr<BaseResponse> response); // 23
    void SignalJoinContestPrerequisite(boost::shared_ptr<BaseResponse> response); // 42
    void SignalWithdrawContest(boost::shared_ptr<BaseResponse> response); // 24
    void SignalWinMoney(boost::shared_ptr<BaseResponse> response); // 26
    void SignalQuitGameTable(boost::shared_ptr<BaseResponse> response); // 30
    void SignalGetPlayersInTable(boost::shared_ptr<BaseResponse> response); // 32
    void SignalResetTable(boost::shared_ptr<BaseResponse> response); // 33
    void SignalPlayerAnte(boost::shared_ptr<BaseResponse> response); // 34
    void SignalRenewMoney(boost::shared_ptr<BaseResponse> response); // 35
    void SignalRefreshMoney(boost::shared_ptr<BaseResponse> response); // 36
    void SignalGetMyContest(boost::shared_ptr<BaseResponse> response); // 38
    void SignalContestResult(boost::shared_ptr<BaseResponse> response); // 37
    void SignalDisconnected();
    void SignalReconnected(long retryCount);
    void SignalReconnectedFail();
    void SignalConnected();
    void SignalRefreshPlayerInfo(boost::shared_ptr<BaseResponse> response); // 43
    void SignalForceShutDown(boost::shared_ptr<BaseResponse> response); // 100
    void SignalMandatoryBlind(boost::shared_ptr<BaseResponse> response); // 45
    void SignalJoinBackgammonGameTable(boost::shared_ptr<BaseResponse> response); // 1000
    void SignalGetBackgammonGameTableStatus(boost::shared_ptr<BaseResponse> response); // 1002
    void SignalBackgammonGameStart(boost::shared_ptr<BaseResponse> response); // 1003
    void SignalBackgammonMovePiece(boost::shared_ptr<BaseResponse> response); // 1004
    void SignalBackgammonNewRound(boost::shared_ptr<BaseResponse> response); // 1005
    void SignalBackgammonRollDice(boost::shared_ptr<BaseResponse> response); // 1006
    void SignalBackgammonWinGame(boost::shared_ptr<BaseResponse> response); // 1008
    void SignalGetAllocatedServer(boost::shared_ptr<BaseResponse> response); // 80
    void SignalBreakingTime(boost::shared_ptr<BaseResponse> response); // 49
    void SignalAddBlind(boost::shared_ptr<BaseResponse> response); // 50
    void SignalLobbyNotification(boost::shared_ptr<BaseResponse> response); // 81
    void SignalPlayerTempAway(boost::shared_ptr<BaseResponse> response); // 83
    void SignalPlayerBackToGame(boost::shared_ptr<BaseResponse> response); // 82
    // Once per loss (a socket error, a line the connection cannot take, or no
    // valid port), after SignalDisconnected and, when the retries are used
    // up, after SignalReconnectedFail. retryFollows: a new attempt is
    // scheduled; false means the connection has given up until it is opened
    // again.
    void SignalConnectionLost(bool retryFollows);

private slots:
    void ReadResponse();
    void Connected();
    void ProcessError(QAbstractSocket::SocketError socketError);

public slots:
    // For the table presenters' SignalBlockConnectionPipeline and
    // SignalUnblockConnectionPipeline.
    void OnSignalBlockConnectionPipeline();
    void OnSignalUnblockConnectionPipeline();

private slots:
    void OnReconnect();
    void ReOpen();

private:
    Connection(const QString &host, quint16 port);

    void CreateSocket();
    void ResetSocket();
    void StartConnecting();
    // A line the connection cannot trust: drop the socket and handle it as a
    // lost connection.
    void AbortAsLost();
    // Drops the socket, emits SignalDisconnected and, for a refused or lost
    // connection, schedules the next attempt; then SignalConnectionLost.
    void HandleLoss(QAbstractSocket::SocketError socketError);

    boost::shared_ptr<QTcpSocket> m_socket;
    QString m_host;
    bool m_pipelineBlocked;
    boost::shared_ptr<QTimer> m_reconnectTimer;
    QByteArray m_partialLine;
    int m_retryCount;
    int m_maxRetries;
    int m_contestTag;
    quint16 m_port;
};

#endif
