#ifndef PLAYERACTIONINSTRUCTIONRESPONSE_H
#define PLAYERACTIONINSTRUCTIONRESPONSE_H

#include "BaseResponse.h"

class PlayerActionInstructionResponse : public BaseResponse
{
public:
    PlayerActionInstructionResponse();
};

#endif
