/*
 * Declares command 14, which carries no amount and needs no setters.
 */
#ifndef CHECKCOMMAND_H
#define CHECKCOMMAND_H

#include "BaseCommand.h"

class CheckCommand : public BaseCommand
{
public:
    CheckCommand(int tableId, int contestId);
};

#endif
