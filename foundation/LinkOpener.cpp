/*
 * Sorts clicked links into client commands, pages loaded in the same view, and addresses for the
 * system browser. Attached views deliver their clicks to OpenLink, while other code can enter
 * through OpenInternalLink or OpenInBrowser. Commands depend on the lobby window and the two
 * registered openers, and do nothing when the one they need is absent. The list of attached views
 * also decides which pointers Reload may use.
 */
#include "LinkOpener.h"

#include "CommonInfoDialog.h"
#include "FunctionTrace.h"
#include "LinkPageOpener.h"
#include "LinkWindowOpener.h"
#include "LogSafeUrl.h"
#include "SessionData.h"
#include "WebPageUrls.h"
#include "WebViewPolicy.h"

#include <QApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QUrlQuery>
#include <QWebPage>
#include <QWebView>
#include <QWidget>

// A reserved name (RFC 2606) that can never be a real server.
const char *const LinkOpener::INTERNAL_HOST = "client.karvemo.invalid";

namespace
{
// Holds the handler that was active before, to which cleaned lines are passed. There is one slot,
// so CredentialFreeLog objects must not be nested: the inner one would store LogWithoutCredential
// here, and that function would then call itself without end.
QtMessageHandler g_logBeforeBrowser = nullptr;

void LogWithoutCredential(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_logBeforeBrowser(type, context, LogSafeUrl(message));
}

// The platform's services write the whole address into their own warnings
// (no browser found), web credential and all; while they have it, every log
// line goes out without it.
class CredentialFreeLog
{
public:
    CredentialFreeLog() { g_logBeforeBrowser = qInstallMessageHandler(LogWithoutCredential); }
    ~CredentialFreeLog() { qInstallMessageHandler(g_logBeforeBrowser); }
};
}

bool LinkOpener::IsInternalLink(const QUrl &url)
{
    return url.host().compare(QLatin1String(INTERNAL_HOST), Qt::CaseInsensitive) == 0;
}

LinkOpener &LinkOpener::Instance()
{
    static LinkOpener opener;
    if (!opener.m_initialised)
        opener.Initialise();
    return opener;
}

LinkOpener::LinkOpener()
    : m_initialised(false)
{
}

void LinkOpener::Initialise()
{
    m_internalHost = QString::fromLatin1(INTERNAL_HOST);
    m_pagePrefix = QStringLiteral("/gamec/");
    m_initialised = true;
}

void LinkOpener::SetPageOpener(const boost::shared_ptr<LinkPageOpener> &opener)
{
    m_pageOpener = opener;
}

boost::shared_ptr<LinkPageOpener> LinkOpener::GetPageOpener() const
{
    return m_pageOpener;
}

void LinkOpener::SetWindowOpener(const boost::shared_ptr<LinkWindowOpener> &opener)
{
    m_windowOpener = opener;
}

boost::shared_ptr<LinkWindowOpener> LinkOpener::GetWindowOpener() const
{
    return m_windowOpener;
}

void LinkOpener::Attach(QWebView *view)
{
    TRACE_FUNCTION("LinkOpener::Attach");
    if (!view)
        return;
    // The policy comes first because link delegation is set on the page object, and would be lost
    // if the page were replaced afterwards.
    WebViewPolicy::Apply(view);
    view->page()->setLinkDelegationPolicy(QWebPage::DelegateExternalLinks);
    // A unique connection works with a member function but not with a lambda. Without it, a view
    // attached twice would open each link twice.
    connect(view, &QWebView::linkClicked, this, &LinkOpener::OpenLink, Qt::UniqueConnection);
    m_views.removeAll(QPointer<QWebView>());
    if (!IsAttached(view))
        m_views.append(view);
}

bool LinkOpener::IsAttached(QObject *view) const
{
    if (!view)
        return false;
    // Compares addresses only and does not look into the argument, so even a pointer to a
    // destroyed view may be passed.
    for (const QPointer<QWebView> &attached : m_views) {
        if (attached.data() == view)
            return true;
    }
    return false;
}

void LinkOpener::OpenLink(const QUrl &url)
{
    TRACE_FUNCTION("LinkOpener::OpenLink");
    // The sender is the clicked view when a signal led here. In a direct call it is null, and a
    // link under the page prefix is then not loaded.
    QWebView *sourceView = qobject_cast<QWebView *>(sender());
    qDebug().noquote() << "link clicked:" << LogSafeUrl(url);

    // Commands are tested first, since the pseudo host has no server and its links must not reach
    // a view or the browser.
    if (IsInternalLink(url)) {
        OpenInternal(url, sourceView);
        return;
    }
    if (WebViewPolicy::IsRemoteScheme(url) && WebPageUrls::IsWebHostOrigin(url)) {
        // On the web host, "/gamec/help" stays in the view, while "/news" goes to the browser.
        if (url.path().startsWith(m_pagePrefix)) {
            if (sourceView)
                sourceView->load(url);
        } else {
            OpenInBrowser(url);
        }
        return;
    }
    // In-page anchors of other sites are not worth a browser window.
    if (url.isValid() && !url.isEmpty() && !url.hasFragment())
        OpenInBrowser(url);
}

