/*
 * Takes three web views through the same steps, each known by its index in m_panels. The
 * constructor hides a view, starts its spinner and hands its links to the link opener; LoadPages
 * works out the address again and starts the load; OnLoaded removes the spinner and shows the
 * view. Views and spinners are held by QPointer, so one that has been deleted is skipped.
 */
#include "LobbyWebPanels.h"

#include "FunctionTrace.h"
#include "LinkOpener.h"
#include "LogSafeUrl.h"
#include "QAnimationLabel.h"
#include "WebPageUrls.h"

#include <QDebug>
#include <QWebView>

namespace {
// Indexes into m_panels, so they must match the order in which the constructor lists the panels.
enum { Top = 0, Right = 1, Bottom = 2 };
}

LobbyWebPanels::LobbyWebPanels(const Panel &top, const Panel &right, const Panel &bottom, QObject *parent)
    : QObject(parent)
{
    m_panels = {{top.view, top.spinner, TopPageUrl()},
                {right.view, right.spinner, RightPageUrl()},
                {bottom.view, bottom.spinner, BottomPageUrl()}};
    for (int i = 0; i < m_panels.size(); ++i) {
        QWebView *view = m_panels.at(i).view;
        // A panel without a view is left out entirely: its spinner is not started either.
        if (!view)
            continue;
        view->setVisible(false);
        LinkOpener::Instance().Attach(view);
        if (QAnimationLabel *spinner = m_panels.at(i).spinner)
            spinner->start();
        // The index is captured by value, as the loop variable is gone when the signal arrives.
        connect(view, &QWebView::loadFinished, this, [this, i]() { OnLoaded(i); });
    }
}

QUrl LobbyWebPanels::TopPageUrl()
{
    return QUrl(WebPageUrls::LastMessagesUrl(), QUrl::TolerantMode);
}

QUrl LobbyWebPanels::RightPageUrl()
{
    return QUrl(WebPageUrls::GameHallRightUrl(), QUrl::TolerantMode);
}

QUrl LobbyWebPanels::BottomPageUrl()
{
    return QUrl(WebPageUrls::StarUrl(), QUrl::TolerantMode);
}

void LobbyWebPanels::LoadPages()
{
    TRACE_FUNCTION("LobbyWebPanels::LoadPages");
    for (int index : {Right, Top, Bottom}) {
        Entry &panel = m_panels[index];
        // The web host may have changed since the last show.
        panel.page = index == Top ? TopPageUrl() : index == Right ? RightPageUrl() : BottomPageUrl();
        // The view is not hidden again here and its spinner stays off, so a repeated load happens
        // in the visible panel.
        if (panel.view) {
            qDebug().noquote() << "loading the lobby panel" << LogSafeUrl(panel.page);
            panel.view->load(panel.page);
        }
    }
}

void LobbyWebPanels::OnLoaded(int index)
{
    // Whether the page loaded or not, the panel shows what the view shows.
    const Entry &panel = m_panels.at(index);
    if (panel.spinner) {
        panel.spinner->stop();
        // Also when its picture could not run.
        panel.spinner->hide();
    }
    if (panel.view)
        panel.view->setVisible(true);
}
