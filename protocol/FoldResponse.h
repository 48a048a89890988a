#ifndef FOLDRESPONSE_H
#define FOLDRESPONSE_H

#include "BaseResponse.h"

class FoldResponse : public BaseResponse
{
public:
    FoldResponse();
};

#endif
