/*
 * Reads the result text from the message body on each call and caches nothing.
 */
#include "ContestResultResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"

ContestResultResponse::ContestResultResponse()
{
}

QString ContestResultResponse::GetContestResultInfo() const
{
    const BodyReader body(GetBody());
    return body.Text(ProtocolKeys::CONTEST_RESULT_INFO);
}
