#ifndef LOBBYWEBPANELS_H
#define LOBBYWEBPANELS_H

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVector>

class QAnimationLabel;
class QWebView;

// The lobby's three web panels (top bar, right column, bottom bar). Each stays
// hidden behind its turning spinner until its first page has loaded; every
// show event of the lobby loads the pages again. Links in them are routed by
// the link opener.
class LobbyWebPanels : public QObject
{
    Q_OBJECT
public:
    struct Panel
    {
        QWebView *view = nullptr;
        QAnimationLabel *spinner = nullptr;
    };

    // top: webView, right: webView_2, bottom: webView_bottomLeft.
    LobbyWebPanels(const Panel &top, const Panel &right, const Panel &bottom, QObject *parent = nullptr);

    // The right panel first, then the top one, then the bottom one.
    void LoadPages();

    static QUrl TopPageUrl();
    static QUrl RightPageUrl();
    static QUrl BottomPageUrl();

private:
    void Prepare(const Panel &panel);
    void OnLoaded(int index);

    struct Entry
    {
        QPointer<QWebView> view;
        QPointer<QAnimationLabel> spinner;
        QUrl page;
    };
    QVector<Entry> m_panels;
};

#endif
