/*
 * Declares the fold command, which has its values once the constructor returns.
 */
#ifndef FOLDCOMMAND_H
#define FOLDCOMMAND_H

#include "BaseCommand.h"

class FoldCommand : public BaseCommand
{
public:
    FoldCommand(int tableId, int contestId);
};

#endif
