#ifndef DISPATCHCARDRESPONSE_H
#define DISPATCHCARDRESPONSE_H

#include "BaseResponse.h"

class DispatchCardResponse : public BaseResponse
{
public:
    DispatchCardResponse();
};

#endif
