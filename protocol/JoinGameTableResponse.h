#ifndef JOINGAMETABLERESPONSE_H
#define JOINGAMETABLERESPONSE_H

#include "BaseResponse.h"

class JoinGameTableResponse : public BaseResponse
{
public:
    JoinGameTableResponse();
};

#endif
