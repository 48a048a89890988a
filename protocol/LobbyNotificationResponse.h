#ifndef LOBBYNOTIFICATIONRESPONSE_H
#define LOBBYNOTIFICATIONRESPONSE_H

#include "BaseResponse.h"

#include <QString>

// A notice of the lobby: type 1 is the address of a system-message page, any other type a text for the open tables.
// It arrives as a plain response: read it as LobbyNotificationResponse(*response).
class LobbyNotificationResponse : public BaseResponse
{
public:
    LobbyNotificationResponse();
    explicit LobbyNotificationResponse(const BaseResponse &response);

    int GetNotificationType() const;
    QString GetMessage() const;
};

#endif
