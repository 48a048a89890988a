#ifndef GETALLOCATEDSERVERRESPONSE_H
#define GETALLOCATEDSERVERRESPONSE_H

#include "BaseResponse.h"

#include <QString>

// The server to move to; only a status of 1 asks the client to move.
// It arrives as a plain response: read it as GetAllocatedServerResponse(*response).
class GetAllocatedServerResponse : public BaseResponse
{
public:
    GetAllocatedServerResponse();
    explicit GetAllocatedServerResponse(const BaseResponse &response);

    QString GetHost() const;
    int GetPort() const;
};

#endif
