#ifndef ALLINRESPONSE_H
#define ALLINRESPONSE_H

#include "BaseResponse.h"

// An all-in announcement; the bet, call and raise replies carry the same fact.
class AllInResponse : public BaseResponse
{
public:
    AllInResponse();
};

#endif
