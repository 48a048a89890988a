#ifndef REFRESHPLAYERINFORESPONSE_H
#define REFRESHPLAYERINFORESPONSE_H

#include "BaseResponse.h"
#include "Player.h"

#include <QString>

// The player's account figures and the server clock. It arrives as a plain
// response: read it as RefreshPlayerInfoResponse(*response).
class RefreshPlayerInfoResponse : public BaseResponse
{
public:
    RefreshPlayerInfoResponse();
    explicit RefreshPlayerInfoResponse(const BaseResponse &response);

    PlayerPtr GetPlayer() const;
    // Hours and minutes joined by ":".
    QString GetServerTime() const;
};

#endif
