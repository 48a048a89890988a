/*
 * Builds a raise request; the constructor leaves out the amount, so SetRaiseAmount must be called
 * before sending.
 */
#include "RaiseCommand.h"

#include "CommandValues.h"
#include "ProtocolKeys.h"

RaiseCommand::RaiseCommand(int tableId, int contestId)
    : BaseCommand(16)
{
    SetValue(ProtocolKeys::TABLE_ID, tableId);
    SetPlayerId(CommandValues::CurrentPlayerId());
    SetValue(ProtocolKeys::CONTEST_ID, contestId);
}

void RaiseCommand::SetRaiseAmount(qint64 raiseAmount)
{
    // Stays 64-bit: 3000000000 would not fit an int.
    SetValue(ProtocolKeys::RAISE_AMOUNT, QVariant(static_cast<qlonglong>(raiseAmount)));
}
