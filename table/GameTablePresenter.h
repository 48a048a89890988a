#ifndef GAMETABLEPRESENTER_H
#define GAMETABLEPRESENTER_H

#include "BasePresenter.h"
#include "BaseResponse.h"
#include "GameTable.h"
#include "IGameTableView.h"
#include "RemoteImageHelper.h"
#include "TableStatistics.h"
#include "TableVariant.h"

#include <QByteArray>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

class BaseCommand;
class Connection;
class Player;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;
class SetWinnerResponse;
class TexasPokerGameTable;

// The client logic of one open poker table. It owns the table's own server
// connection, follows every hand from the server's messages, keeps the table
// model (the lobby's own GameTable object) up to date, tells the window what
// to show through IGameTableView and sends the user's commands. The window
// owns the presenter and calls it directly; the presenter holds the window
// only weakly and skips every view call once the window is gone.
//
// Seat numbers, card lists and pot indexes from the server are checked before
// they are used; a value out of range is dropped with a log line.
class GameTablePresenter : public BasePresenter<GameTablePresenter>
{
    Q_OBJECT
public:
    // The timers; their intervals can be shortened (tests).
    enum TableTimer
    {
        HighlightTimer,  // think-time countdown tick, 1000 ms
        PingTimer,       // 60000 ms
        ShowFinalTimer,  // show-down faces, 2000 ms
        ResetTableTimer, // wait before answering the end of a hand, 5000 ms
        InfoTabTimer     // information tab refresh, 60000 ms
    };

    static const int THINK_SECONDS = 15;
    static const int EXTRA_THINK_SECONDS = 15;
    // The seats of the nine-seat layout; every table numbers its seats within it.
    static const int FIRST_SEAT = 1;
    static const int LAST_SEAT = 9;
    static const int INFO_TRANSFER_TIMEOUT_MS = 20000;

    explicit GameTablePresenter(const boost::weak_ptr<IGameTableView> &view,
                                const TableVariant &variant = TexasHoldemVariant::Instance());
    ~GameTablePresenter() override;

    void Initialize() override;

    // Connection and lifecycle.
    void SetGameTable(const GameTablePtr &table);
    GameTablePtr GetGameTable() const;
    boost::shared_ptr<Connection> GetConnection() const;
    void UnblockPipeline();
    bool IsCashTable() const;

    // Seating and leaving.
    void GetGameStatusInfo();
    void SitButtonClicked(int seat, qint64 money);
    bool IsSeatTaken(int seat) const;
    bool IsPlayerInTable(qint64 playerId) const;
    bool IsPlayerInGame(int seat) const;
    bool IsMySeat(int seat) const;
    int GetMyPosition() const;
    void QuitGameTable(int reason);
    void RenewMoney(qint64 money);
    void TempAway();
    void BackToGame();
    void SetWaitForBlind(bool wait);

    // Hand flow.
    void AddBetAmount(int seat, qint64 amount);
    int GetDealerPosition() const;

    // Pots.
    qint64 GetPotAmount(int potIndex) const;
    void SubtractPotAmount(int potIndex, qint64 amount);

    // The user's turn.
    void CallAction(bool allIn);
    void CheckAction();
    void FoldAction();
    void BetAction(qint64 amount);
    void RaiseAction(qint64 amount);
    qint64 GetMinimumBetAmount() const;
    qint64 GetMaximumBetAmount() const;
    qint64 GetMinimumRaiseAmount() const;
    qint64 GetMaximumRaiseAmount() const;
    qint64 GetMyBetAmount() const;
    qint64 GetMyCallAmount() const;
    qint64 GetCallAmount(const boost::shared_ptr<Player> &player) const;
    qint64 GetRoundBetUnit() const;
    void NotifyUserActivity();
    // Asks for extra think time once per turn.
    void RequestExtraThinkTime();

    // Chat.
    void OnInputChatMessage(QString text);

    void SetTimerInterval(TableTimer timer, int ms);
    int GetTimerInterval(TableTimer timer) const;

