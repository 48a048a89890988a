#include "SmallBlindResponse.h"

SmallBlindResponse::SmallBlindResponse()
{
}
