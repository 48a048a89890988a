#ifndef WEBVIEWPOLICY_H
#define WEBVIEWPOLICY_H

#include <QString>
#include <QUrl>

class QNetworkRequest;
class QObject;
class QWebFrame;
class QWebPage;
class QWebView;

// What every embedded web view of the client may do. Views show only the
// operator's pages and our own local pages: no plug-ins, no Java, no windows
// opened by script, and local content (our pages under "data/", HTML set by
// the program) cannot fetch anything from the network. Every window applies
// it to its web views when it builds them (LinkOpener::Attach does too).
class WebViewPolicy
{
public:
    // Gives the view a ClientWebPage (its own notice when a page cannot be
    // loaded), applies the settings to it and gives it the network guard.
    // Call before the view loads anything, and before anything is connected
    // to the view's page.
    static void Apply(QWebView *view);
    static void Apply(QWebPage *page);

    // True for a page of the web host's origin (http or https) and for a
    // local file below one of our "data/" folders.
    static bool MayUseBridge(const QUrl &url);
    static bool IsLocalPageOfOurs(const QUrl &url);
    // The same for the document a frame shows now, judged by the origin the
    // engine gave it (a frame's address is not always what it shows).
    static bool FrameMayUseBridge(QWebFrame *frame);

    // Adds object to the frame's script under name when the frame shows a
    // page that may use the bridge; returns whether it did.
    static bool AddBridgeObject(QWebFrame *frame, QObject *object,
                                const QString &name = QStringLiteral("myObject"));

    // True when the scheme is http or https.
    static bool IsRemoteScheme(const QUrl &url);

    // Cuts the request's Referer to the referring page's origin alone when
    // the request is for another origin (none when the page is not on the
    // web), so that no query of the operator's pages (the player's web
    // credential) reaches a third party; returns whether it changed it.
    static bool ReduceReferrer(QNetworkRequest &request);
};

#endif
