#include "ChatRoomWindow.h"

#include "FunctionTrace.h"
#include "WebPageUrls.h"

ChatRoomWindow::ChatRoomWindow(QWidget *parent, Qt::WindowFlags flags)
    : WebPageDialog(parent, flags)
{
    TRACE_FUNCTION("ChatRoomWindow");
}

QUrl ChatRoomWindow::PageUrl() const
{
    return HostUrl(WebPageUrls::RankingsUrl(), false);
}
