#ifndef LINKOPENER_H
#define LINKOPENER_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <boost/shared_ptr.hpp>

class LinkPageOpener;
class LinkWindowOpener;
class QWebView;

// Decides what a click on a link in an embedded web page does. Links to the
// client's own pseudo host are commands to the client (bring the lobby
// forward, open a tournament lobby, another player's page, the avatar
// clipper, the contact window); links to the operator's pages under "/gamec/"
// stay in the same view; other http and https links open in the system
// browser. One object for the whole process, used on the GUI thread only.
class LinkOpener : public QObject
{
    Q_OBJECT
public:
    static LinkOpener &Instance();

    // The pseudo host that the operator's pages use for links to the client.
    static const char *const INTERNAL_HOST;
    // True when the address is on the pseudo host (in any case).
    static bool IsInternalLink(const QUrl &url);

    // Makes the view hand every external link to OpenLink, once however
    // often it is attached, and applies the web view policy to it.
    void Attach(QWebView *view);

    // Routes a relative address such as "/contactus/" or "/user/?userid=42"
    // as a link to the internal host, without source view. A host in the
    // text is ignored.
    void OpenInternalLink(const QString &url);

    // Hands an http or https address to the default browser; any other
    // address is refused. Without a browser to take it, a message shows the
    // address (without the player's web credential).
    void OpenInBrowser(const QUrl &url);

    // The windows that internal links open: the player pages, registered
    // when the program starts, and the lobby's part (tournament lobbies, the
    // avatar clipper), registered by the lobby.
    void SetPageOpener(const boost::shared_ptr<LinkPageOpener> &opener);
    boost::shared_ptr<LinkPageOpener> GetPageOpener() const;
    void SetWindowOpener(const boost::shared_ptr<LinkWindowOpener> &opener);
    boost::shared_ptr<LinkWindowOpener> GetWindowOpener() const;

    QString GetInternalHost() const { return m_internalHost; }
    QString GetPagePrefix() const { return m_pagePrefix; }

public slots:
    void OpenLink(const QUrl &url);
    // Reloads the page of an attached web view; anything else is ignored.
    void Reload(QObject *view);

private:
    LinkOpener();
    void Initialise();
    void OpenInternal(const QUrl &url, QWebView *sourceView);
    void ShowNoBrowser(const QUrl &url);
    bool IsAttached(QObject *view) const;

    QString m_internalHost;
    QString m_pagePrefix;
    bool m_initialised;
    boost::shared_ptr<LinkPageOpener> m_pageOpener;
    boost::shared_ptr<LinkWindowOpener> m_windowOpener;
    QList<QPointer<QWebView>> m_views;
};

#endif
