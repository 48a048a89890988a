/*
 * Reads the new blinds from a response's body at each call; converting a plain response takes over
 * its map.
 */
#include "AddBlindResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"

AddBlindResponse::AddBlindResponse()
{
}

AddBlindResponse::AddBlindResponse(const BaseResponse &response)
{
    SetMap(response.GetMap());
}

QString AddBlindResponse::GetAddBlind() const
{
    const BodyReader body(GetBody());
    return body.Text(ProtocolKeys::ADD_BLIND);
}
