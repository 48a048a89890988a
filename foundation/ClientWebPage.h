#ifndef CLIENTWEBPAGE_H
#define CLIENTWEBPAGE_H

#include <QPointer>
#include <QUrl>
#include <QWebPage>

class QWidget;

// The page of every embedded web view (WebViewPolicy::Apply gives each view
// one). When a page cannot be loaded (the web host is down, say), the view
// shows a short notice of the client's own, in its language, instead of the
// web engine's error page; the page is loaded again the next time the view's
// window is shown, unless something else is loaded first.
//
// It also decides where the view may go. The view itself shows the
// operator's origin only: any other address its main frame would go to (a
// link, a script, a redirect) is handed on as a clicked link, which the link
// opener sends to the system browser; a page of another site may not put
// anything else there either. Frames inside an operator's page may show
// other sites, which see the page's origin alone as their referrer. A link
// to the client's own pseudo host is a command only when the player's click
// was on a page of ours.
class ClientWebPage : public QWebPage
{
    Q_OBJECT
public:
    explicit ClientWebPage(QObject *parent = nullptr);

    bool supportsExtension(Extension extension) const override;
    bool extension(Extension extension, const ExtensionOption *option = nullptr,
                   ExtensionReturn *output = nullptr) override;

    // The page that could not be loaded into the main frame, until the next
    // load starts; empty otherwise.
    QUrl GetFailedUrl() const { return m_failedUrl; }

    // The notice, as HTML, in the language of the installed translation.
    static QString NoticeHtml();

protected:
    bool acceptNavigationRequest(QWebFrame *frame, const QNetworkRequest &request, NavigationType type) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void WatchWindow();
    bool IsAskedByPageOfOurs(const QNetworkRequest &request) const;
    void HandOn(const QUrl &url);
    bool LoadWithOriginReferrer(QWebFrame *frame, const QNetworkRequest &request, NavigationType type);

    QUrl m_failedUrl;
    QPointer<QWidget> m_window;
};

#endif
