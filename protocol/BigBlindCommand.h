#ifndef BIGBLINDCOMMAND_H
#define BIGBLINDCOMMAND_H

#include "BaseCommand.h"

class BigBlindCommand : public BaseCommand
{
public:
    BigBlindCommand();
};

#endif
