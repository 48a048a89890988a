/*
 * Reads the fields of a turn message on demand. The getters build a fresh BodyReader over
 * GetBody() at each call and keep no copy, so a result reflects the message held at that moment.
 */
#include "PlayerActionInstructionResponse.h"

#include "BodyReader.h"
#include "FunctionTrace.h"
#include "ProtocolKeys.h"

PlayerActionInstructionResponse::PlayerActionInstructionResponse()
{
}

int PlayerActionInstructionResponse::GetSeatNo() const
{
    // Logged before the body is read, so a trace shows the call even if the read never finishes.
    BodyReader::Log(" : in GetSeatNo");
    const int seat = BodyReader(GetBody()).Int(ProtocolKeys::SEAT_NO);
    BodyReader::Log(QString(" : in GetSeatNo %1").arg(seat));
    return seat;
}

qint64 PlayerActionInstructionResponse::GetPlayerId() const
{
    return BodyReader(GetBody()).Int64(ProtocolKeys::PLAYER_ID);
}

ActionListPtr PlayerActionInstructionResponse::GetAvailableActions() const
{
    TRACE_FUNCTION("PlayerActionInstructionResponse::GetAvailableActions");
    ActionListPtr actions(new ActionList);
    // The const list keeps the range-for from detaching it. An entry that cannot convert gives
    // toInt() 0 and is still appended, so the result is as long as the list read.
    const QVariantList codes = BodyReader(GetBody()).List(ProtocolKeys::AVAILABLE_ACTIONS);
    for (const QVariant &code : codes)
        actions->append(static_cast<_Texas_Poker_Actions>(code.toInt()));
    return actions;
}

qint64 PlayerActionInstructionResponse::GetCallAmount() const
{
    return BodyReader(GetBody()).Int64(ProtocolKeys::CALL_AMOUNT);
}

qint64 PlayerActionInstructionResponse::GetRaiseAmount() const
{
    return BodyReader(GetBody()).Int64(ProtocolKeys::RAISE_AMOUNT);
}

qint64 PlayerActionInstructionResponse::GetBetAmount() const
{
    return BodyReader(GetBody()).Int64(ProtocolKeys::BET_AMOUNT);
}

qint64 PlayerActionInstructionResponse::GetMiniRaiseAmount() const
{
    return BodyReader(GetBody()).Int64(ProtocolKeys::MINI_RAISE_AMOUNT);
}

qint64 PlayerActionInstructionResponse::GetBalance() const
{
    return BodyReader(GetBody()).Int64(ProtocolKeys::BALANCE);
}

int PlayerActionInstructionResponse::GetCannotRaiseReason() const
{
    return BodyReader(GetBody()).Int(ProtocolKeys::CANNOT_RAISE_REASON);
}
