/*
 * Declares the request for a table's buy-in conditions, identified by the table id.
 */
#ifndef JOINGAMETABLEPREREQUISITECOMMAND_H
#define JOINGAMETABLEPREREQUISITECOMMAND_H

#include "BaseCommand.h"

class JoinGameTablePrerequisiteCommand : public BaseCommand
{
public:
    explicit JoinGameTablePrerequisiteCommand(int tableId);
};

#endif
