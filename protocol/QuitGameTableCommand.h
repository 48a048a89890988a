/*
 * Declares the leave-table command, whose contest flag and quit reason are set separately after
 * construction.
 */
#ifndef QUITGAMETABLECOMMAND_H
#define QUITGAMETABLECOMMAND_H

#include "BaseCommand.h"

class QuitGameTableCommand : public BaseCommand
{
public:
    QuitGameTableCommand(int tableId, int contestId);
    void SetIsContestTable(bool isContestTable);
    void SetQuitReason(int quitReason);
};

#endif
