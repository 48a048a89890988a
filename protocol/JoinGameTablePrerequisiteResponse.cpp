#include "JoinGameTablePrerequisiteResponse.h"

JoinGameTablePrerequisiteResponse::JoinGameTablePrerequisiteResponse()
{
}
