#include "LoginCommand.h"

LoginCommand::LoginCommand()
    : BaseCommand(1)
{
}
