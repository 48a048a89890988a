#ifndef BETCOMMAND_H
#define BETCOMMAND_H

#include "BaseCommand.h"

class BetCommand : public BaseCommand
{
public:
    BetCommand();
};

#endif
