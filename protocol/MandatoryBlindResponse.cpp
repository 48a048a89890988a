/*
 * Gathers the blinds of message 45 into one map. The message table leaves that message plain, so
 * the converting constructor takes over its map first.
 */
#include "MandatoryBlindResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"

MandatoryBlindResponse::MandatoryBlindResponse()
{
}

MandatoryBlindResponse::MandatoryBlindResponse(const BaseResponse &response)
{
    SetMap(response.GetMap());
}

BlindAmountMapPtr MandatoryBlindResponse::GetBlindList() const
{
    // Made before the list is read, so a list without entries gives an empty map, not null.
    BlindAmountMapPtr blinds(new BlindAmountMap);
    const QVariantList entries = BodyReader(GetBody()).List(ProtocolKeys::BLIND_LIST);
    for (const QVariant &entry : entries)
    {
        const BodyReader row(entry);
        blinds->insert(row.Int64(ProtocolKeys::PLAYER_ID), row.Int64(ProtocolKeys::BIG_BLIND_AMOUNT));
    }
    return blinds;
}
