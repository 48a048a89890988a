#include "JoinContestPrerequisiteResponse.h"

JoinContestPrerequisiteResponse::JoinContestPrerequisiteResponse()
{
}
