/*
 * Declares a command that takes its player from CommandValues, not arguments.
 */
#ifndef REFRESHPLAYERINFOCOMMAND_H
#define REFRESHPLAYERINFOCOMMAND_H

#include "BaseCommand.h"

class RefreshPlayerInfoCommand : public BaseCommand
{
public:
    RefreshPlayerInfoCommand();
};

#endif
