#ifndef RENEWMONEYCOMMAND_H
#define RENEWMONEYCOMMAND_H

#include "BaseCommand.h"

class RenewMoneyCommand : public BaseCommand
{
public:
    RenewMoneyCommand();
};

#endif
