/*
 * Declares command 13, whose amount is set separately after construction.
 */
#ifndef CALLCOMMAND_H
#define CALLCOMMAND_H

#include "BaseCommand.h"

class CallCommand : public BaseCommand
{
public:
    CallCommand(int tableId, int contestId);
    void SetCallAmount(qint64 callAmount);
};

#endif
