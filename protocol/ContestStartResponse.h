#ifndef CONTESTSTARTRESPONSE_H
#define CONTESTSTARTRESPONSE_H

#include "BaseResponse.h"

class ContestStartResponse : public BaseResponse
{
public:
    ContestStartResponse();
};

#endif
