#include "JoinGameTableCommand.h"

JoinGameTableCommand::JoinGameTableCommand()
    : BaseCommand(4)
{
}
