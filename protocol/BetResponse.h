#ifndef BETRESPONSE_H
#define BETRESPONSE_H

#include "BaseResponse.h"

// A bet announced at the table, the player's own or anybody's.
class BetResponse : public BaseResponse
{
public:
    BetResponse();

    qint64 GetPlayerId() const;
    qint64 GetBetAmount() const;
    bool IsAllIn() const;
};

#endif
