#ifndef FORCESHUTDOWNRESPONSE_H
#define FORCESHUTDOWNRESPONSE_H

#include "BaseResponse.h"

// The server ends the session; its arrival alone is the message.
class ForceShutdownResponse : public BaseResponse
{
public:
    ForceShutdownResponse();
};

#endif
