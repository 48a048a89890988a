/*
 * Keeps a TCP link to the game server, turning received lines into signals and commands into
 * lines. Bytes pass from readyRead to ReadResponse, which joins them in m_partialLine, then to
 * ProcessCommand and DispatchResponse, which emits the signal for the message id. Socket errors
 * and oversized lines meet in HandleLoss, which may start the timer that leads to ReOpen.
 * CreateConnection hands the object out in a boost::shared_ptr, which lets methods hold a
 * reference to themselves while receivers run.
 */
#include "Connection.h"

#include "ConfigStore.h"
#include "CreateResponse.h"
#include "DropExceptions.h"
#include "FunctionTrace.h"
#include "GetMacAddress.h"
#include "MessageTable.h"
#include "ProtocolKeys.h"
#include "WireLog.h"

#include <QDebug>
#include <QTcpSocket>
#include <QTime>
#include <QTimer>

namespace {

// Shared by all connections. It is read when a retry timer starts, so a change does not affect a
// timer already running.
int g_reconnectInterval = Connection::DEFAULT_RECONNECT_INTERVAL;

// Lines are taken from the socket in pieces of at most this size, so that an
// endless line is noticed before it fills the memory.
const qint64 READ_PIECE_BYTES = 1024 * 1024;

QString Now()
{
    return LogTime();
}

// Objects that may be let go from inside their own signals are deleted once
// control is back in the event loop.
void DeleteSocketLater(QTcpSocket *socket)
{
    // Signals are cut first, so that abort cannot call back into the connection that is letting go
    // of the socket.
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

quint16 ValidPort(int port)
{
    // Without the range check the cast would wrap: 65616 would become port 80. Here it becomes 0,
    // which StartConnecting treats as no port.
    return port >= 1 && port <= 65535 ? static_cast<quint16>(port) : 0;
}

void RegisterResponseType()
{
    // Queued signals need their argument types registered. The second call adds the spelling
    // without the namespace, because string-based connections look types up by name.
    qRegisterMetaType<boost::shared_ptr<BaseResponse>>();
    qRegisterMetaType<boost::shared_ptr<BaseResponse>>("shared_ptr<BaseResponse>");
}

} // namespace

boost::shared_ptr<Connection> Connection::CreateConnection(const QString &host, int port)
{
    QString useHost = host;
    int usePort = port;
    // Host and port are replaced together: a given host with port 0 is discarded in favour of the
    // configured pair.
    if (useHost.isEmpty() || usePort == 0) {
        ConfigStore &settings = ConfigStore::Instance();
        useHost = settings.Get(QStringLiteral("login-hostname"));
        usePort = settings.GetInt(QStringLiteral("login-port"));
    }
    if (usePort != 0 && !ValidPort(usePort))
        qWarning().noquote() << Now() + " : port" << usePort << "of" << useHost << "is not a port";
    boost::shared_ptr<Connection> connection(new Connection(useHost, ValidPort(usePort)));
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
        // The socket is detached before it is aborted, so no slot runs on a half-destroyed object.
        m_socket->disconnect(this);
        ResetSocket();
    }
    if (m_reconnectTimer)
        m_reconnectTimer->disconnect(this);
}

void Connection::SetMaxRetries(int n)
{
    // Zero and negative counts are ignored and the earlier limit stays.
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
    // The signal connections made in CreateSocket survive this, so the same socket object can
    // connect again.
    m_socket->abort();
    m_socket->close();
    m_socket->disconnectFromHost();
}

void Connection::StartConnecting()
{
    // A fragment left by an earlier connection would spoil the first line of
    // this one.
    m_partialLine.clear();
    if (m_port == 0) {
        // Like a socket error, the failure arrives from the event loop.
        qWarning().noquote() << Now() + " : no port to connect to" << m_host;
        QTimer::singleShot(0, this, [this]() {
            // ConnectTo may have succeeded with a valid port before this runs, and that link must
            // not be reported as lost. The error code used is not one that HandleLoss retries.
            if (!IsConnected())
                HandleLoss(QAbstractSocket::UnsupportedSocketOperationError);
        });
        return;
    }
    m_socket->connectToHost(m_host, m_port, QIODevice::ReadWrite);
}

