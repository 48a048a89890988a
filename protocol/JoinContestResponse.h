#ifndef JOINCONTESTRESPONSE_H
#define JOINCONTESTRESPONSE_H

#include "BaseResponse.h"

#include <QString>

// The answer to a tournament registration.
class JoinContestResponse : public BaseResponse
{
public:
    // What GetRegisterError gives when the reply carries no code.
    static const int NO_CODE = -1;

    JoinContestResponse();

    // 0 registered, any other value refused. A reply without a code is a
    // refusal: only the server's explicit 0 means the player is registered.
    int GetRegisterError() const;
    // The text to show the player, whatever the outcome.
    QString GetRegisterResult() const;
};

#endif
