#ifndef JOINGAMETABLECOMMAND_H
#define JOINGAMETABLECOMMAND_H

#include "BaseCommand.h"

class JoinGameTableCommand : public BaseCommand
{
public:
    JoinGameTableCommand();
};

#endif
