/*
 * A command complete once constructed, made from a contest id alone.
 */
#ifndef RETURNCONTESTCOMMAND_H
#define RETURNCONTESTCOMMAND_H

#include "BaseCommand.h"

class ReturnContestCommand : public BaseCommand
{
public:
    explicit ReturnContestCommand(int contestId);
};

#endif
