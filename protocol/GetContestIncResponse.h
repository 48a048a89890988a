#ifndef GETCONTESTINCRESPONSE_H
#define GETCONTESTINCRESPONSE_H

#include "BaseResponse.h"

class GetContestIncResponse : public BaseResponse
{
public:
    GetContestIncResponse();
};

#endif
