#include "GameLobbyWindow.h"

#include "FunctionTrace.h"
#include "GameLobbyPresenter.h"
#include "Player.h"
#include "SessionData.h"

#include <QLabel>

GameLobbyWindow::GameLobbyWindow(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags), m_userName(new QLabel(this))
{
    TRACE_FUNCTION("GameLobbyWindow");
    m_userName->setObjectName("label_username");
    setCentralWidget(m_userName);
    resize(800, 600);
}

GameLobbyWindow::~GameLobbyWindow()
{
    TRACE_FUNCTION("~GameLobbyWindow");
}

void GameLobbyWindow::InitializePresenter()
{
    TRACE_FUNCTION("GameLobbyWindow::InitializePresenter");
    m_presenter = CreateGameLobbyPresenter(boost::weak_ptr<IGameLobbyView>(shared_from_this()));
}

void GameLobbyWindow::SetConnection(const boost::shared_ptr<Connection> &connection)
{
    m_presenter->SetConnection(connection);
}

void GameLobbyWindow::ShowWindow(bool show)
{
    TRACE_FUNCTION("ShowWindow");
    SessionData::Instance().SetLobbyWindow(this);
    if (!show) {
        hide();
        return;
    }
    PlayerPtr player = SessionData::Instance().GetCurrentPlayer();
    if (!player)
        return;
    setWindowTitle(tr("GameLobby") + " - " + player->GetUserNick());
    // A name from the server is shown as plain text.
    m_userName->setTextFormat(Qt::PlainText);
    m_userName->setText(player->GetUserName());
    this->show();
}
