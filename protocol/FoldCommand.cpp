/*
 * Fills command 15 completely at construction, taking the player id current at that moment.
 */
#include "FoldCommand.h"

#include "CommandValues.h"
#include "ProtocolKeys.h"

FoldCommand::FoldCommand(int tableId, int contestId)
    : BaseCommand(15)
{
    SetValue(ProtocolKeys::TABLE_ID, tableId);
    SetPlayerId(CommandValues::CurrentPlayerId());
    SetValue(ProtocolKeys::CONTEST_ID, contestId);
}
