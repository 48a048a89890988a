#include "ContestResultResponse.h"

ContestResultResponse::ContestResultResponse()
{
}
