#ifndef GETCONTESTRESPONSE_H
#define GETCONTESTRESPONSE_H

#include "BaseResponse.h"

class GetContestResponse : public BaseResponse
{
public:
    GetContestResponse();
};

#endif
