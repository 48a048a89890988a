/*
 * A command complete once constructed, from table and contest ids.
 */
#ifndef TEMPAWAYCOMMAND_H
#define TEMPAWAYCOMMAND_H

#include "BaseCommand.h"

class TempAwayCommand : public BaseCommand
{
public:
    TempAwayCommand(int tableId, int contestId);
};

#endif
