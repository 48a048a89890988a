#include "CallCommand.h"

CallCommand::CallCommand()
    : BaseCommand(13)
{
}
