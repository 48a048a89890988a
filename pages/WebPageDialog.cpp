#include "WebPageDialog.h"

#include "FunctionTrace.h"
#include "LinkOpener.h"
#include "LogSafeUrl.h"
#include "QAnimationLabel.h"
#include "QImageButton.h"
#include "ResourcePaths.h"
#include "SessionData.h"

#include <QDebug>
#include <QWebView>

namespace {
const int DefaultWidth = 760;
const int DefaultHeight = 560;
const int CloseButtonMargin = 4;
}

WebPageDialog::WebPageDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_webView(new QWebView(this)),
      m_spinner(new QAnimationLabel(this)),
      m_closeButton(new QImageButton(this))
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_webView->setObjectName(QStringLiteral("webView"));
    m_spinner->setObjectName(QStringLiteral("spinWidget"));
    m_closeButton->setObjectName(QStringLiteral("btn_close"));
    m_closeButton->SetImages(GetCloseButtonNormalImagePath(), GetCloseButtonHoverImagePath(),
                             GetCloseButtonClickImagePath(), QString());
    LinkOpener::Instance().Attach(m_webView);
    m_webView->hide();
    connect(m_webView, &QWebView::loadFinished, this, &WebPageDialog::OnLoadFinished);
    connect(m_closeButton, &QImageButton::clicked, this, &WebPageDialog::reject);
    SetDialogSize(DefaultWidth, DefaultHeight);
}

WebPageDialog::~WebPageDialog()
{
}

void WebPageDialog::SetDialogSize(int width, int height)
{
    setFixedSize(width, height);
    m_webView->setGeometry(0, 0, width, height);
    const QSize spinner = m_spinner->sizeHint().isValid() ? m_spinner->sizeHint() : QSize(51, 51);
    m_spinner->move((width - spinner.width()) / 2, (height - spinner.height()) / 2);
    const QSize close = m_closeButton->sizeHint();
    m_closeButton->setGeometry(width - close.width() - CloseButtonMargin, CloseButtonMargin, close.width(),
                               close.height());
    m_closeButton->raise();
}

void WebPageDialog::ShowDialog()
{
    TRACE_FUNCTION("WebPageDialog::ShowDialog");
    show();
    const QUrl url = PageUrl();
    qDebug().noquote() << "loading the page" << LogSafeUrl(url);
    m_spinner->start();
    m_webView->load(url);
}

QUrl WebPageDialog::HostUrl(const QString &address, bool withCredential)
{
    QString text = address;
    if (withCredential)
        text += SessionData::Instance().GetUserKey(true);
    return QUrl(text, QUrl::TolerantMode);
}

void WebPageDialog::OnLoadFinished(bool)
{
    m_spinner->stop();
    // Also when its picture could not run.
    m_spinner->hide();
    m_webView->show();
}
