#include "TempAwayCommand.h"

TempAwayCommand::TempAwayCommand()
    : BaseCommand(83)
{
}
