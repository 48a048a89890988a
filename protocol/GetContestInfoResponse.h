#ifndef GETCONTESTINFORESPONSE_H
#define GETCONTESTINFORESPONSE_H

#include "BaseResponse.h"
#include "Contest.h"

// The full description of one tournament for its lobby window.
class GetContestInfoResponse : public BaseResponse
{
public:
    GetContestInfoResponse();

    // The record in its detail form: registered players, tables and blind
    // levels are always lists (empty when the body lacks them); satellites
    // only when the message carries them.
    ContestPtr GetContest() const;
};

#endif
