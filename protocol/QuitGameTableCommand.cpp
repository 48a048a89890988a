#include "QuitGameTableCommand.h"

QuitGameTableCommand::QuitGameTableCommand()
    : BaseCommand(30)
{
}
