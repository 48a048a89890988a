/*
 * Builds the ping command, which adds no values of its own.
 */
#include "PingCommand.h"

#include "CommandValues.h"
#include "ProtocolKeys.h"

PingCommand::PingCommand()
    : BaseCommand(40)
{
}
