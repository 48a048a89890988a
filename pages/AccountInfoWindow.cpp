#include "AccountInfoWindow.h"

#include "FunctionTrace.h"
#include "WebPageUrls.h"

AccountInfoWindow::AccountInfoWindow(QWidget *parent, Qt::WindowFlags flags)
    : WebPageDialog(parent, flags)
{
    TRACE_FUNCTION("AccountInfoWindow");
}

QUrl AccountInfoWindow::PageUrl() const
{
    return HostUrl(WebPageUrls::AccountInfoUrl(), true);
}
