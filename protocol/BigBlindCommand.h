/*
 * Declares command 10, whose amount is set separately after it is constructed.
 */
#ifndef BIGBLINDCOMMAND_H
#define BIGBLINDCOMMAND_H

#include "BaseCommand.h"

class BigBlindCommand : public BaseCommand
{
public:
    BigBlindCommand(int tableId, int contestId);
    void SetBigBlindAmount(qint64 bigBlindAmount);
};

#endif
