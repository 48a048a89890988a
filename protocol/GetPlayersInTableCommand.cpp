/*
 * Builds command 32 from the table and contest ids given, plus the current player's id.
 */
#include "GetPlayersInTableCommand.h"

#include "CommandValues.h"
#include "ProtocolKeys.h"

GetPlayersInTableCommand::GetPlayersInTableCommand(int tableId, int contestId)
    : BaseCommand(32)
{
    SetValue(ProtocolKeys::TABLE_ID, tableId);
    SetPlayerId(CommandValues::CurrentPlayerId());
    SetValue(ProtocolKeys::CONTEST_ID, contestId);
}
