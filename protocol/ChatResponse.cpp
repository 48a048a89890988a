/*
 * Reads a chat line and its sender from the message body; missing members read as 0 or empty text.
 */
#include "ChatResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"

ChatResponse::ChatResponse()
{
}

int ChatResponse::GetChatMessageType() const
{
    return BodyReader(GetBody()).Int(ProtocolKeys::CHAT_MSG_TYPE);
}

QString ChatResponse::GetChatMessage() const
{
    return BodyReader(GetBody()).Text(ProtocolKeys::CHAT_MSG);
}

qint64 ChatResponse::GetPlayerId() const
{
    return BodyReader(GetBody()).Int64(ProtocolKeys::PLAYER_ID);
}

QString ChatResponse::GetUserNick() const
{
    return BodyReader(GetBody()).Text(ProtocolKeys::USERNICK);
}

bool ChatResponse::IsAdmin() const
{
    // Only the value 1 counts: 2 is not an admin, unlike flags that are tested for nonzero.
    return BodyReader(GetBody()).Int(ProtocolKeys::IS_ADMIN) == 1;
}
