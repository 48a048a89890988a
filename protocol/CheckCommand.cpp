/*
 * Fills the body of command 14 with table, current player and contest, all fixed at construction.
 */
#include "CheckCommand.h"

#include "CommandValues.h"
#include "ProtocolKeys.h"

CheckCommand::CheckCommand(int tableId, int contestId)
    : BaseCommand(14)
{
    SetValue(ProtocolKeys::TABLE_ID, tableId);
    SetPlayerId(CommandValues::CurrentPlayerId());
    SetValue(ProtocolKeys::CONTEST_ID, contestId);
}
