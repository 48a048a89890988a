#include "Connection.h"

#include "ConfigStore.h"
#include "CreateResponse.h"
#include "GameException.h"
#include "GetMacAddress.h"
#include "ProtocolKeys.h"

#include <QDebug>
#include <QTcpSocket>
#include <QTime>
#include <QTimer>
#include <exception>

namespace {

int g_reconnectInterval = Connection::DEFAULT_RECONNECT_INTERVAL;

// Lines are taken from the socket in pieces of at most this size, so that an
// endless line is noticed before it fills the memory.
const qint64 READ_PIECE_BYTES = 1024 * 1024;

QString Now()
{
    return QTime::currentTime().toString("hh:mm:ss");
}

// Objects that may be let go from inside their own signals are deleted once
// control is back in the event loop.
void DeleteSocketLater(QTcpSocket *socket)
{
    socket->disconnect();
    socket->abort();
    socket->deleteLater();
}

void DeleteTimerLater(QTimer *timer)
{
    timer->disconnect();
    timer->stop();
    timer->deleteLater();
}

void RegisterResponseType()
{
    qRegisterMetaType<boost::shared_ptr<BaseResponse>>();
    qRegisterMetaType<boost::shared_ptr<BaseResponse>>("shared_ptr<BaseResponse>");
}

} // namespace

boost::shared_ptr<Connection> Connection::CreateConnection(const QString &host, int port)
{
    QString useHost = host;
    int usePort = port;
    if (useHost.isEmpty() || usePort == 0) {
        ConfigStore &settings = ConfigStore::Instance();
        useHost = settings.Get(QStringLiteral("login-hostname"));
        usePort = settings.GetInt(QStringLiteral("login-port"));
    }
    boost::shared_ptr<Connection> connection(new Connection(useHost, static_cast<quint16>(usePort)));
    RegisterResponseType();
    return connection;
}

Connection::Connection(const QString &host, quint16 port)
    : QObject(nullptr)
    , m_host(host)
    , m_pipelineBlocked(false)
    , m_retryCount(0)
    , m_maxRetries(3)
    , m_contestTag(0)
    , m_port(port)
{
}

Connection::~Connection()
{
    if (m_socket) {
        m_socket->disconnect(this);
        ResetSocket();
    }
    if (m_reconnectTimer)
        m_reconnectTimer->disconnect(this);
}

void Connection::SetMaxRetries(int n)
{
    if (n > 0)
        m_maxRetries = n;
}

void Connection::SetReconnectInterval(int ms)
{
    g_reconnectInterval = ms > 0 ? ms : DEFAULT_RECONNECT_INTERVAL;
}

int Connection::GetReconnectInterval()
{
    return g_reconnectInterval;
}

void Connection::CreateSocket()
{
    m_socket.reset(new QTcpSocket(), &DeleteSocketLater);
    connect(m_socket.get(), &QTcpSocket::readyRead, this, &Connection::ReadResponse);
    connect(m_socket.get(), &QTcpSocket::connected, this, &Connection::Connected);
    connect(m_socket.get(), &QTcpSocket::errorOccurred, this, &Connection::ProcessError);
}

void Connection::ResetSocket()
{
    m_socket->abort();
    m_socket->close();
    m_socket->disconnectFromHost();
}

void Connection::StartConnecting()
{
    // A fragment left by an earlier connection would spoil the first line of
    // this one.
    m_partialLine.clear();
    m_socket->connectToHost(m_host, m_port, QIODevice::ReadWrite);
}

void Connection::Open()
{
    if (!m_socket)
        CreateSocket();
    if (IsConnected())
        return;
    ResetSocket();
    StartConnecting();
}

void Connection::ConnectTo(const QString &host, int port)
{
    if (host.isEmpty() || port < 1 || port > 65535)
        return;
    m_host = host;
    m_port = static_cast<quint16>(port);
    if (!m_socket)
        CreateSocket();
    ResetSocket();
    StartConnecting();
}

bool Connection::IsConnected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void Connection::Close()
{
    if (m_socket)
        ResetSocket();
}

void Connection::SendCommandAsync(const boost::shared_ptr<BaseCommand> &command)
{
    qDebug().noquote() << Now() + " : in SendCommandAsync";
    if (command && IsConnected()) {
        qDebug().noquote() << Now() + " : in SendCommandAsync 1";
        command->SetValue(ProtocolKeys::MAC_ADDRESS, GetMacAddress(m_socket->localAddress()));
        const QString line = command->ToString();
        m_socket->write(line.toUtf8());
        m_socket->write("\r\n", 2);
        m_socket->flush();
        // The login line carries the password digest: its text is not logged.
        if (command->GetBody().contains(ProtocolKeys::PASSWORD))
            qDebug().noquote() << "sending command to server: (login command, not logged)";
        else
            qDebug().noquote() << "sending command to server:" << line;
    }
    qDebug().noquote() << Now() + " : out SendCommandAsync";
}

