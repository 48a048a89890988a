/*
 * Declares the request to join a contest, built from its id.
 */
#ifndef JOINCONTESTCOMMAND_H
#define JOINCONTESTCOMMAND_H

#include "BaseCommand.h"

class JoinContestCommand : public BaseCommand
{
public:
    explicit JoinContestCommand(int contestId);
};

#endif
