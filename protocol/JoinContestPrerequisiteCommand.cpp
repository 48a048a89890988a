#include "JoinContestPrerequisiteCommand.h"

JoinContestPrerequisiteCommand::JoinContestPrerequisiteCommand()
    : BaseCommand(42)
{
}
