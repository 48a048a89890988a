/*
 * Builds a tournament details request with id 25 and the current player set at construction. The
 * contest id and range come from the setters, and this class adds no value for a setter left
 * uncalled.
 */
#include "GetContestInfoCommand.h"

#include "CommandValues.h"
#include "ProtocolKeys.h"

GetContestInfoCommand::GetContestInfoCommand()
    : BaseCommand(25)
{
    SetPlayerId(CommandValues::CurrentPlayerId());
}

void GetContestInfoCommand::SetContestId(int contestId)
{
    SetValue(ProtocolKeys::CONTEST_ID, QVariant(static_cast<int>(contestId)));
}

void GetContestInfoCommand::SetRangeSkip(int rangeSkip)
{
    SetValue(ProtocolKeys::RANGE_SKIP, QVariant(static_cast<int>(rangeSkip)));
}

void GetContestInfoCommand::SetRangeCount(int rangeCount)
{
    SetValue(ProtocolKeys::RANGE_COUNT, QVariant(static_cast<int>(rangeCount)));
}
