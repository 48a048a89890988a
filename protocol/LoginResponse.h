#ifndef LOGINRESPONSE_H
#define LOGINRESPONSE_H

#include "BaseResponse.h"
#include "Player.h"

// The answer to the login: status 1 and the player, or a refusal whose
// ERROR_CODE tells why (1 wrong name or password, 2 not activated, 3 logged
// in already).
class LoginResponse : public BaseResponse
{
public:
    LoginResponse();

    PlayerPtr GetPlayer() const;
    // True unless ERROR_CODE is there and is 0.
    bool HasErrorCode() const;
    int GetErrorCode() const;
};

#endif
