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

    // A null table changes nothing. Otherwise the window takes the table's
    // id, its tournament (-1 for a cash table) and its name as title.
    void SetGameTable(const GameTablePtr &table);
    // A move to another table of the tournament: a change from a non-zero id
    // to another one is announced with SignalTableIdChanged.
    void SetTableId(long tableId);

    long GetTableId() const { return m_tableId; }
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
