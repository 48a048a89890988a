#ifndef SMALLBLINDRESPONSE_H
#define SMALLBLINDRESPONSE_H

#include "BaseResponse.h"

class SmallBlindResponse : public BaseResponse
{
public:
    SmallBlindResponse();
};

#endif
