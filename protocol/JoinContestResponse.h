#ifndef JOINCONTESTRESPONSE_H
#define JOINCONTESTRESPONSE_H

#include "BaseResponse.h"

class JoinContestResponse : public BaseResponse
{
public:
    JoinContestResponse();
};

#endif
