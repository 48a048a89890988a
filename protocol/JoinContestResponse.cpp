#include "JoinContestResponse.h"

JoinContestResponse::JoinContestResponse()
{
}
