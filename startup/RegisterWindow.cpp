/*
 * Loads the registration page in a frameless dialog and covers the wait with a spinner. The
 * constructor prepares the form and the web view, showEvent starts the load, and
 * on_webView_loadFinished swaps the spinner for the page. Unlike the form, the presenter waits for
 * InitializePresenter, because shared_from_this needs an owning pointer.
 */
#include "RegisterWindow.h"
#include "ui_RegisterWindow.h"

#include "FunctionTrace.h"
#include "JSObject.h"
#include "LinkOpener.h"
#include "RegisterPresenter.h"
#include "ResourcePaths.h"
#include "WebPageUrls.h"
#include "WindowFactory.h"

#include <QMouseEvent>
#include <QUrl>

RegisterWindow::RegisterWindow(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_form(new Ui::RegisterWindow)
{
    TRACE_FUNCTION("RegisterWindow::RegisterWindow");
    m_form->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    connect(m_form->btn_close, &QPushButton::clicked, this, &RegisterWindow::Exit);
    m_form->btn_close->SetImages(GetCloseButtonNormalImagePath(), GetCloseButtonHoverImagePath(),
                                 GetCloseButtonClickImagePath(), QString());
    m_form->webView->hide();
    m_form->spinWidget->start();
    // Link handling and page object are attached before showEvent can start a load, so the page
    // finds both from its first script on.
    LinkOpener::Instance().Attach(m_form->webView);
    m_pageObject = JSObject::ClosingWindow(this);
    m_pageObject->AttachTo(m_form->webView);
    setWindowModality(Qt::WindowModal);
}

RegisterWindow::~RegisterWindow()
{
    TRACE_FUNCTION("RegisterWindow::~RegisterWindow");
}

boost::shared_ptr<RegisterWindow> CreateRegisterWindow(QWidget *parent, Qt::WindowFlags flags)
{
    return CreateWindow<RegisterWindow>(parent, flags);
}

void RegisterWindow::ShowWindow(bool show)
{
    setVisible(show);
}

void RegisterWindow::InitializePresenter()
{
    m_presenter = CreateRegisterPresenter(boost::weak_ptr<IRegisterView>(shared_from_this()));
}

void RegisterWindow::Exit()
{
    reject();
}

void RegisterWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Loaded at each show, so a window opened again starts with a fresh page and not with a
    // half-filled form.
    m_form->webView->load(QUrl(WebPageUrls::RegisterUrl()));
}

// Bound by setupUi through its name, so the slot and the widget must be renamed together.
void RegisterWindow::on_webView_loadFinished()
{
    TRACE_FUNCTION("RegisterWindow::on_webView_loadFinished");
    m_form->spinWidget->stop();
    m_form->webView->show();
}

// Without a frame there is no title bar, so m_drag moves the window.
void RegisterWindow::mousePressEvent(QMouseEvent *event)
{
    m_drag.Press(event);
}

void RegisterWindow::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.Move(this, event);
}

void RegisterWindow::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.Release(event);
}
