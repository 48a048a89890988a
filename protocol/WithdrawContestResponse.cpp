/*
 * Reads the outcome and its text from the body on each call; NO_CODE is passed as the fallback so
 * that a missing code cannot look like 0.
 */
#include "WithdrawContestResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"

WithdrawContestResponse::WithdrawContestResponse()
{
}

int WithdrawContestResponse::GetWithdrawCode() const
{
    return BodyReader(GetBody()).Code(ProtocolKeys::CONTEST_WITHDRAW_CODE, NO_CODE);
}

QString WithdrawContestResponse::GetWithdrawResult() const
{
    return BodyReader(GetBody()).Text(ProtocolKeys::CONTEST_WITHDRAW_RESULT);
}
