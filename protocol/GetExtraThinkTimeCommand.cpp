/*
 * Builds command 84 for one table, adding the current player's id to the two ids given.
 */
#include "GetExtraThinkTimeCommand.h"

#include "CommandValues.h"
#include "ProtocolKeys.h"

GetExtraThinkTimeCommand::GetExtraThinkTimeCommand(int tableId, int contestId)
    : BaseCommand(84)
{
    SetValue(ProtocolKeys::TABLE_ID, tableId);
    SetPlayerId(CommandValues::CurrentPlayerId());
    SetValue(ProtocolKeys::CONTEST_ID, contestId);
}
