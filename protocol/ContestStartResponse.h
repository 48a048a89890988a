#ifndef CONTESTSTARTRESPONSE_H
#define CONTESTSTARTRESPONSE_H

#include "BaseResponse.h"
#include "GameTable.h"

// A tournament table starts for the player.
class ContestStartResponse : public BaseResponse
{
public:
    ContestStartResponse();

    // The table with its seated players and the player's own seat; null for
    // a game category the client does not play.
    GameTablePtr GetGameTable() const;
    // True the first time the tournament seats the player.
    bool IsFirstTime() const;
};

#endif
