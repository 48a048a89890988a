/*
 * A command built from table and contest ids, with its money figure set separately.
 */
#ifndef RENEWMONEYCOMMAND_H
#define RENEWMONEYCOMMAND_H

#include "BaseCommand.h"

class RenewMoneyCommand : public BaseCommand
{
public:
    RenewMoneyCommand(int tableId, int contestId);
    void SetUserMoney(qint64 userMoney);
};

#endif
