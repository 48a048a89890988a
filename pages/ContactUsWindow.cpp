/*
 * Shows the contact page through WebPageDialog. The constructor builds the form before handing its
 * widgets to the base, and the address goes out without the player's credential.
 */
#include "ContactUsWindow.h"
#include "ui_ContactUsWindow.h"

#include "FunctionTrace.h"
#include "WebPageUrls.h"

ContactUsWindow::ContactUsWindow(QWidget *parent, Qt::WindowFlags flags)
    : WebPageDialog(parent, flags),
      m_form(new Ui::ContactUsWindow)
{
    TRACE_FUNCTION("ContactUsWindow");
    m_form->setupUi(this);
    SetUpPage(m_form->webView, m_form->spinWidget, m_form->pushButton_close);
}

ContactUsWindow::~ContactUsWindow()
{
    delete m_form;
}

QUrl ContactUsWindow::PageUrl() const
{
    return HostUrl(WebPageUrls::ContactUsUrl(), false);
}

void ContactUsWindow::OnInfoClicked()
{
}
