#ifndef PLAYERANTERESPONSE_H
#define PLAYERANTERESPONSE_H

#include "BaseResponse.h"

class PlayerAnteResponse : public BaseResponse
{
public:
    PlayerAnteResponse();
};

#endif
