/*
 * A command for a table and contest, whose amount is set after construction.
 */
#ifndef SMALLBLINDCOMMAND_H
#define SMALLBLINDCOMMAND_H

#include "BaseCommand.h"

class SmallBlindCommand : public BaseCommand
{
public:
    SmallBlindCommand(int tableId, int contestId);
    void SetSmallBlindAmount(qint64 smallBlindAmount);
};

#endif
