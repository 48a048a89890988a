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
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void WatchWindow();

    QUrl m_failedUrl;
    QPointer<QWidget> m_window;
};

#endif
