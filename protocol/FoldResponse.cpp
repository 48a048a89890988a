/*
 * Reads the folding player's id from the body as a 64-bit value.
 */
#include "FoldResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"

FoldResponse::FoldResponse()
{
}

qint64 FoldResponse::GetPlayerId() const
{
    const BodyReader body(GetBody());
    return body.Int64(ProtocolKeys::PLAYER_ID);
}
