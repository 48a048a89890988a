#ifndef CALCULATEPOTRESPONSE_H
#define CALCULATEPOTRESPONSE_H

#include "BaseResponse.h"

class CalculatePotResponse : public BaseResponse
{
public:
    CalculatePotResponse();
};

#endif
