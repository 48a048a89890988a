#ifndef BIGBLINDRESPONSE_H
#define BIGBLINDRESPONSE_H

#include "BaseResponse.h"

// A big blind paid at the table.
class BigBlindResponse : public BaseResponse
{
public:
    BigBlindResponse();

    int GetSeatNo() const;
    qint64 GetBigBlindAmount() const;
};

#endif
