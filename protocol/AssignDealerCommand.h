/*
 * Declares command 8, whose body is complete once it is constructed.
 */
#ifndef ASSIGNDEALERCOMMAND_H
#define ASSIGNDEALERCOMMAND_H

#include "BaseCommand.h"

class AssignDealerCommand : public BaseCommand
{
public:
    AssignDealerCommand(int tableId, int contestId);
};

#endif
