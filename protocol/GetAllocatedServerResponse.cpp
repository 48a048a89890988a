#include "GetAllocatedServerResponse.h"

GetAllocatedServerResponse::GetAllocatedServerResponse()
{
}
