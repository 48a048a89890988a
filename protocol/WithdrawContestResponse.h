#ifndef WITHDRAWCONTESTRESPONSE_H
#define WITHDRAWCONTESTRESPONSE_H

#include "BaseResponse.h"

#include <QString>

// The answer to the withdrawal of a tournament registration.
class WithdrawContestResponse : public BaseResponse
{
public:
    // What GetWithdrawCode gives when the reply carries no code.
    static const int NO_CODE = -1;

    WithdrawContestResponse();

    // 0 withdrawn, any other value refused. A reply without a code is a
    // refusal: only the server's explicit 0 means the player is withdrawn.
    int GetWithdrawCode() const;
    // The text to show the player, whatever the outcome.
    QString GetWithdrawResult() const;
};

#endif
