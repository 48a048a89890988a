#include "JoinGameTableResponse.h"

JoinGameTableResponse::JoinGameTableResponse()
{
}
