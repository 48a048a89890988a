/*
 * Declares a request that needs no arguments from its caller.
 */
#ifndef GETMYCONTESTCOMMAND_H
#define GETMYCONTESTCOMMAND_H

#include "BaseCommand.h"

class GetMyContestCommand : public BaseCommand
{
public:
    GetMyContestCommand();
};

#endif
