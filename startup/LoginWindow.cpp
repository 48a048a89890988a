/*
 * Shows the login form and passes the player's input to the presenter, which calls back through
 * ILoginView with errors, questions and success. InitializePresenter builds the form and the
 * presenter, so it has to run before the methods that use them. Login checks the fields, stores or
 * clears the remembered values and disables the button until the presenter enables it again. The
 * notice page follows its own path from showEvent over the first paint to LoadNoticePage and
 * on_webView_loadFinished.
 */
#include "LoginWindow.h"
#include "ui_LoginWindow.h"

#include "CommonInfoDialog.h"
#include "ConfigStore.h"
#include "FunctionTrace.h"
#include "GameLobbyWindow.h"
#include "LinkOpener.h"
#include "LoginPresenter.h"
#include "RegisterWindow.h"
#include "StringMd5.h"
#include "ResourcePaths.h"
#include "WebPageUrls.h"
#include "WindowFactory.h"
#include "WindowPlacement.h"

#include <QMouseEvent>
#include <QUrl>

LoginWindow::LoginWindow(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
}

LoginWindow::~LoginWindow()
{
    TRACE_FUNCTION("LoginWindow::~LoginWindow");
}

boost::shared_ptr<LoginWindow> CreateLoginWindow(QWidget *parent, Qt::WindowFlags flags)
{
    return CreateWindow<LoginWindow>(parent, flags);
}

// Does the work that the constructor cannot: shared_from_this needs a shared pointer that already
// owns the window.
void LoginWindow::InitializePresenter()
{
    TRACE_FUNCTION("LoginWindow::InitializePresenter");
    m_form.reset(new Ui::LoginWindow);
    m_form->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    // The button's clicked signal carries a checked flag. The overload without a parameter is
    // chosen so that this flag is not taken for force.
    connect(m_form->okButton, &QPushButton::clicked, this, qOverload<>(&LoginWindow::Login));
    connect(m_form->btn_close, &QPushButton::clicked, this, &LoginWindow::Exit);
    connect(m_form->lbl_register, &QLabel::linkActivated, this, &LoginWindow::OnRegisterClicked);
    connect(m_form->lbl_clearName, &QLabel::linkActivated, this, &LoginWindow::OnClearNameClicked);
    connect(m_form->lbl_forgetPwd, &QLabel::linkActivated, this, &LoginWindow::OnForgetPasswordClicked);

    m_form->okButton->SetImages(GetLoginButtonNormalImagePath(), GetLoginButtonHoverImagePath(),
                                GetLoginButtonClickImagePath(), QString());
    m_form->btn_close->SetImages(GetCloseButtonNormalImagePath(), GetCloseButtonHoverImagePath(),
                                 GetCloseButtonClickImagePath(), QString());

    // The window owns the presenter and the presenter gets only a weak pointer back; two shared
    // pointers would keep both alive for good.
    m_presenter = CreateLoginPresenter(boost::weak_ptr<ILoginView>(shared_from_this()));

    m_form->webView->hide();
    m_form->spinWidget->start();

    setWindowModality(Qt::WindowModal);
    m_drag.Reset();
}

void LoginWindow::ShowWindow(bool show)
{
    TRACE_FUNCTION("LoginWindow::ShowWindow");
    if (!show) {
        hide();
        return;
    }
    this->show();
    ConfigStore &config = ConfigStore::Instance();
    // The password and the tick are restored only along with a saved name. Without one, the fields
    // keep what they hold.
    const QString userName = config.Get("un");
    if (!userName.isEmpty()) {
        m_form->tbUserName->setText(userName);
        const QString password = config.GetSavedPassword();
        if (!password.isEmpty())
            m_form->tbPassword->setText(password);
        m_form->chkRemMe->setChecked(true);
    }
}

// Takes over the connection that has just logged in, so the lobby needs no login of its own. The
// lobby gets it before it is shown, and the member keeps the lobby alive after this method
// returns.
void LoginWindow::ShowGameLobby()
{
    TRACE_FUNCTION("LoginWindow::ShowGameLobby");
    m_lobbyWindow = CreateWindow<GameLobbyWindow>();
    m_lobbyWindow->SetConnection(m_presenter->GetConnection());
    WindowPlacement::Centre(m_lobbyWindow.get(), this);
    static_cast<IGameLobbyView *>(m_lobbyWindow.get())->ShowWindow(true);
}

void LoginWindow::ShowErrorMessage(const QString &message)
{
    TRACE_FUNCTION("LoginWindow::ShowErrorMessage");
    // Nobody keeps this dialog: it goes once it is closed.
    CommonInfoDialog *dialog = new CommonInfoDialog();
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    dialog->ShowInfo(2, message, false);
}

// Asks whether to log in although the server still counts the player as logged in. The answer
// arrives in OnExitSignalOKCancel; a new question replaces the former dialog.
void LoginWindow::ConfirmForceLogin()
{
    TRACE_FUNCTION("LoginWindow::ConfirmForceLogin");
    m_forceLoginDialog.reset(new CommonInfoDialog(this));
    m_forceLoginDialog->setWindowModality(Qt::WindowModal);
    m_forceLoginDialog->ShowInfo(0, tr("You are not exit correctly last time."), true);
    connect(m_forceLoginDialog.get(), &CommonInfoDialog::SignalOKCancel, this, &LoginWindow::OnExitSignalOKCancel);
}

