#include "AssignDealerCommand.h"

AssignDealerCommand::AssignDealerCommand()
    : BaseCommand(8)
{
}
