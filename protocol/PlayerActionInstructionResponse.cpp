#include "PlayerActionInstructionResponse.h"

PlayerActionInstructionResponse::PlayerActionInstructionResponse()
{
}
