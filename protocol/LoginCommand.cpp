/*
 * Builds message 1, the login request, from two required texts and a flag.
 */
#include "LoginCommand.h"

#include "CommandValues.h"
#include "GameException.h"
#include "ProtocolKeys.h"

LoginCommand::LoginCommand(const QString &userName, const QString &password, bool force)
    : BaseCommand(1)
{
    // Both checks come before any value is set. The user name is tested first, so with both texts
    // empty the exception names userName.
    if (userName.isEmpty())
        throw GameException(GameException::BAD_PARAMETER,
                            GameException::GetErrorText(GameException::BAD_PARAMETER).arg(QStringLiteral("userName")));
    if (password.isEmpty())
        throw GameException(GameException::BAD_PARAMETER,
                            GameException::GetErrorText(GameException::BAD_PARAMETER).arg(QStringLiteral("password")));
    m_userName = userName;
    m_password = password;
    SetValue(ProtocolKeys::USERNAME, m_userName);
    SetValue(ProtocolKeys::PASSWORD, m_password);
    SetValue(ProtocolKeys::FORCE, CommandValues::Flag(force));
}
