#ifndef SMALLBLINDCOMMAND_H
#define SMALLBLINDCOMMAND_H

#include "BaseCommand.h"

class SmallBlindCommand : public BaseCommand
{
public:
    SmallBlindCommand();
};

#endif
