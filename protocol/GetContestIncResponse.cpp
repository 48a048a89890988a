#include "GetContestIncResponse.h"

GetContestIncResponse::GetContestIncResponse()
{
}
