/*
 * A command complete once constructed, from table and contest ids.
 */
#ifndef WATCHGAMECOMMAND_H
#define WATCHGAMECOMMAND_H

#include "BaseCommand.h"

class WatchGameCommand : public BaseCommand
{
public:
    WatchGameCommand(int tableId, int contestId);
};

#endif
