#include "ContestLobbyWindow.h"

#include "Connection.h"
#include "FunctionTrace.h"
#include "WindowFactory.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

ContestLobbyWindow::ContestLobbyWindow(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags),
      m_contestId(0),
      m_title(new QLabel(this))
{
    TRACE_FUNCTION("ContestLobbyWindow");
    m_title->setObjectName(QStringLiteral("contestTitle"));
    m_title->setTextFormat(Qt::PlainText);
    QVBoxLayout *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    resize(800, 600);
}

ContestLobbyWindow::~ContestLobbyWindow()
{
    TRACE_FUNCTION("~ContestLobbyWindow");
}

void ContestLobbyWindow::ShowWindow(bool show)
{
    TRACE_FUNCTION("ContestLobbyWindow::ShowWindow");
    setVisible(show);
}

void ContestLobbyWindow::InitializePresenter()
{
    TRACE_FUNCTION("ContestLobbyWindow::InitializePresenter");
}

void ContestLobbyWindow::SetConnection(const boost::shared_ptr<Connection> &connection)
{
    TRACE_FUNCTION("ContestLobbyWindow::SetConnection");
    if (connection)
        m_connection = connection;
}

void ContestLobbyWindow::SetContest(ContestPtr contest)
{
    TRACE_FUNCTION("ContestLobbyWindow::SetContest");
    if (!contest)
        return;
    m_contest = contest;
    m_contestId = contest->GetContestId();
    setWindowTitle(contest->GetContestName());
    m_title->setText(contest->GetContestName());
    if (m_connection)
        m_connection->Open();
}

void ContestLobbyWindow::closeEvent(QCloseEvent *event)
{
    TRACE_FUNCTION("ContestLobbyWindow::closeEvent");
    event->accept();
    emit SignalContestLobbyWindowClosed(m_contestId);
}

boost::shared_ptr<ContestLobbyWindow> CreateContestLobbyWindow(QWidget *parent, Qt::WindowFlags flags)
{
    return CreateWindow<ContestLobbyWindow>(parent, flags);
}
