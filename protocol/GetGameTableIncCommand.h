#ifndef GETGAMETABLEINCCOMMAND_H
#define GETGAMETABLEINCCOMMAND_H

#include "BaseCommand.h"

class GetGameTableIncCommand : public BaseCommand
{
public:
    GetGameTableIncCommand();
};

#endif
