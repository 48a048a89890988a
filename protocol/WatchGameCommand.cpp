#include "WatchGameCommand.h"

WatchGameCommand::WatchGameCommand()
    : BaseCommand(31)
{
}
