#ifndef ILOGINVIEW_H
#define ILOGINVIEW_H

#include "IView.h"

#include <QString>

// What the login presenter asks of the login window.
class ILoginView : public IView<ILoginView>
{
public:
    // Creates and shows the lobby with the presenter's connection.
    virtual void ShowGameLobby() = 0;
    virtual void ShowErrorMessage(const QString &message) = 0;
    // Asks whether to log in although the server says the user is logged in.
    virtual void ConfirmForceLogin() = 0;
    virtual void EnableLogin(bool enable) = 0;
    // The user name as typed, untrimmed.
    virtual QString GetUserName() = 0;
    // The digest of the typed password (32 lower-case hexadecimal digits).
    virtual QString GetPassword() = 0;
    // Readies the password field for typing it again: its text selected, the
    // focus on it.
    virtual void SelectPassword() = 0;

protected:
    ~ILoginView() {}
};

#endif
