#ifndef AVATARUPLOADER_H
#define AVATARUPLOADER_H

#include <QByteArray>
#include <QObject>
#include <QPointer>

class QImage;
class QNetworkAccessManager;
#include <QNetworkReply>

// Posts the player's new avatar to the web host, one upload at a time, and
// reports whether the web host took it. Destroying the uploader drops an
// upload that has not finished, without a report.
class AvatarUploader : public QObject
{
    Q_OBJECT
public:
    static const int DEFAULT_TRANSFER_TIMEOUT_MS = 30000;

    explicit AvatarUploader(QObject *parent = nullptr);
    ~AvatarUploader() override;

    // Encodes the picture as JPEG (a null picture as no bytes) and posts it
    // with the logged-in player's id and web credential. False, and nothing
    // sent, while an upload is still running.
    bool Start(const QImage &thumbnail);
    bool IsBusy() const { return m_reply != nullptr; }

    void SetTransferTimeout(int ms) { m_transferTimeout = ms; }

    static QByteArray EncodeJpeg(const QImage &thumbnail);

signals:
    // Failure: no answer, an HTTP status other than 2xx, or an answer that
    // does not say the picture was saved.
    void SignalUploadFinished(bool success);

private slots:
    void OnReplyFinished();

private:
    QNetworkAccessManager *m_network;
    QPointer<QNetworkReply> m_reply;
    int m_transferTimeout;
};

#endif
