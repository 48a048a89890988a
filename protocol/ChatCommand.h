/*
 * Declares command 29, whose text is set separately after it is constructed.
 */
#ifndef CHATCOMMAND_H
#define CHATCOMMAND_H

#include "BaseCommand.h"
#include <QString>

class ChatCommand : public BaseCommand
{
public:
    ChatCommand(int tableId, int contestId);
    void SetChatMessage(const QString & chatMessage);
};

#endif
