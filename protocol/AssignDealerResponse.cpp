/*
 * Reads the dealer's position from the message body; a missing member reads as 0.
 */
#include "AssignDealerResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"

AssignDealerResponse::AssignDealerResponse()
{
}

int AssignDealerResponse::GetDealerPosition() const
{
    const BodyReader body(GetBody());
    return body.Int(ProtocolKeys::DEALER_POSITION);
}
