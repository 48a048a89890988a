#include "PersonalInfoWindow.h"

#include "FunctionTrace.h"
#include "WebPageUrls.h"

PersonalInfoWindow::PersonalInfoWindow(QWidget *parent, Qt::WindowFlags flags)
    : WebPageDialog(parent, flags)
{
    TRACE_FUNCTION("PersonalInfoWindow");
}

QUrl PersonalInfoWindow::PageUrl() const
{
    return HostUrl(WebPageUrls::PersonalInfoUrl(), true);
}
