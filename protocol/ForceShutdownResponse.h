#ifndef FORCESHUTDOWNRESPONSE_H
#define FORCESHUTDOWNRESPONSE_H

#include "BaseResponse.h"

class ForceShutdownResponse : public BaseResponse
{
public:
    ForceShutdownResponse();
};

#endif
