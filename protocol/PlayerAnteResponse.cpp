/*
 * Turns the list of ante rows in the body into shared PlayerAnteInfo objects, in message order.
 */
#include "PlayerAnteResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"

PlayerAnteResponse::PlayerAnteResponse()
{
}

PlayerAnteListPtr PlayerAnteResponse::GetPlayerAnteList() const
{
    // A new list is built at each call, so changing a result leaves the message alone; no rows
    // give an empty list, not null.
    PlayerAnteListPtr antes(new PlayerAnteList);
    const QVariantList entries = BodyReader(GetBody()).List(ProtocolKeys::PLAYER_ANTE);
    for (const QVariant &entry : entries)
    {
        const BodyReader row(entry);
        antes->append(PlayerAnteInfoPtr(new PlayerAnteInfo(row.Int64(ProtocolKeys::PLAYER_ID),
                                                           row.Int64(ProtocolKeys::ANTE),
                                                           row.Bool(ProtocolKeys::ANTE_STATUS))));
    }
    return antes;
}
