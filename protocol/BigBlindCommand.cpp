#include "BigBlindCommand.h"

BigBlindCommand::BigBlindCommand()
    : BaseCommand(10)
{
}