void Connection::Open()
{
    if (!m_socket)
        CreateSocket();
    if (IsConnected())
        return;
    // An attempt still in progress is dropped and started afresh.
    ResetSocket();
    StartConnecting();
}

// Unlike Open, this replaces a live connection too. An empty host or a port outside 1 to 65535
// leaves everything as it is.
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

bool Connection::IsRetryPending() const
{
    return m_reconnectTimer && m_reconnectTimer->isActive();
}

bool Connection::IsConnected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void Connection::Close()
{
    // The socket object is kept for a later Open. SignalDisconnected is emitted by HandleLoss, not
    // from here.
    if (m_socket)
        ResetSocket();
}

void Connection::SendCommandAsync(const boost::shared_ptr<BaseCommand> &command)
{
    qDebug().noquote() << Now() + " : in SendCommandAsync";
    // A null command, or one given while there is no connection, is dropped without queuing or an
    // error to the caller.
    if (command && IsConnected()) {
        qDebug().noquote() << Now() + " : in SendCommandAsync 1";
        // This changes the caller's command and must come before ToString, which enciphers the
        // body as it stands.
        command->SetValue(ProtocolKeys::MAC_ADDRESS, GetMacAddress(m_socket->localAddress()));
        const QString line = command->ToString();
        m_socket->write(line.toUtf8());
        m_socket->write("\r\n", 2);
        m_socket->flush();
        qDebug().noquote() << "sending command to server: message" << command->GetCommandId() << "," << line.size()
                           << "characters";
        // The login line carries the password digest: its text is never logged.
        if (!command->GetBody().contains(ProtocolKeys::PASSWORD))
            qCDebug(lcWire).noquote() << "sending command to server:" << line;
    }
    qDebug().noquote() << Now() + " : out SendCommandAsync";
}

