/*
 * Builds message 4, the request to sit at a table. Table and player are set at construction;
 * buy-in and seat are added by their setters.
 */
#include "JoinGameTableCommand.h"

#include "CommandValues.h"
#include "ProtocolKeys.h"

JoinGameTableCommand::JoinGameTableCommand(int tableId)
    : BaseCommand(4)
{
    SetValue(ProtocolKeys::TABLE_ID, tableId);
    SetPlayerId(CommandValues::CurrentPlayerId());
}

void JoinGameTableCommand::SetMoneyTaken(qint64 moneyTaken)
{
    // Kept at 64 bits, so an amount above 2147483647 is not cut.
    SetValue(ProtocolKeys::MONEY_TAKEN, QVariant(static_cast<qlonglong>(moneyTaken)));
}

void JoinGameTableCommand::SetSeatNo(int seatNo)
{
    SetValue(ProtocolKeys::SEAT_NO, QVariant(static_cast<int>(seatNo)));
}
