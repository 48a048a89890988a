#include "OtherUserWindow.h"

#include "FunctionTrace.h"
#include "WebPageUrls.h"

OtherUserWindow::OtherUserWindow(qint64 userId, QWidget *parent, Qt::WindowFlags flags)
    : WebPageDialog(parent, flags),
      m_userId(userId)
{
    TRACE_FUNCTION("OtherUserWindow");
    SetDialogSize(657, 725);
}

QUrl OtherUserWindow::PageUrl() const
{
    return HostUrl(WebPageUrls::OtherUserUrl() + QString::number(m_userId), false);
}
