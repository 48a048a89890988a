#ifndef BREAKINGTIMERESPONSE_H
#define BREAKINGTIMERESPONSE_H

#include "BaseResponse.h"

class BreakingTimeResponse : public BaseResponse
{
public:
    BreakingTimeResponse();
};

#endif
