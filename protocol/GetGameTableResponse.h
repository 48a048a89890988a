#ifndef GETGAMETABLERESPONSE_H
#define GETGAMETABLERESPONSE_H

#include "BaseResponse.h"

class GetGameTableResponse : public BaseResponse
{
public:
    GetGameTableResponse();
};

#endif
