/*
 * Declares the request to join a table, with buy-in and seat set after construction.
 */
#ifndef JOINGAMETABLECOMMAND_H
#define JOINGAMETABLECOMMAND_H

#include "BaseCommand.h"

class JoinGameTableCommand : public BaseCommand
{
public:
    explicit JoinGameTableCommand(int tableId);
    void SetMoneyTaken(qint64 moneyTaken);
    void SetSeatNo(int seatNo);
};

#endif
