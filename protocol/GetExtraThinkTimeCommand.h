/*
 * Declares a request that its constructor fills completely from two ids.
 */
#ifndef GETEXTRATHINKTIMECOMMAND_H
#define GETEXTRATHINKTIMECOMMAND_H

#include "BaseCommand.h"

class GetExtraThinkTimeCommand : public BaseCommand
{
public:
    GetExtraThinkTimeCommand(int tableId, int contestId);
};

#endif
