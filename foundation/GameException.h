#ifndef GAMEEXCEPTION_H
#define GAMEEXCEPTION_H

#include <QString>
#include <exception>

// The program's one exception type: an error code whose message comes from a
// fixed table of translatable texts, or a detail text that replaces it.
// Thrown by value, caught by reference.
class GameException : public std::exception
{
public:
    enum ErrorCode
    {
        UNKNOWN_ERROR = 1,
        BAD_PARAMETER = 2,
        BAD_CONFIG_FILE_PATH = 3,
        BAD_RESPONSE_FORMAT = 4,
        CANNOT_LOGIN = 5,
        BAD_NETWORKING = 6
    };

    explicit GameException(int code);
    GameException(int code, const QString &detail);
    GameException(const GameException &other);
    GameException &operator=(const GameException &other);
    virtual ~GameException() noexcept;

    // The detail given to the constructor, else the code's text (kept after
    // the first call). An empty but non-null detail is returned as it is.
    virtual QString GetErrorMessage() const;

    int GetErrorCode() const { return m_code; }

    // The code's translated text; empty for a code outside the table.
    static QString GetErrorText(int code);

private:
    int m_code;
    mutable QString m_detail;
};

#endif
