#ifndef FOLDRESPONSE_H
#define FOLDRESPONSE_H

#include "BaseResponse.h"

// A fold announced at the table.
class FoldResponse : public BaseResponse
{
public:
    FoldResponse();

    qint64 GetPlayerId() const;
};

#endif
