#ifndef QUITGAMETABLECOMMAND_H
#define QUITGAMETABLECOMMAND_H

#include "BaseCommand.h"

class QuitGameTableCommand : public BaseCommand
{
public:
    QuitGameTableCommand();
};

#endif
