#ifndef MANDATORYBLINDRESPONSE_H
#define MANDATORYBLINDRESPONSE_H

#include "BaseResponse.h"

class MandatoryBlindResponse : public BaseResponse
{
public:
    MandatoryBlindResponse();
};

#endif
