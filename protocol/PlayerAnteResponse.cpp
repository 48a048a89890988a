#include "PlayerAnteResponse.h"

PlayerAnteResponse::PlayerAnteResponse()
{
}
