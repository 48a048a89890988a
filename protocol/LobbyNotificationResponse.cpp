/*
 * Reads type and text of message 81. The message table leaves it plain, so the converting
 * constructor takes over its map before the getters are used.
 */
#include "LobbyNotificationResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"

LobbyNotificationResponse::LobbyNotificationResponse()
{
}

LobbyNotificationResponse::LobbyNotificationResponse(const BaseResponse &response)
{
    SetMap(response.GetMap());
}

int LobbyNotificationResponse::GetNotificationType() const
{
    const BodyReader body(GetBody());
    return body.Int(ProtocolKeys::NOTIFICATION_TYPE);
}

QString LobbyNotificationResponse::GetMessage() const
{
    const BodyReader body(GetBody());
    return body.Text(ProtocolKeys::COMMON_MSG);
}
