#include "BackToGameCommand.h"

BackToGameCommand::BackToGameCommand()
    : BaseCommand(82)
{
}
