#ifndef MESSAGETABLE_H
#define MESSAGETABLE_H

#include <boost/shared_ptr.hpp>

class BaseResponse;
class Connection;

// One row of the message table: for a message id the client understands, the
// response class a parsed line of that id becomes and the Connection signal
// that carries it. A new message is added here, and only here.
struct MessageTableEntry
{
    int commandId;
    // Makes the typed response from a parsed one; null where the message
    // stays a plain BaseResponse.
    boost::shared_ptr<BaseResponse> (*makeTyped)(const BaseResponse &parsed);
    void (Connection::*signal)(boost::shared_ptr<BaseResponse>);
};

// The row of the id, or null for an id without one (nothing is emitted for
// it). The table is read-only, so pool threads may look it up too.
const MessageTableEntry *FindMessageTableEntry(int commandId);

#endif
