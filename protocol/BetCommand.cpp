#include "BetCommand.h"

BetCommand::BetCommand()
    : BaseCommand(12)
{
}
