#ifndef DISPATCHCARDRESPONSE_H
#define DISPATCHCARDRESPONSE_H

#include "BaseResponse.h"
#include "Card.h"

// Cards dealt: 0 the own hole cards, 1 the flop, 2 the turn, 3 the river,
// 4 hole cards shown only to a player who is not in the hand.
class DispatchCardResponse : public BaseResponse
{
public:
    DispatchCardResponse();

    int GetCardType() const;
    CardListPtr GetPlayerCards() const;
};

#endif
