#ifndef CONTESTRESULTRESPONSE_H
#define CONTESTRESULTRESPONSE_H

#include "BaseResponse.h"

class ContestResultResponse : public BaseResponse
{
public:
    ContestResultResponse();
};

#endif
