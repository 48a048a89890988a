#include "CheckResponse.h"

CheckResponse::CheckResponse()
{
}
