#ifndef PLAYERACTIONINSTRUCTIONRESPONSE_H
#define PLAYERACTIONINSTRUCTIONRESPONSE_H

#include "BaseResponse.h"
#include "TexasPokerActions.h"

#include <QList>

typedef QList<_Texas_Poker_Actions> ActionList;
typedef boost::shared_ptr<ActionList> ActionListPtr;

// Whose turn it is, what that player may do and with which amounts.
class PlayerActionInstructionResponse : public BaseResponse
{
public:
    PlayerActionInstructionResponse();

    int GetSeatNo() const;
    qint64 GetPlayerId() const;
    // The offered action codes in message order, unknown codes included.
    ActionListPtr GetAvailableActions() const;
    qint64 GetCallAmount() const;
    qint64 GetRaiseAmount() const;
    // The acting player's bet in this round.
    qint64 GetBetAmount() const;
    qint64 GetMiniRaiseAmount() const;
    // The acting player's chips.
    qint64 GetBalance() const;
    // 2: no raise may be offered.
    int GetCannotRaiseReason() const;
};

#endif
