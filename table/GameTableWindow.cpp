#include "GameTableWindow.h"

#include "FunctionTrace.h"
#include "WindowFactory.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

GameTableWindow::GameTableWindow(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags),
      m_tableId(0),
      m_contestId(-1),
      m_backButton(new QPushButton(this)),
      m_information(new QLabel(this)),
      m_chat(new QPlainTextEdit(this)),
      m_informationTimer(new QTimer(this))
{
    TRACE_FUNCTION("GameTableWindow");
    m_backButton->setObjectName(QStringLiteral("backButton"));
    m_information->setObjectName(QStringLiteral("informationLabel"));
    m_information->setTextFormat(Qt::PlainText);
    m_chat->setObjectName(QStringLiteral("chatView"));
    m_chat->setReadOnly(true);
    m_informationTimer->setSingleShot(true);

    QVBoxLayout *layout = new QVBoxLayout(this);
    layout->addWidget(m_backButton);
    layout->addWidget(m_information);
    layout->addWidget(m_chat);
    resize(800, 600);

    connect(m_backButton, &QPushButton::clicked, this, &GameTableWindow::OnBackButtonClick);
    connect(m_informationTimer, &QTimer::timeout, this, &GameTableWindow::OnInformationTimeout);
}

GameTableWindow::~GameTableWindow()
{
    TRACE_FUNCTION("~GameTableWindow");
}

void GameTableWindow::ShowWindow(bool show)
{
    TRACE_FUNCTION("GameTableWindow::ShowWindow");
    setVisible(show);
}

void GameTableWindow::InitializePresenter()
{
    TRACE_FUNCTION("GameTableWindow::InitializePresenter");
}

void GameTableWindow::ShowInformation(QString text, int ms)
{
    TRACE_FUNCTION("ShowInformation");
    m_informationTimer->stop();
    m_information->setText(text);
    if (ms != -1)
        m_informationTimer->start(qMax(0, ms));
}

void GameTableWindow::SetGameTable(const GameTablePtr &table)
{
    TRACE_FUNCTION("GameTableWindow::SetGameTable");
    if (!table)
        return;
    m_table = table;
    m_contestId = table->GetContestId();
    SetTableId(table->GetTableId());
    setWindowTitle(table->GetTableName());
    m_backButton->setText(m_contestId == -1 ? tr("Go to game lobby") : tr("Go to contest lobby"));
}

void GameTableWindow::SetTableId(long tableId)
{
    const long former = m_tableId;
    m_tableId = tableId;
    if (former != 0 && former != tableId)
        emit SignalTableIdChanged(former, tableId);
}

void GameTableWindow::OnSignalTableMessage(QString text)
{
    TRACE_FUNCTION("GameTableWindow::OnSignalTableMessage");
    m_chat->appendPlainText(text);
}

void GameTableWindow::closeEvent(QCloseEvent *event)
{
    TRACE_FUNCTION("GameTableWindow::closeEvent");
    event->accept();
    emit SignalGameTableWindowClosed(m_tableId, m_contestId);
}

void GameTableWindow::OnBackButtonClick()
{
    TRACE_FUNCTION("GameTableWindow::OnBackButtonClick");
    if (m_contestId == -1)
        emit SignalOpenGameLobby();
    else
        emit SignalOpenContestLobby(m_contestId);
}

void GameTableWindow::OnInformationTimeout()
{
    m_information->clear();
}

boost::shared_ptr<GameTableWindow> CreateGameTableWindow(QWidget *parent, Qt::WindowFlags flags)
{
    return CreateWindow<GameTableWindow>(parent, flags);
}
