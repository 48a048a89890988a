#include "FoldCommand.h"

FoldCommand::FoldCommand()
    : BaseCommand(15)
{
}
