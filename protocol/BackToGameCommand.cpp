/*
 * Fills the body of command 82 with table, current player and contest, all fixed at construction.
 */
#include "BackToGameCommand.h"

#include "CommandValues.h"
#include "ProtocolKeys.h"

BackToGameCommand::BackToGameCommand(int tableId, int contestId)
    : BaseCommand(82)
{
    SetValue(ProtocolKeys::TABLE_ID, tableId);
    SetPlayerId(CommandValues::CurrentPlayerId());
    SetValue(ProtocolKeys::CONTEST_ID, contestId);
}
