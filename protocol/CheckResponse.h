#ifndef CHECKRESPONSE_H
#define CHECKRESPONSE_H

#include "BaseResponse.h"

// A check announced at the table.
class CheckResponse : public BaseResponse
{
public:
    CheckResponse();

    qint64 GetPlayerId() const;
};

#endif
