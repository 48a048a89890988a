#ifndef JOINGAMETABLEPREREQUISITERESPONSE_H
#define JOINGAMETABLEPREREQUISITERESPONSE_H

#include "BaseResponse.h"

class JoinGameTablePrerequisiteResponse : public BaseResponse
{
public:
    JoinGameTablePrerequisiteResponse();
};

#endif
