#include "BetResponse.h"

BetResponse::BetResponse()
{
}
