#include "GetMyContestResponse.h"

GetMyContestResponse::GetMyContestResponse()
{
}
