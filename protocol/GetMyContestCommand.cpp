/*
 * Builds command 38, adding only the current player's id.
 */
#include "GetMyContestCommand.h"

#include "CommandValues.h"
#include "ProtocolKeys.h"

GetMyContestCommand::GetMyContestCommand()
    : BaseCommand(38)
{
    SetPlayerId(CommandValues::CurrentPlayerId());
}
