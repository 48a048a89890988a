/*
 * Builds command 29 for the current player; SetChatMessage adds the text unchanged, and a second
 * call replaces the first text.
 */
#include "ChatCommand.h"

#include "CommandValues.h"
#include "ProtocolKeys.h"

ChatCommand::ChatCommand(int tableId, int contestId)
    : BaseCommand(29)
{
    SetValue(ProtocolKeys::TABLE_ID, tableId);
    SetPlayerId(CommandValues::CurrentPlayerId());
    SetValue(ProtocolKeys::CONTEST_ID, contestId);
}

void ChatCommand::SetChatMessage(const QString & chatMessage)
{
    SetValue(ProtocolKeys::CHAT_MSG, QVariant(chatMessage));
}
