#include "SetWaitForBlindCommand.h"

SetWaitForBlindCommand::SetWaitForBlindCommand()
    : BaseCommand(44)
{
}
