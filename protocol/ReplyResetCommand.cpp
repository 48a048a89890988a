#include "ReplyResetCommand.h"

ReplyResetCommand::ReplyResetCommand()
    : BaseCommand(46)
{
}
