#include "GetContestIncCommand.h"

GetContestIncCommand::GetContestIncCommand()
    : BaseCommand(48)
{
}
