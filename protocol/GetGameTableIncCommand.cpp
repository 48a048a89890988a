#include "GetGameTableIncCommand.h"

GetGameTableIncCommand::GetGameTableIncCommand()
    : BaseCommand(47)
{
}
