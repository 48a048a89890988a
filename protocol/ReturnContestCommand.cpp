#include "ReturnContestCommand.h"

ReturnContestCommand::ReturnContestCommand()
    : BaseCommand(41)
{
}
