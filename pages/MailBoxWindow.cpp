#include "MailBoxWindow.h"

#include "FunctionTrace.h"
#include "WebPageUrls.h"

MailBoxWindow::MailBoxWindow(QWidget *parent, Qt::WindowFlags flags)
    : WebPageDialog(parent, flags)
{
    TRACE_FUNCTION("MailBoxWindow");
}

QUrl MailBoxWindow::PageUrl() const
{
    return HostUrl(WebPageUrls::MailBoxUrl(), true);
}
