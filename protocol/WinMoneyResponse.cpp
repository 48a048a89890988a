/*
 * Each getter reads one field straight from the body and caches nothing, so the getters can be
 * called in any order. The amount and player id are read as 64 bits, the seat and pot type as
 * ints.
 */
#include "WinMoneyResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"

WinMoneyResponse::WinMoneyResponse()
{
}

qint64 WinMoneyResponse::GetWinAmount() const
{
    const BodyReader body(GetBody());
    return body.Int64(ProtocolKeys::WIN_AMOUNT);
}

qint64 WinMoneyResponse::GetPlayerId() const
{
    const BodyReader body(GetBody());
    return body.Int64(ProtocolKeys::PLAYER_ID);
}

int WinMoneyResponse::GetSeatNo() const
{
    const BodyReader body(GetBody());
    return body.Int(ProtocolKeys::SEAT_NO);
}

int WinMoneyResponse::GetPotType() const
{
    const BodyReader body(GetBody());
    return body.Int(ProtocolKeys::POT_TYPE);
}
