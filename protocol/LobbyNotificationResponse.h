#ifndef LOBBYNOTIFICATIONRESPONSE_H
#define LOBBYNOTIFICATIONRESPONSE_H

#include "BaseResponse.h"

class LobbyNotificationResponse : public BaseResponse
{
public:
    LobbyNotificationResponse();
};

#endif
