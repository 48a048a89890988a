/*
 * Checks a web page's requests by the frame they come from before they reach the network.
 * ExpectNavigation has to record a new address before the frame requests it, or createRequest may
 * take that request for a resource of the local document.
 */
#include "GuardedNetworkAccessManager.h"

#include "LogSafeUrl.h"
#include "WebViewPolicy.h"

#include <QDebug>
#include <QNetworkRequest>
#include <QWebFrame>
#include <QWebSecurityOrigin>

GuardedNetworkAccessManager::GuardedNetworkAccessManager(QObject *parent)
    : QNetworkAccessManager(parent)
{
}

void GuardedNetworkAccessManager::ExpectNavigation(QWebFrame *frame, const QUrl &url)
{
    if (!frame)
        return;
    // Connects once per frame, however many navigations follow. Dropping the entry on destruction
    // keeps a later frame at the same memory address from inheriting it.
    if (!m_navigations.contains(frame))
        connect(frame, &QObject::destroyed, this, [this](QObject *gone) { m_navigations.remove(gone); });
    m_navigations.insert(frame, url);
}

QNetworkReply *GuardedNetworkAccessManager::createRequest(Operation op, const QNetworkRequest &request,
                                                          QIODevice *outgoingData)
{
    QWebFrame *frame = qobject_cast<QWebFrame *>(request.originatingObject());
    if (frame && WebViewPolicy::IsRemoteScheme(request.url())) {
        const QString origin = frame->securityOrigin().scheme().toLower();
        // Whatever is not http or https counts as local, including an origin with no scheme.
        const bool localDocument = origin != QLatin1String("http") && origin != QLatin1String("https");
        // The frame's own next document is a navigation, not a resource of
        // the local one.
        const bool navigation = request.url() == frame->requestedUrl()
            || (m_navigations.contains(frame) && m_navigations.value(frame) == request.url());
        if (localDocument && !navigation) {
            qDebug().noquote() << "local page may not fetch" << LogSafeUrl(request.url());
            // Asking for a blank page still gives the caller a reply object to wait on, and the
            // outgoing data is dropped.
            return QNetworkAccessManager::createRequest(op, QNetworkRequest(QUrl(QStringLiteral("about:blank"))),
                                                        nullptr);
        }
    }
    QNetworkRequest sent(request);
    WebViewPolicy::ReduceReferrer(sent);
    return QNetworkAccessManager::createRequest(op, sent, outgoingData);
}
