#include "JoinGameTablePrerequisiteCommand.h"

JoinGameTablePrerequisiteCommand::JoinGameTablePrerequisiteCommand()
    : BaseCommand(5)
{
}
