#include "GetContestInfoCommand.h"

GetContestInfoCommand::GetContestInfoCommand()
    : BaseCommand(25)
{
}
