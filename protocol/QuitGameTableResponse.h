#ifndef QUITGAMETABLERESPONSE_H
#define QUITGAMETABLERESPONSE_H

#include "BaseResponse.h"

// A seat was left.
class QuitGameTableResponse : public BaseResponse
{
public:
    QuitGameTableResponse();

    // The number as sent, without any range check here.
    int GetSeatNo() const;
};

#endif
