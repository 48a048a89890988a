#include "WithdrawContestCommand.h"

WithdrawContestCommand::WithdrawContestCommand()
    : BaseCommand(24)
{
}