void Connection::ReadResponse()
{
    qDebug().noquote() << Now() + " : in ReadResponse";
    // While blocked, unread bytes stay in the socket; OnSignalUnblockConnectionPipeline calls this
    // method again to take them.
    if (m_pipelineBlocked || !m_socket)
        return;
    // A receiver may let go of the last reference to this connection.
    const boost::shared_ptr<Connection> self = weak_from_this().lock();
    // This copy keeps the socket alive during the loop and lets the check at its end notice that
    // m_socket was replaced.
    const boost::shared_ptr<QTcpSocket> socket = m_socket;

    for (;;) {
        for (;;) {
            const QByteArray piece = socket->readLine(READ_PIECE_BYTES);
            m_partialLine += piece;
            // Tested after each piece, so m_partialLine exceeds the limit by at most one piece.
            if (m_partialLine.size() > MAX_LINE_BYTES) {
                qWarning().noquote() << Now() + " : dropped a server line longer than" << MAX_LINE_BYTES << "bytes";
                AbortAsLost();
                return;
            }
            // An empty piece means the socket has nothing more for now. A piece without a line end
            // is either a full piece of a long line or its latest fragment, so reading goes on.
            if (piece.isEmpty() || piece.endsWith('\n'))
                break;
        }
        if (!m_partialLine.endsWith('\n')) {
            if (!m_partialLine.isEmpty())
                qDebug().noquote() << Now() + " : in ReadResponse, incomplete line of" << m_partialLine.size() << "bytes";
            // The fragment stays in m_partialLine and the next readyRead continues it.
            return;
        }
        // Decoding waits for the whole line, so a UTF-8 character split between two reads is not
        // damaged.
        const QString line = QString::fromUtf8(m_partialLine);
        // Cleared before the line is processed, because a receiver may unblock the pipeline and so
        // re-enter this method.
        m_partialLine.clear();
        qDebug().noquote() << Now() + " : in ReadResponse, a line of" << line.size() << "characters";
        qCDebug(lcWire).noquote() << Now() + " : in ReadResponse " + line;
        // A line has come through: the connection is up again, and a later
        // loss is a new outage with all its retries.
        m_retryCount = 0;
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
    qCDebug(lcWire).noquote() << "Async response received:" << line;
    boost::shared_ptr<BaseResponse> response;
    const bool parsed = RunDroppingExceptions(QStringLiteral("dropped a server line"), [&]() {
        response = CreateResponse(line, weak_from_this().lock());
    });
    // Other malformed lines are just skipped and the connection goes on; only an oversized header
    // drops it.
    if (!parsed && BaseResponse::HasOversizedHeader(line))
        AbortAsLost();
    if (response) {
        qDebug().noquote() << "Async response received: message" << response->GetCommandId() << ","
                           << line.size() << "characters";
        // An exception from a receiver is caught here, so it does not end the reading of later
        // lines.
        RunDroppingExceptions(QStringLiteral("a receiver failed on message %1").arg(response->GetCommandId()),
                              [&]() { DispatchResponse(response); });
    } else if (parsed) {
        qDebug().noquote() << "Async response received: a line of" << line.size()
                           << "characters, parsed on the thread pool";
    }
    qDebug().noquote() << Now() + " : out ProcessCommand";
}

void Connection::DispatchResponse(const boost::shared_ptr<BaseResponse> &response)
{
    if (!response)
        return;
    // The table maps a message id to the signal to emit; a response whose id has no entry is
    // dropped silently.
    if (const MessageTableEntry *entry = FindMessageTableEntry(response->GetCommandId()))
        emit(this->*(entry->signal))(response);
}

qint64 Connection::GetHeldBytes() const
{
    // Counts bytes still in the socket, without the fragment already moved to m_partialLine.
    return m_socket ? m_socket->bytesAvailable() : 0;
}

void Connection::OnSignalBlockConnectionPipeline()
{
    // Takes effect after the current line, when ReadResponse tests the flag again.
    m_pipelineBlocked = true;
}

void Connection::OnSignalUnblockConnectionPipeline()
{
    m_pipelineBlocked = false;
    // Qt does not repeat readyRead for bytes already buffered, so the held lines have to be read
    // explicitly.
    ReadResponse();
}

void Connection::Connected()
{
    const boost::shared_ptr<Connection> self = weak_from_this().lock();
    emit SignalConnected();
    // Emitted for a first connection too, with 0. The count is not reset here but on the first
    // received line, so a server that accepts and then drops the link still uses up the retries.
    emit SignalReconnected(m_retryCount);
}

void Connection::ProcessError(QAbstractSocket::SocketError socketError)
{
    qDebug().noquote() << Now() + " SocketError: " + QString::number(int(socketError));
    HandleLoss(socketError);
}

// The order matters: OnReconnect runs before SignalConnectionLost, so that its argument can tell
// receivers whether a retry is waiting. Errors outside the three listed, such as an unknown host,
// start no retry.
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
    emit SignalConnectionLost(IsRetryPending());
}

void Connection::AbortAsLost()
{
    qWarning().noquote() << Now() + " : dropping the connection to" << m_host << "after a line it cannot take";
    m_partialLine.clear();
    // Reported as a close by the remote host, because that error is among those that HandleLoss
    // retries.
    HandleLoss(QAbstractSocket::RemoteHostClosedError);
}

void Connection::OnReconnect()
{
    ++m_retryCount;
    // With the default limit of 3, the first three losses in a row each start the timer; the
    // fourth resets the count and emits SignalReconnectedFail instead.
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

// Runs when the retry timer fires. If this attempt fails, ProcessError leads back to HandleLoss,
// which decides on the next one.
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
