#include "GetMyContestCommand.h"

GetMyContestCommand::GetMyContestCommand()
    : BaseCommand(38)
{
}
