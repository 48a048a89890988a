/*
 * Reads the kind of tournament break from the message body.
 */
#include "BreakingTimeResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"

BreakingTimeResponse::BreakingTimeResponse()
{
}

BreakingTimeResponse::BreakingTimeResponse(const BaseResponse &response)
{
    // Only the envelope map is taken over; the received text and the owner stay empty.
    SetMap(response.GetMap());
}

int BreakingTimeResponse::GetBreakingType() const
{
    const BodyReader body(GetBody());
    return body.Int(ProtocolKeys::BREAKING_TYPE);
}
