#ifndef GETGAMETABLESTATUSRESPONSE_H
#define GETGAMETABLESTATUSRESPONSE_H

#include "BaseResponse.h"

class GetGameTableStatusResponse : public BaseResponse
{
public:
    GetGameTableStatusResponse();
};

#endif