void LoginWindow::EnableLogin(bool enable)
{
    m_form->okButton->setEnabled(enable);
}

QString LoginWindow::GetUserName()
{
    return m_form->tbUserName->text();
}

// Gives the presenter the StringMd5 result and not the typed text. Login hands the typed text
// itself to the settings, because ShowWindow puts it back into the field.
QString LoginWindow::GetPassword()
{
    return StringMd5(m_form->tbPassword->text());
}

void LoginWindow::SelectPassword()
{
    // Set while the message is up, the focus is the window's again once the
    // message is closed.
    m_form->tbPassword->selectAll();
    m_form->tbPassword->setFocus(Qt::OtherFocusReason);
}

void LoginWindow::Login()
{
    Login(false);
}

// Empty fields stop the attempt here, before the settings are touched or the button is disabled.
void LoginWindow::Login(bool force)
{
    TRACE_FUNCTION("LoginWindow::Login");
    const QString userName = m_form->tbUserName->text();
    // Made anew on each call, which also removes a message left from the attempt before.
    m_messageDialog.reset(new CommonInfoDialog(this));
    m_messageDialog->setWindowModality(Qt::WindowModal);
    if (userName.isEmpty()) {
        m_messageDialog->ShowInfo(2, tr("Cannot get user name."), false);
        return;
    }
    const QString password = m_form->tbPassword->text();
    if (password.isEmpty()) {
        m_messageDialog->ShowInfo(2, tr("Cannot get password."), false);
        return;
    }
    ConfigStore &config = ConfigStore::Instance();
    // The choice is saved before the server has answered, so a refused name is remembered too.
    if (m_form->chkRemMe->isChecked()) {
        config.Set("un", userName);
        config.SetSavedPassword(password);
    } else {
        // With the name emptied, ShowWindow fills in nothing at the next start.
        config.Set("un", QString());
        config.Set("ups", QString());
    }
    config.Save();
    // Disabled before StartLogin, so a second click cannot start another attempt while this one
    // runs. The presenter enables it through EnableLogin when the attempt ends.
    m_form->okButton->setEnabled(false);
    m_presenter->StartLogin(force);
}

// Agreeing runs the whole of Login again, so the fields are checked and read anew. Refusing needs
// no step, as the presenter enabled the button before it asked.
void LoginWindow::OnExitSignalOKCancel(bool ok)
{
    if (ok)
        Login(true);
}

void LoginWindow::Exit()
{
    TRACE_FUNCTION("LoginWindow::Exit");
    reject();
}

void LoginWindow::OnRegisterClicked(const QString &)
{
    TRACE_FUNCTION("LoginWindow::OnRegisterClicked");
    // The member keeps the window alive after this slot returns; another click replaces the former
    // window.
    m_registerWindow = CreateRegisterWindow();
    m_registerWindow->show();
}

void LoginWindow::OnClearNameClicked(const QString &)
{
    m_form->tbUserName->clear();
    m_form->tbPassword->clear();
}

void LoginWindow::OnForgetPasswordClicked(const QString &)
{
    TRACE_FUNCTION("LoginWindow::OnForgetPasswordClicked");
    LinkOpener::Instance().OpenInBrowser(QUrl(WebPageUrls::ForgetPasswordUrl(), QUrl::TolerantMode));
}

void LoginWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Set at each show, so a window that is hidden and shown again loads the notice page once
    // more.
    m_noticePending = true;
}

// The notice page is hidden behind the spinner until it has loaded, and
// starting the web engine for it takes longer than making the rest of the
// window; so the page is loaded once the window's first frame is on the
// screen, and the player sees the window that much sooner.
bool LoginWindow::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::Paint && m_noticePending) {
        // Cleared before the call is queued, so the paints that follow do not queue a second load.
        m_noticePending = false;
        QMetaObject::invokeMethod(this, &LoginWindow::LoadNoticePage, Qt::QueuedConnection);
    }
    return handled;
}

void LoginWindow::LoadNoticePage()
{
    // Attached before the load starts, so that LinkOpener is in place for the page from its
    // beginning.
    LinkOpener::Instance().Attach(m_form->webView);
    m_form->webView->load(QUrl(WebPageUrls::LoginMessageUrl()));
}

// No connect call names this slot: setupUi binds it through its name, made of the object and the
// signal. Renaming it or the widget would leave the spinner turning and the page hidden.
void LoginWindow::on_webView_loadFinished()
{
    m_form->spinWidget->stop();
    m_form->webView->show();
}

// The window is frameless and has no title bar to drag, so the three mouse handlers let m_drag
// move it.
void LoginWindow::mousePressEvent(QMouseEvent *event)
{
    m_drag.Press(event);
}

void LoginWindow::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.Move(this, event);
}

void LoginWindow::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.Release(event);
}
