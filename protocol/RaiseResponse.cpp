/*
 * Reads a raise announcement from the body, field by field on demand.
 */
#include "RaiseResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"

RaiseResponse::RaiseResponse()
{
}

qint64 RaiseResponse::GetPlayerId() const
{
    const BodyReader body(GetBody());
    return body.Int64(ProtocolKeys::PLAYER_ID);
}

qint64 RaiseResponse::GetRaiseAmount() const
{
    const BodyReader body(GetBody());
    return body.Int64(ProtocolKeys::RAISE_AMOUNT);
}

bool RaiseResponse::IsAllIn() const
{
    const BodyReader body(GetBody());
    // The flag arrives as a number: 0 gives false, while 1 or any other non-zero value gives true.
    return body.Int(ProtocolKeys::IS_ALL_IN) != 0;
}
