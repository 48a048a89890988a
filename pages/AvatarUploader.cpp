/*
 * Sends an avatar picture with the session's player id and key, and turns the reply into a single
 * success flag. Start() encodes the picture, builds the request and posts it; OnReplyFinished()
 * later judges the reply and emits the result. m_reply is the state between them: while it is set,
 * a second Start() is refused.
 */
#include "AvatarUploader.h"

#include "AvatarUploadRequest.h"
#include "FunctionTrace.h"
#include "LogSafeUrl.h"
#include "SessionData.h"
#include "WebPageUrls.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

AvatarUploader::AvatarUploader(QObject *parent)
    : QObject(parent),
      m_network(new QNetworkAccessManager(this)),
      m_transferTimeout(DEFAULT_TRANSFER_TIMEOUT_MS)
{
}

AvatarUploader::~AvatarUploader()
{
    // Disconnecting comes first because abort() emits finished(), which would otherwise run
    // OnReplyFinished() and signal a result in the middle of destruction.
    if (m_reply) {
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->abort();
        delete m_reply.data();
    }
}

QByteArray AvatarUploader::EncodeJpeg(const QImage &thumbnail)
{
    QByteArray jpeg;
    if (thumbnail.isNull())
        return jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // A failed encoding may leave some bytes behind; clearing them keeps half a picture from being
    // sent.
    if (!thumbnail.save(&buffer, "JPG"))
        jpeg.clear();
    return jpeg;
}

bool AvatarUploader::Start(const QImage &thumbnail)
{
    TRACE_FUNCTION("AvatarUploader::Start");
    if (IsBusy())
        return false;
    SessionData &session = SessionData::Instance();
    const PlayerPtr player = session.GetCurrentPlayer();
    // Without a current player the id is 0, and the picture is named "0.jpg".
    const qint64 playerId = player ? player->GetPlayerId() : 0;
    const QByteArray body =
        AvatarUploadRequest::BuildBody(playerId, EncodeJpeg(thumbnail), session.GetUserKey(true));

    const QUrl url(WebPageUrls::Url(WebPageUrls::AvatarUploadPath()));
    QNetworkRequest request(url);
    for (const QPair<QByteArray, QByteArray> &field : AvatarUploadRequest::HeaderFields(WebPageUrls::AvatarUploadHost()))
        request.setRawHeader(field.first, field.second);
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    // A redirect is not followed: a 302 reaches OnReplyFinished() as it is and fails the 2xx test
    // there.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(m_transferTimeout);
    // The body holds the credential: only the address goes to the log.
    qDebug().noquote() << "uploading the avatar to" << LogSafeUrl(url) << "," << body.size() << "bytes";
    m_reply = m_network->post(request, body);
    connect(m_reply, &QNetworkReply::finished, this, &AvatarUploader::OnReplyFinished);
    return true;
}

void AvatarUploader::OnReplyFinished()
{
    TRACE_FUNCTION("AvatarUploader::OnReplyFinished");
    QNetworkReply *reply = m_reply;
    // Cleared before the signal goes out, so that a slot connected to it can already call Start()
    // again.
    m_reply = nullptr;
    if (!reply)
        return;
    // The reply is still emitting its signal here, so it may only be deleted later, from the event
    // loop.
    reply->deleteLater();
    // Reads 0 when no HTTP answer arrived, as after a timeout, and so falls outside 2xx.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    bool success = false;
    if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300)
        success = AvatarUploadRequest::IsSuccessAnswer(reply->readAll());
    else
        qDebug().noquote() << "avatar upload failed: status" << status << reply->errorString();
    emit SignalUploadFinished(success);
}
