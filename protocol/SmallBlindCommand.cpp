#include "SmallBlindCommand.h"

SmallBlindCommand::SmallBlindCommand()
    : BaseCommand(9)
{
}
