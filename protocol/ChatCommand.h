#ifndef CHATCOMMAND_H
#define CHATCOMMAND_H

#include "BaseCommand.h"

class ChatCommand : public BaseCommand
{
public:
    ChatCommand();
};

#endif
