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

// Table view operations, drawn by the full table window later.
void GameTableWindow::SetPlayer(int, boost::shared_ptr<Player>) {}
void GameTableWindow::SetDealer(int) {}
void GameTableWindow::SetSmallBlind(int, qint64) {}
void GameTableWindow::SetBigBlind(int, qint64) {}
void GameTableWindow::SetPrivateCard(int, CardListPtr) {}
void GameTableWindow::ShowPlayerSmallCards(int) {}
void GameTableWindow::SetPublicCards(CardListPtr) {}
void GameTableWindow::SetFlopCards(CardListPtr) {}
void GameTableWindow::SetTurnCards(CardListPtr) {}
void GameTableWindow::SetRiverCards(CardListPtr) {}
void GameTableWindow::EnableBetButton(bool) {}
void GameTableWindow::EnableCallButton(bool, bool) {}
void GameTableWindow::EnableRaiseButton(bool, bool) {}
void GameTableWindow::EnableCheckButton(bool) {}
void GameTableWindow::EnableAllInButton(bool) {}
void GameTableWindow::EnableFoldButton(bool) {}
void GameTableWindow::UpdateBetAmount(int, qint64) {}
void GameTableWindow::DisableActionButtons() {}
void GameTableWindow::SetFoldPlayer(int) {}
void GameTableWindow::SetCallPlayer(int) {}
void GameTableWindow::SetCheckPlayer(int) {}
void GameTableWindow::SetBetPlayer(int) {}
void GameTableWindow::SetRaisePlayer(int) {}
void GameTableWindow::SetAllInPlayer(int) {}
void GameTableWindow::SetWinnerPlayer(int) {}
void GameTableWindow::HighlightWinningCards(int, boost::shared_ptr<QList<int> >) {}
void GameTableWindow::ClearPlayerActions() {}
void GameTableWindow::ClearPlayerBetAmount() {}
void GameTableWindow::ShowFinalPrivateCard(int, CardListPtr) {}
void GameTableWindow::SetPotAmount(qint64, boost::shared_ptr<QList<qint64> >, bool) {}
void GameTableWindow::SetPotAmount(qint64) {}
void GameTableWindow::ClearPotChips() {}
void GameTableWindow::UpdatePlayerBalance(int, qint64) {}
void GameTableWindow::AppendChatMessage(QString) {}
void GameTableWindow::AppendChatMessage(boost::shared_ptr<ChatResponse>) {}
void GameTableWindow::AppendHandsMessage(QString) {}
void GameTableWindow::AppendHandsMessage(boost::shared_ptr<ChatResponse>) {}
void GameTableWindow::ResetTable() {}
void GameTableWindow::ClearCards() {}
void GameTableWindow::RemovePlayer(int) {}
void GameTableWindow::HighlightPlayer(int) {}
void GameTableWindow::UnHighlightPlayer(int) {}
void GameTableWindow::CloseGameTable() {}
void GameTableWindow::ClearPlayerSeat(int) {}
void GameTableWindow::ClearDealer() {}
void GameTableWindow::SetCounterNumber(int) {}
void GameTableWindow::ShowActionButtons(bool) {}
void GameTableWindow::ShowRenewMoneyDialog() {}
void GameTableWindow::ShowErrorMessage(QString) {}
void GameTableWindow::ShowInfoMessage(QString) {}
void GameTableWindow::StartCollectChipAnimation() {}
void GameTableWindow::DispatchChipsToWinner(int, qint64, qint64, int) {}
void GameTableWindow::ShowAutoActionBox(bool) {}
bool GameTableWindow::IsAutoCheckFoldChecked() { return false; }
bool GameTableWindow::IsAutoCallBBChecked() { return false; }
bool GameTableWindow::IsAutoCallAnyChecked() { return false; }
bool GameTableWindow::IsAutoCheckChecked() { return false; }
bool GameTableWindow::IsAutoFoldChecked() { return false; }
void GameTableWindow::ResetAutoActions() {}
void GameTableWindow::ShowCounter(bool) {}
void GameTableWindow::SetTableSN(QString) {}
void GameTableWindow::SetTableName(QString) {}
void GameTableWindow::ShowPlayerCards(int, CardListPtr) {}
void GameTableWindow::SetSeatsClickable(bool) {}
void GameTableWindow::LoadTableInfoPage(long, long) {}
void GameTableWindow::ShowContestFinished(QString) {}
void GameTableWindow::ShowAutoCheckFold(bool, bool, bool) {}
void GameTableWindow::ShowAutoCheck(bool, bool, bool) {}
void GameTableWindow::ShowAutoFold(bool, bool, bool) {}
void GameTableWindow::ShowAutoCallBB(bool, qint64, bool, bool) {}
void GameTableWindow::ShowAutoCallAny(bool, bool, bool) {}
void GameTableWindow::ShowWaitForBlind(bool) {}
void GameTableWindow::SetStatistics(TableStatistics) {}
void GameTableWindow::ResetPublicCardPositions() {}
void GameTableWindow::ResetPlayerCardPositions() {}
void GameTableWindow::SetInfoHtml(QString) {}
void GameTableWindow::SetTableBackground(QPixmap *) {}
void GameTableWindow::ResetEmptySeats() {}
void GameTableWindow::SetHandNumber(QString) {}
void GameTableWindow::ShowCertification(int) {}
void GameTableWindow::ShowRoleMark(int) {}
void GameTableWindow::SetSitOutNextHand(bool) {}
void GameTableWindow::SetPlayerAway(int) {}
void GameTableWindow::ShowIAmBack(bool) {}
void GameTableWindow::ShowSitOutNextHand(bool) {}
bool GameTableWindow::IsSitOutNextHandChecked() { return false; }
void GameTableWindow::RaiseActionPanel(bool) {}
// End of the table view operations.
