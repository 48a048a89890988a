#include "WebViewPolicy.h"

#include "ClientWebPage.h"
#include "GuardedNetworkAccessManager.h"
#include "LogSafeUrl.h"
#include "ResourcePaths.h"
#include "WebPageUrls.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>

void WebViewPolicy::Apply(QWebView *view)
{
    if (!view)
        return;
    if (!qobject_cast<ClientWebPage *>(view->page()))
        view->setPage(new ClientWebPage(view));
    Apply(view->page());
}

void WebViewPolicy::Apply(QWebPage *page)
{
    if (!page)
        return;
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
    return IsLocalPageOfOurs(url);
}

bool WebViewPolicy::IsLocalPageOfOurs(const QUrl &url)
{
    if (!url.isLocalFile() || !url.host().isEmpty())
        return false;
    const QString file = QFileInfo(url.toLocalFile()).canonicalFilePath();
    if (file.isEmpty())
        return false;
    const QStringList roots = QStringList() << GetApplicationDirectory() << GetBaseDirectory();
    for (const QString &root : roots) {
        const QString data = QFileInfo(root + QStringLiteral("/data")).canonicalFilePath();
        if (!data.isEmpty() && file.startsWith(data + QLatin1Char('/')))
            return true;
    }
    return false;
}

bool WebViewPolicy::AddBridgeObject(QWebFrame *frame, QObject *object, const QString &name)
{
    if (!frame || !object)
        return false;
    if (!MayUseBridge(frame->url())) {
        qDebug().noquote() << "no page object for" << LogSafeUrl(frame->url());
        return false;
    }
    frame->addToJavaScriptWindowObject(name, object);
    return true;
}
