#ifndef GAMELOBBYWINDOW_H
#define GAMELOBBYWINDOW_H

#include "BaseWindow.h"
#include "IGameLobbyView.h"
#include "TableFilter.h"
#include "WindowDrag.h"

#include <QMainWindow>
#include <boost/shared_ptr.hpp>
#include <functional>

class CashTableList;
class CommonInfoDialog;
class Connection;
class ContestListsPanel;
class GameLobbyPresenter;
class ImageClipperWindow;
class LinkWindowOpener;
class LobbyGameWindows;
class LobbyPageWindows;
class LobbyWebPanels;
class LobbyPlayerPanel;
class QPixmap;
class QTimer;
class RemoteImageHelper;
class ServerClock;
namespace Ui
{
class GameLobbyWindow;
}

// The client's main window once the player has logged in: the player panel,
// the server clock, the four list tabs with their filters, the players of
// the selected cash table, the web panels and the page buttons. A frameless
// window of fixed size that moves by dragging; it is the view of the lobby
// presenter, which it owns.
class GameLobbyWindow : public QMainWindow, public BaseWindow<GameLobbyWindow>, public IGameLobbyView
{
    Q_OBJECT
public:
    static const int MAIL_SIGN_INTERVAL = 1000;
    // Game categories of the tables the window asks to open.
    enum { TEXAS_GAME = 1, OMAHA_GAME = 2 };

    explicit GameLobbyWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~GameLobbyWindow() override;

    void ShowWindow(bool show) override;
    void InitializePresenter() override;

    void PopulateGameTableView(GameTableListPtr tables) override;
    void PopulateOmahaGameTableView(GameTableListPtr tables) override;
    void PopulateContestsView(ContestListPtr contests) override;
    void PopulateSngContestsView(ContestListPtr contests) override;
    void RefreshPlayerInfo(PlayerPtr player) override;
    void ShowPlayersInTable(long contestId, long tableId, boost::shared_ptr<QList<PlayerPtr>> players) override;
    bool IsTexasPokerTabChecked() override;
    bool IsOmahaTabChecked() override;
    bool IsContestTabChecked() override;
    bool IsSngTabChecked() override;
    void ShowForceShutDown() override;
    void ShowLobbyMessage(QString text) override;
    void SetMailCount(int count) override;
    void ShowContestResult(QString text, int contestId, int newTableId) override;
    void OpenContestGameTable(GameTablePtr table, bool firstTime) override;
    void ShowSystemMessage(QString url) override;
    void SetServerTime(QString time) override;
    void BroadcastTableMessage(QString text) override;

    // Hands the login's connection to the presenter.
    void SetConnection(const boost::shared_ptr<Connection> &connection);
    boost::shared_ptr<GameLobbyPresenter> GetPresenter() const { return m_presenter; }

    // Shows the loading label and asks for the Texas hold'em list.
    void RetrieveGameTableAsync();
    // Stops and drops a blinking mail sign and hides it (a count of 0, or the
    // mail box opened); the next count other than 0 blinks again.
    void StopMailSign();

    // How the program ends when the player leaves or another login took the
    // account; tests replace it. The default leaves the event loop with the
    // status, so the entry releases everything and returns it.
    static void SetExitHandler(const std::function<void(int)> &handler);

    Ui::GameLobbyWindow *Form() const { return m_form; }
    CashTableList *TexasList() const { return m_texasList; }
    CashTableList *OmahaList() const { return m_omahaList; }
    LobbyPlayerPanel *PlayerPanel() const { return m_playerPanel; }
    ServerClock *Clock() const { return m_clock; }
    QTimer *MailSignTimer() const { return m_mailSignTimer; }
    CommonInfoDialog *ExitDialog() const { return m_exitDialog.get(); }
    ImageClipperWindow *ImageClipper() const { return m_imageClipper.get(); }

    // Tournament lists, web panels and openers
    // The lobby of a tournament of the lists (a link of the operator's pages).
    void OpenContestLobbyById(long contestId);
    ContestListsPanel *ContestLists() const { return m_contestLists; }
    LobbyGameWindows *GameWindows() const { return m_gameWindows; }
    LobbyPageWindows *PageWindows() const { return m_pageWindows.get(); }

signals:
    void SignalTableMessage(QString text);
    // The player chose a cash table to open (double click or Enter).
    void SignalOpenGameTableRequested(int tableId);
    void SignalOpenOmahaGameTableRequested(int tableId);

public slots:
    void OpenGameTable();
    void OpenOmahaGameTable();
    void OnImageMenuClicked();
    void OnMinimizeButtonClick();
    void OnCloseButtonClick();
    void OnSitAndGoBtnClick();
    void OnContestBtnClick();
    void OnTexasBtnClick();
    void OnOmahaTableBtnClick();
    void OnClickTableList(int tableId);
    void OnClickOmahaTableList(int tableId);
    void OnEnterButtonClick();
    void OnImageDownloaded(int position, boost::shared_ptr<QPixmap> image);
    void OnShinningMail();
    void OnExitSignalOKCancel(bool ok);
    void OnSignalImageClipSuccess(const QPixmap *image);
    // Tournament lists, web panels and openers
    void OnPersonalBtnClick();
    void OnChatBtnClick();
    void OnClubBtnClick();
    void OnAccountBtnClick();
    void OnMailBoxBtnClick();
    void OnTopHelpBtnClick();
    void OnTopStatementBtnClick();
    void OnTopContactUsBtnClick();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Tournament lists, web panels and openers: every show loads the web
    // panels again.
    void showEvent(QShowEvent *event) override;

private slots:
    void OnForceShutDownDismissed();

private:
    enum class Tab { Texas, Omaha, Contest, Sng };
    // Shows the tab's widgets; false when the click left the tab unchecked
    // (it was the current one), which only checks it again.
    bool SwitchTab(Tab tab);
    void ShowTabCaption(Tab tab);
    // Asks for a tournament list and the player's own tournaments.
    void RetrieveContests(bool isSng);
    // The panels beside the lists show the chosen row of the tab's list, or
    // nothing.
    void ShowChosenRow(Tab tab);
    // The players panel follows the chosen cash table (-1: none) of a game.
    void ShowPlayersOf(int tableId, int gameType);
    void LeaveProgram();

    Ui::GameLobbyWindow *m_form;
    boost::shared_ptr<GameLobbyPresenter> m_presenter;
    CashTableList *m_texasList;
    CashTableList *m_omahaList;
    LobbyPlayerPanel *m_playerPanel;
    ServerClock *m_clock;
    WindowDrag m_drag;
    boost::shared_ptr<ImageClipperWindow> m_imageClipper;
    boost::shared_ptr<RemoteImageHelper> m_avatarLoader;
    QTimer *m_mailSignTimer;
    bool m_mailSignShown;
    boost::shared_ptr<CommonInfoDialog> m_exitDialog;
    bool m_leaving;
    // Tournament lists, web panels and openers
    ContestListsPanel *m_contestLists = nullptr;
    LobbyGameWindows *m_gameWindows = nullptr;
    LobbyWebPanels *m_webPanels = nullptr;
    boost::shared_ptr<LobbyPageWindows> m_pageWindows;
    boost::shared_ptr<LinkWindowOpener> m_linkWindowOpener;
};

#endif
