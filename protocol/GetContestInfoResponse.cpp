#include "GetContestInfoResponse.h"

GetContestInfoResponse::GetContestInfoResponse()
{
}
