#ifndef LOGINCOMMAND_H
#define LOGINCOMMAND_H

#include "BaseCommand.h"

#include <QString>

// The login request. The password is the digest the login window makes,
// never the text the player typed.
class LoginCommand : public BaseCommand
{
public:
    // Throws GameException(2) when the user name or the password is empty.
    LoginCommand(const QString &userName, const QString &password, bool force);

    QString GetUserName() const { return m_userName; }

private:
    QString m_userName;
    QString m_password;
};

#endif
