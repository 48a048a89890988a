#ifndef FOLDCOMMAND_H
#define FOLDCOMMAND_H

#include "BaseCommand.h"

class FoldCommand : public BaseCommand
{
public:
    FoldCommand();
};

#endif
