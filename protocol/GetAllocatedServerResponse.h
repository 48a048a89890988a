#ifndef GETALLOCATEDSERVERRESPONSE_H
#define GETALLOCATEDSERVERRESPONSE_H

#include "BaseResponse.h"

class GetAllocatedServerResponse : public BaseResponse
{
public:
    GetAllocatedServerResponse();
};

#endif
