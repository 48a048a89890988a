#ifndef CALLRESPONSE_H
#define CALLRESPONSE_H

#include "BaseResponse.h"

class CallResponse : public BaseResponse
{
public:
    CallResponse();
};

#endif
