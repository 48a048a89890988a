#ifndef RENEWMONEYRESPONSE_H
#define RENEWMONEYRESPONSE_H

#include "BaseResponse.h"

class RenewMoneyResponse : public BaseResponse
{
public:
    RenewMoneyResponse();
};

#endif
