#include "GetGameTableIncResponse.h"

GetGameTableIncResponse::GetGameTableIncResponse()
{
}