    // State, for the window's and the tests' reading.
    TableStatistics GetStatistics() const { return m_statistics; }
    int GetActingSeat() const { return m_actingSeat; }
    int GetThinkSecondsLeft() const { return m_thinkSecondsLeft; }
    bool IsMyTurn() const { return m_isMyTurn; }
    bool IsStatusReceived() const { return m_statusReceived; }
    bool IsExtraThinkTimeUsed() const { return m_extraThinkTimeUsed; }
    bool IsInfoRequestPending() const { return !m_infoReply.isNull(); }
    bool IsBackgroundDownloadPending() const { return m_backgroundImageHelper && m_backgroundImageHelper->IsDownloading(); }
    qint64 GetAutoCallAmount() const { return m_autoCallAmount; }
    int GetTableId() const { return m_tableId; }
    int GetContestId() const { return m_contestId; }
    const TableVariant &GetVariant() const { return m_variant; }
    bool IsTimerActive(TableTimer timer) const;
    // Milliseconds to the timer's next timeout; -1 when it is not running.
    int GetTimerRemaining(TableTimer timer) const;

signals:
    void SignalBlockConnectionPipeline();
    void SignalUnblockConnectionPipeline();

public slots:
    void OnSignalGetGameStatusInfo(boost::shared_ptr<BaseResponse> response);
    void OnSignalJoinGameTable(boost::shared_ptr<BaseResponse> response);
    void OnSignalGameAssignDealer(boost::shared_ptr<BaseResponse> response);
    void OnSignalGamePlayerAction(boost::shared_ptr<BaseResponse> response);
    void OnSignalGameSmallBlind(boost::shared_ptr<BaseResponse> response);
    void OnSignalGameBigBlind(boost::shared_ptr<BaseResponse> response);
    void OnSignalGameDispatchCards(boost::shared_ptr<BaseResponse> response);
    void OnSignalGameCall(boost::shared_ptr<BaseResponse> response);
    void OnSignalGameCheck(boost::shared_ptr<BaseResponse> response);
    void OnSignalGameFold(boost::shared_ptr<BaseResponse> response);
    void OnSignalGameShowFinal(boost::shared_ptr<BaseResponse> response);
    void OnSignalGameSetWinner(boost::shared_ptr<BaseResponse> response);
    void OnSignalGameCalculatePot(boost::shared_ptr<BaseResponse> response);
    void OnSignalGameBet(boost::shared_ptr<BaseResponse> response);
    void OnSignalGameRaise(boost::shared_ptr<BaseResponse> response);
    void OnSignalChatMessage(boost::shared_ptr<BaseResponse> response);
    void OnSignalWinMoney(boost::shared_ptr<BaseResponse> response);
    void OnSignalQuitGameTable(boost::shared_ptr<BaseResponse> response);
    void OnSignalResetTable(boost::shared_ptr<BaseResponse> response);
    void OnHighlightCurrentPlayer();
    void OnSignalPlayerAnte(boost::shared_ptr<BaseResponse> response);
    void OnSignalRenewMoney(boost::shared_ptr<BaseResponse> response);
    void OnSignalRefreshMoney(boost::shared_ptr<BaseResponse> response);
    void OnSignalMandatoryBlind(boost::shared_ptr<BaseResponse> response);
    void OnPing();
    void OnConnected();
    void OnEndShowFinalCard();
    void OnSignalContestResult(boost::shared_ptr<BaseResponse> response);
    void OnEndResetTable();
    void OnSignalDisconnected();
    void OnSignalBreakingTime(boost::shared_ptr<BaseResponse> response);
    void OnSignalGetAllocatedServer(boost::shared_ptr<BaseResponse> response);
    void OnSignalAddBlind(boost::shared_ptr<BaseResponse> response);
    void OnRefreshInfoTab();
    void GetNewGameInfoFinished(int requestId, bool error);
    void OnBackgroundImageDownloaded(int imageId, boost::shared_ptr<QPixmap> pixmap);
    void OnRefreshBackground();
    void OnSignalPlayerTempAway(boost::shared_ptr<BaseResponse> response);
    void OnSignalPlayerBackToGame(boost::shared_ptr<BaseResponse> response);
    void OnGetExtraThinkTime(boost::shared_ptr<BaseResponse> response);
    // The connection is lost; when no new attempt follows, the table will
    // not come back.
    void OnSignalConnectionLost(bool retryFollows);

private:
    void InitConnection();
    void StopTimer();
    void ClearStatistics();
    void ShowStatistics();

    // Forced answers and the buttons of the user's turn.
    void DoAssignDealerAction();
    void DoSmallBlindAction();
    void DoBigBlindAction();
    void DoBetAction();
    void DoCallAction(bool allIn);
    void DoRaiseAction(bool allIn);
    void DoCheckAction();
    void DoFoldAction();
    void PrepareAutoActionBoxes(const boost::shared_ptr<IGameTableView> &view);
    bool CarryOutAutoAction(const boost::shared_ptr<IGameTableView> &view);
    void EnableTurnButtons(int cannotRaiseReason);

