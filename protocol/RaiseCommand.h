/*
 * Declares the raise command, whose amount is set after construction.
 */
#ifndef RAISECOMMAND_H
#define RAISECOMMAND_H

#include "BaseCommand.h"

class RaiseCommand : public BaseCommand
{
public:
    RaiseCommand(int tableId, int contestId);
    void SetRaiseAmount(qint64 raiseAmount);
};

#endif
