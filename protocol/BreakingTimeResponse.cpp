#include "BreakingTimeResponse.h"

BreakingTimeResponse::BreakingTimeResponse()
{
}
