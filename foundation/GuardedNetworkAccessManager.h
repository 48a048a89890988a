#ifndef GUARDEDNETWORKACCESSMANAGER_H
#define GUARDEDNETWORKACCESSMANAGER_H

#include <QNetworkAccessManager>

// The network access of one embedded web page. A document that does not come
// from an http or https host (our local pages, HTML set by the program) gets
// no network resource: its images, scripts and requests to remote hosts are
// refused. Loading a new document into the frame is not affected.
class GuardedNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT
public:
    explicit GuardedNetworkAccessManager(QObject *parent = nullptr);

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override;
};

#endif
