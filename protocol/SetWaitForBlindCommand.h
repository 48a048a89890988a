#ifndef SETWAITFORBLINDCOMMAND_H
#define SETWAITFORBLINDCOMMAND_H

#include "BaseCommand.h"

class SetWaitForBlindCommand : public BaseCommand
{
public:
    SetWaitForBlindCommand();
};

#endif
