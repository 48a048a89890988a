#include "ClubWindow.h"

#include "FunctionTrace.h"
#include "WebPageUrls.h"

ClubWindow::ClubWindow(QWidget *parent, Qt::WindowFlags flags)
    : WebPageDialog(parent, flags)
{
    TRACE_FUNCTION("ClubWindow");
}

QUrl ClubWindow::PageUrl() const
{
    return HostUrl(WebPageUrls::ClubUrl(), true);
}
