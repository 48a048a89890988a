#ifndef GAMETABLEWINDOW_H
#define GAMETABLEWINDOW_H

#include "BaseWindow.h"
#include "GameTable.h"
#include "IGameTableView.h"
#include "GameTableWindowVariant.h"
#include "WindowDrag.h"

#include <QMainWindow>
#include <QScopedPointer>
#include <boost/shared_ptr.hpp>

class CommonInfoDialog;
class GameTablePresenter;
class GameTablePresenterHost;
class MoneyEditWindow;
class TableActionPanel;
class TableCardsView;
class TableChatPanel;
class TableChipsView;
class TableSeatLayout;
class TableSeatsView;
class TableSidePanels;
class QPushButton;
class QLabel;
struct TableSeatTables;

// The frameless window of one Texas hold'em table, cash or tournament. It
// draws what its presenter tells it through the table view and forwards the
// user's clicks to the presenter; the lobby opens it with SetGameTable and
// hears from it only through its signals. Seats, cards, chips, the action
// panel, the chat and the side panels are parts of their own.
class GameTableWindow : public QMainWindow, public BaseWindow<GameTableWindow>, public IGameTableView
{
    Q_OBJECT
public:
    explicit GameTableWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~GameTableWindow() override;

    // A null table changes nothing. Otherwise the window takes the table's
    // ids, seat layout and name, and its presenter opens the table.
    void SetGameTable(const GameTablePtr &table);
    long GetContestId() const { return m_contestId; }
    GameTablePtr GetGameTable() const;
    // The chat lines shown, as HTML, oldest first.
    QStringList GetChatHistory() const;
    // Shortens the window's display timers (away display, chat tab blink).
    void SetDisplayIntervals(int awayMs, int blinkMs);
    // The buy-in dialog for a seat (Texas hold'em or the variant's game).
    void GetMoneyTaken(int seat, bool countDown, bool refill, int quitOnCancel);
    MoneyEditWindow *GetBuyInDialog() const { return m_buyInDialog.get(); }

    // The table view.
    void ShowWindow(bool show) override;
    void InitializePresenter() override;
    void SetTableId(long tableId) override;
    long GetTableId() const override { return m_tableId; }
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
    void HighlightWinningCards(int seat, boost::shared_ptr<QList<int>> positions) override;
    void ClearPlayerActions() override;
    void ClearPlayerBetAmount() override;
    void ShowFinalPrivateCard(int seat, CardListPtr cards) override;
    void SetPotAmount(qint64 mainPot, boost::shared_ptr<QList<qint64>> sidePots, bool animate) override;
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
    void ShowInformation(QString text, int ms) override;
    void ResetPublicCardPositions() override;
    void ResetPlayerCardPositions() override;
    void SetInfoHtml(QString html) override;
    void SetTableBackground(QPixmap *pixmap) override;
    void ResetEmptySeats() override;
    void SetHandNumber(QString number) override;
    void ShowCertification(int seat) override;
    void ShowRoleMark(int seat) override;
    void SetSitOutNextHand(bool checked) override;
    void ResetSitOutNextHand() override;
    void SetPlayerAway(int seat) override;
    void ShowIAmBack(bool show) override;
    void ShowSitOutNextHand(bool show) override;
    bool IsSitOutNextHandChecked() override;
    void RaiseActionPanel(bool raise) override;
    void ClearLastHand() override;

signals:
    void SignalGameTableWindowClosed(long tableId, long contestId);
    void SignalTableIdChanged(long oldId, long newId);
    void SignalContestFinished(long contestId);
    void SignalOpenContestLobby(long contestId);
    void SignalOpenGameLobby();

public slots:
    // A lobby notice, added to the chat as a system line.
    void OnSignalTableMessage(QString text);

protected:
    // The Omaha window passes its variant: its form, four hole cards.
    GameTableWindow(QWidget *parent, Qt::WindowFlags flags, const GameTableWindowVariant &variant);
    // The Texas hold'em window's variant.
    static GameTableWindowVariant TexasVariant();
    boost::shared_ptr<GameTablePresenter> &Presenter() { return m_presenter; }

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void OnMinimizeButtonClick();
    void OnCloseButtonClick();
    void OnExitSignalOKCancel(bool ok);
    void OnBackToContestLobbyBtnClick();
    void OnSignalTakeMoney(int seat, qint64 money, bool refill);
    void OnSignalTakenMoneyCancel(int quit);
    void OnAddMoneyClicked();
    void OnSignalSkinChanged();
    void OnSendChat(QString message);

private:
    void ShowMessage(int type, const QString &text);
    // Empties the board, the seats' cards and the pot chips and puts the
    // cards back in place at full opacity.
    void ClearCardsAndPots();

    boost::shared_ptr<GameTablePresenter> m_presenter;
    boost::shared_ptr<MoneyEditWindow> m_buyInDialog;
    long m_tableId;
    long m_contestId;
    int m_seatLayout;
    WindowDrag m_drag;
    QPushButton *m_lobbyButton = nullptr;
    QScopedPointer<TableSeatTables> m_tables;
    QScopedPointer<GameTablePresenterHost> m_host;
    QScopedPointer<TableSeatLayout> m_layout;
    TableCardsView *m_cards;
    TableChipsView *m_chips;
    TableSeatsView *m_seats;
    TableActionPanel *m_actions;
    TableSidePanels *m_sidePanels;
    TableChatPanel *m_chat;
    boost::shared_ptr<CommonInfoDialog> m_exitDialog;
};

// A new Texas hold'em table window, held by a shared pointer, with its
// presenter created.
boost::shared_ptr<GameTableWindow> CreateGameTableWindow(QWidget *parent, Qt::WindowFlags flags);

#endif
