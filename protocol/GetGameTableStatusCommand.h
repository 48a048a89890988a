/*
 * Declares a request that is filled through setters after construction instead of through
 * constructor arguments.
 */
#ifndef GETGAMETABLESTATUSCOMMAND_H
#define GETGAMETABLESTATUSCOMMAND_H

#include "BaseCommand.h"

class GetGameTableStatusCommand : public BaseCommand
{
public:
    GetGameTableStatusCommand();
    void SetTableId(int tableId);
    void SetContestId(int contestId);
    void SetIsContestTable(bool isContestTable);
};

#endif
