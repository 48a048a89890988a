#include "GetPlayersInTableCommand.h"

GetPlayersInTableCommand::GetPlayersInTableCommand()
    : BaseCommand(32)
{
}
