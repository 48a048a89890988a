#include "ChatCommand.h"

ChatCommand::ChatCommand()
    : BaseCommand(29)
{
}
