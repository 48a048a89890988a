#ifndef SMALLBLINDRESPONSE_H
#define SMALLBLINDRESPONSE_H

#include "BaseResponse.h"

// A small blind paid at the table.
class SmallBlindResponse : public BaseResponse
{
public:
    SmallBlindResponse();

    int GetSeatNo() const;
    qint64 GetSmallBlindAmount() const;
};

#endif
