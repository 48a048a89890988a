#ifndef GAMETABLEWINDOW_H
#define GAMETABLEWINDOW_H

#include "BaseWindow.h"
#include "GameTable.h"
#include "IGameTableView.h"

#include <QWidget>
#include <boost/shared_ptr.hpp>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

// The window of one Texas hold'em table, cash or tournament. The lobby opens
// it with SetGameTable and hears from it only through its signals.
class GameTableWindow : public QWidget, public BaseWindow<GameTableWindow>, public IGameTableView
{
    Q_OBJECT
public:
    explicit GameTableWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~GameTableWindow() override;

    void ShowWindow(bool show) override;
    void InitializePresenter() override;
    void ShowInformation(QString text, int ms) override;

    // Table view operations, drawn by the full table window later.
    void SetPlayer(int seat, boost::shared_ptr<Player> player) override;
    void SetDealer(int seat) override;
    void SetSmallBlind(int seat, qint64 amount) override;
    void SetBigBlind(int seat, qint64 amount) override;
    void SetPrivateCard(int mySeat, CardListPtr myCards) override;
    void ShowPlayerSmallCards(int seat) override;
    void SetPublicCards(CardListPtr cards) override;
    void SetFlopCards(CardListPtr cards) override;
    void SetTurnCards(CardListPtr cards) override;
    void SetRiverCards(CardListPtr cards) override;
    void EnableBetButton(bool enable) override;
    void EnableCallButton(bool enable, bool allIn) override;
    void EnableRaiseButton(bool enable, bool allIn) override;
    void EnableCheckButton(bool enable) override;
    void EnableAllInButton(bool enable) override;
    void EnableFoldButton(bool enable) override;
    void UpdateBetAmount(int seat, qint64 amount) override;
    void DisableActionButtons() override;
    void SetFoldPlayer(int seat) override;
    void SetCallPlayer(int seat) override;
    void SetCheckPlayer(int seat) override;
    void SetBetPlayer(int seat) override;
    void SetRaisePlayer(int seat) override;
    void SetAllInPlayer(int seat) override;
    void SetWinnerPlayer(int seat) override;
    void HighlightWinningCards(int seat, boost::shared_ptr<QList<int> > positions) override;
    void ClearPlayerActions() override;
    void ClearPlayerBetAmount() override;
    void ShowFinalPrivateCard(int seat, CardListPtr cards) override;
    void SetPotAmount(qint64 mainPot, boost::shared_ptr<QList<qint64> > sidePots, bool animate) override;
    void SetPotAmount(qint64 total) override;
    void ClearPotChips() override;
    void UpdatePlayerBalance(int seat, qint64 chips) override;
    void AppendChatMessage(QString text) override;
    void AppendChatMessage(boost::shared_ptr<ChatResponse> message) override;
    void AppendHandsMessage(QString text) override;
    void AppendHandsMessage(boost::shared_ptr<ChatResponse> message) override;
    void ResetTable() override;
    void ClearCards() override;
    void RemovePlayer(int seat) override;
    void HighlightPlayer(int seat) override;
    void UnHighlightPlayer(int seat) override;
    void CloseGameTable() override;
    void ClearPlayerSeat(int seat) override;
    void ClearDealer() override;
    void SetCounterNumber(int seconds) override;
    void ShowActionButtons(bool show) override;
    void ShowRenewMoneyDialog() override;
    void ShowErrorMessage(QString text) override;
    void ShowInfoMessage(QString text) override;
    void StartCollectChipAnimation() override;
    void DispatchChipsToWinner(int seat, qint64 winAmount, qint64 newBalance, int potIndex) override;
    void ShowAutoActionBox(bool show) override;
    bool IsAutoCheckFoldChecked() override;
    bool IsAutoCallBBChecked() override;
    bool IsAutoCallAnyChecked() override;
    bool IsAutoCheckChecked() override;
    bool IsAutoFoldChecked() override;
    void ResetAutoActions() override;
    void ShowCounter(bool show) override;
    void SetTableSN(QString serial) override;
    void SetTableName(QString name) override;
    void ShowPlayerCards(int seat, CardListPtr cards) override;
    void SetSeatsClickable(bool clickable) override;
    void LoadTableInfoPage(long tableId, long contestId) override;
    void ShowContestFinished(QString text) override;
    void ShowAutoCheckFold(bool show, bool checked, bool applyChecked) override;
    void ShowAutoCheck(bool show, bool checked, bool applyChecked) override;
    void ShowAutoFold(bool show, bool checked, bool applyChecked) override;
    void ShowAutoCallBB(bool show, qint64 amount, bool checked, bool applyChecked) override;
    void ShowAutoCallAny(bool show, bool checked, bool applyChecked) override;
    void ShowWaitForBlind(bool show) override;
    void SetStatistics(TableStatistics statistics) override;
    void ResetPublicCardPositions() override;
    void ResetPlayerCardPositions() override;
    void SetInfoHtml(QString html) override;
    void SetTableBackground(QPixmap *pixmap) override;
    void ResetEmptySeats() override;
    void SetHandNumber(QString number) override;
    void ShowCertification(int seat) override;
    void ShowRoleMark(int seat) override;
    void SetSitOutNextHand(bool checked) override;
    void SetPlayerAway(int seat) override;
    void ShowIAmBack(bool show) override;
    void ShowSitOutNextHand(bool show) override;
    bool IsSitOutNextHandChecked() override;
    void RaiseActionPanel(bool raise) override;
    // End of the table view operations.

    // A null table changes nothing. Otherwise the window takes the table's
    // id, its tournament (-1 for a cash table) and its name as title.
    void SetGameTable(const GameTablePtr &table);
    // A move to another table of the tournament: a change from a non-zero id
    // to another one is announced with SignalTableIdChanged.
    void SetTableId(long tableId) override;

    long GetTableId() const override { return m_tableId; }
    long GetContestId() const { return m_contestId; }
    GameTablePtr GetGameTable() const { return m_table; }

signals:
    void SignalGameTableWindowClosed(long tableId, long contestId);
    void SignalOpenGameLobby();
    void SignalOpenContestLobby(long contestId);
    void SignalTableIdChanged(long oldId, long newId);
    void SignalContestFinished(long contestId);

public slots:
    // Adds a lobby notice to the table's chat, as plain text.
    void OnSignalTableMessage(QString text);

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void OnBackButtonClick();
    void OnInformationTimeout();

private:
    GameTablePtr m_table;
    long m_tableId;
    long m_contestId;
    QPushButton *m_backButton;
    QLabel *m_information;
    QPlainTextEdit *m_chat;
    QTimer *m_informationTimer;
};

// A new Texas hold'em table window, held by a shared pointer, with its
// presenter created.
boost::shared_ptr<GameTableWindow> CreateGameTableWindow(QWidget *parent, Qt::WindowFlags flags);

#endif
