#include "GetPlayersInTableResponse.h"

GetPlayersInTableResponse::GetPlayersInTableResponse()
{
}
