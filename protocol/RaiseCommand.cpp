#include "RaiseCommand.h"

RaiseCommand::RaiseCommand()
    : BaseCommand(16)
{
}
