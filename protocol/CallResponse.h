#ifndef CALLRESPONSE_H
#define CALLRESPONSE_H

#include "BaseResponse.h"

// A call announced at the table.
class CallResponse : public BaseResponse
{
public:
    CallResponse();

    qint64 GetPlayerId() const;
    qint64 GetCallAmount() const;
    bool IsAllIn() const;
};

#endif
