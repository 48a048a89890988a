#ifndef BREAKINGTIMERESPONSE_H
#define BREAKINGTIMERESPONSE_H

#include "BaseResponse.h"

// A break of the tournament: 0 a break, 1 and 2 a split of tables, 3 the tournament is cancelled.
// It arrives as a plain response: read it as BreakingTimeResponse(*response).
class BreakingTimeResponse : public BaseResponse
{
public:
    BreakingTimeResponse();
    explicit BreakingTimeResponse(const BaseResponse &response);

    int GetBreakingType() const;
};

#endif