    // The start of a hand clears what the last one left, on the window and
    // in the players' marks, also when the server sends no status snapshot
    // between hands.
    void StartNewHand(const boost::shared_ptr<IGameTableView> &view);
    void ClearLastHandOnDeal(const boost::shared_ptr<IGameTableView> &view);
    // The pot of the hand as the table keeps it, never below 0.
    void SetTablePot(qint64 amount, const char *why);
    // The actions my last instruction offered: none.
    void ClearOfferedActions();
    // I hold no seat any more: the seated player's boxes go, the sit-out
    // tick with them, so that sitting again starts as a newcomer does.
    void PutAwayMySeatChoices(const boost::shared_ptr<IGameTableView> &view);

    // Shared steps of the announcements of blinds and actions.
    void ApplyBlind(int seat, qint64 sent, bool bigBlind);
    void MarkActed(qint64 playerId);
    void ShowChipsPutIn(const PlayerPtr &player, int seat, qint64 amount, bool allIn,
                        void (IGameTableView::*markAction)(int));
    void SendCommand(const boost::shared_ptr<BaseCommand> &command);
    // A card list with no more cards than the place it goes to can hold;
    // empty for none.
    CardListPtr CheckedCards(const CardListPtr &cards, int most, const char *what) const;
    boost::shared_ptr<QTimer> Timer(TableTimer timer) const;
    void RestartTimer(boost::shared_ptr<QTimer> &timer, TableTimer which, void (GameTablePresenter::*slot)());

    static bool IsValidSeat(int seat);
    qint64 MyPlayerId() const;
    boost::shared_ptr<Player> Me() const;
    // I am seated, dealt into the current hand and have not folded it.
    bool AmIStillInTheHand() const;
    qint64 MyChipsUpTo(qint64 amount) const;
    boost::shared_ptr<TexasPokerGameTable> PokerTable() const;
    QString Text(const char *sourceText) const;

    boost::weak_ptr<IGameTableView> m_view;
    const TableVariant &m_variant;
    int m_tableId;
    int m_contestId;
    int m_actingSeat;
    GameTablePtr m_table;
    boost::shared_ptr<QTimer> m_highlightTimer;
    boost::shared_ptr<QTimer> m_pingTimer;
    boost::shared_ptr<QTimer> m_showFinalTimer;
    boost::shared_ptr<QTimer> m_resetTableTimer;
    boost::shared_ptr<QTimer> m_infoTabTimer;
    boost::shared_ptr<RemoteImageHelper> m_backgroundImageHelper;
    int m_thinkSecondsLeft;
    bool m_extraThinkTimeUsed;
    bool m_isMyTurn;
    qint64 m_autoCallAmount;
    qint64 m_mainPotAmount;
    int m_dealerSeat;
    boost::shared_ptr<QList<qint64> > m_sidePotAmounts;
    boost::shared_ptr<Connection> m_connection;
    TableStatistics m_statistics;
    bool m_postedSmallBlind;
    bool m_postedBigBlind;
    bool m_showdownReached;
    bool m_canCheck;
    bool m_canFold;
    bool m_canRaise;
    bool m_canBet;
    bool m_canCall;
    QByteArray m_infoData;
    QNetworkAccessManager *m_infoClient;
    QPointer<QNetworkReply> m_infoReply;
    int m_infoRequestId;
    boost::shared_ptr<SetWinnerResponse> m_winnerResponse;
    qint64 m_highlightedWinnerId;
    qint64 m_myBalance;
    qint64 m_myBetAmount;
    qint64 m_callAmount;
    qint64 m_raiseAmount;
    bool m_statusReceived;
    // The check or fold of a timed-out turn went out for this instruction.
    bool m_timeOutActionSent;
    // The end of a hand came and nothing has cleared its picture since.
    bool m_lastHandOnTable;
    // A hand began and its antes have not come yet: they name the players
    // dealt in.
    bool m_antesPending;
    // The away (83) or back (82) request I sent last that the server has
    // not answered yet; 0 when none waits. A snapshot the server sent
    // before taking it still shows my old state.
    int m_awayRequestPending;
    int m_intervals[InfoTabTimer + 1];
};

// A new presenter for the window behind view, initialised.
boost::shared_ptr<GameTablePresenter> CreateGameTablePresenter(const boost::weak_ptr<IGameTableView> &view);

#endif