void Connection::ReadResponse()
{
    qDebug().noquote() << Now() + " : in ReadResponse";
    if (m_pipelineBlocked || !m_socket)
        return;
    // A receiver may let go of the last reference to this connection.
    const boost::shared_ptr<Connection> self = weak_from_this().lock();
    const boost::shared_ptr<QTcpSocket> socket = m_socket;

    for (;;) {
        for (;;) {
            const QByteArray piece = socket->readLine(READ_PIECE_BYTES);
            m_partialLine += piece;
            if (m_partialLine.size() > MAX_LINE_BYTES) {
                qWarning().noquote() << Now() + " : dropped a server line longer than" << MAX_LINE_BYTES << "bytes";
                AbortAsLost();
                return;
            }
            if (piece.isEmpty() || piece.endsWith('\n'))
                break;
        }
        if (!m_partialLine.endsWith('\n')) {
            if (!m_partialLine.isEmpty())
                qDebug().noquote() << Now() + " : in ReadResponse, incomplete line of" << m_partialLine.size() << "bytes";
            return;
        }
        const QString line = QString::fromUtf8(m_partialLine);
        m_partialLine.clear();
        qDebug().noquote() << Now() + " : in ReadResponse " + line;
        ProcessCommand(line);
        // A receiver may have blocked the pipeline, or closed or replaced the
        // socket; a refused line may have dropped it.
        if (m_pipelineBlocked || socket != m_socket || !socket->isOpen())
            return;
    }
}

void Connection::ProcessCommand(const QString &line)
{
    qDebug().noquote() << Now() + " : in ProcessCommand";
    qDebug().noquote() << "Async response received:" << line;
    boost::shared_ptr<BaseResponse> response;
    try {
        response = CreateResponse(line, weak_from_this().lock());
    } catch (const GameException &e) {
        qWarning().noquote() << Now() + " : dropped a malformed server line:" << e.GetErrorMessage();
        if (BaseResponse::HasOversizedHeader(line))
            AbortAsLost();
    } catch (const std::exception &e) {
        qWarning().noquote() << Now() + " : dropped a server line:" << e.what();
    } catch (...) {
        qWarning().noquote() << Now() + " : dropped a server line after an unknown error";
    }
    if (response) {
        try {
            DispatchResponse(response);
        } catch (const GameException &e) {
            qWarning().noquote() << Now() + " : a receiver failed on message" << response->GetCommandId() << ":"
                                 << e.GetErrorMessage();
        } catch (const std::exception &e) {
            qWarning().noquote() << Now() + " : a receiver failed on message" << response->GetCommandId() << ":"
                                 << e.what();
        } catch (...) {
            qWarning().noquote() << Now() + " : a receiver failed on message" << response->GetCommandId();
        }
    }
    qDebug().noquote() << Now() + " : out ProcessCommand";
}

