#include "SystemMessageWindow.h"

#include "FunctionTrace.h"

SystemMessageWindow::SystemMessageWindow(QWidget *parent, Qt::WindowFlags flags)
    : WebPageDialog(parent, flags)
{
    TRACE_FUNCTION("SystemMessageWindow");
    SetDialogSize(710, 350);
}

void SystemMessageWindow::SetUrl(QString url)
{
    m_url = url;
}

QUrl SystemMessageWindow::PageUrl() const
{
    return QUrl(m_url, QUrl::TolerantMode);
}
