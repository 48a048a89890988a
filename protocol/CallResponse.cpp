/*
 * Reads a call from the message body, looking the members up afresh on each call; missing numbers
 * read as 0.
 */
#include "CallResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"

CallResponse::CallResponse()
{
}

qint64 CallResponse::GetPlayerId() const
{
    const BodyReader body(GetBody());
    return body.Int64(ProtocolKeys::PLAYER_ID);
}

qint64 CallResponse::GetCallAmount() const
{
    const BodyReader body(GetBody());
    return body.Int64(ProtocolKeys::CALL_AMOUNT);
}

bool CallResponse::IsAllIn() const
{
    const BodyReader body(GetBody());
    // Any nonzero number counts as all-in; a missing member does not.
    return body.Int(ProtocolKeys::IS_ALL_IN) != 0;
}
