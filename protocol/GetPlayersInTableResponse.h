#ifndef GETPLAYERSINTABLERESPONSE_H
#define GETPLAYERSINTABLERESPONSE_H

#include "BaseResponse.h"

class GetPlayersInTableResponse : public BaseResponse
{
public:
    GetPlayersInTableResponse();
};

#endif
