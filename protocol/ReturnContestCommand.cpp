/*
 * Builds command 41, which names a contest and the player current at construction, but no table.
 */
#include "ReturnContestCommand.h"

#include "CommandValues.h"
#include "ProtocolKeys.h"

ReturnContestCommand::ReturnContestCommand(int contestId)
    : BaseCommand(41)
{
    SetValue(ProtocolKeys::CONTEST_ID, contestId);
    SetPlayerId(CommandValues::CurrentPlayerId());
}
