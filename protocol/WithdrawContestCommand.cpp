/*
 * Builds command 24, which names a contest and the player current at construction, but no table.
 */
#include "WithdrawContestCommand.h"

#include "CommandValues.h"
#include "ProtocolKeys.h"

WithdrawContestCommand::WithdrawContestCommand(int contestId)
    : BaseCommand(24)
{
    SetValue(ProtocolKeys::CONTEST_ID, contestId);
    SetPlayerId(CommandValues::CurrentPlayerId());
}
