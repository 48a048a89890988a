#ifndef CHECKRESPONSE_H
#define CHECKRESPONSE_H

#include "BaseResponse.h"

class CheckResponse : public BaseResponse
{
public:
    CheckResponse();
};

#endif
