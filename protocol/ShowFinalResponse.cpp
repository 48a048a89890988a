/*
 * Builds a new map from the body on each call, so a caller that changes its map does not affect
 * what later calls return.
 */
#include "ShowFinalResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"

ShowFinalResponse::ShowFinalResponse()
{
}

PlayerCardsMapPtr ShowFinalResponse::GetFinalCards() const
{
    PlayerCardsMapPtr cards(new PlayerCardsMap);
    const QVariantList entries = BodyReader(GetBody()).List(ProtocolKeys::FINAL_CARDS);
    for (const QVariant &entry : entries)
    {
        const BodyReader row(entry);
        cards->insert(row.Int64(ProtocolKeys::PLAYER_ID), row.Cards(ProtocolKeys::CARDS));
    }
    return cards;
}
