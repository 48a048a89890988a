/*
 * Builds command 23 from the contest id given and the current player's id.
 */
#include "JoinContestCommand.h"

#include "CommandValues.h"
#include "ProtocolKeys.h"

JoinContestCommand::JoinContestCommand(int contestId)
    : BaseCommand(23)
{
    SetValue(ProtocolKeys::CONTEST_ID, contestId);
    SetPlayerId(CommandValues::CurrentPlayerId());
}
