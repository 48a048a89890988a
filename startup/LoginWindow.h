/*
 * Declares the login window, which is both the dialog on the screen and the ILoginView that the
 * presenter talks to. The pointers start empty: form and presenter are filled by
 * InitializePresenter, the other windows and dialogs when they are first needed. Callers of the
 * getters must therefore expect an empty pointer.
 */
#ifndef LOGINWINDOW_H
#define LOGINWINDOW_H

#include "BaseWindow.h"
#include "WindowDrag.h"
#include "ILoginView.h"

#include <QDialog>
#include <boost/shared_ptr.hpp>
#include <memory>

namespace Ui
{
class LoginWindow;
}
class CommonInfoDialog;
class GameLobbyWindow;
class LoginPresenter;
class RegisterWindow;

// The client's first window: user name, password, the box that remembers
// them, the operator's notice page and the links to registration and the
// forgotten-password page. After a successful login it hides and keeps the
// lobby window for the rest of the program.
class LoginWindow : public QDialog, public BaseWindow<LoginWindow>, public ILoginView
{
    Q_OBJECT
public:
    explicit LoginWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    // Defined in the source file, where Ui::LoginWindow is complete; the unique_ptr cannot delete
    // a type that is only declared.
    ~LoginWindow() override;

    void ShowWindow(bool show) override;
    void InitializePresenter() override;
    void ShowGameLobby() override;
    void ShowErrorMessage(const QString &message) override;
    void ConfirmForceLogin() override;
    void EnableLogin(bool enable) override;
    QString GetUserName() override;
    // Returns the digest of the field's text, not the text.
    QString GetPassword() override;
    void SelectPassword() override;

    boost::shared_ptr<LoginPresenter> GetPresenter() const { return m_presenter; }
    // Empty until a login has succeeded.
    boost::shared_ptr<GameLobbyWindow> GetLobbyWindow() const { return m_lobbyWindow; }
    boost::shared_ptr<RegisterWindow> GetRegisterWindow() const { return m_registerWindow; }

public slots:
    // With force the command asks for the login although an earlier session was not closed; it is
    // set after the player has agreed.
    void Login(bool force);
    void Login();
    void Exit();
    void OnRegisterClicked(const QString &link);
    void OnClearNameClicked(const QString &link);
    void OnForgetPasswordClicked(const QString &link);
    void on_webView_loadFinished();
    void OnExitSignalOKCancel(bool ok);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    void LoadNoticePage();

    // True from a show until the first paint after it, which queues LoadNoticePage.
    bool m_noticePending = false;
    std::unique_ptr<Ui::LoginWindow> m_form;
    boost::shared_ptr<LoginPresenter> m_presenter;
    boost::shared_ptr<GameLobbyWindow> m_lobbyWindow;
    WindowDrag m_drag;
    // Kept as a member because the answer comes by signal after ConfirmForceLogin has returned.
    boost::shared_ptr<CommonInfoDialog> m_forceLoginDialog;
    boost::shared_ptr<CommonInfoDialog> m_messageDialog;
    boost::shared_ptr<RegisterWindow> m_registerWindow;
};

boost::shared_ptr<LoginWindow> CreateLoginWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

#endif
