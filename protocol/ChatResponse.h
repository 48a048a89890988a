#ifndef CHATRESPONSE_H
#define CHATRESPONSE_H

#include "BaseResponse.h"

class ChatResponse : public BaseResponse
{
public:
    ChatResponse();
};

#endif
