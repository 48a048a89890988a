#ifndef GETCONTESTINCCOMMAND_H
#define GETCONTESTINCCOMMAND_H

#include "BaseCommand.h"

class GetContestIncCommand : public BaseCommand
{
public:
    GetContestIncCommand();
};

#endif
