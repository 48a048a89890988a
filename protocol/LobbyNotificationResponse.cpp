#include "LobbyNotificationResponse.h"

LobbyNotificationResponse::LobbyNotificationResponse()
{
}
