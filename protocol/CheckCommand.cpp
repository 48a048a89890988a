#include "CheckCommand.h"

CheckCommand::CheckCommand()
    : BaseCommand(14)
{
}
