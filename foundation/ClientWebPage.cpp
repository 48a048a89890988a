#include "ClientWebPage.h"

#include "GuardedNetworkAccessManager.h"
#include "LinkOpener.h"
#include "LogSafeUrl.h"
#include "WebPageUrls.h"
#include "WebViewPolicy.h"

#include <QDebug>
#include <QEvent>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QWebFrame>
#include <QWebSecurityOrigin>
#include <QWidget>

namespace
{
// True when the frame or a frame inside it shows a page of the web that is
// not the operator's, judged by the origin the engine gave it.
bool ShowsStrangersPage(QWebFrame *frame)
{
    QUrl origin;
    origin.setScheme(frame->securityOrigin().scheme());
    if (WebViewPolicy::IsRemoteScheme(origin) && !WebViewPolicy::FrameMayUseBridge(frame))
        return true;
    for (QWebFrame *child : frame->childFrames()) {
        if (ShowsStrangersPage(child))
            return true;
    }
    return false;
}
}

ClientWebPage::ClientWebPage(QObject *parent)
    : QWebPage(parent)
{
    connect(mainFrame(), &QWebFrame::loadStarted, this, [this]() { m_failedUrl.clear(); });
}

bool ClientWebPage::supportsExtension(Extension extension) const
{
    return extension == ErrorPageExtension || QWebPage::supportsExtension(extension);
}

bool ClientWebPage::extension(Extension extension, const ExtensionOption *option, ExtensionReturn *output)
{
    if (extension != ErrorPageExtension || !option || !output)
        return QWebPage::extension(extension, option, output);
    const ErrorPageExtensionOption *failure = static_cast<const ErrorPageExtensionOption *>(option);
    ErrorPageExtensionReturn *page = static_cast<ErrorPageExtensionReturn *>(output);
    qDebug().noquote() << "the page" << LogSafeUrl(failure->url) << "could not be loaded:" << failure->errorString;
    page->contentType = QStringLiteral("text/html");
    page->encoding = QStringLiteral("utf-8");
    page->content = NoticeHtml().toUtf8();
    if (failure->frame == mainFrame()) {
        m_failedUrl = failure->url;
        WatchWindow();
    }
    return true;
}

QString ClientWebPage::NoticeHtml()
{
    const QString first = tr("This page cannot be shown at the moment.").toHtmlEscaped();
    const QString second = tr("It is loaded again the next time this window is shown.").toHtmlEscaped();
    return QStringLiteral(
               "<html style=\"height:100%;overflow:hidden;\"><head><meta charset=\"utf-8\"></head>"
               "<body style=\"margin:0;height:100%;overflow:hidden;background:#26333d;\">"
               "<table style=\"width:100%;height:100%;border-collapse:collapse;\"><tr>"
               "<td style=\"text-align:center;vertical-align:middle;padding:2px 6px;"
               "font-family:'WenQuanYi Micro Hei',sans-serif;font-size:12px;line-height:17px;color:#e3d7b0;\">"
               "%1<br>%2</td></tr></table></body></html>")
        .arg(first, second);
}

bool ClientWebPage::acceptNavigationRequest(QWebFrame *frame, const QNetworkRequest &request, NavigationType type)
{
    const QUrl url = request.url();
    if (LinkOpener::IsInternalLink(url)) {
        if (type == NavigationTypeLinkClicked && IsAskedByPageOfOurs(request))
            HandOn(url);
        else
            qDebug().noquote() << "ignoring a client link not clicked on an operator's page:" << LogSafeUrl(url);
        return false;
    }
    if (frame && frame == mainFrame()) {
        if (WebViewPolicy::IsRemoteScheme(url) && !WebPageUrls::IsWebHostOrigin(url)) {
            HandOn(url);
            return false;
        }
        if (!WebViewPolicy::IsRemoteScheme(url) && !IsAskedByPageOfOurs(request)) {
            qDebug().noquote() << "a stranger's page may not replace the view's";
            return false;
        }
    }
    if (frame && frame != mainFrame() && LoadWithOriginReferrer(frame, request, type))
        return false;
    const bool accepted = QWebPage::acceptNavigationRequest(frame, request, type);
    GuardedNetworkAccessManager *network = qobject_cast<GuardedNetworkAccessManager *>(networkAccessManager());
    if (accepted && network)
        network->ExpectNavigation(frame, url);
    return accepted;
}

bool ClientWebPage::IsAskedByPageOfOurs(const QNetworkRequest &request) const
{
    // The frame a request is for (another one, or a new window) need not be
    // the one that asked for it; the engine names the page that asked as the
    // referrer. Without one (the program's own loads, a local page, or a page
    // that holds it back) no stranger may have asked while none is shown.
    const QByteArray referrer = request.rawHeader(QByteArrayLiteral("Referer"));
    if (referrer.isEmpty())
        return !ShowsStrangersPage(mainFrame());
    return WebViewPolicy::MayUseBridge(QUrl::fromEncoded(referrer));
}

void ClientWebPage::HandOn(const QUrl &url)
{
    if (linkDelegationPolicy() == DontDelegateLinks) {
        qDebug().noquote() << "this view does not follow" << LogSafeUrl(url);
        return;
    }
    emit linkClicked(url);
}

bool ClientWebPage::LoadWithOriginReferrer(QWebFrame *frame, const QNetworkRequest &request, NavigationType type)
{
    // A frame's document can read its referrer: a frame of another site is
    // loaded again with the page's origin alone. A form's body could not go
    // with it; the form's request still sends the origin alone.
    if (type == NavigationTypeFormSubmitted || type == NavigationTypeFormResubmitted)
        return false;
    QNetworkRequest again(request);
    if (!WebViewPolicy::ReduceReferrer(again))
        return false;
    QPointer<QWebFrame> target(frame);
    QTimer::singleShot(0, this, [target, again]() {
        if (target)
            target->load(again);
    });
    return true;
}

void ClientWebPage::WatchWindow()
{
    QWidget *window = view() ? view()->window() : nullptr;
    if (window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

bool ClientWebPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Show && !m_failedUrl.isEmpty()) {
        // The window's own show handling may load a page of its own; only
        // when it has not does the failed page come again.
        QTimer::singleShot(0, this, [this]() {
            if (m_failedUrl.isEmpty())
                return;
            const QUrl url = m_failedUrl;
            qDebug().noquote() << "loading again" << LogSafeUrl(url);
            mainFrame()->load(url);
        });
    }
    return QWebPage::eventFilter(watched, event);
}
