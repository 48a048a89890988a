#ifndef JOINGAMETABLERESPONSE_H
#define JOINGAMETABLERESPONSE_H

#include "BaseResponse.h"
#include "Player.h"

// A player took a seat; status 2 is a refusal.
class JoinGameTableResponse : public BaseResponse
{
public:
    JoinGameTableResponse();

    // The seated player's identity; chips and seat come from the readers
    // below.
    PlayerPtr GetPlayer() const;
    int GetSeatPosition() const;
    bool IsGameRunning() const;
    qint64 GetMoneyTaken() const;
};

#endif
