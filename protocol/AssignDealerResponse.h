#ifndef ASSIGNDEALERRESPONSE_H
#define ASSIGNDEALERRESPONSE_H

#include "BaseResponse.h"

class AssignDealerResponse : public BaseResponse
{
public:
    AssignDealerResponse();
};

#endif
