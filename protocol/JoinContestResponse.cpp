/*
 * Reads the answer to a contest registration; NO_CODE is the fallback for a missing error code,
 * which keeps it apart from 0.
 */
#include "JoinContestResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"

JoinContestResponse::JoinContestResponse()
{
}

int JoinContestResponse::GetRegisterError() const
{
    return BodyReader(GetBody()).Code(ProtocolKeys::CONTEST_REG_ERROR, NO_CODE);
}

QString JoinContestResponse::GetRegisterResult() const
{
    return BodyReader(GetBody()).Text(ProtocolKeys::CONTEST_REGISTER_RESULT);
}
