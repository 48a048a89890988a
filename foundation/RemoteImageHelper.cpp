/*
 * Runs one HTTP GET at a time and reports its outcome by signal, under the image id given last.
 * Download drops any earlier request, checks the address and starts the new one; DownloadFinished
 * then sorts the result into a picture, an answer without one, or a failure. They share m_reply,
 * which is set only while a request is in flight and tells the current reply from a stale one.
 */
#include "RemoteImageHelper.h"

#include "FunctionTrace.h"
#include "LogSafeUrl.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

const int RemoteImageHelper::DEFAULT_TRANSFER_TIMEOUT_MS = 20000;

namespace
{
void RegisterPixmapMetaType()
{
    // A function-local static is initialised once, under the runtime's lock.
    static const bool registered = [] {
        qRegisterMetaType<boost::shared_ptr<QPixmap>>();
        qRegisterMetaType<boost::shared_ptr<QPixmap>>("shared_ptr<QPixmap>");
        return true;
    }();
    Q_UNUSED(registered);
}
}

RemoteImageHelper::RemoteImageHelper()
    : QObject(nullptr),
      m_network(new QNetworkAccessManager(this)),
      m_imageId(0),
      m_transferTimeout(DEFAULT_TRANSFER_TIMEOUT_MS)
{
    RegisterPixmapMetaType();
}

RemoteImageHelper::~RemoteImageHelper()
{
    ForgetDownload();
}

void RemoteImageHelper::SetTransferTimeout(int ms)
{
    m_transferTimeout = ms;
}

void RemoteImageHelper::Download(int imageId, const QString &url)
{
    TRACE_FUNCTION("RemoteImageHelper::Download");
    m_imageId = imageId;
    ForgetDownload();
    m_buffer.clear();

    QUrl address(url);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        // A bad address is reported before Download returns, so the failure signal has to be
        // connected by then.
        ReportFailure(QStringLiteral("not an http address: ") + LogSafeUrl(url));
        return;
    }
    // Only the path is asked for; a query in the address is not sent.
    address.setQuery(QString());
    address.setFragment(QString());

    QNetworkRequest request(address);
    // Redirects are not followed: a 302 arrives in DownloadFinished as an ordinary answer and ends
    // as a null pixmap.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(m_transferTimeout);
    m_reply = m_network->get(request);
    connect(m_reply.data(), &QNetworkReply::finished, this, &RemoteImageHelper::DownloadFinished);
}

void RemoteImageHelper::DownloadFinished()
{
    TRACE_FUNCTION("RemoteImageHelper::DownloadFinished");
    QNetworkReply *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply || reply != m_reply)
        return;
    // Cleared before the result is emitted, so a receiver already sees IsDownloading() false and
    // can call Download from its slot.
    m_reply = nullptr;
    reply->deleteLater();

    // A reply the web host answered with a status (an error page, a
    // redirect) is a completed download that brought no picture; only a
    // reply that never completed (no answer, a time-out, a broken transfer)
    // is a failure.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    // A 404 has a status and a content error, so it counts as answered. A connection lost after a
    // 200 header has a status too, but its network error lies outside both ranges and makes it a
    // failure.
    const bool answered = status.isValid()
        && (error == QNetworkReply::NoError
            || (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError)
            || (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError));
    if (!answered) {
        ReportFailure(QStringLiteral("%1 for %2").arg(reply->errorString(), LogSafeUrl(reply->url())));
        return;
    }
    boost::shared_ptr<QPixmap> image(new QPixmap);
    const int code = status.toInt();
    if (code >= 200 && code <= 299) {
        m_buffer = reply->readAll();
        image->loadFromData(m_buffer);
        m_buffer.clear();
    } else {
        qDebug().noquote() << "no picture: status" << code << "for" << LogSafeUrl(reply->url());
    }
    emit ImageDownloaded(m_imageId, image);
}

void RemoteImageHelper::ForgetDownload()
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    // abort() emits finished before it returns; with m_reply cleared and the connection cut
    // beforehand, DownloadFinished cannot take the dropped reply for a live one.
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->deleteLater();
}

void RemoteImageHelper::ReportFailure(const QString &reason)
{
    qDebug().noquote() << "picture download failed:" << reason;
    emit ImageDownloadFailed(m_imageId);
}
