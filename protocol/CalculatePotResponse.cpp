/*
 * Reads the pot totals and the side pots from the message body.
 */
#include "CalculatePotResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"

CalculatePotResponse::CalculatePotResponse()
{
}

qint64 CalculatePotResponse::GetPotAmount() const
{
    return BodyReader(GetBody()).Int64(ProtocolKeys::POT_AMOUNT);
}

qint64 CalculatePotResponse::GetMainPotAmount() const
{
    return BodyReader(GetBody()).Int64(ProtocolKeys::MAIN_POT_AMOUNT);
}

// Works on a bare body, so no response object is needed. The result is an empty list, not a null
// pointer, when there are no side pots.
SidePotListPtr CalculatePotResponse::SidePotsOf(const QVariant &body)
{
    SidePotListPtr pots(new SidePotList);
    const QVariantList entries = BodyReader(body).List(ProtocolKeys::SIDE_POOL_LIST);
    // An entry without an amount is kept as 0, so positions still match the message.
    for (const QVariant &entry : entries)
        pots->append(BodyReader(entry).Int64(ProtocolKeys::SIDE_AMOUNT));
    return pots;
}

SidePotListPtr CalculatePotResponse::GetSidePots() const
{
    return SidePotsOf(GetBody());
}
