#ifndef GETCONTESTINFORESPONSE_H
#define GETCONTESTINFORESPONSE_H

#include "BaseResponse.h"

class GetContestInfoResponse : public BaseResponse
{
public:
    GetContestInfoResponse();
};

#endif
