#include "GetGameTableStatusCommand.h"

GetGameTableStatusCommand::GetGameTableStatusCommand()
    : BaseCommand(20)
{
}
