#ifndef RENEWMONEYRESPONSE_H
#define RENEWMONEYRESPONSE_H

#include "BaseResponse.h"

// The server offers to refill the chips; its body is not read.
class RenewMoneyResponse : public BaseResponse
{
public:
    RenewMoneyResponse();
};

#endif
