#ifndef GETCONTESTINFOCOMMAND_H
#define GETCONTESTINFOCOMMAND_H

#include "BaseCommand.h"

class GetContestInfoCommand : public BaseCommand
{
public:
    GetContestInfoCommand();
};

#endif
