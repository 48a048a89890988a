/*
 * Supplies the club page's form and start address to WebPageDialog, which does the loading; the
 * address carries the player's credential, read again at each show.
 */
#include "ClubWindow.h"
#include "ui_ClubWindow.h"

#include "FunctionTrace.h"
#include "WebPageUrls.h"

ClubWindow::ClubWindow(QWidget *parent, Qt::WindowFlags flags)
    : WebPageDialog(parent, flags),
      m_form(new Ui::ClubInfoWindow)
{
    TRACE_FUNCTION("ClubWindow");
    m_form->setupUi(this);
    SetUpPage(m_form->webView, m_form->spinWidget, m_form->pushButton_close);
}

ClubWindow::~ClubWindow()
{
    delete m_form;
}

QUrl ClubWindow::PageUrl() const
{
    return HostUrl(WebPageUrls::ClubUrl(), true);
}
