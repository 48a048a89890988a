/*
 * Carries an error code and an optional detail text, and turns the code into a translated message
 * when that message is first asked for. Copying takes the detail along, so a text already looked
 * up travels with the copy.
 */
#include "GameException.h"

#include "ResourceHelper.h"

GameException::GameException(int code)
    : m_code(code)
{
}

GameException::GameException(int code, const QString &detail)
    : m_code(code), m_detail(detail)
{
}

GameException::GameException(const GameException &other)
    : std::exception(other), m_code(other.m_code), m_detail(other.m_detail)
{
}

GameException &GameException::operator=(const GameException &other)
{
    std::exception::operator=(other);
    m_code = other.m_code;
    m_detail = other.m_detail;
    return *this;
}

GameException::~GameException() noexcept
{
}

QString GameException::GetErrorMessage() const
{
    // Null marks a text not yet looked up, which is why the cache member is mutable. With code 5
    // and no detail, the first call stores the translated "Cannot login to server." and later
    // calls return it without another lookup.
    if (m_detail.isNull())
        m_detail = GetErrorText(m_code);
    return m_detail;
}

QString GameException::GetErrorText(int code)
{
    switch (code) {
    case UNKNOWN_ERROR:
        return ResourceHelper::tr("Unknown error.");
    case BAD_PARAMETER:
        return ResourceHelper::tr("Bad parameter: %1");
    case BAD_CONFIG_FILE_PATH:
        return ResourceHelper::tr("Bad config file path.");
    case BAD_RESPONSE_FORMAT:
        return ResourceHelper::tr("Bad response rormat");
    case CANNOT_LOGIN:
        return ResourceHelper::tr("Cannot login to server.");
    case BAD_NETWORKING:
        return ResourceHelper::tr("Bad networking. Please check the connection.");
    default:
        // Never null, so that the detail cache is filled once.
        return QString("");
    }
}
