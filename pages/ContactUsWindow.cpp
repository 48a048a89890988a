#include "ContactUsWindow.h"

#include "FunctionTrace.h"
#include "WebPageUrls.h"

ContactUsWindow::ContactUsWindow(QWidget *parent, Qt::WindowFlags flags)
    : WebPageDialog(parent, flags)
{
    TRACE_FUNCTION("ContactUsWindow");
    SetDialogSize(278, 268);
}

QUrl ContactUsWindow::PageUrl() const
{
    return HostUrl(WebPageUrls::ContactUsUrl(), false);
}
