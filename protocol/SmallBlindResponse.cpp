/*
 * Each getter reads its field from the body again and keeps nothing; the amount is read as 64
 * bits, the seat as an int.
 */
#include "SmallBlindResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"

SmallBlindResponse::SmallBlindResponse()
{
}

int SmallBlindResponse::GetSeatNo() const
{
    const BodyReader body(GetBody());
    return body.Int(ProtocolKeys::SEAT_NO);
}

qint64 SmallBlindResponse::GetSmallBlindAmount() const
{
    const BodyReader body(GetBody());
    return body.Int64(ProtocolKeys::SMALL_BLIND_AMOUNT);
}
