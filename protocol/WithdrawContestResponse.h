#ifndef WITHDRAWCONTESTRESPONSE_H
#define WITHDRAWCONTESTRESPONSE_H

#include "BaseResponse.h"

class WithdrawContestResponse : public BaseResponse
{
public:
    WithdrawContestResponse();
};

#endif
