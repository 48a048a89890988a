#ifndef GETGAMETABLESTATUSCOMMAND_H
#define GETGAMETABLESTATUSCOMMAND_H

#include "BaseCommand.h"

class GetGameTableStatusCommand : public BaseCommand
{
public:
    GetGameTableStatusCommand();
};

#endif
