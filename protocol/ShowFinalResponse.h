#ifndef SHOWFINALRESPONSE_H
#define SHOWFINALRESPONSE_H

#include "BaseResponse.h"

class ShowFinalResponse : public BaseResponse
{
public:
    ShowFinalResponse();
};

#endif
