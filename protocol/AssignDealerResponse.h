#ifndef ASSIGNDEALERRESPONSE_H
#define ASSIGNDEALERRESPONSE_H

#include "BaseResponse.h"

// The dealer of a new hand.
class AssignDealerResponse : public BaseResponse
{
public:
    AssignDealerResponse();

    int GetDealerPosition() const;
};

#endif
