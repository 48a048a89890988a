#include "WithdrawContestResponse.h"

WithdrawContestResponse::WithdrawContestResponse()
{
}
