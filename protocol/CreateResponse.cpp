/*
 * Parses a line and then, where the message table has a maker for its id, replaces the plain
 * response with the typed one.
 */
#include "CreateResponse.h"

#include "BaseResponse.h"
#include "Connection.h"
#include "MessageTable.h"

boost::shared_ptr<BaseResponse> TypeResponse(const boost::shared_ptr<BaseResponse> &parsed)
{
    if (!parsed)
        return parsed;
    const MessageTableEntry *entry = FindMessageTableEntry(parsed->GetCommandId());
    if (!entry || !entry->makeTyped)
        return parsed;
    return entry->makeTyped(*parsed);
}

boost::shared_ptr<BaseResponse> CreateResponse(const QString &text, const boost::shared_ptr<Connection> &owner)
{
    boost::shared_ptr<BaseResponse> response;
    if (!owner) {
        response = ParseResponse(text);
    } else {
        response.reset(new BaseResponse());
        response->SetConnection(owner);
        // True means the line was handed on to be parsed later, so the null returned here is no
        // error.
        if (response->Parse(text, true))
            return boost::shared_ptr<BaseResponse>();
    }
    return TypeResponse(response);
}
