#include "RenewMoneyCommand.h"

RenewMoneyCommand::RenewMoneyCommand()
    : BaseCommand(36)
{
}
