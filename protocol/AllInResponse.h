#ifndef ALLINRESPONSE_H
#define ALLINRESPONSE_H

#include "BaseResponse.h"

class AllInResponse : public BaseResponse
{
public:
    AllInResponse();
};

#endif
