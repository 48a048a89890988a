/*
 * Builds command 46 from the table and contest ids it is given and the player who is current at
 * construction.
 */
#include "ReplyResetCommand.h"

#include "CommandValues.h"
#include "ProtocolKeys.h"

ReplyResetCommand::ReplyResetCommand(int tableId, int contestId)
    : BaseCommand(46)
{
    SetValue(ProtocolKeys::TABLE_ID, tableId);
    SetPlayerId(CommandValues::CurrentPlayerId());
    SetValue(ProtocolKeys::CONTEST_ID, contestId);
}
