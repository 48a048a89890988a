#include "RaiseResponse.h"

RaiseResponse::RaiseResponse()
{
}
