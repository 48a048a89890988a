/*
 * Reads the id of the checking player, 0 when it is missing.
 */
#include "CheckResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"

CheckResponse::CheckResponse()
{
}

qint64 CheckResponse::GetPlayerId() const
{
    const BodyReader body(GetBody());
    return body.Int64(ProtocolKeys::PLAYER_ID);
}
