#ifndef LOGINRESPONSE_H
#define LOGINRESPONSE_H

#include "BaseResponse.h"

class LoginResponse : public BaseResponse
{
public:
    LoginResponse();
};

#endif
