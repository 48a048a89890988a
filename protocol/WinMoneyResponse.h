#ifndef WINMONEYRESPONSE_H
#define WINMONEYRESPONSE_H

#include "BaseResponse.h"

// Chips paid to a winner; a pot type of -1 is paid from no pot.
class WinMoneyResponse : public BaseResponse
{
public:
    WinMoneyResponse();

    qint64 GetWinAmount() const;
    qint64 GetPlayerId() const;
    int GetSeatNo() const;
    int GetPotType() const;
};

#endif
