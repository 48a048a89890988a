#ifndef BIGBLINDRESPONSE_H
#define BIGBLINDRESPONSE_H

#include "BaseResponse.h"

class BigBlindResponse : public BaseResponse
{
public:
    BigBlindResponse();
};

#endif
