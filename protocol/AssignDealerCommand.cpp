/*
 * Fills the body of command 8 with table, current player and contest, all fixed at construction.
 */
#include "AssignDealerCommand.h"

#include "CommandValues.h"
#include "ProtocolKeys.h"

AssignDealerCommand::AssignDealerCommand(int tableId, int contestId)
    : BaseCommand(8)
{
    SetValue(ProtocolKeys::TABLE_ID, tableId);
    SetPlayerId(CommandValues::CurrentPlayerId());
    SetValue(ProtocolKeys::CONTEST_ID, contestId);
}
