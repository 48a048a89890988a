/*
 * Declares the request for a contest's entry conditions, identified by the contest id.
 */
#ifndef JOINCONTESTPREREQUISITECOMMAND_H
#define JOINCONTESTPREREQUISITECOMMAND_H

#include "BaseCommand.h"

class JoinContestPrerequisiteCommand : public BaseCommand
{
public:
    explicit JoinContestPrerequisiteCommand(int contestId);
};

#endif
