#ifndef QUITGAMETABLERESPONSE_H
#define QUITGAMETABLERESPONSE_H

#include "BaseResponse.h"

class QuitGameTableResponse : public BaseResponse
{
public:
    QuitGameTableResponse();
};

#endif
