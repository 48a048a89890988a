/*
 * Shows a page whose complete address the caller supplies. SetUrl only stores the text, and
 * PageUrl turns it into a QUrl at the next show without adding a credential.
 */
#include "SystemMessageWindow.h"
#include "ui_SystemMessageWindow.h"

#include "FunctionTrace.h"

SystemMessageWindow::SystemMessageWindow(QWidget *parent, Qt::WindowFlags flags)
    : WebPageDialog(parent, flags),
      m_form(new Ui::SystemMessageWindow)
{
    TRACE_FUNCTION("SystemMessageWindow");
    m_form->setupUi(this);
    SetUpPage(m_form->webView, m_form->spinWidget, m_form->btn_close);
}

SystemMessageWindow::~SystemMessageWindow()
{
    delete m_form;
}

void SystemMessageWindow::SetUrl(QString url)
{
    m_url = url;
}

QUrl SystemMessageWindow::PageUrl() const
{
    return QUrl(m_url, QUrl::TolerantMode);
}
