#ifndef GETMYCONTESTRESPONSE_H
#define GETMYCONTESTRESPONSE_H

#include "BaseResponse.h"
#include "Contest.h"

// The tournaments the player has joined, each with the server that runs it.
class GetMyContestResponse : public BaseResponse
{
public:
    GetMyContestResponse();

    // Records holding only id, host, host port and joined status (3 running).
    ContestListPtr GetJoinedContests() const;
};

#endif
