/*
 * Declares command 82, which needs no setter calls before sending.
 */
#ifndef BACKTOGAMECOMMAND_H
#define BACKTOGAMECOMMAND_H

#include "BaseCommand.h"

class BackToGameCommand : public BaseCommand
{
public:
    BackToGameCommand(int tableId, int contestId);
};

#endif
