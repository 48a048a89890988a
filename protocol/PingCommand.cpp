#include "PingCommand.h"

PingCommand::PingCommand()
    : BaseCommand(40)
{
}
