#ifndef GETMYCONTESTRESPONSE_H
#define GETMYCONTESTRESPONSE_H

#include "BaseResponse.h"

class GetMyContestResponse : public BaseResponse
{
public:
    GetMyContestResponse();
};

#endif
