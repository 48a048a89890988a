#include "RefreshPlayerInfoCommand.h"

RefreshPlayerInfoCommand::RefreshPlayerInfoCommand()
    : BaseCommand(43)
{
}
