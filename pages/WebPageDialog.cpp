/*
 * Runs the common life of a page window. A derived constructor builds its form and then calls
 * SetUpPage, since the widget pointers are null until then. Showing the window asks the derived
 * class for PageUrl and loads it; the finished load stops the spinner and reveals the view.
 */
#include "WebPageDialog.h"

#include "FunctionTrace.h"
#include "LinkOpener.h"
#include "LogSafeUrl.h"
#include "QAnimationLabel.h"
#include "SessionData.h"

#include <QAbstractButton>
#include <QDebug>
#include <QShowEvent>
#include <QWebView>

WebPageDialog::WebPageDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_webView(nullptr),
      m_spinner(nullptr),
      m_closeButton(nullptr)
{
}

WebPageDialog::~WebPageDialog()
{
}

void WebPageDialog::SetUpPage(QWebView *view, QAnimationLabel *spinner, QAbstractButton *closeButton)
{
    TRACE_FUNCTION("WebPageDialog::SetUpPage");
    m_webView = view;
    m_spinner = spinner;
    m_closeButton = closeButton;
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    connect(m_closeButton, &QAbstractButton::clicked, this, &WebPageDialog::reject);
    m_webView->hide();
    LinkOpener::Instance().Attach(m_webView);
    m_spinner->start();
    m_drag.Reset();
}

void WebPageDialog::ShowDialog()
{
    TRACE_FUNCTION("WebPageDialog::ShowDialog");
    show();
}

QUrl WebPageDialog::HostUrl(const QString &address, bool withCredential)
{
    QString text = address;
    // The credential is joined on with no separator, so the address must already end where it
    // belongs.
    if (withCredential)
        text += SessionData::Instance().GetUserKey(true);
    return QUrl(text, QUrl::TolerantMode);
}

void WebPageDialog::Load(const QUrl &url)
{
    // The address may contain the player's credential, so the log gets LogSafeUrl's form of it.
    qDebug().noquote() << "loading the page" << LogSafeUrl(url);
    m_webView->load(url);
}

void WebPageDialog::LoadMenuPage(const QUrl &url)
{
    TRACE_FUNCTION("WebPageDialog::LoadMenuPage");
    m_webView->hide();
    m_spinner->start();
    Load(url);
}

// The window system's own re-show of a window (after it was minimised)
// keeps the page the player was reading.
void WebPageDialog::showEvent(QShowEvent *event)
{
    // Qt places a dialog over the window that opened it as it is shown, which
    // without a window manager nobody else does.
    QDialog::showEvent(event);
    if (!event->spontaneous())
        Load(PageUrl());
}

// Qt connects this by its name, so the form's view must be called webView; otherwise the page
// would stay hidden.
void WebPageDialog::on_webView_loadFinished()
{
    m_spinner->stop();
    m_webView->show();
}

void WebPageDialog::mousePressEvent(QMouseEvent *event)
{
    m_drag.Press(event);
}

void WebPageDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.Release(event);
}

void WebPageDialog::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.Move(this, event);
}
