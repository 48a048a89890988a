/*
 * Builds command 44 for one table and the current player; the constructor sets no flag, so
 * SetWaitForBlind must be called to send one.
 */
#include "SetWaitForBlindCommand.h"

#include "CommandValues.h"
#include "ProtocolKeys.h"

SetWaitForBlindCommand::SetWaitForBlindCommand(int tableId)
    : BaseCommand(44)
{
    SetValue(ProtocolKeys::TABLE_ID, tableId);
    SetPlayerId(CommandValues::CurrentPlayerId());
}

void SetWaitForBlindCommand::SetWaitForBlind(bool waitForBlind)
{
    SetValue(ProtocolKeys::WAIT_FOR_BLIND, CommandValues::Flag(waitForBlind));
}
