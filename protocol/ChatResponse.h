#ifndef CHATRESPONSE_H
#define CHATRESPONSE_H

#include "BaseResponse.h"

#include <QString>

// A line for the table's chat (type 1) or hand history (type 2). A line
// without a sender is a system line.
class ChatResponse : public BaseResponse
{
public:
    ChatResponse();

    int GetChatMessageType() const;
    // The line as HTML.
    QString GetChatMessage() const;
    qint64 GetPlayerId() const;
    QString GetUserNick() const;
    // True only when IS_ADMIN is there and is 1.
    bool IsAdmin() const;
};

#endif
