#include "GetContestResponse.h"

GetContestResponse::GetContestResponse()
{
}
