#ifndef REFRESHMONEYRESPONSE_H
#define REFRESHMONEYRESPONSE_H

#include "BaseResponse.h"

class RefreshMoneyResponse : public BaseResponse
{
public:
    RefreshMoneyResponse();
};

#endif
