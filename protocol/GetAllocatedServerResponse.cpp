/*
 * Reads the host and port from the body, which may be taken over from a plain response.
 */
#include "GetAllocatedServerResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"

GetAllocatedServerResponse::GetAllocatedServerResponse()
{
}

GetAllocatedServerResponse::GetAllocatedServerResponse(const BaseResponse &response)
{
    // Only the map is passed on; the base part is otherwise default-constructed.
    SetMap(response.GetMap());
}

QString GetAllocatedServerResponse::GetHost() const
{
    const BodyReader body(GetBody());
    return body.Text(ProtocolKeys::HOST);
}

int GetAllocatedServerResponse::GetPort() const
{
    const BodyReader body(GetBody());
    return body.Int(ProtocolKeys::PORT);
}
