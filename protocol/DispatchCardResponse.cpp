/*
 * Reads the card type and the dealt cards from the body on request; the card read is bracketed by
 * two log lines.
 */
#include "DispatchCardResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"

DispatchCardResponse::DispatchCardResponse()
{
}

int DispatchCardResponse::GetCardType() const
{
    return BodyReader(GetBody()).Int(ProtocolKeys::CARD_TYPE);
}

CardListPtr DispatchCardResponse::GetPlayerCards() const
{
    BodyReader::Log(" : in GetPlayerCards");
    CardListPtr cards = BodyReader(GetBody()).Cards(ProtocolKeys::CARDS);
    BodyReader::Log(" : out GetPlayerCards");
    return cards;
}
