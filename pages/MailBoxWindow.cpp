/*
 * Supplies the mail box form and start address to WebPageDialog; the player's credential is added
 * to the address, and the destructor frees the form object.
 */
#include "MailBoxWindow.h"
#include "ui_MailBoxWindow.h"

#include "FunctionTrace.h"
#include "WebPageUrls.h"

MailBoxWindow::MailBoxWindow(QWidget *parent, Qt::WindowFlags flags)
    : WebPageDialog(parent, flags),
      m_form(new Ui::MailboxWindow)
{
    TRACE_FUNCTION("MailBoxWindow");
    m_form->setupUi(this);
    SetUpPage(m_form->webView, m_form->spinWidget, m_form->pushButton_close);
}

MailBoxWindow::~MailBoxWindow()
{
    delete m_form;
}

QUrl MailBoxWindow::PageUrl() const
{
    return HostUrl(WebPageUrls::MailBoxUrl(), true);
}
