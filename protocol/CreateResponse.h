#ifndef CREATERESPONSE_H
#define CREATERESPONSE_H

#include <QString>
#include <boost/shared_ptr.hpp>

class BaseResponse;
class Connection;

// The response for one received line. With an owner, a large compressed line
// goes to the thread pool and null is returned; its response reaches the
// owner's signals later. Without an owner the line is parsed here whatever its
// size. Throws GameException(BAD_RESPONSE_FORMAT) for a malformed line.
//
// An id that the message table (MessageTable.h) gives a class of its own
// becomes that class, carrying a copy of the envelope only (no received text,
// no owner). Every other id stays a plain BaseResponse that keeps its
// received text and its owner.
boost::shared_ptr<BaseResponse> CreateResponse(const QString &text, const boost::shared_ptr<Connection> &owner);

// The typing step of CreateResponse on an already parsed response: the
// table's class for its id, or the response itself. Keeps no state, so the
// pool threads use it too.
boost::shared_ptr<BaseResponse> TypeResponse(const boost::shared_ptr<BaseResponse> &parsed);

#endif
