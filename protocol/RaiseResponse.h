#ifndef RAISERESPONSE_H
#define RAISERESPONSE_H

#include "BaseResponse.h"

class RaiseResponse : public BaseResponse
{
public:
    RaiseResponse();
};

#endif
