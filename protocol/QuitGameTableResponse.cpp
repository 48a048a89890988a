/*
 * Reads the seat number from the body anew at each call.
 */
#include "QuitGameTableResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"

QuitGameTableResponse::QuitGameTableResponse()
{
}

int QuitGameTableResponse::GetSeatNo() const
{
    const BodyReader body(GetBody());
    return body.Int(ProtocolKeys::SEAT_NO);
}
