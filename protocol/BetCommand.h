/*
 * Declares command 12, whose amount is set separately after construction.
 */
#ifndef BETCOMMAND_H
#define BETCOMMAND_H

#include "BaseCommand.h"

class BetCommand : public BaseCommand
{
public:
    BetCommand(int tableId, int contestId);
    void SetBetAmount(qint64 betAmount);
};

#endif
