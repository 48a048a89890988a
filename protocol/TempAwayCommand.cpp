/*
 * Builds command 83 from the table and contest ids and the player current at construction.
 */
#include "TempAwayCommand.h"

#include "CommandValues.h"
#include "ProtocolKeys.h"

TempAwayCommand::TempAwayCommand(int tableId, int contestId)
    : BaseCommand(83)
{
    SetValue(ProtocolKeys::TABLE_ID, tableId);
    SetPlayerId(CommandValues::CurrentPlayerId());
    SetValue(ProtocolKeys::CONTEST_ID, contestId);
}
