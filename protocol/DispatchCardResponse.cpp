#include "DispatchCardResponse.h"

DispatchCardResponse::DispatchCardResponse()
{
}
