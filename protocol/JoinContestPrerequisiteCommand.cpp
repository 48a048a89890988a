/*
 * Builds message 42 from a contest id and the player who is current at construction.
 */
#include "JoinContestPrerequisiteCommand.h"

#include "CommandValues.h"
#include "ProtocolKeys.h"

JoinContestPrerequisiteCommand::JoinContestPrerequisiteCommand(int contestId)
    : BaseCommand(42)
{
    SetValue(ProtocolKeys::CONTEST_ID, contestId);
    SetPlayerId(CommandValues::CurrentPlayerId());
}
