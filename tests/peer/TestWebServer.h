#ifndef TESTWEBSERVER_H
#define TESTWEBSERVER_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>

class QTcpServer;
class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for tests: it stands in for the
// operator's web host. Routes are exact paths (the query is not part of the
// match); an unknown path answers 404. Every request is recorded.
//
//   TestWebServer web;
//   web.listen();
//   web.route("/gamec/html/register.html", TestWebServer::Reply::html("<html>..</html>"));
//   web.route("/mail", [](const TestWebServer::Request &r) { return TestWebServer::Reply::json(...); });
//   ... web.baseUrl() is "http://127.0.0.1:<port>"
class TestWebServer : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QByteArray method;
        QByteArray target;   // path and query as sent
        QUrl url;            // the target parsed against the server's base URL
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;

        QString path() const { return url.path(); }
        QByteArray header(const QByteArray &name) const;
    };

    struct Reply
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "text/html; charset=utf-8";
        QList<QPair<QByteArray, QByteArray>> headers;
        int delayMs = 0;     // answer only after this long
        bool silent = false; // never answer; keep the connection open

        static Reply html(const QByteArray &body) { Reply r; r.body = body; return r; }
        static Reply json(const QByteArray &body)
        {
            Reply r;
            r.body = body;
            r.contentType = "application/json; charset=utf-8";
            return r;
        }
        static Reply bytes(const QByteArray &body, const QByteArray &type = "application/octet-stream")
        {
            Reply r;
            r.body = body;
            r.contentType = type;
            return r;
        }
        static Reply withStatus(int status, const QByteArray &body = QByteArray())
        {
            Reply r;
            r.status = status;
            r.body = body;
            return r;
        }
        static Reply silence() { Reply r; r.silent = true; return r; }
    };

    using Handler = std::function<Reply(const Request &)>;

    explicit TestWebServer(QObject *parent = nullptr);
    ~TestWebServer() override;

    // Listens on 127.0.0.1; port 0 picks a free one.
    bool listen(quint16 port = 0);
    void close();
    quint16 port() const;
    QString baseUrl() const;   // "http://127.0.0.1:<port>"
    QString hostAndPort() const; // "127.0.0.1:<port>"

    void route(const QString &path, const Reply &reply);
    void route(const QString &path, Handler handler);
    void unroute(const QString &path);
    // Serves the files below dir under urlPrefix ("/update/" + relative path).
    void serveDirectory(const QString &urlPrefix, const QString &dir);

    QList<Request> requests() const { return m_requests; }
    int requestCount(const QString &path) const;
    void clearRequests() { m_requests.clear(); }

    // Waits (running the event loop) until a request for path has arrived.
    bool waitForRequest(const QString &path, int timeoutMs = 5000);

signals:
    void requestReceived(const TestWebServer::Request &request);
    // The reply to a request for path has been written, or its time came
    // after the client had hung up (a delayed reply to an aborted request).
    void replySent(const QString &path);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Request &request);
    static void writeReply(QTcpSocket *socket, const Reply &reply);

    QTcpServer *m_server;
    QHash<QString, Handler> m_routes;
    QList<QPair<QString, QString>> m_directories;
    QList<Request> m_requests;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

#endif
