/*
 * Declares a tournament details request whose contest id and range are filled in through setters.
 */
#ifndef GETCONTESTINFOCOMMAND_H
#define GETCONTESTINFOCOMMAND_H

#include "BaseCommand.h"

class GetContestInfoCommand : public BaseCommand
{
public:
    GetContestInfoCommand();
    void SetContestId(int contestId);
    void SetRangeSkip(int rangeSkip);
    void SetRangeCount(int rangeCount);
};

#endif
