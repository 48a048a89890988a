#ifndef WINMONEYRESPONSE_H
#define WINMONEYRESPONSE_H

#include "BaseResponse.h"

class WinMoneyResponse : public BaseResponse
{
public:
    WinMoneyResponse();
};

#endif
