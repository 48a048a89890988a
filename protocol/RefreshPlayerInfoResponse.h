#ifndef REFRESHPLAYERINFORESPONSE_H
#define REFRESHPLAYERINFORESPONSE_H

#include "BaseResponse.h"

class RefreshPlayerInfoResponse : public BaseResponse
{
public:
    RefreshPlayerInfoResponse();
};

#endif