void LinkOpener::OpenInternalLink(const QString &url)
{
    TRACE_FUNCTION("LinkOpener::OpenInternalLink");
    OpenInternal(QUrl(url), nullptr);
}

void LinkOpener::OpenInternal(const QUrl &url, QWebView *sourceView)
{
    const QString path = url.path();
    const QUrlQuery query(url);
    QWidget *lobby = SessionData::Instance().GetLobbyWindow();
    LinkWindowOpener *opener = m_windowOpener.get();

    // Paths are compared whole, with their closing slash: "/lobby" without it matches no command
    // and is only logged.
    if (path == QLatin1String("/lobby/")) {
        if (lobby) {
            lobby->raise();
            lobby->activateWindow();
        }
    } else if (path == QLatin1String("/contest/")) {
        bool ok = false;
        // A missing "ctid" gives an empty text, which fails to convert just as "12a" does. The
        // flag keeps such links from opening contest 0.
        const int contestId = query.queryItemValue(QStringLiteral("ctid")).toInt(&ok, 10);
        if (ok && lobby && opener)
            opener->OpenContestLobby(lobby, contestId);
    } else if (path == QLatin1String("/user/image/")) {
        if (lobby && opener) {
            // The clipper is known here only as a QObject, so the connection uses signal and slot
            // names that are checked at run time. Renaming either one compiles but breaks the
            // reload after an image is accepted.
            QObject *clipper = opener->OpenImageClipper(lobby, sourceView);
            if (clipper)
                connect(clipper, SIGNAL(SignalImageClipOK(QObject*)), this, SLOT(Reload(QObject*)),
                        Qt::UniqueConnection);
        }
    } else if (path == QLatin1String("/user/")) {
        bool ok = false;
        // User ids are read as 64-bit numbers, unlike contest ids.
        const qint64 userId = query.queryItemValue(QStringLiteral("userid")).toLongLong(&ok, 10);
        if (ok && m_pageOpener)
            m_pageOpener->OpenOtherUser(userId);
    } else if (path == QLatin1String("/contactus/")) {
        if (m_pageOpener)
            m_pageOpener->OpenContactUs();
    } else {
        qDebug().noquote() << "no client command for" << LogSafeUrl(url);
    }
}

void LinkOpener::OpenInBrowser(const QUrl &url)
{
    TRACE_FUNCTION("LinkOpener::OpenInBrowser");
    // This method is public, so it tests the address itself instead of relying on OpenLink. A
    // "file:" or "mailto:" address stops here.
    if (!url.isValid() || url.host().isEmpty() || !WebViewPolicy::IsRemoteScheme(url)) {
        qDebug().noquote() << "not handing to the browser:" << LogSafeUrl(url);
        return;
    }
    qDebug().noquote() << "opening in the browser:" << LogSafeUrl(url);
    bool opened = false;
    {
        // The inner block ends the log filter as soon as the call returns, so the earlier handler
        // is back before any message is shown.
        CredentialFreeLog log;
        opened = QDesktopServices::openUrl(url);
    }
    if (!opened)
        ShowNoBrowser(url);
}

void LinkOpener::ShowNoBrowser(const QUrl &url)
{
    TRACE_FUNCTION("LinkOpener::ShowNoBrowser");
    qDebug().noquote() << "no web browser took" << LogSafeUrl(url);
    // The player's web credential is not shown on the screen.
    QUrl shown = url;
    QUrlQuery query(shown);
    query.removeAllQueryItems(QStringLiteral("cid"));
    // A query of "cid=abc&x=1" becomes "x=1". If "cid" was the only item, the null string removes
    // the question mark too.
    shown.setQuery(query.isEmpty() ? QString() : query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    CommonInfoDialog *message = new CommonInfoDialog(QApplication::activeWindow());
    // No pointer to the message is kept, so it deletes itself when the player closes it.
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->ShowInfo(CommonInfoDialog::Warning,
                      tr("No web browser could be started. Please open this address in a browser:\n%1")
                          .arg(shown.toString(QUrl::FullyEncoded)),
                      false);
}

// Runs when the image clipper reports success, with the object carried by its signal. The cast is
// valid because IsAttached has matched the address with a living QWebView in the list.
void LinkOpener::Reload(QObject *view)
{
    TRACE_FUNCTION("LinkOpener::Reload");
    // Only a view that is attached and still alive: the pointer may have
    // travelled through a window that outlived the view.
    if (IsAttached(view))
        static_cast<QWebView *>(view)->reload();
}
