#ifndef REFRESHMONEYRESPONSE_H
#define REFRESHMONEYRESPONSE_H

#include "BaseResponse.h"

// The answer to a refill: the chips the player now takes to the table; status 2 is a refusal.
// It arrives as a plain response: read it as RefreshMoneyResponse(*response).
class RefreshMoneyResponse : public BaseResponse
{
public:
    RefreshMoneyResponse();
    explicit RefreshMoneyResponse(const BaseResponse &response);

    qint64 GetMoneyTaken() const;
};

#endif
