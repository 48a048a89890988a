#include "ContestStartResponse.h"

ContestStartResponse::ContestStartResponse()
{
}
