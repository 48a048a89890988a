#include "GetGameTableResponse.h"

GetGameTableResponse::GetGameTableResponse()
{
}
