/*
 * Reads the seat and the 64-bit amount of a big blind from the message body; missing members read
 * as 0.
 */
#include "BigBlindResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"

BigBlindResponse::BigBlindResponse()
{
}

int BigBlindResponse::GetSeatNo() const
{
    const BodyReader body(GetBody());
    return body.Int(ProtocolKeys::SEAT_NO);
}

qint64 BigBlindResponse::GetBigBlindAmount() const
{
    const BodyReader body(GetBody());
    return body.Int64(ProtocolKeys::BIG_BLIND_AMOUNT);
}
