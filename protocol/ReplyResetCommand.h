/*
 * A command complete once constructed: it needs table and contest ids and has no setters.
 */
#ifndef REPLYRESETCOMMAND_H
#define REPLYRESETCOMMAND_H

#include "BaseCommand.h"

class ReplyResetCommand : public BaseCommand
{
public:
    ReplyResetCommand(int tableId, int contestId);
};

#endif
