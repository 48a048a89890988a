/*
 * Restricts what embedded pages can do and decides which of them get an object of the program in
 * their script. Apply prepares the page, its settings and its network manager. AddBridgeObject
 * asks FrameMayUseBridge, which judges an http or https document by its origin and any other by
 * where its file lies on disk. ReduceReferrer stands apart and works on single requests.
 */
#include "WebViewPolicy.h"

#include "ClientWebPage.h"
#include "GuardedNetworkAccessManager.h"
#include "LogSafeUrl.h"
#include "ResourcePaths.h"
#include "WebPageUrls.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QNetworkRequest>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSecurityOrigin>
#include <QWebSettings>
#include <QWebView>

void WebViewPolicy::Apply(QWebView *view)
{
    if (!view)
        return;
    // A page that already is a ClientWebPage stays, so applying the policy twice does not lose the
    // connections made to it.
    if (!qobject_cast<ClientWebPage *>(view->page()))
        view->setPage(new ClientWebPage(view));
    Apply(view->page());
}

void WebViewPolicy::Apply(QWebPage *page)
{
    if (!page)
        return;
    // These are the page's own settings, not the global ones, so each page needs its own Apply.
    QWebSettings *settings = page->settings();
    settings->setAttribute(QWebSettings::PluginsEnabled, false);
    settings->setAttribute(QWebSettings::JavaEnabled, false);
    settings->setAttribute(QWebSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebSettings::JavascriptCanAccessClipboard, false);
    settings->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebSettings::DeveloperExtrasEnabled, false);
    settings->setAttribute(QWebSettings::WebSecurityEnabled, true);
    settings->setAttribute(QWebSettings::AllowRunningInsecureContent, false);
    settings->setAttribute(QWebSettings::XSSAuditingEnabled, true);
    if (!qobject_cast<GuardedNetworkAccessManager *>(page->networkAccessManager()))
        page->setNetworkAccessManager(new GuardedNetworkAccessManager(page));
}

bool WebViewPolicy::IsRemoteScheme(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool WebViewPolicy::MayUseBridge(const QUrl &url)
{
    if (IsRemoteScheme(url))
        return WebPageUrls::IsWebHostOrigin(url);
    // Schemes such as "about" or "data" end here too and are refused, not being local files.
    return IsLocalPageOfOurs(url);
}

bool WebViewPolicy::IsLocalPageOfOurs(const QUrl &url)
{
    // A file URL with a host names a network share, not a file of this machine.
    if (!url.isLocalFile() || !url.host().isEmpty())
        return false;
    // The canonical path has links and ".." resolved, so a file is judged by where it really lies.
    // It is empty when the file does not exist.
    const QString file = QFileInfo(url.toLocalFile()).canonicalFilePath();
    if (file.isEmpty())
        return false;
    const QStringList roots = QStringList() << GetApplicationDirectory() << GetBaseDirectory();
    for (const QString &root : roots) {
        const QString data = QFileInfo(root + QStringLiteral("/data")).canonicalFilePath();
        // An empty data path would leave "/" as the beginning, which any absolute Unix path has.
        // The added "/" keeps "/app/database/x" from counting as below "/app/data".
        if (!data.isEmpty() && file.startsWith(data + QLatin1Char('/')))
            return true;
    }
    return false;
}

bool WebViewPolicy::FrameMayUseBridge(QWebFrame *frame)
{
    if (!frame)
        return false;
    const QWebSecurityOrigin origin = frame->securityOrigin();
    QUrl shown;
    shown.setScheme(origin.scheme());
    // An origin has no path, so a local document has to be judged by the frame's address.
    if (!IsRemoteScheme(shown))
        return IsLocalPageOfOurs(frame->url());
    shown.setHost(origin.host());
    // Without a port here, IsSameOrigin falls back on 80 or 443.
    if (origin.port() > 0)
        shown.setPort(origin.port());
    return MayUseBridge(shown);
}

bool WebViewPolicy::AddBridgeObject(QWebFrame *frame, QObject *object, const QString &name)
{
    if (!frame || !object)
        return false;
    if (!FrameMayUseBridge(frame)) {
        qDebug().noquote() << "no page object for" << LogSafeUrl(frame->url());
        return false;
    }
    // A new document clears the script's window object, so the object has to be added, and the
    // frame judged, again for each one.
    frame->addToJavaScriptWindowObject(name, object);
    return true;
}

bool WebViewPolicy::ReduceReferrer(QNetworkRequest &request)
{
    static const QByteArray header = QByteArrayLiteral("Referer");
    const QByteArray referrer = request.rawHeader(header);
    if (referrer.isEmpty())
        return false;
    const QUrl page = QUrl::fromEncoded(referrer);
    if (WebPageUrls::IsSameOrigin(page, request.url()))
        return false;
    QByteArray origin;
    if (IsRemoteScheme(page) && !page.host().isEmpty())
        origin = page.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
                     .toEncoded()
            + '/';
    // The header already was the bare origin, so nothing changes and the answer is false.
    if (origin == referrer)
        return false;
    // A null value takes the header away.
    request.setRawHeader(header, origin);
    return true;
}
