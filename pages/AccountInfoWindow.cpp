/*
 * Shows the account pages in an embedded web view and turns three buttons into page changes. The
 * base class WebPageDialog does the loading: this class names the page in PageUrl() and passes
 * further addresses to LoadMenuPage(). The deposit button takes another path, through LinkOpener,
 * and leaves the view alone.
 */
#include "AccountInfoWindow.h"
#include "ui_AccountInfoWindow.h"

#include "FunctionTrace.h"
#include "LinkOpener.h"
#include "WebPageUrls.h"

AccountInfoWindow::AccountInfoWindow(QWidget *parent, Qt::WindowFlags flags)
    : WebPageDialog(parent, flags),
      m_form(new Ui::AccountInfoWindow)
{
    TRACE_FUNCTION("AccountInfoWindow");
    m_form->setupUi(this);
    // Must follow setupUi(), which creates the widgets passed here.
    SetUpPage(m_form->webView, m_form->spinWidget, m_form->pushButton_close);
    connect(m_form->pushButton_info, &QPushButton::clicked, this, &AccountInfoWindow::OnInfoClicked);
    connect(m_form->pushButton_buyChip, &QPushButton::clicked, this, &AccountInfoWindow::OnBuyChipClicked);
    connect(m_form->pushButton_deposit, &QPushButton::clicked, this, &AccountInfoWindow::OnDepositeClicked);
}

AccountInfoWindow::~AccountInfoWindow()
{
    // Frees only the struct of widget pointers; the widgets themselves are children of the dialog.
    delete m_form;
}

QUrl AccountInfoWindow::PageUrl() const
{
    return HostUrl(WebPageUrls::AccountInfoUrl(), true);
}

void AccountInfoWindow::OnInfoClicked()
{
    TRACE_FUNCTION("AccountInfoWindow::OnInfoClicked");
    // The same address as PageUrl() gives, so this button leads back from the chips page.
    LoadMenuPage(HostUrl(WebPageUrls::AccountInfoUrl(), true));
}

void AccountInfoWindow::OnBuyChipClicked()
{
    TRACE_FUNCTION("AccountInfoWindow::OnBuyChipClicked");
    LoadMenuPage(HostUrl(WebPageUrls::BuyChipsUrl(), true));
}

// The payment pages do not run in the embedded view: they go to the
// system browser, and the page in the window stays.
void AccountInfoWindow::OnDepositeClicked()
{
    TRACE_FUNCTION("AccountInfoWindow::OnDepositeClicked");
    LinkOpener::Instance().OpenInBrowser(HostUrl(WebPageUrls::DepositUrl(), true));
}
