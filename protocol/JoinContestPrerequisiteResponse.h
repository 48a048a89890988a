#ifndef JOINCONTESTPREREQUISITERESPONSE_H
#define JOINCONTESTPREREQUISITERESPONSE_H

#include "BaseResponse.h"

class JoinContestPrerequisiteResponse : public BaseResponse
{
public:
    JoinContestPrerequisiteResponse();
};

#endif
