/*
 * Declares a request that its constructor fills completely from two ids.
 */
#ifndef GETPLAYERSINTABLECOMMAND_H
#define GETPLAYERSINTABLECOMMAND_H

#include "BaseCommand.h"

class GetPlayersInTableCommand : public BaseCommand
{
public:
    GetPlayersInTableCommand(int tableId, int contestId);
};

#endif
