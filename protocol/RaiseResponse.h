#ifndef RAISERESPONSE_H
#define RAISERESPONSE_H

#include "BaseResponse.h"

// A raise announced at the table.
class RaiseResponse : public BaseResponse
{
public:
    RaiseResponse();

    qint64 GetPlayerId() const;
    qint64 GetRaiseAmount() const;
    bool IsAllIn() const;
};

#endif
