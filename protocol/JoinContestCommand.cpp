#include "JoinContestCommand.h"

JoinContestCommand::JoinContestCommand()
    : BaseCommand(23)
{
}
