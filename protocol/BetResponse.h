#ifndef BETRESPONSE_H
#define BETRESPONSE_H

#include "BaseResponse.h"

class BetResponse : public BaseResponse
{
public:
    BetResponse();
};

#endif
