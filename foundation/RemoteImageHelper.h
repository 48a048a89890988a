#ifndef REMOTEIMAGEHELPER_H
#define REMOTEIMAGEHELPER_H

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <boost/shared_ptr.hpp>

class QNetworkAccessManager;
class QNetworkReply;

Q_DECLARE_METATYPE(boost::shared_ptr<QPixmap>)

// Fetches one picture over HTTP (an avatar or a table background) and hands it
// over as a pixmap. One download at a time: a new one forgets the one in
// flight, which then reports nothing. Nothing is cached.
class RemoteImageHelper : public QObject
{
    Q_OBJECT
public:
    RemoteImageHelper();
    ~RemoteImageHelper() override;

    // Starts fetching the picture at url; imageId comes back with it.
    void Download(int imageId, const QString &url);

    // A download is in flight: it has neither completed nor failed yet.
    bool IsDownloading() const { return !m_reply.isNull(); }

    // Longest time a download may take before it counts as failed.
    void SetTransferTimeout(int ms);
    int GetTransferTimeout() const { return m_transferTimeout; }

    static const int DEFAULT_TRANSFER_TIMEOUT_MS;

signals:
    // Once per completed download: a reply with an HTTP status. The pixmap
    // is null when the reply is not a picture (an error page of the web
    // host, a status other than 2xx, say).
    void ImageDownloaded(int imageId, boost::shared_ptr<QPixmap> image);
    // A download that failed: no answer, a time-out, a broken transfer, or an
    // address that is not http or https. The caller keeps its picture.
    void ImageDownloadFailed(int imageId);

private slots:
    void DownloadFinished();

private:
    void ForgetDownload();
    void ReportFailure(const QString &reason);

    QByteArray m_buffer;
    QNetworkAccessManager *m_network;
    QPointer<QNetworkReply> m_reply;
    int m_imageId;
    int m_transferTimeout;
};

#endif
