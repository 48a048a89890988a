/*
 * Shows the page of the player whose id the constructor receives. PageUrl appends that id in
 * decimal to the address, so id 42 makes it end in "42", and adds no credential of the player at
 * the keyboard.
 */
#include "OtherUserWindow.h"
#include "ui_OtherUserWindow.h"

#include "FunctionTrace.h"
#include "WebPageUrls.h"

OtherUserWindow::OtherUserWindow(qint64 userId, QWidget *parent, Qt::WindowFlags flags)
    : WebPageDialog(parent, flags),
      m_form(new Ui::OtherUserWindow),
      m_userId(userId)
{
    TRACE_FUNCTION("OtherUserWindow");
    m_form->setupUi(this);
    SetUpPage(m_form->webView, m_form->spinWidget, m_form->pushButton_close);
    connect(m_form->pushButton_info, &QPushButton::clicked, this, &OtherUserWindow::OnInfoClicked);
}

OtherUserWindow::~OtherUserWindow()
{
    delete m_form;
}

QUrl OtherUserWindow::PageUrl() const
{
    return HostUrl(WebPageUrls::OtherUserUrl() + QString::number(m_userId), false);
}

void OtherUserWindow::OnInfoClicked()
{
}
