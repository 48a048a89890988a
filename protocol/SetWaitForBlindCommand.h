/*
 * A command for one table, whose yes-or-no choice is set after construction.
 */
#ifndef SETWAITFORBLINDCOMMAND_H
#define SETWAITFORBLINDCOMMAND_H

#include "BaseCommand.h"

class SetWaitForBlindCommand : public BaseCommand
{
public:
    explicit SetWaitForBlindCommand(int tableId);
    void SetWaitForBlind(bool waitForBlind);
};

#endif
