/*
 * A command complete once constructed, made from a contest id alone.
 */
#ifndef WITHDRAWCONTESTCOMMAND_H
#define WITHDRAWCONTESTCOMMAND_H

#include "BaseCommand.h"

class WithdrawContestCommand : public BaseCommand
{
public:
    explicit WithdrawContestCommand(int contestId);
};

#endif
