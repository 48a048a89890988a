#include "GetExtraThinkTimeCommand.h"

GetExtraThinkTimeCommand::GetExtraThinkTimeCommand()
    : BaseCommand(84)
{
}
