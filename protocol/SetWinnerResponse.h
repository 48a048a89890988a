#ifndef SETWINNERRESPONSE_H
#define SETWINNERRESPONSE_H

#include "BaseResponse.h"

class SetWinnerResponse : public BaseResponse
{
public:
    SetWinnerResponse();
};

#endif
