#ifndef JOINCONTESTCOMMAND_H
#define JOINCONTESTCOMMAND_H

#include "BaseCommand.h"

class JoinContestCommand : public BaseCommand
{
public:
    JoinContestCommand();
};

#endif
