/*
 * Builds command 31 from the table and contest ids and the player who is current at construction.
 */
#include "WatchGameCommand.h"

#include "CommandValues.h"
#include "ProtocolKeys.h"

WatchGameCommand::WatchGameCommand(int tableId, int contestId)
    : BaseCommand(31)
{
    SetValue(ProtocolKeys::TABLE_ID, tableId);
    SetPlayerId(CommandValues::CurrentPlayerId());
    SetValue(ProtocolKeys::CONTEST_ID, contestId);
}