void Connection::DispatchResponse(const boost::shared_ptr<BaseResponse> &response)
{
    if (!response)
        return;
    switch (response->GetCommandId()) {
    case 1:
        emit SignalLogin(response);
        break;
    case 2:
        emit SignalGetGameTableList(response);
        break;
    case 4:
        emit SignalJoinGameTable(response);
        break;
    case 5:
        emit SignalGetJoinGamePrerequisite(response);
        break;
    case 7:
        emit SignalGamePlayerAction(response);
        break;
    case 8:
        emit SignalGameAssignDealer(response);
        break;
    case 9:
        emit SignalGameSmallBlind(response);
        break;
    case 10:
        emit SignalGameBigBlind(response);
        break;
    case 11:
        emit SignalGameDispatchCards(response);
        break;
    case 12:
        emit SignalGameBet(response);
        break;
    case 13:
        emit SignalGameCall(response);
        break;
    case 14:
        emit SignalGameCheck(response);
        break;
    case 15:
        emit SignalGameFold(response);
        break;
    case 16:
        emit SignalGameRaise(response);
        break;
    case 17:
        emit SignalGameAllIn(response);
        break;
    case 18:
        emit SignalGameShowFinal(response);
        break;
    case 19:
        emit SignalGameSetWinner(response);
        break;
    case 20:
        emit SignalGetGameStatusInfo(response);
        break;
    case 21:
        emit SignalGameCalculatePot(response);
        break;
    case 22:
        emit SignalGetContestList(response);
        break;
    case 23:
        emit SignalJoinContest(response);
        break;
    case 24:
        emit SignalWithdrawContest(response);
        break;
    case 25:
        emit SignalGetContestInfo(response);
        break;
    case 26:
        emit SignalWinMoney(response);
        break;
    case 28:
        emit SignalContestStart(response);
        break;
    case 29:
        emit SignalChatMessage(response);
        break;
    case 30:
        emit SignalQuitGameTable(response);
        break;
    case 32:
        emit SignalGetPlayersInTable(response);
        break;
    case 33:
        emit SignalResetTable(response);
        break;
    case 34:
        emit SignalPlayerAnte(response);
        break;
    case 35:
        emit SignalRenewMoney(response);
        break;
    case 36:
        emit SignalRefreshMoney(response);
        break;
    case 37:
        emit SignalContestResult(response);
        break;
    case 38:
        emit SignalGetMyContest(response);
        break;
    case 42:
        emit SignalJoinContestPrerequisite(response);
        break;
    case 43:
        emit SignalRefreshPlayerInfo(response);
        break;
    case 45:
        emit SignalMandatoryBlind(response);
        break;
    case 47:
        emit SignalGetGameTableListInc(response);
        break;
    case 48:
        emit SignalGetContestListInc(response);
        break;
    case 49:
        emit SignalBreakingTime(response);
        break;
    case 50:
        emit SignalAddBlind(response);
        break;
    case 80:
        emit SignalGetAllocatedServer(response);
        break;
    case 81:
        emit SignalLobbyNotification(response);
        break;
    case 82:
        emit SignalPlayerBackToGame(response);
        break;
    case 83:
        emit SignalPlayerTempAway(response);
        break;
    case 84:
        emit SignalGetExtraThinkTime(response);
        break;
    case 100:
        emit SignalForceShutDown(response);
        break;
    case 1000:
        emit SignalJoinBackgammonGameTable(response);
        break;
    case 1002:
        emit SignalGetBackgammonGameTableStatus(response);
        break;
    case 1003:
        emit SignalBackgammonGameStart(response);
        break;
    case 1004:
        emit SignalBackgammonMovePiece(response);
        break;
    case 1005:
        emit SignalBackgammonNewRound(response);
        break;
    case 1006:
        emit SignalBackgammonRollDice(response);
        break;
    case 1008:
        emit SignalBackgammonWinGame(response);
        break;
    default:
        break;
    }
}

void Connection::OnSignalBlockConnectionPipeline()
{
    m_pipelineBlocked = true;
}

void Connection::OnSignalUnblockConnectionPipeline()
{
    m_pipelineBlocked = false;
    ReadResponse();
}

void Connection::Connected()
{
    const boost::shared_ptr<Connection> self = weak_from_this().lock();
    emit SignalConnected();
    emit SignalReconnected(m_retryCount);
}

void Connection::ProcessError(QAbstractSocket::SocketError socketError)
{
    qDebug().noquote() << Now() + " SocketError: " + QString::number(int(socketError));
    HandleLoss(socketError);
}

void Connection::HandleLoss(QAbstractSocket::SocketError socketError)
{
    const boost::shared_ptr<Connection> self = weak_from_this().lock();
    if (m_socket)
        ResetSocket();
    emit SignalDisconnected();
    if (socketError == QAbstractSocket::ConnectionRefusedError
        || socketError == QAbstractSocket::RemoteHostClosedError
        || socketError == QAbstractSocket::NetworkError)
        OnReconnect();
}

void Connection::AbortAsLost()
{
    qWarning().noquote() << Now() + " : dropping the connection to" << m_host << "after a line it cannot take";
    m_partialLine.clear();
    HandleLoss(QAbstractSocket::RemoteHostClosedError);
}

void Connection::OnReconnect()
{
    ++m_retryCount;
    if (m_retryCount > m_maxRetries) {
        m_retryCount = 0;
        emit SignalReconnectedFail();
        return;
    }
    // Replacing the timer drops one still pending from an earlier attempt.
    m_reconnectTimer.reset(new QTimer(), &DeleteTimerLater);
    m_reconnectTimer->setSingleShot(true);
    connect(m_reconnectTimer.get(), &QTimer::timeout, this, &Connection::ReOpen);
    m_reconnectTimer->start(g_reconnectInterval);
}

void Connection::ReOpen()
{
    qDebug().noquote() << Now() + " : in Open";
    if (!m_socket) {
        qDebug().noquote() << Now() + " : in Open 1";
        CreateSocket();
    }
    ResetSocket();
    StartConnecting();
}
