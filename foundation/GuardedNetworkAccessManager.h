#ifndef GUARDEDNETWORKACCESSMANAGER_H
#define GUARDEDNETWORKACCESSMANAGER_H

#include <QHash>
#include <QNetworkAccessManager>
#include <QUrl>

class QWebFrame;

// The network access of one embedded web page. A document that does not come
// from an http or https host (our local pages, HTML set by the program) gets
// no network resource: its images, scripts and requests to remote hosts are
// refused. Loading a new document into the frame is not affected. A request
// to another origin than its page's carries that page's origin alone as its
// Referer.
class GuardedNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT
public:
    explicit GuardedNetworkAccessManager(QObject *parent = nullptr);

    // The page let the frame go to url (its next document, or where a
    // redirect of its document leads): a request of the frame for url is that
    // navigation, whatever the frame shows now.
    void ExpectNavigation(QWebFrame *frame, const QUrl &url);

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override;

private:
    QHash<QObject *, QUrl> m_navigations;
};

#endif
