/*
 * Declares a command that takes no arguments and needs no setters.
 */
#ifndef PINGCOMMAND_H
#define PINGCOMMAND_H

#include "BaseCommand.h"

class PingCommand : public BaseCommand
{
public:
    PingCommand();
};

#endif
