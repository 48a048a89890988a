/*
 * Reads a bet from the message body, looking the members up afresh on each call; missing numbers
 * read as 0.
 */
#include "BetResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"

BetResponse::BetResponse()
{
}

qint64 BetResponse::GetPlayerId() const
{
    const BodyReader body(GetBody());
    return body.Int64(ProtocolKeys::PLAYER_ID);
}

qint64 BetResponse::GetBetAmount() const
{
    const BodyReader body(GetBody());
    return body.Int64(ProtocolKeys::BET_AMOUNT);
}

bool BetResponse::IsAllIn() const
{
    const BodyReader body(GetBody());
    // Any nonzero number counts as all-in; a missing member does not.
    return body.Int(ProtocolKeys::IS_ALL_IN) != 0;
}
