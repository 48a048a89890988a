#ifndef CALLCOMMAND_H
#define CALLCOMMAND_H

#include "BaseCommand.h"

class CallCommand : public BaseCommand
{
public:
    CallCommand();
};

#endif
