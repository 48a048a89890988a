#ifndef ADDBLINDRESPONSE_H
#define ADDBLINDRESPONSE_H

#include "BaseResponse.h"

class AddBlindResponse : public BaseResponse
{
public:
    AddBlindResponse();
};

#endif
