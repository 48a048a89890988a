#ifndef GETGAMETABLEINCRESPONSE_H
#define GETGAMETABLEINCRESPONSE_H

#include "BaseResponse.h"

class GetGameTableIncResponse : public BaseResponse
{
public:
    GetGameTableIncResponse();
};

#endif
