/*
 * Answers HTTP requests on the loopback address from inside the test's own event loop. Bytes from
 * each socket gather in m_buffers until onReadyRead can cut a whole request off the front; the
 * request is recorded, announced through requestReceived and handed to answer. That picks an exact
 * route, else a served directory, else 404, and writeReply sends the result and ends the
 * connection. No thread is started here, so nothing is read or answered unless the caller lets
 * events run.
 */
#include "TestWebServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace
{
// Counts everything buffered for one connection, headers and body together. A request that has
// fully arrived is therefore below this size, and its length fits the int that onReadyRead casts
// it to.
const int kMaxRequestBytes = 64 * 1024 * 1024;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 413: return "Payload Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}
}

// The first header of that name wins when it was sent twice. An absent header and one with no
// value both give an empty array.
QByteArray TestWebServer::Request::header(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return QByteArray();
}

TestWebServer::TestWebServer(QObject *parent)
    : QObject(parent), m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &TestWebServer::onNewConnection);
}

TestWebServer::~TestWebServer() = default;

bool TestWebServer::listen(quint16 port)
{
    return m_server->listen(QHostAddress::LocalHost, port);
}

void TestWebServer::close()
{
    m_server->close();
    // A copy of the keys is needed: abort() emits disconnected at once, and the slot for it
    // removes the socket from m_buffers while this loop runs.
    const auto sockets = m_buffers.keys();
    for (QTcpSocket *s : sockets)
        s->abort();
}

quint16 TestWebServer::port() const
{
    return m_server->serverPort();
}

QString TestWebServer::baseUrl() const
{
    return QStringLiteral("http://") + hostAndPort();
}

QString TestWebServer::hostAndPort() const
{
    return QStringLiteral("127.0.0.1:%1").arg(port());
}

void TestWebServer::route(const QString &path, const Reply &reply)
{
    // A fixed reply is wrapped as a handler, so answer knows only one kind of route. Inserting
    // replaces an earlier route for the same path.
    m_routes.insert(path, [reply](const Request &) { return reply; });
}

void TestWebServer::route(const QString &path, Handler handler)
{
    m_routes.insert(path, std::move(handler));
}

void TestWebServer::unroute(const QString &path)
{
    m_routes.remove(path);
}

void TestWebServer::serveDirectory(const QString &urlPrefix, const QString &dir)
{
    m_directories.append(qMakePair(urlPrefix, dir));
}

int TestWebServer::requestCount(const QString &path) const
{
    int n = 0;
    for (const Request &r : m_requests) {
        if (r.path() == path)
            ++n;
    }
    return n;
}

bool TestWebServer::waitForRequest(const QString &path, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // Earlier requests count too, so this returns at once if the path was asked for before; call
    // clearRequests first to wait for a new one.
    while (requestCount(path) == 0) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

void TestWebServer::onNewConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        m_buffers.insert(socket, QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        // deleteLater, because the socket is still emitting its own signal here. Its deletion also
        // clears the QPointer that a delayed reply holds.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void TestWebServer::onReadyRead(QTcpSocket *socket)
{
    if (!m_buffers.contains(socket))
        return;
    QByteArray &buffer = m_buffers[socket];
    buffer.append(socket->readAll());
    if (buffer.size() > kMaxRequestBytes) {
        socket->abort();
        return;
    }
    // A read may bring part of a request or more than one, so the loop runs until no complete
    // request is left.
    for (;;) {
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        Request request;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.target = first.value(1);
        qint64 length = 0;
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const int colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = line.left(colon).trimmed();
            const QByteArray value = line.mid(colon + 1).trimmed();
            request.headers.append(qMakePair(name, value));
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
                length = value.toLongLong();
        }
        // With headerEnd at 60 and a Content-Length of 5, the body starts at 64 and 69 bytes are
        // needed. At 66 the bytes stay buffered and the headers are parsed afresh on the next
        // read.
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.mid(headerEnd + 4, int(length));
        buffer.remove(0, headerEnd + 4 + int(length));
        request.url = QUrl(baseUrl()).resolved(QUrl::fromEncoded(request.target));
        // Recorded before it is answered, so silent and delayed routes count as well.
        m_requests.append(request);
        emit requestReceived(request);
        answer(socket, request);
    }
}

void TestWebServer::answer(QTcpSocket *socket, const Request &request)
{
    Reply reply = Reply::withStatus(404, "not found");
    const QString path = request.path();
    auto it = m_routes.constFind(path);
    if (it != m_routes.constEnd()) {
        reply = it.value()(request);
    } else {
        for (const auto &d : m_directories) {
            if (!path.startsWith(d.first))
                continue;
            const QString relative = path.mid(d.first.size());
            // Such a path keeps the 404, since it could name a file above the directory. Only a
            // whole ".." segment matters: "a..b" is an ordinary name.
            if (relative.split('/').contains(QStringLiteral("..")))
                break;
            QFile file(QDir(d.second).filePath(relative));
            if (QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly))
                reply = Reply::bytes(file.readAll());
            // The first prefix that matches decides, in the order of the serveDirectory calls,
            // even if the file is missing there.
            break;
        }
    }
    if (reply.silent)
        return;
    if (reply.delayMs > 0) {
        QPointer<QTcpSocket> guard(socket);
        // The client may hang up during the delay; then nothing is written, but replySent is still
        // emitted so that a waiting test can go on.
        QTimer::singleShot(reply.delayMs, this, [this, guard, reply, path] {
            if (guard)
                writeReply(guard, reply);
            emit replySent(path);
        });
        return;
    }
    writeReply(socket, reply);
    emit replySent(path);
}

void TestWebServer::writeReply(QTcpSocket *socket, const Reply &reply)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    out += "Content-Type: " + reply.contentType + "\r\n";
    out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    for (const auto &h : reply.headers)
        out += h.first + ": " + h.second + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += reply.body;
    socket->write(out);
    // Closes only after the bytes queued by write have gone out.
    socket->disconnectFromHost();
}
